#pragma once

#include <QString>

class CTarvelDoc;

// The graph the statistics window shows, as a short text for accessibility
// tools: its heading, then for all modes one line per mode with its number
// of games and best score, or for the current mode its number of games,
// best and last score.
QString GraphText(const CTarvelDoc& doc);
