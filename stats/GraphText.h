#pragma once

#include <QString>

class CTarvelDoc;
struct GraphCursor;

// The graph the statistics window shows, as a short text for accessibility
// tools: its heading, then for all modes one line per mode with its number
// of games and best score, or for the current mode its number of games,
// best and last score.
QString GraphText(const CTarvelDoc& doc);

// The cell the cursor stands on (brought onto the graph), as text: in the
// all-modes graph its mode, score and the games it counts, in the current
// mode's the game, numbered as the graph numbers it, and its score.
QString CellText(const CTarvelDoc& doc, const GraphCursor& cell);
