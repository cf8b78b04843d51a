/*
 * Writes a player's record as a row of 32-bit little-endian values and reads it back from pieces
 * of any size. Three settings come first, then a marker, an index and the scores for each history,
 * and an end marker last. Feed joins values split between pieces, copies runs of scores in bulk
 * and hands the other values to Take, which moves m_next from state to state. Finish gives the
 * contents only if the end marker was reached.
 */
#include "PlayerFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <experimental/simd>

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
        // The data pointer of an empty vector may be null, which memcpy must not be given even for
        // zero bytes.
        if (!scores.empty())
            std::memcpy(out, scores.data(), scores.size() * 4);
        out += scores.size() * 4;
    } else {
        for (int score : scores)
            Put(out, score);
    }
}

// On a little-endian machine the file's bytes are the ints' own: a run is
// copied as it stands.
void GetAll(const unsigned char* in, std::size_t count, History& scores)
{
    if constexpr (std::endian::native == std::endian::little) {
        const std::size_t old = scores.size();
        scores.resize(old + count);
        if (count != 0)
            std::memcpy(scores.data() + old, in, count * 4);
    } else {
        for (std::size_t k = 0; k < count; ++k)
            scores.push_back(Get(in + 4 * k));
    }
}

bool IsMarker(std::int32_t v)
{
    static_assert(kEndMarker == kHistoryMarker + 1);
    // One unsigned comparison covers both markers: kHistoryMarker gives 0, kEndMarker gives 1, and
    // a value below them wraps round to a large number.
    return static_cast<std::uint32_t>(v) - std::uint32_t(kHistoryMarker) <= 1u;
}

// A value as its four bytes stand in the file, read as one native int.
constexpr std::uint32_t AsStored(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    if constexpr (std::endian::native == std::endian::little)
        return u;
    // On a big-endian machine the marker is swapped once here, 0x11223344 to 0x44332211, so that
    // NextMarker can compare the file's values unswapped.
    return u >> 24 | (u >> 8 & 0xff00u) | (u << 8 & 0xff0000u) | u << 24;
}

// The index of the first marker at or after from, or count.
std::size_t NextMarker(const unsigned char* in, std::size_t from, std::size_t count)
{
    namespace stdx = std::experimental;
    using Lanes = stdx::native_simd<std::uint32_t>;
    constexpr std::size_t kLanes = Lanes::size();
    std::size_t i = from;
    // Two vectors of values at a time, compared as they stand.
    while (i + 2 * kLanes <= count) {
        std::uint32_t block[2 * kLanes];
        std::memcpy(block, in + 4 * i, sizeof block);
        const Lanes a(block, stdx::element_aligned);
        const Lanes b(block + kLanes, stdx::element_aligned);
        const auto marks = [](const Lanes& v) { return v == AsStored(kHistoryMarker) || v == AsStored(kEndMarker); };
        if (stdx::any_of(marks(a) || marks(b)))
            break;
        i += 2 * kLanes;
    }
    // Finds the marker's exact place in the block that stopped the loop above, and goes through
    // the last values, too few to fill a block.
    while (i < count && !IsMarker(Get(in + 4 * i)))
        ++i;
    return i;
}

}  // namespace

std::vector<unsigned char> Write(int circles, int showLength, int gamesPerColor,
                                 const std::array<History, kHistoryCount>& scores)
{
    // Put and PutAll check no bounds, so this sum must match what is written below: a history of
    // 10 scores takes 12 values, 48 bytes, with its marker and index.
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

bool IsHead(const unsigned char (&head)[kHeadBytes])
{
    const std::int32_t circles = Get(head);
    const std::int32_t showLength = Get(head + 4);
    const std::int32_t gamesPerColor = Get(head + 8);
    // Stricter than Reader, which brings settings into range: here a setting out of range means
    // that the file is no player file.
    return circles >= kMinCircles && circles <= kMaxCircles && (showLength == 0 || showLength == 1) &&
           gamesPerColor >= 1 && gamesPerColor <= kMaxGamesPerColor && Get(head + 12) == kHistoryMarker;
}

void Reader::Take(std::int32_t value)
{
    switch (m_next) {
    case Next::Setting:
        // Settings out of range are clamped, not refused: 40 circles become 27.
        if (m_settings == 0)
            m_contents.circles = std::clamp(value, kMinCircles, kMaxCircles);
        else if (m_settings == 1)
            m_contents.showLength = value != 0 ? 1 : 0;
        else
            m_contents.gamesPerColor = std::clamp(value, 1, kMaxGamesPerColor);
        if (++m_settings == 3)
            m_next = Next::Value;
        return;
    case Next::Index:
        if (value < 0 || value >= kHistoryCount) {
            // With an unknown index the scores that follow have no home. Reading stops before the
            // end marker, so Finish refuses the whole file.
            m_next = Next::Nothing;
            return;
        }
        // Points into m_contents itself; a history named twice goes on growing, as its scores are
        // appended.
        m_current = &m_contents.scores[std::size_t(value)];
        m_next = Next::Value;
        return;
    case Next::Value:
        if (value == kEndMarker) {
            m_ended = true;
            m_next = Next::Nothing;
        } else if (value == kHistoryMarker) {
            m_next = Next::Index;
        } else if (!m_current) {
            m_next = Next::Nothing;
        } else {
            m_current->push_back(value);
        }
        return;
    case Next::Nothing:
        return;
    }
}

bool Reader::Feed(std::span<const unsigned char> bytes)
{
    // Completes the value that the last piece broke off: after a first piece of 10 bytes, 2 wait
    // in m_split and the next 2 fill it. A piece too short for that leaves the value waiting.
    if (m_splitBytes > 0) {
        const std::size_t more = std::min(4 - m_splitBytes, bytes.size());
        std::copy_n(bytes.begin(), more, m_split.begin() + std::ptrdiff_t(m_splitBytes));
        m_splitBytes += more;
        bytes = bytes.subspan(more);
        if (m_splitBytes < 4)
            return true;
        m_splitBytes = 0;
        Take(Get(m_split.data()));
    }
    const std::size_t count = bytes.size() / 4;
    const unsigned char* in = bytes.data();
    std::size_t i = 0;
    while (i < count && m_next != Next::Nothing) {
        // A history's scores, a run at a time up to the next marker.
        if (m_next == Next::Value && m_current) {
            const std::size_t end = NextMarker(in, i, count);
            GetAll(in + 4 * i, end - i, *m_current);
            // At the end of the piece there is no marker to take; m_current stays, so the next
            // piece continues the same history.
            if ((i = end) == count)
                break;
        }
        Take(Get(in + 4 * i++));
    }
    // False asks for no more bytes, after the end marker as well as after a value out of place;
    // Finish tells the two apart.
    if (m_next == Next::Nothing)
        return false;
    m_splitBytes = bytes.size() - 4 * count;
    std::copy_n(in + 4 * count, m_splitBytes, m_split.begin());
    return true;
}

std::optional<Contents> Reader::Finish()
{
    if (!m_ended)
        return std::nullopt;
    // The contents are moved out, so Finish is meant to be called once, after the last Feed.
    return std::move(m_contents);
}

std::optional<Contents> Read(std::span<const unsigned char> data)
{
    Reader reader;
    reader.Feed(data);
    return reader.Finish();
}

}  // namespace PlayerFile
