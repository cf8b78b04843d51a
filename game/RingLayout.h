#pragma once

#include "Circles.h"
#include "Rect.h"

#include <QPoint>

#include <array>

// The ring and its small circles for a game window of W x H pixels and n
// circles; circle 0 lies to the right of the centre, the others follow
// clockwise.
struct RingLayout {
    QPoint centre;
    int radius = 0;  // of every small circle
    Rect ring;       // the bounding square of the large circle
    std::array<QPoint, kMaxCircles> circles{};
};

RingLayout ComputeRingLayout(int width, int height, int n);

// Whether (x, y) lies in the circle of that centre and radius: the distance,
// truncated, is at most the radius.
bool InCircle(QPoint centre, int radius, int x, int y);
