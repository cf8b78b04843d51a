#pragma once

#include "DC.h"

#include <QFontMetrics>
#include <QImage>
#include <QString>

// Where a picture differs, inside the text's cell, from the same text drawn
// by our drawing context at (x, y) on white; empty when it does not.
inline QString TextDiffers(const QImage& picture, int x, int y, const QString& text, const QFont& font,
                           QColor colour)
{
    QImage scratch(picture.size(), picture.format());
    scratch.fill(Qt::white);
    {
        DC dc(scratch);
        dc.SetFont(font);
        dc.SetTextColor(colour);
        dc.TextOut(x, y, text);
    }
    const QFontMetrics metrics(font);
    const QRect cell = QRect(x, y, metrics.horizontalAdvance(text), metrics.height()) & picture.rect();
    if (cell.isEmpty())
        return QStringLiteral("%1: its cell lies outside the picture").arg(text);
    for (int py = cell.top(); py <= cell.bottom(); ++py)
        for (int px = cell.left(); px <= cell.right(); ++px)
            if (picture.pixelColor(px, py) != scratch.pixelColor(px, py))
                return QStringLiteral("%1 at (%2, %3)").arg(text).arg(px).arg(py);
    return {};
}
