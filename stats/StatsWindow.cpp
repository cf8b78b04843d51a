#include "StatsWindow.h"

#include "DC.h"
#include "GraphPaint.h"
#include "GraphScroll.h"
#include "StatsAccessible.h"
#include "StringTable.h"
#include "TarvelViewBase.h"
#include "Translate.h"

StatsWindow::StatsWindow(QWidget* parent)
    : ChildWindow(ScrollBar::Horizontal, true, parent), m_crPalette(CellPalette())
{
    setWindowTitle(Tr(Strings::StatsWindowTitle));
    setWhatsThis(Tr(Strings::StatsWindowWhatsThis));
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

// The drawing takes the window's outer size, as the view laid it out; what
// falls outside the client area is cut off.
void StatsWindow::OnPaint()
{
    CTarvelViewBase* view = TheView();
    if (!view)
        return;
    DC dc(Picture());
    PaintGraph(dc, view->m_rcStats.Width(), view->m_rcStats.Height(), kScreenCap, *g_pDoc, *view, m_crPalette,
               m_nScrollPos, m_nScrollMax);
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

void StatsWindow::OnMove()
{
    ChildMoved();
}
