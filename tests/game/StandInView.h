#pragma once

#include "GameWindow.h"
#include "TarvelViewBase.h"

#include <QWidget>

// The view as the game sees it: the game window filling a plain widget,
// the flags it reads and a note of the calls it makes.
class StandInView : public QWidget, public CTarvelViewBase {
public:
    explicit StandInView(int width = 600, int height = 400)
    {
        m_pGameWnd = new GameWindow(this);
        m_rcGame = Rect{0, 0, width, height};
        m_pGameWnd->setGeometry(0, 0, width, height);
        m_bChildrenCreated = true;
        resize(width, height);
    }

    int m_nGameRedraws = 0;
    int m_nStatsRedraws = 0;
    int m_nLeftHelpMode = 0;

    void RedrawGameWindow() override
    {
        ++m_nGameRedraws;
        m_pGameWnd->RedrawWindow(false);
    }
    void RedrawStatsWindow() override { ++m_nStatsRedraws; }
    void SetModeScrollPos(int pos) override { m_pGameWnd->SetScrollPos(pos); }
    RecordGame* Game() override { return m_pGameWnd; }
    void RelayoutRequest() override {}
    void LeaveHelpMode() override
    {
        m_bHelpMode = false;
        ++m_nLeftHelpMode;
    }
};
