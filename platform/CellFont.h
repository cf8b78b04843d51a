#pragma once

#include <QFont>

// A font of the given family whose cell height (the height of a line of
// text, internal leading included) is the given number of pixels on the
// screen. Where the face has no size of exactly that height, the largest
// size whose cell stays below it, so that text never takes more room than
// it was laid out for. The style strategy (antialiasing or not) is part of
// the font that is measured. The faces and sizes kept in the cache folder
// (cell-fonts) are used for as long as the machine's fonts stay as they
// were.
QFont CellHeightFont(const QString& family, int cellHeight, bool bold = false,
                     QFont::StyleStrategy strategy = QFont::PreferDefault);

// Writes the faces and sizes measured since the start into the cache
// folder, if any were: once the window is on screen, so that no start
// waits for the disk.
void KeepCellFonts();
