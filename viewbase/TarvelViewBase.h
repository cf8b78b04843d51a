#pragma once

#include "CellFont.h"
#include "Rect.h"
#include "RecordView.h"
#include "TarvelDoc.h"

#include <QColor>
#include <QFont>
#include <QImage>

class GameWindow;
class StatsWindow;

// What the child windows read of the view, and the operations they and the
// record call. The concrete view (view/) fills it in; each member says who
// writes it and who reads it.
class CTarvelViewBase : public RecordView {
public:
    // Written by the view as it makes its children; read by the frame, the
    // children and the view's Game(), the record's way to the game window.
    GameWindow* m_pGameWnd = nullptr;
    StatsWindow* m_pStatsWnd = nullptr;
    // Written by the view once both children exist; read by the children,
    // which paint nothing before.
    bool m_bChildrenCreated = false;
    // Written by the view's View menu commands; read by the view, and by
    // the record through GameShown().
    bool m_bShowStats = true;
    bool m_bShowGame = true;
    // Set by the view when it lays the children out anew; read and cleared
    // by the game window, which then computes its ring again.
    bool m_bLayoutChanged = false;
    // Written by the view's Help commands; read by the game window and its
    // accessible side, and by the record through HelpMode().
    bool m_bHelpMode = false;
    // Written by the view's layout; read by the game and statistics
    // windows, which keep to them.
    Rect m_rcGame;
    Rect m_rcStats;
    // Fixed here; read by the game window and the graphs.
    QColor m_crBackground = Qt::white;
    // Loaded by the view; the axis label is drawn by the graphs, the curve
    // by the game window's help.
    QImage m_bmpAxisLabel;
    QImage m_bmpCurve;
    // Made here; read by the game window and the graphs. Each font's height
    // is its cell height. The small ones draw without antialiasing:
    // antialiased, strokes this thin come out only in shades lighter than
    // the text's colour, on screen and on the page. Courier's outlines drop
    // whole strokes at the smallest size without it, so the numbers take a
    // monospaced face hinted for such sizes.
    QFont m_fontBody = CellHeightFont(QStringLiteral("Courier"), 12, false, QFont::NoAntialias);
    QFont m_fontSmall = CellHeightFont(QStringLiteral("DejaVu Sans Mono"), 10, false, QFont::NoAntialias);
    QFont m_fontLarge = CellHeightFont(QStringLiteral("Courier"), 24);
    QFont m_fontHeading = CellHeightFont(QStringLiteral("Courier"), 16, true);
    // Written by the view's Help commands; read by the game window and its
    // accessible side.
    int m_nHelpTopic = 1;

    // Called by a child that was moved (ChildMoved): lays the children out
    // again at the last size, before it returns.
    virtual void RelayoutRequest() = 0;

    bool ChildrenCreated() const override { return m_bChildrenCreated; }
    bool GameShown() const override { return m_bShowGame; }
    bool HelpMode() const override { return m_bHelpMode; }

protected:
    ~CTarvelViewBase() = default;
};

// The record's one view.
inline CTarvelViewBase* TheView()
{
    return g_pDoc ? dynamic_cast<CTarvelViewBase*>(g_pDoc->GetView()) : nullptr;
}

// What a child window does when something has moved it: the layout puts it
// back where it belongs.
inline void ChildMoved()
{
    if (CTarvelViewBase* view = TheView())
        view->RelayoutRequest();
}
