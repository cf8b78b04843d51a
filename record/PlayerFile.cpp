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

// On a little-endian machine the file's bytes are the ints' own: a run is
// copied as it stands, into room that is not zero-filled first.
void GetAll(const unsigned char* in, std::size_t count, History& scores)
{
    if (std::endian::native == std::endian::little && reinterpret_cast<std::uintptr_t>(in) % alignof(int) == 0) {
        const auto* first = reinterpret_cast<const int*>(in);
        scores.insert(scores.end(), first, first + count);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        scores.push_back(Get(in + 4 * k));
}

bool IsMarker(std::int32_t v)
{
    static_assert(kEndMarker == kHistoryMarker + 1);
    return static_cast<std::uint32_t>(v) - std::uint32_t(kHistoryMarker) <= 1u;
}

// A value as its four bytes stand in the file, read as one native int.
constexpr std::uint32_t AsStored(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    if constexpr (std::endian::native == std::endian::little)
        return u;
    return u >> 24 | (u >> 8 & 0xff00u) | (u << 8 & 0xff0000u) | u << 24;
}

// The index of the first marker at or after from, or count.
std::size_t NextMarker(const unsigned char* in, std::size_t from, std::size_t count)
{
    std::size_t i = from;
    // Eight values at a time, compared as they stand in two vectors of four.
    using Lanes = std::uint32_t __attribute__((vector_size(16)));
    while (i + 8 <= count) {
        Lanes a;
        Lanes b;
        std::memcpy(&a, in + 4 * i, sizeof a);
        std::memcpy(&b, in + 4 * i + sizeof a, sizeof b);
        const Lanes hits = (a == AsStored(kHistoryMarker)) | (a == AsStored(kEndMarker)) |
                           (b == AsStored(kHistoryMarker)) | (b == AsStored(kEndMarker));
        std::uint64_t halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        if ((halves[0] | halves[1]) != 0)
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
