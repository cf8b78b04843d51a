#pragma once

#include <QColor>

#include <array>
#include <cstdint>

// The colours of the all-modes graph's cells, by how many games each holds.
inline constexpr int kPaletteSize = 23;

using Palette = std::array<QColor, kPaletteSize>;

// Entry 0, black, stands for counts beyond the others.
Palette CellPalette();
// A cell of count games; at least one game per colour is assumed, whatever
// the record says.
QColor CellColour(const Palette& palette, std::int64_t count, int gamesPerColor);
