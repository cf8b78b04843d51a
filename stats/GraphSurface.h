#pragma once

#include "DC.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdint>

// A drawing context for coordinates far beyond its surface, as the graphs
// of long histories and high scores give: what cannot be seen is cut away
// before it is drawn, and what is drawn keeps its pixels.
class GraphSurface {
public:
    GraphSurface(DC& dc, int width, int height) : m_dc(dc), m_nWidth(width), m_nHeight(height) {}

    DC& Dc() { return m_dc; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    int X(std::int64_t x) const { return static_cast<int>(std::clamp(x, -kGuard, m_nWidth + kGuard)); }
    int Y(std::int64_t y) const { return static_cast<int>(std::clamp(y, -kGuard, m_nHeight + kGuard)); }

    // A black line of one pixel parallel to an axis, up to but not
    // including its end: the pixels it covers, filled.
    void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        const int ax = X(x1), ay = Y(y1), bx = X(x2), by = Y(y2);
        if (ax == bx && ay == by)
            return;
        // The end moves one pixel back toward the start.
        const int ex = bx + (ax < bx ? -1 : ax > bx ? 1 : 0);
        const int ey = by + (ay < by ? -1 : ay > by ? 1 : 0);
        m_dc.FillSolidRect(Rect{std::min(ax, ex), std::min(ay, ey), std::max(ax, ex) + 1, std::max(ay, ey) + 1},
                           Qt::black);
    }

    // A line in any direction; one that reaches far beyond the surface is
    // cut where it leaves a box around it.
    void Segment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        const auto inside = [this](std::int64_t x, std::int64_t y) {
            return x >= -kSafe && x <= m_nWidth + kSafe && y >= -kSafe && y <= m_nHeight + kSafe;
        };
        if (inside(x1, y1) && inside(x2, y2)) {
            m_dc.MoveTo(static_cast<int>(x1), static_cast<int>(y1));
            m_dc.LineTo(static_cast<int>(x2), static_cast<int>(y2));
            return;
        }
        // Liang-Barsky against the box.
        const double dx = double(x2 - x1), dy = double(y2 - y1);
        double t0 = 0, t1 = 1;
        const auto clip = [&t0, &t1](double p, double q) {
            if (p == 0)
                return q >= 0;
            const double t = q / p;
            if (p < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            return t0 <= t1;
        };
        const double lo = double(-kSafe);
        if (!clip(-dx, double(x1) - lo) || !clip(dx, double(m_nWidth + kSafe) - double(x1)) ||
            !clip(-dy, double(y1) - lo) || !clip(dy, double(m_nHeight + kSafe) - double(y1)))
            return;
        m_dc.MoveTo(static_cast<int>(std::lround(double(x1) + t0 * dx)),
                    static_cast<int>(std::lround(double(y1) + t0 * dy)));
        m_dc.LineTo(static_cast<int>(std::lround(double(x1) + t1 * dx)),
                    static_cast<int>(std::lround(double(y1) + t1 * dy)));
    }

    void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, QColor colour)
    {
        m_dc.FillSolidRect(Rect{X(left), Y(top), X(right), Y(bottom)}, colour);
    }

    void SetFont(const QFont& font)
    {
        m_dc.SetFont(font);
        m_metrics = QFontMetrics(font);
    }

    // Text that cannot reach the surface is not drawn; the bound is
    // generous, as a device's metrics may differ from the screen's, and
    // needs no laying out of the text.
    void Text(std::int64_t x, std::int64_t y, const QString& text)
    {
        const std::int64_t width = 2 * std::int64_t{m_metrics.maxWidth()} * text.size() + 64;
        const std::int64_t height = 2 * std::int64_t{m_metrics.height()} + 64;
        if (x >= m_nWidth || y >= m_nHeight || x + width <= 0 || y + height <= 0)
            return;
        m_dc.TextOut(static_cast<int>(x), static_cast<int>(y), text);
    }

    // How far beyond a game's x its label can reach.
    int LabelReach() const { return 2 * m_metrics.horizontalAdvance(QStringLiteral("00000000000")) + 64; }
    int TextHeight() const { return m_metrics.height(); }

private:
    // Far-off coordinates are brought to just beyond the surface's edge,
    // where a line parallel to an axis or a rectangle keeps every pixel it
    // had on it.
    static constexpr std::int64_t kGuard = 16;
    // Beyond this, a slanting line is cut to the part that can be seen.
    static constexpr std::int64_t kSafe = 1 << 14;

    DC& m_dc;
    int m_nWidth;
    int m_nHeight;
    QFontMetrics m_metrics{QFont()};
};
