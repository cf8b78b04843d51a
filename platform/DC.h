#pragma once

#include "Rect.h"

#include <QColor>
#include <QFont>
#include <QPainter>

// A drawing context over QPainter. Lines and shapes are drawn without
// antialiasing, with a solid pen whole pixels wide and a solid fill brush
// (white until another is chosen). Text is drawn in its colour (black
// until another is chosen) on an opaque background (white until another
// is chosen), smoothed as the system's font settings say unless its font
// asks for QFont::NoAntialias.
class DC {
public:
    explicit DC(QPaintDevice& device);

    void SetPen(int width, QColor colour);
    // The brush in use; SetBrush hands back the one it replaces.
    QColor SetBrush(QColor colour);
    void SetFont(const QFont& font);
    // Each hands back the colour it replaces.
    QColor SetTextColor(QColor colour);
    QColor SetBkColor(QColor colour);

    // A line with the pen from the current position up to, but not
    // including, (x, y), which becomes the current position.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // The ellipse inscribed in the rectangle, outlined with the pen and
    // filled with the brush.
    void Ellipse(const Rect& r);
    void FillSolidRect(const Rect& r, QColor colour);
    // Text whose cell's top-left corner is at (x, y), its cell filled with
    // the background colour.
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
    // Lays the picture down at (x, y), leaving what lies under its clear
    // pixels as it was.
    void DrawImage(int x, int y, const QImage& image);

private:
    QPainter m_painter;
    QColor m_crText = Qt::black;
    QColor m_crBk = Qt::white;
    QPoint m_ptCurrent;
};
