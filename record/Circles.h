#pragma once

// How many circles a game can have.
inline constexpr int kMinCircles = 2;
inline constexpr int kMaxCircles = 27;
