#include "CellFont.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

int CellHeight(QFont& font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

}  // namespace

QFont CellHeightFont(const QString& family, int cellHeight, bool bold, QFont::StyleStrategy strategy)
{
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter, strategy);
    font.setBold(bold);
    // A line is about as much taller than the glyphs at every size, so one
    // measure gives a first guess, and a step or two from there the size.
    // Each size measured loads the face anew, which costs at start-up.
    const int atCell = CellHeight(font, cellHeight);
    int size = std::max(1, cellHeight * cellHeight / std::max(1, atCell));
    while (size > 1 && CellHeight(font, size) > cellHeight)
        --size;
    while (size < cellHeight && CellHeight(font, size + 1) <= cellHeight)
        ++size;
    font.setPixelSize(size);
    return font;
}
