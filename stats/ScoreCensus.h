#pragma once

#include "GraphGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

class CTarvelDoc;

// Each mode's games by score, for the scores below a limit, and the
// highest score of the record: one pass over each history gives both.
struct ScoreCensus {
    int highest = 0;
    std::array<std::vector<std::uint32_t>, kModeColumns> counts;
};

ScoreCensus TakeCensus(const CTarvelDoc& doc, unsigned limit);
