/*
 * Keeps one list, m_calls, of short texts such as "game" or "kill 1", which a test compares with
 * the sequence it expects. One object plays both the view and the game, so the order of calls
 * across the two can be seen. Plain queries such as GameShown leave no entry; public fields set
 * their answers and may be changed between calls.
 */
#pragma once

#include "RecordGame.h"
#include "RecordView.h"

#include <QStringList>

// Stands in for the view and its game window: notes what the record asks of
// them, in order, and answers the dialogs as told.
class FakeView : public RecordView, public RecordGame {
public:
    bool m_bChildren = true;
    bool m_bGameShown = true;
    bool m_bHelp = false;
    // The dialogs' answers: a name, or settings, or none for Cancel.
    QString m_strName;
    bool m_bAnswer = true;
    double m_dPause = 0.3;
    // Counts the timers set and doubles as the latest id, so ids start at 1 and are not reused.
    int m_nTimers = 0;
    QStringList m_calls;

    bool ChildrenCreated() const override { return m_bChildren; }
    void RedrawGameWindow() override { m_calls << QStringLiteral("game"); }
    void RedrawStatsWindow() override { m_calls << QStringLiteral("stats"); }
    void SetModeScrollPos(int pos) override { m_calls << QStringLiteral("pos %1").arg(pos); }
    RecordGame* Game() override { return this; }
    bool GameShown() const override { return m_bGameShown; }
    bool HelpMode() const override { return m_bHelp; }
    void LeaveHelpMode() override
    {
        m_bHelp = false;
        m_calls << QStringLiteral("leave help");
    }

    void BeginShowing() override { m_calls << QStringLiteral("show"); }
    int SetPlaybackTimer(int interval) override
    {
        m_calls << QStringLiteral("timer %1 every %2").arg(++m_nTimers).arg(interval);
        return m_nTimers;
    }
    void KillPlaybackTimer(int id) override { m_calls << QStringLiteral("kill %1").arg(id); }
    bool AskPlayerName(QString& name) override
    {
        m_calls << QStringLiteral("ask name");
        if (m_bAnswer)
            name = m_strName;
        return m_bAnswer;
    }
    bool AskSettings(double& pause, bool&, int&) override
    {
        m_calls << QStringLiteral("ask settings");
        // On Cancel nothing is changed. The two unnamed settings keep the caller's values either
        // way.
        if (m_bAnswer)
            pause = m_dPause;
        return m_bAnswer;
    }
    void UnderWaitCursor(const std::function<void()>& work) override
    {
        m_calls << QStringLiteral("wait");
        // The work runs at once, so its own calls land between "wait" and "done".
        work();
        m_calls << QStringLiteral("done");
    }
};
