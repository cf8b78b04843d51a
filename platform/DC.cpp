#include "DC.h"

#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

DC::DC(QPaintDevice& device) : m_painter(&device)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_painter.setBrush(Qt::white);
}

// A flat cap ends a line just before its end point (see LineTo); outlines
// have no ends.
void DC::SetPen(int width, QColor colour)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

QColor DC::SetBrush(QColor colour)
{
    const QColor old = m_painter.brush().color();
    m_painter.setBrush(colour);
    return old;
}

void DC::SetFont(const QFont& font)
{
    m_painter.setFont(font);
}

QColor DC::SetTextColor(QColor colour)
{
    return std::exchange(m_crText, colour);
}

QColor DC::SetBkColor(QColor colour)
{
    return std::exchange(m_crBk, colour);
}

void DC::MoveTo(int x, int y)
{
    m_ptCurrent = QPoint(x, y);
}

// A flat cap covers the pixels from the lower end of a line's longer axis
// up to its upper end; a line that runs the other way is moved back by one
// step along itself, so that it covers its start and not its end. A line to
// where it starts draws nothing.
void DC::LineTo(int x, int y)
{
    const QPoint end(x, y);
    const QPointF d = end - m_ptCurrent;
    const double steps = std::max(std::abs(d.x()), std::abs(d.y()));
    if (steps > 0) {
        const bool backwards = std::abs(d.x()) >= std::abs(d.y()) ? d.x() < 0 : d.y() < 0;
        const QPointF shift = backwards ? d / steps : QPointF();
        m_painter.drawLine(QLineF(QPointF(m_ptCurrent) - shift, QPointF(end) - shift));
    }
    m_ptCurrent = end;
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
    m_painter.fillRect(cell, m_crBk);
    const QPen pen = m_painter.pen();
    m_painter.setPen(m_crText);
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
    m_painter.setPen(pen);
}

int DC::DrawText(const QString& text, const Rect& r)
{
    const QFontMetrics metrics(m_painter.font());
    const int lineHeight = metrics.height();
    const int tabWidth = 8 * metrics.averageCharWidth();
    const int width = r.Width();

    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();

    m_painter.save();
    m_painter.setClipRect(QRect(r.left, r.top, r.Width(), r.Height()));
    m_painter.setPen(Qt::black);
    // Words, runs of spaces and single tabs, in their order.
    static const QRegularExpression pieces(QStringLiteral("\t| +|[^ \t]+"));
    int row = 0;
    for (const QString& line : lines) {
        int x = 0;
        bool empty = true;
        for (auto it = pieces.globalMatch(line); it.hasNext();) {
            const QString piece = it.next().captured();
            if (piece == u'\t') {
                x = (x / tabWidth + 1) * tabWidth;
                empty = false;
            } else if (piece.startsWith(u' ')) {
                x += metrics.horizontalAdvance(piece);
            } else {
                const int advance = metrics.horizontalAdvance(piece);
                if (!empty && x + advance > width) {
                    ++row;
                    x = 0;
                }
                m_painter.drawText(QPoint(r.left + x, r.top + row * lineHeight + metrics.ascent()), piece);
                x += advance;
                empty = false;
            }
        }
        ++row;
    }
    m_painter.restore();
    return row * lineHeight;
}

void DC::BitBlt(int x, int y, int width, int height, const QImage& source, QColor beyond)
{
    m_painter.fillRect(QRect(x, y, width, height), beyond);
    m_painter.drawImage(QPoint(x, y), source, QRect(0, 0, width, height) & source.rect());
}

void DC::DrawImage(int x, int y, const QImage& image)
{
    m_painter.drawImage(QPoint(x, y), image);
}
