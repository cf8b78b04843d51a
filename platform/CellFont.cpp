#include "CellFont.h"

#include <QFontMetrics>

QFont CellHeightFont(const QString& family, int cellHeight, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(bold);
    // The glyphs are smaller than the cell, so the search starts at the
    // cell's own height and comes down.
    int size = cellHeight;
    for (; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cellHeight)
            break;
    }
    font.setPixelSize(size);
    return font;
}
