// The record's commands: a game's start, end and score, the game's
// configuration, and the graph's type and grid lines. What they need of the
// windows and dialogs they ask of the view.
#include "CmdUI.h"
#include "RecordGame.h"
#include "RecordView.h"
#include "TarvelDoc.h"

#include <ctime>
#include <random>

void CTarvelDoc::OnGameNew()
{
    if (m_pView->HelpMode())
        m_pView->LeaveHelpMode();
    if (!m_pView->GameShown())
        return;
    m_bInGame = true;
    // Seeded with the time in seconds, like every game before it.
    std::minstd_rand generator(static_cast<unsigned>(std::time(nullptr)));
    for (int& member : m_nSequence)
        member = static_cast<int>(generator() % static_cast<unsigned>(m_nCircles));
    m_nTurnLength = 1;
    RecordGame* game = m_pView->Game();
    game->BeginShowing();
    m_nTimerId = game->SetPlaybackTimer(PlaybackInterval(m_dPause));
}

void CTarvelDoc::OnGameAbort()
{
    m_pView->Game()->KillPlaybackTimer(m_nTimerId);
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
    RecordGame* game = m_pView->Game();
    if (!GetPathName().isEmpty()) {
        game->UnderWaitCursor([this] { OnSaveDocument(GetPathName()); });
        return;
    }
    QString name;
    if (game->AskPlayerName(name))
        game->UnderWaitCursor([this, &name] { SaveUnderPlayerName(name); });
}

void CTarvelDoc::OnConfigure()
{
    RecordGame* game = m_pView->Game();
    if (!game->AskSettings(m_dPause, m_bShowLength, m_nGamesPerColor))
        return;
    // The new pause takes effect at once in the running game.
    if (m_bInGame) {
        game->KillPlaybackTimer(m_nTimerId);
        m_nTimerId = game->SetPlaybackTimer(PlaybackInterval(m_dPause));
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
