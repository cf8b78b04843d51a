#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Where everything of the statistics graph lies on a surface of W x H
// pixels, for a given record. The same rules serve the window and the
// page; only the caps differ. Values that grow with the record (extents,
// positions of far games and high scores) are 64-bit.

// The largest cell height, column width and point spacing, and the x
// extent of a history of one game or none, on screen and on paper.
inline constexpr int kScreenCap = 30;
inline constexpr int kPageCap = 60;

inline constexpr int kModeColumns = 26;  // modes 2 to 27

// What both graphs share.
struct GraphFrame {
    int plotWidth = 0;         // PW
    int plotHeight = 0;        // PH
    int base = 0;              // YB, the x axis and score 0
    int highest = 1;           // M
    int cellHeight = 1;        // CH
    std::int64_t yExtent = 0;  // YE
};

GraphFrame ComputeFrame(int width, int height, int maxScore, bool currentMode, int cap);
// The y of the x axis and of score 0, whatever the record.
int BaseLine(int height);

// The graph across: column width (all modes) or point spacing (current
// mode), the x extent and whether the graph is wider than the surface.
struct XExtent {
    int unit = 0;  // CW or SP
    std::int64_t extent = 0;
    bool tooWide = false;
};

XExtent AllModesExtent(int plotWidth, int cap);
XExtent CurrentModeExtent(int plotWidth, std::int64_t games, int cap);

// What a paint decides about scrolling: a graph that fits is drawn from
// its start; one too wide keeps its position and may scroll up to the
// maximum, which brings its right margin to the right edge.
struct ScrollState {
    bool graphScrolls = false;
    int pos = 0;
    int max = 0;
};

void DecideScroll(const XExtent& x, int width, ScrollState& scroll);
// The origin for a scroll position.
std::int64_t OriginX(int scrollPos);
// Where the axis picture goes.
std::int64_t AxisPictureX(int scrollPos);
std::int64_t AxisPictureY(const GraphFrame& frame);

// Left ends of the texts below and above the graph.
std::int64_t AllModesTitleX(std::int64_t x0, const XExtent& x);
std::int64_t CurrentModeTitleX(std::int64_t x0, const XExtent& x);
std::int64_t HeadingX(std::int64_t x0, const XExtent& x);
int TitleY(int height);
inline constexpr int kHeadingY = 15;

// Mode labels: the columns (0 for mode 2) that carry one, and the label's
// left end.
std::vector<int> ModeLabelColumns(int columnWidth);
std::int64_t ModeLabelX(std::int64_t x0, int column, int columnWidth);
int ModeLabelY(const GraphFrame& frame);

// Score axis. Every period-th score carries a label, from 0.
int ScoreLabelPeriod(int cellHeight);
std::int64_t ScoreTickY(const GraphFrame& frame, bool currentMode, std::int64_t score);
std::int64_t ScoreLabelY(const GraphFrame& frame, bool currentMode, std::int64_t score);
std::int64_t ScoreTickStart(std::int64_t x0, std::int64_t score);
std::int64_t ScoreLabelX(std::int64_t x0, std::int64_t score);

// The top edge and the y just below the row of score s in the all-modes graph.
std::int64_t CellTop(const GraphFrame& frame, std::int64_t score);
std::int64_t CellBottom(const GraphFrame& frame, std::int64_t score);

// The scores 0 to M whose rows, ticks or labels can reach the rows 0 to
// height - 1, reach pixels beyond the row's own extent; empty when low > high.
struct ScoreRange {
    std::int64_t low = 0;
    std::int64_t high = -1;
};
ScoreRange VisibleScores(const GraphFrame& frame, int height, int reach);

// Games of the current mode (0 for the first game): the x of game i, the end
// of its tick, its label's offset to the left, and which games carry a
// label. Labels need more room as the numbers grow: the gap after a label
// is decided by the game that would carry the next one.
std::int64_t GameX(std::int64_t x0, std::int64_t game, int spacing);
int GameTickEnd(const GraphFrame& frame, std::int64_t game);
int GameLabelOffset(std::int64_t game);
int GameLabelY(const GraphFrame& frame);
// The first labelled game after a labelled game.
std::int64_t NextGameLabel(std::int64_t labelled, int spacing);
// The first labelled game at or after a game.
std::int64_t GameLabelFrom(std::int64_t game, int spacing);
// The y of a point of score v.
std::int64_t PointY(const GraphFrame& frame, std::int64_t score);

// The games whose drawing can reach the columns 0 to width - 1, reach
// pixels beyond the game's x; empty when first > last.
struct GameRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
};
GameRange VisibleGames(std::int64_t x0, int spacing, std::int64_t games, int width, int reach);

// The graphs' cells, as the cursor frames them and the mouse finds them:
// left and top included, right and bottom not.
struct CellBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

// A cell of the all-modes graph: the pixels its colour shows, inside the
// grid's lines when there are any.
CellBox ModeCell(const GraphFrame& frame, std::int64_t x0, int columnWidth, bool gridLines, int column,
                 std::int64_t score);
// A game of the current mode: its share of the x axis, centred on its
// tick, from above the dot of the highest score to below the axis's.
CellBox GameCell(const GraphFrame& frame, std::int64_t x0, int spacing, std::int64_t game);

// The cell under a point, if any: the grid's lines and the margins have
// none.
struct ModeScore {
    int column = 0;
    std::int64_t score = 0;
};
std::optional<ModeScore> ModeCellAt(const GraphFrame& frame, std::int64_t x0, int columnWidth, bool gridLines,
                                    std::int64_t x, std::int64_t y);
std::optional<std::int64_t> GameAt(const GraphFrame& frame, std::int64_t x0, int spacing, std::int64_t games,
                                   std::int64_t x, std::int64_t y);
