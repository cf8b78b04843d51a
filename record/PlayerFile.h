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

// A player file's head: the three settings in their ranges, then the
// first history's marker. A file that starts so is a record, however
// damaged what follows may be.
inline constexpr std::size_t kHeadBytes = 16;
bool IsHead(const unsigned char (&head)[kHeadBytes]);

struct Contents {
    int circles = 3;
    int showLength = 1;
    int gamesPerColor = 1;
    std::array<History, kHistoryCount> scores;
};

std::vector<unsigned char> Write(int circles, int showLength, int gamesPerColor,
                                 const std::array<History, kHistoryCount>& scores);

// Reads a player file piece by piece as it comes, so that no copy of the
// whole file is needed. Settings are brought into their ranges; anything
// after the end marker is ignored.
class Reader {
public:
    // The next bytes of the file, cut anywhere. False once the end marker or
    // a fault has been read: the rest need not be fed.
    bool Feed(std::span<const unsigned char> bytes);
    // Empty when the bytes ended before the end marker, a score came before
    // the first history marker or a history index lay outside 0 to 26.
    std::optional<Contents> Finish();

private:
    enum class Next { Setting, Value, Index, Nothing };
    void Take(std::int32_t value);

    Contents m_contents;
    Next m_next = Next::Setting;
    int m_settings = 0;
    History* m_current = nullptr;
    bool m_ended = false;
    std::array<unsigned char, 4> m_split{};  // an int cut between two pieces
    std::size_t m_splitBytes = 0;
};

// The same for a file that is all there.
std::optional<Contents> Read(std::span<const unsigned char> data);

}  // namespace PlayerFile
