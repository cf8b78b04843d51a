#pragma once

// What the record needs of its one view: the two child windows it redraws
// and the game window's mode scroll bar.
class RecordView {
public:
    virtual bool ChildrenCreated() const = 0;
    // Both paint before they return; the game window is painted over its
    // previous picture, the statistics window is erased first.
    virtual void RedrawGameWindow() = 0;
    virtual void RedrawStatsWindow() = 0;
    virtual void SetModeScrollPos(int pos) = 0;

protected:
    ~RecordView() = default;
};
