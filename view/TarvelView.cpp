/*
 * Hosts a game window and a statistics window and decides which of them show and where. Resizes,
 * the show/hide commands and entry into help change the size or the show flags, then pass through
 * OnSize to LayoutChildren, which derives both rectangles and moves the children. Help mode
 * borrows the same flags, so the user's choice is saved on entry and put back on leaving. Printing
 * runs from preparation through the graph page to a redraw of both windows.
 */
#include "TarvelView.h"

#include "CmdUI.h"
#include "GameWindow.h"
#include "Modal.h"
#include "ScrollCodes.h"
#include "StatsWindow.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "Translate.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>

#include <algorithm>

CTarvelView::CTarvelView(CTarvelDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    m_bmpAxisLabel = QImage(Tr(Strings::AxisLabelPicture));
    m_bmpCurve = QImage(QStringLiteral(":/res/curve.png"));

    m_pGameWnd = new GameWindow(this);
    m_pStatsWnd = new StatsWindow(this);
    m_bChildrenCreated = true;
    // The keys play the game from the start.
    m_pGameWnd->Client()->setFocus();
    // Registered last, because the redraw and scroll calls use the child pointers without checking
    // them.
    m_doc.SetView(this);
}

CTarvelView::~CTarvelView()
{
    // Keeps the document from holding a pointer to a destroyed view.
    m_doc.SetView(nullptr);
}

void CTarvelView::RedrawGameWindow()
{
    m_pGameWnd->RedrawWindow(false);
}

void CTarvelView::RedrawStatsWindow()
{
    m_pStatsWnd->RedrawWindow(true);
}

void CTarvelView::SetModeScrollPos(int pos)
{
    m_pGameWnd->SetScrollPos(pos);
}

RecordGame* CTarvelView::Game()
{
    return m_pGameWnd;
}

void CTarvelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

void CTarvelView::RelayoutRequest()
{
    // Zero stands for no new size, so OnSize lays out again with the stored one.
    OnSize(0, 0);
}

void CTarvelView::OnSize(int cx, int cy)
{
    if (!m_bChildrenCreated)
        return;
    if (cx != 0 && cy != 0) {
        m_cxLast = cx;
        m_cyLast = cy;
    }
    LayoutChildren(m_cxLast, m_cyLast);
}

void CTarvelView::LayoutChildren(int cx, int cy)
{
    // With both shown, cy 700 and a statistics height of 300, the game spans 0 to 400 and the
    // statistics 401 to 700. A hidden window gets a 20 by 20 placeholder.
    if (!m_bShowStats) {
        m_rcGame = Rect{0, 0, cx, cy};
        m_rcStats = Rect{0, 0, 20, 20};
    } else if (m_bShowGame) {
        m_rcGame = Rect{0, 0, cx, cy - m_nStatsHeight};
        // One row between the two windows stays uncovered.
        m_rcStats = Rect{0, cy - m_nStatsHeight + 1, cx, cy};
    } else {
        m_rcGame = Rect{0, 0, 20, 20};
        m_rcStats = Rect{0, 0, cx, cy};
    }
    m_pStatsWnd->setVisible(m_bShowStats);
    m_pGameWnd->setVisible(m_bShowGame);
    if (g_pDoc)
        m_bLayoutChanged = true;
    // A view too short for both windows would give the game window a
    // negative height; it gets none instead.
    const auto place = [](ChildWindow* window, const Rect& r) {
        window->MoveWindow(r.left, r.top, r.Width(), std::max(0, r.Height()));
    };
    // Only the size passed on is clamped: at cy 200 m_rcGame still has a bottom of -100.
    place(m_pGameWnd, m_rcGame);
    place(m_pStatsWnd, m_rcStats);
    if (m_bChildrenCreated)
        m_pStatsWnd->OnHScroll(SB_LINELEFT, 0);
}

void CTarvelView::OnViewStatsWindow()
{
    // The last visible window can't be hidden; OnViewGameWindow holds the mirror rule.
    if (!m_bShowGame)
        return;
    m_bShowStats = !m_bShowStats;
    RelayoutRequest();
}

void CTarvelView::OnViewGameWindow()
{
    if (!m_bShowStats)
        return;
    m_bShowGame = !m_bShowGame;
    RelayoutRequest();
}

void CTarvelView::OnUpdateViewGameWindow(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bShowGame ? 1 : 0);
}

void CTarvelView::OnUpdateViewStatsWindow(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bShowStats ? 1 : 0);
}

void CTarvelView::ShowHelpTopic(int topic)
{
    // Set first, since EnterHelpMode ends by redrawing the game window.
    m_nHelpTopic = topic;
    EnterHelpMode();
}

void CTarvelView::OnHelpGame()
{
    ShowHelpTopic(1);
}

void CTarvelView::OnHelpWindows()
{
    ShowHelpTopic(2);
}

void CTarvelView::OnHelpMenus()
{
    ShowHelpTopic(3);
}

void CTarvelView::OnHelpConcepts()
{
    ShowHelpTopic(4);
}

void CTarvelView::EnterHelpMode()
{
    if (m_doc.m_bInGame)
        m_doc.OnGameAbort();
    // Changing topic inside help must not save again, or help's own layout would replace the
    // user's.
    if (!m_bHelpMode) {
        m_bSavedShowStats = m_bShowStats;
        m_bSavedShowGame = m_bShowGame;
    }
    m_bShowGame = true;
    m_bShowStats = false;
    m_bHelpMode = true;
    RelayoutRequest();
    m_doc.RedrawGameWindow();
}

void CTarvelView::LeaveHelpMode()
{
    // This also drops any show or hide done during help.
    m_bShowStats = m_bSavedShowStats;
    m_bShowGame = m_bSavedShowGame;
    m_bHelpMode = false;
    LayoutChildren(m_cxLast, m_cyLast);
    m_doc.RedrawGameWindow();
    m_doc.RedrawStatsWindow();
}

bool CTarvelView::OnFilePrint(QPrinter& printer, bool direct)
{
    PrintInfo info;
    info.printer = &printer;
    info.direct = direct;
    if (!OnPreparePrinting(info))
        return true;
    OnPrint(printer);
    OnEndPrinting();
    return printer.printerState() != QPrinter::Error;
}

bool CTarvelView::OnPreparePrinting(PrintInfo& info)
{
    info.SetMaxPage(1);
    return DoPreparePrinting(info);
}

bool CTarvelView::DoPreparePrinting(PrintInfo& info)
{
    info.printer->setDocName(m_doc.GetTitle());
    // OnPreparePrinting has set maxPage to 1, so the range is 1 to 1.
    info.printer->setFromTo(1, info.maxPage);
    if (info.direct || info.preview)
        return true;
    QPrintDialog dialog(info.printer, window());
    dialog.setMinMax(1, info.maxPage);
    return DoModal(dialog) == QDialog::Accepted;
}

void CTarvelView::OnPrint(QPrinter& printer)
{
    m_pStatsWnd->PrintGraph(printer);
}

void CTarvelView::OnEndPrinting()
{
    m_doc.RedrawGameWindow();
    m_doc.RedrawStatsWindow();
}
