#pragma once

// What an update handler is given: it says whether the command's menu item
// and toolbar button carry a check mark, which the frame then shows.
class CmdUI {
public:
    void SetCheck(int check) { m_nCheck = check; }
    int Check() const { return m_nCheck; }

private:
    int m_nCheck = 0;
};
