#include "GraphText.h"

#include "StringTable.h"
#include "TarvelDoc.h"
#include "Translate.h"

QString GraphText(const CTarvelDoc& doc)
{
    if (doc.m_bCurrentMode) {
        const int history = doc.m_nCircles - 2;
        const History& h = doc.Scores(history);
        const QString heading = Tr(Strings::CurrentModeHeading).arg(doc.m_nCircles);
        if (h.empty())
            return heading + u'\n' + Tr(Strings::StatsNoGames);
        return heading + u'\n' + Tr(Strings::StatsCurrentMode).arg(h.size()).arg(doc.Census(history).highest).arg(h.back());
    }
    QString text = Tr(Strings::AllModesHeading);
    for (int mode = kMinCircles; mode <= kMaxCircles; ++mode) {
        const History& h = doc.Scores(mode - 2);
        text += u'\n';
        text += h.empty() ? Tr(Strings::StatsModeNoGames).arg(mode)
                          : Tr(Strings::StatsMode).arg(mode).arg(h.size()).arg(doc.Census(mode - 2).highest);
    }
    return text;
}
