#include "TarvelDoc.h"

#include "PlayerFile.h"
#include "RecordView.h"

#include <algorithm>

CTarvelDoc* g_pDoc = nullptr;

int PlaybackInterval(double pause)
{
    return static_cast<int>(pause * 1000.0);
}

int ModeScrollPosition(int mode)
{
    return static_cast<int>((mode - 2) * (1.0 / 27) * 100.0);
}

CTarvelDoc::CTarvelDoc()
{
    ResetRecord();
}

CTarvelDoc::~CTarvelDoc()
{
    DeleteContents();
    g_pDoc = nullptr;
}

void CTarvelDoc::AppendScore(int history, int score)
{
    m_scores[std::size_t(history)].push_back(score);
    m_census[std::size_t(history)].Add(score);
}

void CTarvelDoc::SetScores(int history, History scores)
{
    m_census[std::size_t(history)] = TakeCensus(scores);
    m_scores[std::size_t(history)] = std::move(scores);
}

void CTarvelDoc::ResetRecord()
{
    for (History& h : m_scores)
        h.clear();
    m_census.fill({});
    m_dPause = 0.3;
    m_nGamesPerColor = 1;
    m_bShowLength = true;
    m_nCircles = 3;
    m_bCurrentMode = false;
    m_bInGame = false;
    m_bGraphScrolls = false;
}

void CTarvelDoc::DeleteContents()
{
    ResetRecord();
}

bool CTarvelDoc::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    m_onDisk = {};
    SetModifiedFlag(false);
    g_pDoc = this;
    for (int i = 0; i < kHistoryCount; ++i)
        AppendScore(i, 0);
    SyncModeScrollBar();
    return true;
}

int CTarvelDoc::MaxScore() const
{
    if (m_bCurrentMode)
        return std::max(0, m_census[std::size_t(m_nCircles - 2)].highest);
    int best = 0;
    for (const HistoryCensus& census : m_census)
        best = std::max(best, census.highest);
    return best;
}

int CTarvelDoc::GamesInMode() const
{
    return static_cast<int>(m_scores[m_nCircles - 2].size());
}

void CTarvelDoc::RedrawGameWindow()
{
    if (m_pView)
        m_pView->RedrawGameWindow();
}

void CTarvelDoc::RedrawStatsWindow()
{
    if (m_pView)
        m_pView->RedrawStatsWindow();
}

void CTarvelDoc::SyncModeScrollBar()
{
    if (m_pView && m_pView->ChildrenCreated())
        m_pView->SetModeScrollPos(ModeScrollPosition(m_nCircles));
    RedrawGameWindow();
    RedrawStatsWindow();
}

std::vector<unsigned char> CTarvelDoc::Serialize() const
{
    return PlayerFile::Write(m_nCircles, m_bShowLength ? 1 : 0, m_nGamesPerColor, m_scores);
}

bool CTarvelDoc::Serialize(std::span<const unsigned char> data)
{
    std::optional<PlayerFile::Contents> contents = PlayerFile::Read(data);
    if (!contents)
        return false;
    TakeContents(*contents);
    return true;
}

void CTarvelDoc::TakeContents(PlayerFile::Contents& contents)
{
    m_nCircles = contents.circles;
    m_bShowLength = contents.showLength != 0;
    m_nGamesPerColor = contents.gamesPerColor;
    m_scores = std::move(contents.scores);
    for (std::size_t i = 0; i < m_scores.size(); ++i)
        m_census[i] = TakeCensus(m_scores[i]);
    SyncModeScrollBar();
}
