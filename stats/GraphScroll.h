#pragma once

// The statistics window's scroll bar: what a scroll code does to the
// graph's position, and where the thumb (0 to 100) then stands.

// The new position for a scroll code, brought into 0 to max; a negative
// maximum wins over 0. thumb is the thumb's place for the thumb codes.
int ScrolledPosition(int code, unsigned thumb, int pos, int max);
// The position as a percentage of the maximum, truncated; 0 when the
// maximum is 0.
int ThumbPosition(int pos, int max);
