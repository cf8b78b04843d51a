#pragma once

#include "TarvelDoc.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The player file: flat 32-bit little-endian ints. The three settings, then
// for each history its marker, its index and its scores, then the end marker.
namespace PlayerFile {

inline constexpr std::int32_t kHistoryMarker = 1127;
inline constexpr std::int32_t kEndMarker = 1128;

struct Contents {
    int circles = 3;
    int showLength = 1;
    int gamesPerColor = 1;
    std::array<History, kHistoryCount> scores;
};

std::vector<unsigned char> Write(int circles, int showLength, int gamesPerColor,
                                 const std::array<History, kHistoryCount>& scores);

// Empty when the data end before the end marker, a score comes before the
// first history marker or a history index lies outside 0 to 26. Settings are
// brought into their ranges; anything after the end marker is ignored.
std::optional<Contents> Read(std::span<const unsigned char> data);

}  // namespace PlayerFile
