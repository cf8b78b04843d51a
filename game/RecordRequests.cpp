// What the record's commands ask of the game window: a showing, the
// playback timer, and the dialogs and wait cursor over the main window,
// which has the keyboard back when a dialog closes.
#include "ConfigDlg.h"
#include "GameWindow.h"
#include "Modal.h"
#include "PlayerNameDlg.h"
#include "WaitCursor.h"

void GameWindow::BeginShowing()
{
    m_bPlayback = true;
    m_bFlashRing = true;
    m_bShowMistake = false;
    m_nShown = 0;
}

int GameWindow::SetPlaybackTimer(int interval)
{
    return SetTimer(kTimerId, interval);
}

void GameWindow::KillPlaybackTimer(int id)
{
    KillTimer(id);
}

bool GameWindow::AskPlayerName(QString& name)
{
    CPlayerNameDlg dlg(window());
    if (DoModal(dlg) != QDialog::Accepted)
        return false;
    name = dlg.m_strName;
    return true;
}

bool GameWindow::AskSettings(double& pause, bool& showLength, int& gamesPerColor)
{
    CConfigDlg dlg(window());
    dlg.m_dPause = pause;
    dlg.m_bShowLength = showLength;
    dlg.m_nGamesPerColor = gamesPerColor;
    if (DoModal(dlg) != QDialog::Accepted)
        return false;
    pause = dlg.m_dPause;
    showLength = dlg.m_bShowLength;
    gamesPerColor = dlg.m_nGamesPerColor;
    return true;
}

void GameWindow::UnderWaitCursor(const std::function<void()>& work)
{
    WaitCursor wait;
    work();
}
