#pragma once

#include "CellPalette.h"
#include "ChildWindow.h"
#include "GraphGeometry.h"

class QPaintDevice;

// The player's record as a graph, below the game window. It has a title
// bar, by which the player can drag it, and a horizontal scroll bar.
class StatsWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit StatsWindow(QWidget* parent);

    const Palette m_crPalette;
    int m_nScrollPos = 0;  // pixels the drawing is shifted left
    int m_nScrollMax = 0;  // the largest position, from the last paint of a graph too wide
    QString m_strGraphText;  // the graph as accessibility tools were last told it

    // The graph on a page (or any surface), sized to it.
    void PrintGraph(QPaintDevice& page);

    void OnPaint() override;
    void OnHScroll(int code, int pos) override;

protected:
    void OnMove() override;
};
