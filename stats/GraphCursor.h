#pragma once

#include "GraphGeometry.h"

#include <QColor>
#include <QRect>

#include <cstdint>
#include <optional>

class CTarvelDoc;
class DC;

// The cell the statistics window's cursor stands on: in the all-modes
// graph a mode's column and a score's row, in the current mode's a game.
// Each graph keeps its own place.
struct GraphCursor {
    int column = 0;          // 0 for mode 2
    std::int64_t score = 0;
    std::int64_t game = 0;   // 0 for the first, as the graph's 1

    bool operator==(const GraphCursor&) const = default;
};

enum class CursorMove { Left, Right, Up, Down, First, Last };

// Where the cells of the graph the record shows lie on a surface of
// width x height, drawn from the scroll position given, as painting
// places them.
struct GraphCells {
    bool currentMode = false;
    bool gridLines = false;
    GraphFrame frame;
    XExtent x;
    std::int64_t x0 = 0;
    std::int64_t games = 0;  // of the current mode
};
GraphCells LayOutCells(const CTarvelDoc& doc, int width, int height, int cap, int scrollPos);

// A mode with no games has no cell to stand on.
bool HasCells(const GraphCells& cells);
// The cursor brought onto the graph as it now is: the record may have
// lost the row or the game it stood on.
GraphCursor OnCells(const GraphCells& cells, GraphCursor cursor);
// One step, or to the first or last mode or game; never past them. Up and
// down move between scores, and only in the all-modes graph.
GraphCursor Moved(const GraphCells& cells, GraphCursor cursor, CursorMove move);
// The cursor moved onto the cell at a point, if there is one there.
std::optional<GraphCursor> CellAt(const GraphCells& cells, GraphCursor cursor, std::int64_t x, std::int64_t y);
CellBox CursorBox(const GraphCells& cells, const GraphCursor& cursor);
// The part of a cell that lies on a surface of width x height.
QRect CellOnSurface(const CellBox& cell, int width, int height);

// The cursor's colour: seen on white, beside the cells' colours, the black
// lines and the red points.
inline const QColor kCursorColour(255, 0, 255);

// A frame one pixel wide just outside the cell, over the graph.
void PaintCursorFrame(DC& dc, int width, int height, const CellBox& cell);
