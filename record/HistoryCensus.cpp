#include "HistoryCensus.h"

#include <algorithm>

void HistoryCensus::Add(int score)
{
    highest = std::max(highest, score);
    if (score < 0 || static_cast<unsigned>(score) >= kCensusRows) {
        ++beyond;
        return;
    }
    if (rows.size() <= static_cast<std::size_t>(score))
        rows.resize(static_cast<std::size_t>(score) + 1);
    ++rows[static_cast<std::size_t>(score)];
}

namespace {

// A plain fold, which the compiler can do many scores at a time.
int HighestScore(const History& history, int floor)
{
    for (int score : history)
        floor = std::max(floor, score);
    return floor;
}

}  // namespace

// The highest score the rows count sizes them; then scores beyond them,
// negative ones included, all land in one more bucket, which saves a
// branch a score, and four tallies taken in turn keep each increment from
// waiting for the one before.
HistoryCensus TakeCensus(const History& history, unsigned rowLimit)
{
    HistoryCensus census;
    if (history.empty())
        return census;
    census.highest = HighestScore(history, census.highest);
    int counted = std::max(census.highest, -1);
    // Scores above the rows, from a file: the highest below them, in a
    // second fold.
    if (static_cast<unsigned>(counted) >= rowLimit && counted >= 0) {
        counted = -1;
        for (int score : history)
            counted = std::max(counted, static_cast<unsigned>(score) < rowLimit ? score : -1);
    }
    const auto buckets = static_cast<unsigned>(counted + 1);
    const std::size_t stride = std::size_t{buckets} + 1;
    std::vector<std::uint32_t> tallies(4 * stride, 0);
    std::uint32_t* t = tallies.data();
    const int* scores = history.data();
    const std::size_t n = history.size();
    const auto bucket = [buckets](int v) { return std::min(static_cast<unsigned>(v), buckets); };
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
        ++t[bucket(scores[j])];
        ++t[stride + bucket(scores[j + 1])];
        ++t[2 * stride + bucket(scores[j + 2])];
        ++t[3 * stride + bucket(scores[j + 3])];
    }
    for (; j < n; ++j)
        ++t[bucket(scores[j])];
    census.rows.resize(buckets);
    for (unsigned b = 0; b < buckets; ++b)
        census.rows[b] = t[b] + t[stride + b] + t[2 * stride + b] + t[3 * stride + b];
    census.beyond = std::uint64_t{t[buckets]} + t[stride + buckets] + t[2 * stride + buckets] + t[3 * stride + buckets];
    return census;
}
