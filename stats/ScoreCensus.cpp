#include "ScoreCensus.h"

#include "TarvelDoc.h"

#include <algorithm>

namespace {

// Scores beyond the limit, negative ones included, all land in one more
// bucket, which saves a branch a score; four tallies taken in turn keep
// each increment from waiting for the one before. The counts also give the
// highest score, unless that extra bucket holds some: only then is the
// history read again.
int CountScores(const History& history, unsigned buckets, int highest, std::vector<std::uint32_t>& counts)
{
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
    counts.resize(buckets);
    for (unsigned b = 0; b < buckets; ++b)
        counts[b] = t[b] + t[stride + b] + t[2 * stride + b] + t[3 * stride + b];
    if (t[buckets] + t[stride + buckets] + t[2 * stride + buckets] + t[3 * stride + buckets] != 0)
        return HighestScore(history, highest);
    for (unsigned b = buckets; b-- > 0;)
        if (counts[b] != 0)
            return std::max(highest, static_cast<int>(b));
    return highest;
}

}  // namespace

ScoreCensus TakeCensus(const CTarvelDoc& doc, unsigned limit)
{
    ScoreCensus census;
    for (std::size_t i = 0; i < doc.m_scores.size(); ++i)
        census.highest = i < kModeColumns ? CountScores(doc.m_scores[i], limit, census.highest, census.counts[i])
                                          : HighestScore(doc.m_scores[i], census.highest);
    return census;
}
