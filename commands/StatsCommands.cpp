// The record's settings commands: the game configuration, and the graph
// type and its grid lines.
#include "CmdUI.h"
#include "ConfigDlg.h"
#include "GameWindow.h"
#include "Modal.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"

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

void CTarvelDoc::OnStatsAllModes()
{
    m_bCurrentMode = false;
    RedrawStatsWindow();
}

void CTarvelDoc::OnStatsCurrentMode()
{
    m_bCurrentMode = true;
    RedrawStatsWindow();
}

void CTarvelDoc::OnStatsGridLines()
{
    m_bGridLines = !m_bGridLines;
    RedrawStatsWindow();
}

void CTarvelDoc::OnUpdateStatsAllModes(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bCurrentMode ? 0 : 1);
}

void CTarvelDoc::OnUpdateStatsCurrentMode(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bCurrentMode ? 1 : 0);
}

void CTarvelDoc::OnUpdateStatsGridLines(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bGridLines ? 1 : 0);
}
