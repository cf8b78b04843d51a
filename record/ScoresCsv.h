#pragma once

#include "TarvelDoc.h"

#include <string>

// The scores as comma-separated values, for a spreadsheet: the header
// "circles,game,score", then one line per game of the modes 2 to 27,
// history i under circles i + 2, each history's games numbered from 1,
// oldest first. Lines end in a line feed.
std::string ScoresCsv(const std::array<History, kHistoryCount>& scores);
