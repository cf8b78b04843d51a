#pragma once

#include "TarvelViewBase.h"

// What the graphs read of the view, where there is no view: its fonts,
// background and axis picture, as the view has them.
class StandInGraphView : public CTarvelViewBase {
public:
    StandInGraphView() { m_bmpAxisLabel = QImage(QStringLiteral(":/res/axislabel.png")); }
    void RedrawGameWindow() override {}
    void RedrawStatsWindow() override {}
    void SetModeScrollPos(int) override {}
    RecordGame* Game() override { return nullptr; }
    void LeaveHelpMode() override {}
    void RelayoutRequest() override {}
};
