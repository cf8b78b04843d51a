// Feeds arbitrary bytes to the player-file reader. Whatever it accepts must
// survive being written and read back unchanged.
#include "PlayerFile.h"
#include "TarvelDoc.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CTarvelDoc doc;
    if (!doc.Serialize(std::span(data, size)))
        return 0;
    const std::vector<unsigned char> written = doc.Serialize();
    const auto again = PlayerFile::Read(written);
    if (!again || again->circles != doc.m_nCircles || again->gamesPerColor != doc.m_nGamesPerColor ||
        (again->showLength != 0) != doc.m_bShowLength || again->scores != doc.AllScores())
        std::abort();
    return 0;
}
