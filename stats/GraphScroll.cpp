/*
 * Works out scroll positions and thumb places from the arguments alone, with no state kept between
 * calls.
 */
#include "GraphScroll.h"

#include "ScrollCodes.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kStep = 50;

}  // namespace

int ScrolledPosition(int code, unsigned thumb, int pos, int max)
{
    // 64 bits keep a step near the int limits from overflowing before the bounds below apply.
    std::int64_t next = pos;
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT: next = std::int64_t{pos} - kStep; break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: next = std::int64_t{pos} + kStep; break;
    case SB_THUMBPOSITION:
    // A maximum of 250 and a thumb at 33 give 82.5, cut to 82.
    case SB_THUMBTRACK: next = static_cast<std::int64_t>(max * static_cast<double>(thumb) * 0.01); break;
    case SB_LEFT: next = 0; break;
    case SB_RIGHT: next = max; break;
    default: break;
    }
    if (next < 0)
        next = 0;
    if (next > max)
        next = max;
    return static_cast<int>(next);
}

int ThumbPosition(int pos, int max)
{
    if (max == 0)
        return 0;
    return static_cast<int>(static_cast<double>(pos) / max * 100);
}

int PositionShowing(int pos, int max, std::int64_t left, std::int64_t right, int visible)
{
    std::int64_t next = pos;
    // Fitted before the left end, which may then override it: 500 to 550 with 300 visible pixels
    // moves 0 to 250.
    if (right - next > visible)
        next = right - visible;
    if (left < next)
        next = left;
    if (next < 0)
        next = 0;
    if (next > max)
        next = max;
    return static_cast<int>(next);
}
