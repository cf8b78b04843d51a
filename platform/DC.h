#pragma once

#include "Rect.h"

#include <QColor>
#include <QFont>
#include <QPainter>

// A drawing context over QPainter that draws the way the game's pictures
// are specified: no antialiasing, a solid pen of whole pixels, a solid
// fill brush (white until another is chosen), black text on an opaque white
// background.
class DC {
public:
    explicit DC(QPaintDevice& device);

    void SetPen(int width, QColor colour);
    // The brush in use; SetBrush hands back the one it replaces.
    QColor SetBrush(QColor colour);
    void SetFont(const QFont& font);

    // The ellipse inscribed in the rectangle, outlined with the pen and
    // filled with the brush.
    void Ellipse(const Rect& r);
    void FillSolidRect(const Rect& r, QColor colour);
    // Text whose cell's top-left corner is at (x, y).
    void TextOut(int x, int y, const QString& text);
    // Text laid out from the rectangle's top-left corner: a line ends at
    // each line break (a final one adds no empty line), a line too wide
    // for the rectangle breaks between words, a tab moves to the next stop
    // of eight average character widths. Nothing is drawn outside the
    // rectangle. Gives the height of all the lines, those below the
    // rectangle included.
    int DrawText(const QString& text, const Rect& r);
    // Copies width x height pixels from the top-left corner of source to
    // (x, y); what lies beyond the source is copied as beyond.
    void BitBlt(int x, int y, int width, int height, const QImage& source, QColor beyond);

private:
    QPainter m_painter;
};
