#pragma once

#include <cstdint>

// The statistics window's scroll bar: what a scroll code does to the
// graph's position, and where the thumb (0 to 100) then stands.

// The new position for a scroll code, brought into 0 to max; a negative
// maximum wins over 0. thumb is the thumb's place for the thumb codes.
int ScrolledPosition(int code, unsigned thumb, int pos, int max);
// The position as a percentage of the maximum, truncated; 0 when the
// maximum is 0.
int ThumbPosition(int pos, int max);
// The position, within 0 to max, nearest to pos at which the part of the
// unscrolled drawing from left to right (not included) lies within the
// first visible pixels; its left end wins when it is wider.
int PositionShowing(int pos, int max, std::int64_t left, std::int64_t right, int visible);
