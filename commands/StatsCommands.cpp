// The record's graph commands: the graph's type and its grid lines.
#include "CmdUI.h"
#include "TarvelDoc.h"

// Commands set one of two flags, then redraw the statistics window; the update handlers derive
// menu checks from those same flags.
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
    // Both mode items read this one flag with opposite results, so exactly one is checked.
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
