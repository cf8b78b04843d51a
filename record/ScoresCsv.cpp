#include "ScoresCsv.h"

std::string ScoresCsv(const std::array<History, kHistoryCount>& scores)
{
    std::string csv = "circles,game,score\n";
    // History 26 belongs to no mode: no game is ever played in it.
    for (int i = 0; i <= kMaxCircles - kMinCircles; ++i) {
        const std::string circles = std::to_string(i + 2) + ',';
        for (std::size_t game = 0; game < scores[i].size(); ++game)
            csv += circles + std::to_string(game + 1) + ',' + std::to_string(scores[i][game]) + '\n';
    }
    return csv;
}
