#pragma once

class QAction;

// What an update handler is given: the command's menu item and toolbar
// button, whose check mark it sets.
class CmdUI {
public:
    explicit CmdUI(QAction* action) : m_pAction(action) {}
    void SetCheck(int check);

private:
    QAction* m_pAction;
};
