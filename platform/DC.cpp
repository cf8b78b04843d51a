#include "DC.h"

#include <QFontMetrics>

DC::DC(QPaintDevice& device) : m_painter(&device)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_painter.setBrush(m_brush);
}

void DC::SetPen(int width, QColor colour)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

QColor DC::SetBrush(QColor colour)
{
    const QColor old = m_brush;
    m_brush = colour;
    m_painter.setBrush(colour);
    return old;
}

void DC::SetFont(const QFont& font)
{
    m_painter.setFont(font);
}

void DC::Ellipse(const Rect& r)
{
    m_painter.drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void DC::FillSolidRect(const Rect& r, QColor colour)
{
    m_painter.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), colour);
}

void DC::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(m_painter.font());
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    m_painter.fillRect(cell, Qt::white);
    const QPen pen = m_painter.pen();
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
    m_painter.setPen(pen);
}
