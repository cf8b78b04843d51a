#include "GraphPaint.h"

#include "DC.h"
#include "GraphSurface.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"
#include "Translate.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

const QColor kTitleColour(0, 128, 0);
const QColor kLabelColour(0, 0, 150);
const QColor kPointColour(200, 0, 0);

// How far beyond the surface cells are still looked at.
constexpr int kRowReach = 64;

QString Number(std::int64_t n)
{
    return QString::asprintf(Strings::GraphNumber, static_cast<int>(n));
}

// The x axis and the graph's title, leaving the labels' font and colour
// for what follows.
void PaintAxisAndTitle(GraphSurface& s, const CTarvelViewBase& view, const GraphFrame& f, std::int64_t x0,
                       const XExtent& x, std::int64_t titleX, const QString& title)
{
    s.Line(x0, f.base, x0 + x.extent, f.base);
    s.SetFont(view.m_fontBody);
    s.Dc().SetTextColor(kTitleColour);
    s.Text(titleX, TitleY(s.Height()), title);
    s.SetFont(view.m_fontSmall);
    s.Dc().SetTextColor(kLabelColour);
}

// Each mode's games by score.
using ModeCensus = std::array<const HistoryCensus*, kModeColumns>;

void PaintAllModes(GraphSurface& s, const CTarvelDoc& doc, const CTarvelViewBase& view, const Palette& palette,
                   const ModeCensus& census, const GraphFrame& f, const XExtent& x, std::int64_t x0)
{
    DC& dc = s.Dc();
    const int cw = x.unit;
    PaintAxisAndTitle(s, view, f, x0, x, AllModesTitleX(x0, x), Tr(Strings::AllModesTitle));
    const std::vector<int> labelled = ModeLabelColumns(cw);
    const ScoreRange rows = VisibleScores(f, s.Height(), f.cellHeight + kRowReach);
    const std::int64_t lineTop = doc.m_bGridLines ? f.base - f.yExtent : f.base;
    for (int i = 0; i < kModeColumns; ++i) {
        const std::int64_t left = x0 + std::int64_t{i} * cw;
        if (std::find(labelled.begin(), labelled.end(), i) != labelled.end()) {
            dc.SetBkColor(Qt::white);
            s.Text(ModeLabelX(x0, i, cw), ModeLabelY(f), Number(i + 2));
        }
        if (rows.low <= rows.high) {
            const std::vector<std::uint32_t>& counts = census[std::size_t(i)]->rows;
            // Rows of one colour are filled together; white ones lie on the
            // white that is already there.
            const std::int64_t high = std::min<std::int64_t>(rows.high, std::int64_t(counts.size()) - 1);
            std::int64_t row = rows.low;
            while (row <= high) {
                const QColor colour = CellColour(palette, counts[std::size_t(row)], doc.m_nGamesPerColor);
                std::int64_t top = row;
                while (top + 1 <= high &&
                       CellColour(palette, counts[std::size_t(top + 1)], doc.m_nGamesPerColor) == colour)
                    ++top;
                if (colour != QColor(Qt::white))
                    s.Fill(left + 1, CellTop(f, top), left + 1 + cw, CellBottom(f, row), colour);
                row = top + 1;
            }
        }
        s.Line(left, lineTop, left, f.base + 6);
    }
    const std::int64_t right = x0 + std::int64_t{kModeColumns} * cw;
    s.Line(right, lineTop, right, f.base + 6);
}

