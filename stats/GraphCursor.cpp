/*
 * Turns the document's settings and a surface's size into a layout of cells, then clamps, moves,
 * finds and frames a cursor by that layout. LayOutCells comes first, and the mode flag it stores
 * decides which graph's rules apply and which cursor fields are used. Nothing is kept between
 * calls, so a layout holds only for the record, size and scroll position it was made from.
 */
#include "GraphCursor.h"

#include "DC.h"
#include "GraphSurface.h"
#include "TarvelDoc.h"

#include <algorithm>

GraphCells LayOutCells(const CTarvelDoc& doc, int width, int height, int cap, int scrollPos)
{
    GraphCells cells;
    cells.currentMode = doc.m_bCurrentMode;
    cells.gridLines = doc.m_bGridLines;
    // The frame and the number of games come before the x extent, which is worked out from both.
    cells.frame = ComputeFrame(width, height, doc.MaxScore(), cells.currentMode, cap);
    cells.games = cells.currentMode ? doc.GamesInMode() : 0;
    cells.x = cells.currentMode ? CurrentModeExtent(cells.frame.plotWidth, cells.games, cap)
                                : AllModesExtent(cells.frame.plotWidth, cap);
    cells.x0 = OriginX(scrollPos);
    return cells;
}

bool HasCells(const GraphCells& cells)
{
    return !cells.currentMode || cells.games > 0;
}

// The other graph's place is left as it is.
GraphCursor OnCells(const GraphCells& cells, GraphCursor cursor)
{
    if (cells.currentMode) {
        // With no games the upper bound is held at 0, because clamp needs a range that is not
        // reversed. The cursor then says game 0 although there is none, which is why HasCells
        // exists.
        cursor.game = std::clamp<std::int64_t>(cursor.game, 0, std::max<std::int64_t>(cells.games - 1, 0));
    } else {
        cursor.column = std::clamp(cursor.column, 0, kModeColumns - 1);
        // ComputeFrame raises a highest score of 0 to 1, so rows 0 and 1 can be reached even then.
        cursor.score = std::clamp<std::int64_t>(cursor.score, 0, cells.frame.highest);
    }
    return cursor;
}

GraphCursor Moved(const GraphCells& cells, GraphCursor cursor, CursorMove move)
{
    // First and Last get a step too, but do not use it.
    const int step = move == CursorMove::Left || move == CursorMove::Down ? -1 : 1;
    if (cells.currentMode) {
        if (move == CursorMove::Left || move == CursorMove::Right)
            cursor.game += step;
        else if (move == CursorMove::First)
            cursor.game = 0;
        else if (move == CursorMove::Last)
            cursor.game = cells.games - 1;
        // Steps may overshoot until here: Right from the last game is brought back to it, and Last
        // with no games gives -1, which becomes 0. Up and Down have changed nothing.
        return OnCells(cells, cursor);
    }
    switch (move) {
    case CursorMove::Left:
    case CursorMove::Right: cursor.column += step; break;
    case CursorMove::Up:
    case CursorMove::Down: cursor.score += step; break;
    case CursorMove::First: cursor.column = 0; break;
    case CursorMove::Last: cursor.column = kModeColumns - 1; break;
    }
    return OnCells(cells, cursor);
}

std::optional<GraphCursor> CellAt(const GraphCells& cells, GraphCursor cursor, std::int64_t x, std::int64_t y)
{
    if (cells.currentMode) {
        const std::optional<std::int64_t> game = GameAt(cells.frame, cells.x0, cells.x.unit, cells.games, x, y);
        if (!game)
            return std::nullopt;
        // Only this graph's field is written into the copy, so the place in the other graph
        // survives.
        cursor.game = *game;
        return cursor;
    }
    const std::optional<ModeScore> cell = ModeCellAt(cells.frame, cells.x0, cells.x.unit, cells.gridLines, x, y);
    if (!cell)
        return std::nullopt;
    cursor.column = cell->column;
    cursor.score = cell->score;
    return cursor;
}

CellBox CursorBox(const GraphCells& cells, const GraphCursor& cursor)
{
    // The cursor is taken as it stands, without clamping; one that may be out of date goes through
    // OnCells first.
    if (cells.currentMode)
        return GameCell(cells.frame, cells.x0, cells.x.unit, cursor.game);
    return ModeCell(cells.frame, cells.x0, cells.x.unit, cells.gridLines, cursor.column, cursor.score);
}

QRect CellOnSurface(const CellBox& cell, int width, int height)
{
    // Clamped in 64 bits before narrowing, since a far cell's position may not fit an int. On a
    // width of 800, a cell from 790 to 820 keeps 10 pixels, and one from 900 to 930 shrinks to
    // width 0 at 800.
    const auto x = [width](std::int64_t v) { return int(std::clamp<std::int64_t>(v, 0, width)); };
    const auto y = [height](std::int64_t v) { return int(std::clamp<std::int64_t>(v, 0, height)); };
    return QRect(x(cell.left), y(cell.top), x(cell.right) - x(cell.left), y(cell.bottom) - y(cell.top));
}

void PaintCursorFrame(DC& dc, int width, int height, const CellBox& cell)
{
    GraphSurface s(dc, width, height);
    // The frame's own rows and columns, each one pixel.
    const std::int64_t left = cell.left - 1, top = cell.top - 1, right = cell.right, bottom = cell.bottom;
    // The box's right and bottom already lie just outside the cell, so only left and top were
    // moved out: a cell with left 10 and right 20 gets lines at 9 and 20. The + 1 at the far ends
    // closes the corners.
    s.Fill(left, top, right + 1, top + 1, kCursorColour);
    s.Fill(left, bottom, right + 1, bottom + 1, kCursorColour);
    s.Fill(left, top, left + 1, bottom + 1, kCursorColour);
    s.Fill(right, top, right + 1, bottom + 1, kCursorColour);
}
