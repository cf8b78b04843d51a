/*
 * Turns a numeric check state into the action's checked flag: any nonzero value checks it.
 */
#include "CmdUI.h"

#include <QAction>

void CmdUI::SetCheck(int check)
{
    m_pAction->setChecked(check != 0);
}
