#include "GraphGeometry.h"

#include <algorithm>
#include <limits>

namespace {

// The drawing around the plot: 79 pixels on the left, 30 on the right,
// 45 above and 109 below.
constexpr int kLeft = 79;
constexpr int kWidthMargins = 109;
constexpr int kHeightMargins = 154;
constexpr int kBelow = 109;

// How far a game's dot reaches from its point.
constexpr int kDotReach = 3;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return -FloorDiv(-a, b);
}

// A text centred over the x extent when the graph fits and is wider than
// the text's allowance, else at a fixed offset from the origin.
std::int64_t PlacedX(std::int64_t x0, const XExtent& x, int allowance, int offset)
{
    if (!x.tooWide && x.extent > allowance)
        return x0 + (x.extent - allowance) / 2;
    return x0 + offset;
}

// The room a game label needs after the previous one, by the game that
// would carry it: numbers of one, two and three or more digits.
struct LabelSpan {
    std::int64_t first;
    std::int64_t end;
    int gap;
};
constexpr LabelSpan kLabelSpans[] = {
    {0, 10, 16 + 4},
    {10, 100, 16 + 8},
    {100, std::numeric_limits<std::int64_t>::max(), 23 + 12},
};

}  // namespace

GraphFrame ComputeFrame(int width, int height, int maxScore, bool currentMode, int cap)
{
    GraphFrame f;
    f.plotWidth = width - kWidthMargins;
    f.plotHeight = height - kHeightMargins;
    f.base = BaseLine(height);
    f.highest = maxScore == 0 ? 1 : maxScore;
    f.cellHeight = std::clamp(f.plotHeight / f.highest, 1, cap);
    const std::int64_t rows = currentMode ? f.highest : std::int64_t{f.highest} + 1;
    f.yExtent = rows * f.cellHeight;
    return f;
}

int BaseLine(int height)
{
    return height - kBelow;
}

XExtent AllModesExtent(int plotWidth, int cap)
{
    XExtent x;
    x.tooWide = plotWidth < 81;
    x.unit = x.tooWide ? 3 : std::min(plotWidth / 27, cap);
    x.extent = std::int64_t{kModeColumns} * x.unit;
    return x;
}

XExtent CurrentModeExtent(int plotWidth, std::int64_t games, int cap)
{
    XExtent x;
    if (games == 0) {
        x.extent = cap;
        return x;
    }
    x.tooWide = plotWidth < 3 * games;
    x.unit = x.tooWide ? 3 : static_cast<int>(std::min<std::int64_t>(plotWidth / games, cap));
    x.extent = (games - 1) * x.unit;
    if (x.extent == 0)
        x.extent = cap;
    return x;
}

