#include "GraphText.h"

#include "StringTable.h"
#include "TarvelDoc.h"

#include <limits>

namespace {

// The best of a history that holds a game, however low its scores.
int Best(const History& h)
{
    return HighestScore(h, std::numeric_limits<int>::min());
}

}  // namespace

QString GraphText(const CTarvelDoc& doc)
{
    if (doc.m_bCurrentMode) {
        const History& h = doc.m_scores[std::size_t(doc.m_nCircles - 2)];
        const QString heading = QString::asprintf(Strings::CurrentModeHeading, doc.m_nCircles);
        if (h.empty())
            return heading + u'\n' + Strings::StatsNoGames;
        return heading + u'\n' + QString(Strings::StatsCurrentMode).arg(h.size()).arg(Best(h)).arg(h.back());
    }
    QString text = Strings::AllModesHeading;
    for (int mode = kMinCircles; mode <= kMaxCircles; ++mode) {
        const History& h = doc.m_scores[std::size_t(mode - 2)];
        text += u'\n';
        text += h.empty() ? QString(Strings::StatsModeNoGames).arg(mode)
                          : QString(Strings::StatsMode).arg(mode).arg(h.size()).arg(Best(h));
    }
    return text;
}
