#include "HistoryCensus.h"

#include <algorithm>

void HistoryCensus::Add(int score)
{
    highest = std::max(highest, score);
    if (score < 0 || static_cast<unsigned>(score) >= rowLimit) {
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

// Four tallies of buckets + 1 counts each, side by side: scores at or past
// buckets, negative ones included, land in the last bucket, which saves a
// branch a score, and four tallies taken in turn keep each increment from
// waiting for the one before.
void Tally(const History& history, unsigned buckets, std::uint32_t* t)
{
    const std::size_t stride = std::size_t{buckets} + 1;
    const auto bucket = [buckets](int v) { return std::min(static_cast<unsigned>(v), buckets); };
    const int* scores = history.data();
    const std::size_t n = history.size();
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
        ++t[bucket(scores[j])];
        ++t[stride + bucket(scores[j + 1])];
        ++t[2 * stride + bucket(scores[j + 2])];
        ++t[3 * stride + bucket(scores[j + 3])];
    }
    for (; j < n; ++j)
        ++t[bucket(scores[j])];
}

}  // namespace

// The rows are sized by the highest score below the limit, so that a
// history of low scores tallies few.
HistoryCensus TakeCensus(const History& history, unsigned rowLimit)
{
    HistoryCensus census;
    census.rowLimit = rowLimit;
    if (history.empty())
        return census;
    int counted = -1;
    for (int score : history)
        counted = std::max(counted, static_cast<unsigned>(score) < rowLimit ? score : -1);
    const auto buckets = static_cast<unsigned>(counted + 1);
    const std::size_t stride = std::size_t{buckets} + 1;
    std::vector<std::uint32_t> tallies(4 * stride, 0);
    const std::uint32_t* t = tallies.data();
    Tally(history, buckets, tallies.data());
    const auto sum = [t, stride](std::size_t b) {
        return std::uint64_t{t[b]} + t[stride + b] + t[2 * stride + b] + t[3 * stride + b];
    };
    census.beyond = sum(buckets);
    census.rows.resize(buckets);
    for (std::size_t b = 0; b < buckets; ++b)
        census.rows[b] = static_cast<std::uint32_t>(sum(b));
    // Below the rows' end the last row counted is the highest score.
    census.highest = census.beyond != 0 ? HighestScore(history, census.highest) : counted;
    return census;
}
