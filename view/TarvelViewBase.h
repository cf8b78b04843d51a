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

// What the child windows and the record's commands read of the view, and
// the one operation they call. The view fills it in.
class CTarvelViewBase : public RecordView {
public:
    GameWindow* m_pGameWnd = nullptr;
    StatsWindow* m_pStatsWnd = nullptr;
    bool m_bChildrenCreated = false;
    bool m_bShowStats = true;
    bool m_bShowGame = true;
    bool m_bLayoutChanged = false;
    bool m_bHelpMode = false;
    Rect m_rcGame;
    Rect m_rcStats;
    QColor m_crBackground = Qt::white;
    QImage m_bmpAxisLabel;
    QImage m_bmpCurve;
    // Each font's height is its cell height. The small ones draw without
    // antialiasing: antialiased, strokes this thin come out only in shades
    // lighter than the text's colour, on screen and on the page. Courier's
    // outlines drop whole strokes at the smallest size without it, so the
    // numbers take a monospaced face hinted for such sizes.
    QFont m_fontBody = CellHeightFont(QStringLiteral("Courier"), 12, false, QFont::NoAntialias);
    QFont m_fontSmall = CellHeightFont(QStringLiteral("DejaVu Sans Mono"), 10, false, QFont::NoAntialias);
    QFont m_fontLarge = CellHeightFont(QStringLiteral("Courier"), 24);
    QFont m_fontHeading = CellHeightFont(QStringLiteral("Courier"), 16, true);
    int m_nHelpTopic = 1;

    virtual void LeaveHelpMode() = 0;
    // Lays the children out again at the last size, before it returns.
    virtual void RelayoutRequest() = 0;

    bool ChildrenCreated() const override { return m_bChildrenCreated; }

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
