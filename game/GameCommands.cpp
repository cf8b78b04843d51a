// The record's game commands: they start and stop the game window's showing,
// record the score and configure the game.
#include "ConfigDlg.h"
#include "GameWindow.h"
#include "Modal.h"
#include "PlayerNameDlg.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"
#include "WaitCursor.h"

#include <ctime>
#include <random>

void CTarvelDoc::OnGameNew()
{
    CTarvelViewBase* view = TheView();
    if (view->m_bHelpMode)
        view->LeaveHelpMode();
    if (!view->m_bShowGame)
        return;
    m_bInGame = true;
    // Seeded with the time in seconds, like every game before it.
    std::minstd_rand generator(static_cast<unsigned>(std::time(nullptr)));
    for (int& member : m_nSequence)
        member = static_cast<int>(generator() % static_cast<unsigned>(m_nCircles));
    m_nTurnLength = 1;
    GameWindow* game = view->m_pGameWnd;
    game->m_bPlayback = true;
    game->m_bFlashRing = true;
    game->m_bShowMistake = false;
    game->m_nShown = 0;
    m_nTimerId = game->SetTimer(GameWindow::kTimerId, PlaybackInterval(m_dPause));
}

void CTarvelDoc::OnGameAbort()
{
    TheView()->m_pGameWnd->KillTimer(m_nTimerId);
    m_bInGame = false;
}

void CTarvelDoc::EndGame()
{
    OnGameAbort();
    RecordResult();
}

void CTarvelDoc::RecordResult()
{
    AppendScore(m_nCircles - 2, m_nTurnLength - 1);
    RedrawStatsWindow();
    if (!GetPathName().isEmpty()) {
        WaitCursor wait;
        OnSaveDocument(GetPathName());
        return;
    }
    // Over the main window, which has the keyboard back when it closes.
    CPlayerNameDlg dlg(TheView()->m_pGameWnd->window());
    if (DoModal(dlg) == QDialog::Accepted) {
        WaitCursor wait;
        SaveUnderPlayerName(dlg.m_strName);
    }
}

void CTarvelDoc::OnConfigure()
{
    GameWindow* game = TheView()->m_pGameWnd;
    // Over the main window, which has the keyboard back when it closes.
    CConfigDlg dlg(game->window());
    dlg.m_dPause = m_dPause;
    dlg.m_bShowLength = m_bShowLength;
    dlg.m_nGamesPerColor = m_nGamesPerColor;
    if (DoModal(dlg) != QDialog::Accepted)
        return;
    m_dPause = dlg.m_dPause;
    m_bShowLength = dlg.m_bShowLength;
    m_nGamesPerColor = dlg.m_nGamesPerColor;
    // The new pause takes effect at once in the running game.
    if (m_bInGame) {
        game->KillTimer(m_nTimerId);
        m_nTimerId = game->SetTimer(GameWindow::kTimerId, PlaybackInterval(m_dPause));
    }
    RedrawStatsWindow();
}
