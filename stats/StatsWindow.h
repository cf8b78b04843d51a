#pragma once

#include "ChildWindow.h"

class QPaintDevice;

// The player's record as a graph, below the game window. It has a title
// bar, by which the player can drag it, and a horizontal scroll bar.
class StatsWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit StatsWindow(QWidget* parent);

    // The graph on a page, sized to it.
    void PrintGraph(QPaintDevice& page);

protected:
    void OnMove() override;
};
