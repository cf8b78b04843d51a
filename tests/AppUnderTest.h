#pragma once

#include "CommandIds.h"
#include "GameWindow.h"
#include "MainFrame.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"

#include <QAction>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

// The whole application as main starts it, for the tests that drive it,
// with a folder of its own for the profile and one for player files.
class AppUnderTest {
protected:
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    std::unique_ptr<CTarvelApp> m_app;

    CMainFrame* Frame() const { return m_app->MainFrame(); }
    CTarvelDoc& Doc() const { return *m_app->Doc(); }
    CTarvelView& View() const { return *Frame()->View(); }
    GameWindow* Game() const { return View().m_pGameWnd; }
    void Trigger(int id) { Frame()->Action(id)->trigger(); }
    QString File(const QString& name) const { return m_files.filePath(name); }

    // The profile in the test's own folder, for every start after this;
    // false when either folder could not be made.
    bool UseOwnFolders()
    {
        if (!m_config.isValid() || !m_files.isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        return true;
    }

    bool Start(const QStringList& args = {})
    {
        m_app = std::make_unique<CTarvelApp>();
        return m_app->InitInstance(args);
    }

    // Ends a started program as main ends it.
    void Stop()
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
    }

    // What a player does: a toolbar button, a circle, a whole game.
    void ClickButton(int id)
    {
        QWidget* button = Frame()->ToolBar()->widgetForAction(Frame()->Action(id));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void ClickCircle(int circle)
    {
        const QPoint p = Game()->m_ptCircle[circle];
        QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(Game()->Client(), Qt::LeftButton, {}, p);
    }

    void WaitForTheShowingToEnd() { QTRY_VERIFY_WITH_TIMEOUT(!Game()->m_bPlayback, 10000); }

    // Plays the given number of turns in full, then presses a wrong circle.
    void PlayGame(int turns)
    {
        ClickButton(ID_GAME_NEW);
        QVERIFY(Doc().m_bInGame);
        for (int turn = 1; turn <= turns; ++turn) {
            WaitForTheShowingToEnd();
            QCOMPARE(Doc().m_nTurnLength, turn);
            for (int i = 0; i < turn; ++i)
                ClickCircle(Doc().m_nSequence[i]);
        }
        WaitForTheShowingToEnd();
        const int wrong = (Doc().m_nSequence[0] + 1) % Doc().m_nCircles;
        QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, Game()->m_ptCircle[wrong]);
        QTest::mouseRelease(Game()->Client(), Qt::LeftButton, {}, Game()->m_ptCircle[wrong]);
        QVERIFY(!Doc().m_bInGame);
    }

    QString ProfileFile() const
    {
        return m_config.filePath("Local AppWizard-Generated Applications/Tarvel.conf");
    }
};
