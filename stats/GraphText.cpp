/*
 * Puts the graph into words, taking played games and last scores from the document's histories,
 * and best scores from its census. GraphText describes the whole graph, CellText one cell. Both
 * branch on m_bCurrentMode, since a cursor is read by its game in one graph and by column and
 * score in the other.
 */
#include "GraphText.h"

#include "GraphCursor.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "Translate.h"

#include <algorithm>

namespace {

// A history made by the program starts with a score of 0 that no game
// played: the games played are the others.
qsizetype GamesPlayed(const History& h)
{
    // Scores 0, 12, 7 make two games; an empty history is kept apart so that the result is not -1.
    return h.empty() ? 0 : h.size() - 1;
}

// As the cell's colour counts them, the record's first score included.
std::int64_t GamesWithScore(const CTarvelDoc& doc, int history, std::int64_t score)
{
    const HistoryCensus& census = doc.Census(history);
    if (score >= 0 && score < std::int64_t(census.rows.size()))
        return census.rows[std::size_t(score)];
    // Below kCensusRows, a score past the end of the rows has no games; the scores left over need
    // a walk through the whole history.
    if (score >= 0 && score < kCensusRows)
        return 0;
    const History& h = doc.Scores(history);
    return std::count(h.begin(), h.end(), score);
}

}  // namespace

QString GraphText(const CTarvelDoc& doc)
{
    if (doc.m_bCurrentMode) {
        const int history = doc.m_nCircles - 2;
        const History& h = doc.Scores(history);
        const QString heading = Tr(Strings::CurrentModeHeading).arg(doc.m_nCircles);
        // Has to come before h.back(), which needs at least one score.
        if (h.empty())
            return heading + u'\n' + Tr(Strings::StatsNoGames);
        return heading + u'\n' +
               Tr(Strings::StatsCurrentMode).arg(GamesPlayed(h)).arg(doc.Census(history).highest).arg(h.back());
    }
    QString text = Tr(Strings::AllModesHeading);
    for (int mode = kMinCircles; mode <= kMaxCircles; ++mode) {
        const History& h = doc.Scores(mode - 2);
        text += u'\n';
        text += h.empty() ? Tr(Strings::StatsModeNoGames).arg(mode)
                          : Tr(Strings::StatsMode).arg(mode).arg(GamesPlayed(h)).arg(doc.Census(mode - 2).highest);
    }
    return text;
}

QString CellText(const CTarvelDoc& doc, const GraphCursor& cell)
{
    if (doc.m_bCurrentMode) {
        const History& h = doc.Scores(doc.m_nCircles - 2);
        // A cursor off the history gives an empty text instead of an index out of range.
        if (cell.game < 0 || cell.game >= std::int64_t(h.size()))
            return {};
        return Tr(Strings::CursorGameCell).arg(cell.game + 1).arg(h[std::size_t(cell.game)]);
    }
    const int mode = cell.column + kMinCircles;
    const std::int64_t games = GamesWithScore(doc, cell.column, cell.score);
    if (games == 1)
        return Tr(Strings::CursorModeCellOneGame).arg(mode).arg(cell.score);
    return Tr(Strings::CursorModeCell).arg(mode).arg(cell.score).arg(games);
}
