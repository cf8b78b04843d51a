#pragma once

#include "CellPalette.h"
#include "ChildWindow.h"
#include "GraphCursor.h"
#include "GraphGeometry.h"

#include <optional>

class QHelpEvent;
class QPaintDevice;

// The player's record as a graph, below the game window. It has a title
// bar, by which the player can drag it, and a horizontal scroll bar.
//
// The window takes the focus itself (Tab, or a press on the graph); while
// it has it, a cursor framed on the graph stands on one cell, and the
// arrow keys, Home and End move it. The mouse shows a cell's text as a
// tooltip.
class StatsWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit StatsWindow(QWidget* parent);

    const Palette m_crPalette;
    int m_nScrollPos = 0;  // pixels the drawing is shifted left
    int m_nScrollMax = 0;  // the largest position, from the last paint of a graph too wide
    QString m_strGraphText;  // the graph as accessibility tools were last told it
    GraphCursor m_cursor;  // as last moved; the graph may since have lost its cell

    // The graph on a page (or any surface), sized to it.
    void PrintGraph(QPaintDevice& page);

    // The graph's cells as the window draws them now.
    GraphCells Cells() const;
    // The cell the cursor stands on while it is shown; none without the
    // focus or in a mode with no games.
    std::optional<GraphCursor> CursorCell() const;

    void OnPaint() override;
    void OnHScroll(int code, int pos) override;
    void OnLButtonDown(QPoint point) override;
    void OnKeyDown(QKeyEvent* event) override;

protected:
    void OnMove() override;
    // The keys come to the window, not to its client area, so that
    // accessibility tools find the chart itself focused.
    void keyPressEvent(QKeyEvent* event) override { OnKeyDown(event); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Puts the cursor on a cell, in view, and tells the tools.
    void MoveCursor(const GraphCursor& cursor);
    // A graph too wide scrolls until the cursor's frame shows whole.
    void ScrollCursorIntoView();
    bool OnToolTip(QHelpEvent* event);
};
