#include "StatsWindow.h"

#include "DC.h"
#include "GraphPaint.h"
#include "GraphScroll.h"
#include "GraphText.h"
#include "StatsAccessible.h"
#include "StringTable.h"
#include "TarvelViewBase.h"
#include "Translate.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

std::optional<CursorMove> MoveForKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return CursorMove::Left;
    case Qt::Key_Right: return CursorMove::Right;
    case Qt::Key_Up: return CursorMove::Up;
    case Qt::Key_Down: return CursorMove::Down;
    case Qt::Key_Home: return CursorMove::First;
    case Qt::Key_End: return CursorMove::Last;
    default: return std::nullopt;
    }
}

}  // namespace

StatsWindow::StatsWindow(QWidget* parent)
    : ChildWindow(ScrollBar::Horizontal, true, parent), m_crPalette(CellPalette())
{
    setWindowTitle(Tr(Strings::StatsWindowTitle));
    setWhatsThis(Tr(Strings::StatsWindowWhatsThis));
    // Tab reaches the graph, and a press on it gives it the focus; one on
    // the scroll bar or the title bar leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    InstallStatsAccessibility();
}

// The same graph on the page's printable area, in its device pixels, with
// the page's caps. The view's fonts are sized in pixels, so their lines are
// as high on any surface. The scroll decision is the window's: a graph
// that fits the page resets the window's position too.
void StatsWindow::PrintGraph(QPaintDevice& page)
{
    CTarvelViewBase* view = TheView();
    if (!view)
        return;
    DC dc(page);
    PaintGraph(dc, page.width(), page.height(), kPageCap, *g_pDoc, *view, m_crPalette, m_nScrollPos, m_nScrollMax);
}

GraphCells StatsWindow::Cells() const
{
    const CTarvelViewBase* view = TheView();
    if (!view)
        return {};
    return LayOutCells(*g_pDoc, view->m_rcStats.Width(), view->m_rcStats.Height(), kScreenCap, m_nScrollPos);
}

std::optional<GraphCursor> StatsWindow::CursorCell() const
{
    if (!hasFocus() || !TheView())
        return std::nullopt;
    const GraphCells cells = Cells();
    if (!HasCells(cells))
        return std::nullopt;
    return OnCells(cells, m_cursor);
}

// The drawing takes the window's outer size, as the view laid it out; what
// falls outside the client area is cut off. The cursor's frame goes over
// the graph, which is drawn whole first.
void StatsWindow::OnPaint()
{
    CTarvelViewBase* view = TheView();
    if (!view)
        return;
    DC dc(Picture());
    const int width = view->m_rcStats.Width(), height = view->m_rcStats.Height();
    PaintGraph(dc, width, height, kScreenCap, *g_pDoc, *view, m_crPalette, m_nScrollPos, m_nScrollMax);
    if (const std::optional<GraphCursor> cell = CursorCell())
        PaintCursorFrame(dc, width, height, CursorBox(Cells(), *cell));
    NotifyGraphText(this);
}

// Scrolling is for a graph too wide, once both windows exist.
void StatsWindow::OnHScroll(int code, int pos)
{
    CTarvelViewBase* view = TheView();
    if (!view || !view->m_bChildrenCreated || !g_pDoc->m_bGraphScrolls)
        return;
    m_nScrollPos = ScrolledPosition(code, static_cast<unsigned>(pos), m_nScrollPos, m_nScrollMax);
    SetScrollPos(ThumbPosition(m_nScrollPos, m_nScrollMax));
    g_pDoc->RedrawStatsWindow();
}

// The cursor goes to the cell pressed.
void StatsWindow::OnLButtonDown(QPoint point)
{
    setFocus(Qt::MouseFocusReason);
    if (!CursorCell())
        return;
    if (const std::optional<GraphCursor> cell = CellAt(Cells(), m_cursor, point.x(), point.y()))
        MoveCursor(*cell);
}

void StatsWindow::OnKeyDown(QKeyEvent* event)
{
    const std::optional<CursorMove> move = MoveForKey(event->key());
    if (!move || (event->modifiers() & ~Qt::KeypadModifier)) {
        event->ignore();
        return;
    }
    if (const std::optional<GraphCursor> cell = CursorCell())
        MoveCursor(Moved(Cells(), *cell, *move));
}

void StatsWindow::MoveCursor(const GraphCursor& cursor)
{
    const std::optional<GraphCursor> before = CursorCell();
    m_cursor = cursor;
    if (before == CursorCell())
        return;
    ScrollCursorIntoView();
    RedrawWindow(false);
    NotifyCursorCell(this);
}

void StatsWindow::ScrollCursorIntoView()
{
    CTarvelViewBase* view = TheView();
    const std::optional<GraphCursor> cell = CursorCell();
    if (!view || !cell || !g_pDoc->m_bGraphScrolls)
        return;
    const CellBox box = CursorBox(
        LayOutCells(*g_pDoc, view->m_rcStats.Width(), view->m_rcStats.Height(), kScreenCap, 0), *cell);
    m_nScrollPos = PositionShowing(m_nScrollPos, m_nScrollMax, box.left - 1, box.right + 1, Client()->width());
    SetScrollPos(ThumbPosition(m_nScrollPos, m_nScrollMax));
}

// The cursor shows with the focus. Qt tells the tools of the focused
// chart, which they read out with its description; its cell they hear of
// once the cursor moves, as a cell told now would cut the chart short.
void StatsWindow::focusInEvent(QFocusEvent* event)
{
    ChildWindow::focusInEvent(event);
    RedrawWindow(false);
}

void StatsWindow::focusOutEvent(QFocusEvent* event)
{
    ChildWindow::focusOutEvent(event);
    RedrawWindow(false);
}

bool StatsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return OnToolTip(static_cast<QHelpEvent*>(event));
    return ChildWindow::event(event);
}

// The text of the cell under the mouse, for as long as it stays on the
// cell; none elsewhere.
bool StatsWindow::OnToolTip(QHelpEvent* event)
{
    const QPoint point = Client()->mapFrom(this, event->pos());
    if (TheView() && Client()->rect().contains(point)) {
        const GraphCells cells = Cells();
        if (const std::optional<GraphCursor> cell = CellAt(cells, m_cursor, point.x(), point.y())) {
            QToolTip::showText(event->globalPos(), CellText(*g_pDoc, *cell), Client(),
                               CellOnSurface(CursorBox(cells, *cell), Client()->width(), Client()->height()));
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void StatsWindow::OnMove()
{
    ChildMoved();
}