// A game's dot: the ellipse (x - 2, y - 2)-(x + 2, y + 2) drawn with the
// red pen and brush, taken once from a drawing of it on a clear picture and
// then laid down wherever a dot goes, as that is far quicker than drawing
// ellipses.
class DotStamp {
public:
    DotStamp()
    {
        QImage scratch(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        {
            DC dc(scratch);
            dc.SetPen(2, kPointColour);
            dc.SetBrush(kPointColour);
            dc.Ellipse(Rect{kCentre - 2, kCentre - 2, kCentre + 2, kCentre + 2});
        }
        QRect inked;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (qAlpha(scratch.pixel(x, y)) != 0)
                    inked |= QRect(x, y, 1, 1);
        m_stamp = scratch.copy(inked);
        m_offset = inked.topLeft() - QPoint(kCentre, kCentre);
    }

    void Draw(DC& dc, int x, int y) const { dc.DrawImage(x + m_offset.x(), y + m_offset.y(), m_stamp); }

private:
    static constexpr int kSize = 12;
    static constexpr int kCentre = 6;
    QImage m_stamp;
    QPoint m_offset;
};

void PaintCurrentMode(GraphSurface& s, const CTarvelDoc& doc, const CTarvelViewBase& view, const GraphFrame& f,
                      const XExtent& x, std::int64_t x0)
{
    DC& dc = s.Dc();
    const History& history = doc.Scores(doc.m_nCircles - 2);
    const int sp = x.unit;
    PaintAxisAndTitle(s, view, f, x0, x, CurrentModeTitleX(x0, x), Tr(Strings::CurrentModeTitle));
    const std::int64_t top = doc.m_bGridLines ? f.base - f.yExtent : f.base;
    const GameRange games = VisibleGames(x0, sp, static_cast<std::int64_t>(history.size()), s.Width(),
                                         s.LabelReach());
    if (games.first > games.last)
        return;
    // Of these, only the labels of games away from the edges can be seen;
    // ticks, dots and the lines that reach them only near it.
    const GameRange near = VisibleGames(x0, sp, static_cast<std::int64_t>(history.size()), s.Width(), sp + 4);
    static const DotStamp dot;
    // Ticks and dots are filled; the red pen is for the lines alone.
    dc.SetPen(2, kPointColour);
    std::int64_t label = GameLabelFrom(games.first, sp);
    for (std::int64_t i = games.first; i <= games.last; ++i) {
        const std::int64_t gx = GameX(x0, i, sp);
        const bool drawn = i >= near.first && i <= near.last;
        if (drawn)
            s.Line(gx, top, gx, GameTickEnd(f, i));
        if (i == label) {
            s.Text(gx - GameLabelOffset(i), GameLabelY(f), Number(i + 1));
            label = NextGameLabel(i, sp);
        }
        if (!drawn)
            continue;
        const std::int64_t gy = PointY(f, history[std::size_t(i)]);
        if (gy >= -8 && gy <= s.Height() + 8)
            dot.Draw(dc, int(gx), int(gy));
        if (i > 0)
            s.Segment(GameX(x0, i - 1, sp), PointY(f, history[std::size_t(i - 1)]), gx, gy);
    }
    dc.SetPen(1, Qt::black);
}

// The heading, the score axis, its picture, ticks and labels.
void PaintFrame(GraphSurface& s, const CTarvelDoc& doc, const CTarvelViewBase& view, const GraphFrame& f,
                const XExtent& x, std::int64_t x0, int scrollPos)
{
    DC& dc = s.Dc();
    const bool current = doc.m_bCurrentMode;
    s.SetFont(view.m_fontHeading);
    dc.SetTextColor(Qt::black);
    dc.SetBkColor(Qt::white);
    const QString heading = current ? Tr(Strings::CurrentModeHeading).arg(doc.m_nCircles)
                                    : Tr(Strings::AllModesHeading);
    s.Text(HeadingX(x0, x), kHeadingY, heading);

    s.Line(x0, f.base, x0, f.base - f.yExtent - 1);

    const std::int64_t px = AxisPictureX(scrollPos), py = AxisPictureY(f);
    if (px < s.Width() && py < s.Height() && px + 40 > 0 && py + 125 > 0)
        dc.BitBlt(static_cast<int>(px), static_cast<int>(py), 40, 125, view.m_bmpAxisLabel, view.m_crBackground);

    s.SetFont(view.m_fontSmall);
    dc.SetTextColor(kLabelColour);
    const ScoreRange scores = VisibleScores(f, s.Height(), f.cellHeight + 2 * s.TextHeight() + 64);
    const int period = ScoreLabelPeriod(f.cellHeight);
    for (std::int64_t score = scores.low; score <= scores.high; ++score) {
        const std::int64_t y = ScoreTickY(f, current, score);
        s.Line(ScoreTickStart(x0, score), y, doc.m_bGridLines ? x0 + x.extent : x0, y);
        if (score % period == 0)
            s.Text(ScoreLabelX(x0, score), ScoreLabelY(f, current, score), Number(score));
    }
}

}  // namespace

void PaintGraph(DC& dc, int width, int height, int cap, CTarvelDoc& doc, const CTarvelViewBase& view,
                const Palette& palette, int& scrollPos, int& scrollMax)
{
    GraphSurface s(dc, width, height);
    dc.FillSolidRect(Rect{0, 0, width, height}, view.m_crBackground);
    dc.SetBkColor(view.m_crBackground);
    dc.SetPen(1, Qt::black);

    const bool current = doc.m_bCurrentMode;
    // The record keeps the games of every score a surface shows. Rows are
    // at least a pixel high, so one taller than that, with scores as high,
    // has its rows counted afresh.
    ModeCensus census{};
    std::array<HistoryCensus, kModeColumns> counted;
    const std::int64_t reach = std::int64_t{BaseLine(height)} + cap + kRowReach + 1;
    for (int i = 0; !current && i < kModeColumns; ++i) {
        census[std::size_t(i)] = &doc.Census(i);
        if (reach > kCensusRows && doc.Census(i).beyond != 0) {
            counted[std::size_t(i)] = TakeCensus(doc.Scores(i), static_cast<unsigned>(std::min<std::int64_t>(reach, 1 << 24)));
            census[std::size_t(i)] = &counted[std::size_t(i)];
        }
    }
    const GraphFrame f = ComputeFrame(width, height, doc.MaxScore(), current, cap);
    const XExtent x = current ? CurrentModeExtent(f.plotWidth, doc.GamesInMode(), cap)
                              : AllModesExtent(f.plotWidth, cap);
    ScrollState scroll{doc.m_bGraphScrolls, scrollPos, scrollMax};
    DecideScroll(x, width, scroll);
    doc.m_bGraphScrolls = scroll.graphScrolls;
    scrollPos = scroll.pos;
    scrollMax = scroll.max;
    const std::int64_t x0 = OriginX(scrollPos);

    if (current)
        PaintCurrentMode(s, doc, view, f, x, x0);
    else
        PaintAllModes(s, doc, view, palette, census, f, x, x0);
    PaintFrame(s, doc, view, f, x, x0, scrollPos);
}
