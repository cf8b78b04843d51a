#pragma once

#include "RecordView.h"

#include <QStringList>

// Stands in for the view: notes what the record asks of it, in order.
class FakeView : public RecordView {
public:
    bool m_bChildren = true;
    QStringList m_calls;

    bool ChildrenCreated() const override { return m_bChildren; }
    void RedrawGameWindow() override { m_calls << QStringLiteral("game"); }
    void RedrawStatsWindow() override { m_calls << QStringLiteral("stats"); }
    void SetModeScrollPos(int pos) override { m_calls << QStringLiteral("pos %1").arg(pos); }
};
