/*
 * Turns a number of games into a cell colour by using a quotient as the index into a fixed table.
 */
#include "CellPalette.h"

#include <algorithm>

Palette CellPalette()
{
    // The order matters: entries 1 to 22 are picked by rising count.
    return {QColor(0, 0, 0),       QColor(169, 18, 14),   QColor(236, 79, 74),
            QColor(248, 139, 120), QColor(171, 91, 12),   QColor(219, 118, 17),
            QColor(243, 158, 73),  QColor(248, 197, 120), QColor(177, 169, 7),
            QColor(217, 202, 15),  QColor(238, 230, 70),  QColor(237, 243, 122),
            QColor(13, 111, 11),   QColor(46, 141, 18),   QColor(37, 203, 29),
            QColor(81, 230, 85),   QColor(39, 26, 168),   QColor(81, 73, 224),
            QColor(126, 115, 230), QColor(87, 15, 96),    QColor(128, 20, 139),
            QColor(190, 31, 186),  QColor(231, 118, 210)};
}

QColor CellColour(const Palette& palette, std::int64_t count, int gamesPerColor)
{
    if (count == 0)
        return QColor(255, 255, 255);
    // The divisor is held at 1 or more, so a 0 cannot divide. With 5 games per colour, 1 to 9
    // games share entry 1, 10 to 14 take entry 2, and 115 or more take entry 0.
    const std::int64_t k = count / std::max(gamesPerColor, 1);
    if (k == 0)
        return palette[1];
    return k < kPaletteSize ? palette[static_cast<std::size_t>(k)] : palette[0];
}