// The maximum is held in an int, as the scroll handler takes it; a graph
// wider than that scrolls as far as an int goes.
void DecideScroll(const XExtent& x, int width, ScrollState& scroll)
{
    scroll.graphScrolls = x.tooWide;
    if (x.tooWide) {
        const std::int64_t max = x.extent + kWidthMargins - width;
        scroll.max = static_cast<int>(std::clamp<std::int64_t>(max, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
    } else {
        scroll.pos = 0;
    }
}

std::int64_t OriginX(int scrollPos)
{
    return kLeft - std::int64_t{scrollPos};
}

std::int64_t AxisPictureX(int scrollPos)
{
    return 15 - std::int64_t{scrollPos};
}

std::int64_t AxisPictureY(const GraphFrame& frame)
{
    if (frame.yExtent <= 125)
        return frame.base - 140;
    return frame.base - (frame.yExtent - 125) / 2 - 125;
}

std::int64_t AllModesTitleX(std::int64_t x0, const XExtent& x)
{
    return PlacedX(x0, x, 190, 40);
}

std::int64_t CurrentModeTitleX(std::int64_t x0, const XExtent& x)
{
    return PlacedX(x0, x, 40, 40);
}

std::int64_t HeadingX(std::int64_t x0, const XExtent& x)
{
    return PlacedX(x0, x, 120, 90);
}

int TitleY(int height)
{
    return height - 75;
}

// Two-digit modes need a wider gap; the label's distance is counted from
// the last label drawn.
std::vector<int> ModeLabelColumns(int columnWidth)
{
    std::vector<int> columns;
    int distance = 0;
    for (int i = 0; i < kModeColumns; ++i) {
        const int gap = i < 8 ? 16 : 23;
        if (i == 0 || distance > gap) {
            columns.push_back(i);
            distance = 0;
        }
        distance += columnWidth;
    }
    return columns;
}

std::int64_t ModeLabelX(std::int64_t x0, int column, int columnWidth)
{
    const int offset = column < 8 ? 4 : 8;
    return x0 + std::int64_t{column} * columnWidth + columnWidth / 2 - offset;
}

int ModeLabelY(const GraphFrame& frame)
{
    return frame.base + 13;
}

// A label needs more than 16 pixels after the last one.
int ScoreLabelPeriod(int cellHeight)
{
    return 16 / cellHeight + 1;
}

std::int64_t ScoreTickY(const GraphFrame& frame, bool currentMode, std::int64_t score)
{
    const std::int64_t row = currentMode ? score : score + 1;
    return frame.base - row * frame.cellHeight;
}

std::int64_t ScoreLabelY(const GraphFrame& frame, bool currentMode, std::int64_t score)
{
    return frame.base - (currentMode ? 6 : 21) - score * frame.cellHeight;
}

std::int64_t ScoreTickStart(std::int64_t x0, std::int64_t score)
{
    return x0 - (score % 5 == 0 ? 8 : 3);
}

std::int64_t ScoreLabelX(std::int64_t x0, std::int64_t score)
{
    return x0 - (score < 10 ? 24 : 31);
}

std::int64_t CellTop(const GraphFrame& frame, std::int64_t score)
{
    return frame.base - (score + 1) * frame.cellHeight;
}

std::int64_t CellBottom(const GraphFrame& frame, std::int64_t score)
{
    return frame.base - score * frame.cellHeight;
}

ScoreRange VisibleScores(const GraphFrame& frame, int height, int reach)
{
    ScoreRange r;
    r.low = std::max<std::int64_t>(0, CeilDiv(std::int64_t{frame.base} - height - reach, frame.cellHeight));
    r.high = std::min<std::int64_t>(frame.highest, FloorDiv(std::int64_t{frame.base} + reach, frame.cellHeight));
    return r;
}

std::int64_t GameX(std::int64_t x0, std::int64_t game, int spacing)
{
    return x0 + game * spacing;
}

int GameTickEnd(const GraphFrame& frame, std::int64_t game)
{
    return frame.base + (game == 0 || (game + 1) % 5 == 0 ? 8 : 3);
}

int GameLabelOffset(std::int64_t game)
{
    return game < 10 ? 4 : game < 100 ? 8 : 12;
}

int GameLabelY(const GraphFrame& frame)
{
    return frame.base + 13;
}

std::int64_t NextGameLabel(std::int64_t labelled, int spacing)
{
    for (const LabelSpan& span : kLabelSpans) {
        const std::int64_t game = std::max(span.first, labelled + span.gap / spacing + 1);
        if (game < span.end)
            return game;
    }
    return std::numeric_limits<std::int64_t>::max();
}

// Below game 100 labels are few and are walked; from there on they come
// at a fixed period.
std::int64_t GameLabelFrom(std::int64_t game, int spacing)
{
    std::int64_t labelled = 0;
    while (labelled < game && labelled < kLabelSpans[2].first)
        labelled = NextGameLabel(labelled, spacing);
    if (labelled >= game)
        return labelled;
    const std::int64_t period = kLabelSpans[2].gap / spacing + 1;
    return labelled + CeilDiv(game - labelled, period) * period;
}

std::int64_t PointY(const GraphFrame& frame, std::int64_t score)
{
    return frame.base - score * frame.cellHeight;
}

GameRange VisibleGames(std::int64_t x0, int spacing, std::int64_t games, int width, int reach)
{
    GameRange r;
    if (games == 0 || spacing <= 0)
        return r;
    r.first = std::max<std::int64_t>(0, CeilDiv(-reach - x0, spacing));
    r.last = std::min<std::int64_t>(games - 1, FloorDiv(std::int64_t{width} + reach - x0, spacing));
    return r;
}

// Each cell is filled a column width wide and a row high; only the grid,
// drawn after it, covers its last column of pixels, with the next column's
// line, and its top row, with its score's line.
CellBox ModeCell(const GraphFrame& frame, std::int64_t x0, int columnWidth, bool gridLines, int column,
                 std::int64_t score)
{
    const std::int64_t line = x0 + std::int64_t{column} * columnWidth;
    const int grid = gridLines ? 1 : 0;
    return {line + 1, CellTop(frame, score) + grid, line + columnWidth + 1 - grid, CellBottom(frame, score)};
}

CellBox GameCell(const GraphFrame& frame, std::int64_t x0, int spacing, std::int64_t game)
{
    const std::int64_t left = GameX(x0, game, spacing) - spacing / 2;
    return {left, frame.base - frame.yExtent - kDotReach, left + spacing, frame.base + kDotReach + 1};
}

std::optional<ModeScore> ModeCellAt(const GraphFrame& frame, std::int64_t x0, int columnWidth, bool gridLines,
                                    std::int64_t x, std::int64_t y)
{
    if (columnWidth <= 0)
        return std::nullopt;
    const std::int64_t column = FloorDiv(x - x0 - 1, columnWidth);
    const std::int64_t score = FloorDiv(std::int64_t{frame.base} - 1 - y, frame.cellHeight);
    if (column < 0 || column >= kModeColumns || score < 0 || score > frame.highest)
        return std::nullopt;
    const CellBox cell = ModeCell(frame, x0, columnWidth, gridLines, int(column), score);
    if (x >= cell.right || y < cell.top)
        return std::nullopt;
    return ModeScore{int(column), score};
}

std::optional<std::int64_t> GameAt(const GraphFrame& frame, std::int64_t x0, int spacing, std::int64_t games,
                                   std::int64_t x, std::int64_t y)
{
    if (games <= 0 || spacing <= 0)
        return std::nullopt;
    const std::int64_t game = FloorDiv(x - x0 + spacing / 2, spacing);
    if (game < 0 || game >= games)
        return std::nullopt;
    const CellBox cell = GameCell(frame, x0, spacing, game);
    if (y < cell.top || y >= cell.bottom)
        return std::nullopt;
    return game;
}
