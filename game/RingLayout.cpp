/*
 * Fits n small circles inside a large one centred in the window, in whole pixels, and tests
 * whether a point falls in a circle.
 */
#include "RingLayout.h"

#include <cmath>
#include <cstdlib>

RingLayout ComputeRingLayout(int width, int height, int n)
{
    RingLayout layout;
    const int side = (width > height ? height : width) - 30;
    const int cx = width / 2;
    const int cy = height / 2;
    const int r = side / 2;
    layout.centre = QPoint(cx, cy);
    layout.ring = Rect{cx - r, cy - r, cx + r, cy + r};

    // Slightly more than 2 pi; some truncations below depend on it.
    const double step = 6.28318530718 / n;
    // Circles of radius r0 touch the ring and their neighbours when (r - r0) * s = r0; the gap
    // then parts them. With r = 100 and n = 6, s is 0.5, r0 33, the radius 30 and d 67.
    const double s = std::sin(step * 0.5);
    const int r0 = static_cast<int>((r * s) / (s + 1.0));
    int gap = static_cast<int>(r * 0.03);
    if (gap < 3)
        gap = 3;
    layout.radius = r0 - gap;
    const int d = r - r0;

    double angle = 0.0;
    for (int i = 0; i < n; ++i) {
        layout.circles[i] = QPoint(static_cast<int>(std::cos(angle) * d) + cx,
                                   static_cast<int>(std::sin(angle) * d) + cy);
        angle = angle + step;
    }
    return layout;
}

bool InCircle(QPoint centre, int radius, int x, int y)
{
    const double dx = std::abs(x - centre.x());
    const double dy = std::abs(y - centre.y());
    return static_cast<int>(std::sqrt(dx * dx + dy * dy)) <= radius;
}
