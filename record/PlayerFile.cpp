#include "PlayerFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace PlayerFile {
namespace {

void Put(unsigned char*& out, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    out[0] = static_cast<unsigned char>(u);
    out[1] = static_cast<unsigned char>(u >> 8);
    out[2] = static_cast<unsigned char>(u >> 16);
    out[3] = static_cast<unsigned char>(u >> 24);
    out += 4;
}

std::int32_t Get(const unsigned char* in)
{
    return static_cast<std::int32_t>(std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 |
                                     std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24);
}

// Scores are copied a whole run at a time: on a little-endian machine the
// file's bytes are the ints' own.
void PutAll(unsigned char*& out, const History& scores)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (!scores.empty())
            std::memcpy(out, scores.data(), scores.size() * 4);
        out += scores.size() * 4;
    } else {
        for (int score : scores)
            Put(out, score);
    }
}

void GetAll(const unsigned char* in, std::size_t count, History& scores)
{
    const std::size_t old = scores.size();
    scores.resize(old + count);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(scores.data() + old, in, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            scores[old + i] = Get(in + 4 * i);
    }
}

bool IsMarker(std::int32_t v)
{
    static_assert(kEndMarker == kHistoryMarker + 1);
    return static_cast<std::uint32_t>(v) - std::uint32_t(kHistoryMarker) <= 1u;
}

// The index of the first marker at or after from, or count.
std::size_t NextMarker(const unsigned char* in, std::size_t from, std::size_t count)
{
    std::size_t i = from;
    // Eight values at a time with no branch between them, which the
    // compiler turns into vector compares.
    while (i + 8 <= count) {
        bool any = false;
        for (std::size_t k = 0; k < 8; ++k)
            any |= IsMarker(Get(in + 4 * (i + k)));
        if (any)
            break;
        i += 8;
    }
    while (i < count && !IsMarker(Get(in + 4 * i)))
        ++i;
    return i;
}

}  // namespace

std::vector<unsigned char> Write(int circles, int showLength, int gamesPerColor,
                                 const std::array<History, kHistoryCount>& scores)
{
    std::size_t values = 3 + 2 * kHistoryCount + 1;
    for (const History& h : scores)
        values += h.size();
    std::vector<unsigned char> bytes(values * 4);
    unsigned char* out = bytes.data();
    Put(out, circles);
    Put(out, showLength);
    Put(out, gamesPerColor);
    for (int i = 0; i < kHistoryCount; ++i) {
        Put(out, kHistoryMarker);
        Put(out, i);
        PutAll(out, scores[i]);
    }
    Put(out, kEndMarker);
    return bytes;
}

std::optional<Contents> Read(std::span<const unsigned char> data)
{
    const std::size_t count = data.size() / 4;
    if (count < 3)
        return std::nullopt;
    const unsigned char* in = data.data();

    Contents c;
    c.circles = std::clamp(Get(in), kMinCircles, kMaxCircles);
    c.showLength = Get(in + 4) != 0 ? 1 : 0;
    c.gamesPerColor = std::clamp(Get(in + 8), 1, 50);

    History* current = nullptr;
    std::size_t i = 3;
    while (i < count) {
        const std::int32_t v = Get(in + 4 * i);
        if (v == kEndMarker)
            return c;
        if (v == kHistoryMarker) {
            if (i + 1 == count)
                return std::nullopt;
            const std::int32_t index = Get(in + 4 * (i + 1));
            if (index < 0 || index >= kHistoryCount)
                return std::nullopt;
            current = &c.scores[index];
            i += 2;
            continue;
        }
        if (!current)
            return std::nullopt;
        const std::size_t end = NextMarker(in, i + 1, count);
        GetAll(in + 4 * i, end - i, *current);
        i = end;
    }
    return std::nullopt;
}

}  // namespace PlayerFile
