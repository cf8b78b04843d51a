#pragma once

class RecordGame;

// What the record needs of its one view: the two child windows it redraws,
// the game window's mode scroll bar, and for its commands the game window
// and the view's help mode.
class RecordView {
public:
    virtual bool ChildrenCreated() const = 0;
    // Both paint before they return; the game window is painted over its
    // previous picture, the statistics window is erased first.
    virtual void RedrawGameWindow() = 0;
    virtual void RedrawStatsWindow() = 0;
    virtual void SetModeScrollPos(int pos) = 0;
    // The game window, once made.
    virtual RecordGame* Game() = 0;
    // Whether the game window is shown: Game > New starts nothing in a
    // hidden one.
    virtual bool GameShown() const = 0;
    // Help mode, which Game > New leaves first; the game window leaves it
    // too when pressed.
    virtual bool HelpMode() const = 0;
    virtual void LeaveHelpMode() = 0;

protected:
    ~RecordView() = default;
};
