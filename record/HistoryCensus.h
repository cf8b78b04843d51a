#pragma once

#include <cstdint>
#include <limits>
#include <vector>

// Scores of one mode, oldest first.
using History = std::vector<int>;

// How many score rows a census counts one by one: far more than any game
// that is played can score. Only a file can hold higher scores; a surface
// tall enough to show them has its rows counted afresh.
inline constexpr unsigned kCensusRows = 1u << 10;

// How a history's games spread over its scores, as the graphs draw them:
// the games of each score from 0 up to its highest below the row limit,
// those of every other score (negative ones too) together, and the
// highest score.
struct HistoryCensus {
    std::vector<std::uint32_t> rows;
    std::uint64_t beyond = 0;
    int highest = std::numeric_limits<int>::min();  // no games at all
    unsigned rowLimit = kCensusRows;

    // One more game.
    void Add(int score);

    bool operator==(const HistoryCensus&) const = default;
};

// The census of a whole history, counting rows one by one below rowLimit.
HistoryCensus TakeCensus(const History& history, unsigned rowLimit = kCensusRows);
