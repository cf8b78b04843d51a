/*
 * Drives the Configure command through its modal dialog and checks what the record, the redraw
 * counters and the game window's timer hold afterwards. OnConfigure returns once the dialog is
 * closed, so each test hands AnswerNextModal its answer first and calls OnConfigure second. Enter
 * types into the fields, the fixture's Configure and ShownOnOpening wrap the two usual answers,
 * and init builds a fresh view and record for every test. TickTimes notes real timer events where
 * the moment of a tick matters.
 */
#include "ConfigDlgControls.h"
#include "DialogInput.h"
#include "ModalAnswer.h"
#include "StandInView.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <bit>
#include <memory>
#include <vector>

namespace {

// The player's entries in the configuration dialog.
struct Entries {
    // A null string leaves the field untouched, so an Entries made with {} answers the dialog
    // exactly as it opened.
    QString pause;
    // Flips the box instead of setting it: on a new record, where the box starts checked, true
    // ends in unchecked.
    bool toggleShowLength = false;
    QString games;
};

void Enter(QWidget* dialog, const Entries& e)
{
    if (!e.pause.isNull())
        Retype(PauseEdit(dialog), e.pause);
    if (e.toggleShowLength)
        QTest::keyClick(ShowLengthBox(dialog), Qt::Key_Space);
    if (!e.games.isNull())
        Retype(GamesEdit(dialog), e.games);
}

// When the game window's timer ticks arrive, in milliseconds of a clock.
class TickTimes : public QObject {
public:
    // Keeps a reference to the clock, which therefore has to outlive this object; the filter ends
    // when the object is destroyed.
    TickTimes(QWidget* window, const QElapsedTimer& clock) : m_clock(clock)
    {
        window->installEventFilter(this);
    }
    std::vector<qint64> m_times;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            m_times.push_back(m_clock.elapsed());
        // Passing the event on lets the window still handle its tick; true would stop the game's
        // ticks.
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

}  // namespace

class ConfigureTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInView> m_view;
    // Declared after the view it is given in SetView, so it is destroyed before it, the order
    // cleanup also keeps.
    std::unique_ptr<CTarvelDoc> m_doc;

    GameWindow* Game() const { return m_view->m_pGameWnd; }
    CTarvelDoc& Doc() const { return *m_doc; }

    // Configure, answered with entries and OK (or Cancel).
    void Configure(const Entries& entries, bool ok = true)
    {
        AnswerNextModal([=](QWidget* dialog) {
            Enter(dialog, entries);
            QTest::mouseClick(Button(dialog, ok ? "OK" : "Cancel"), Qt::LeftButton);
        });
        Doc().OnConfigure();
    }

    // What the dialog shows when Configure opens it, before it is cancelled.
    struct Shown {
        QString pause;
        QString games;
        bool showLength = false;
    };
    Shown ShownOnOpening()
    {
        Shown shown;
        // Copies the values out inside the callback, while the dialog is open; the reference to
        // shown holds because OnConfigure does not return before the answer has run.
        AnswerNextModal([&](QWidget* dialog) {
            shown.pause = PauseEdit(dialog)->text();
            shown.games = GamesEdit(dialog)->text();
            shown.showLength = ShowLengthBox(dialog)->isChecked();
            QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        });
        Doc().OnConfigure();
        return shown;
    }

private slots:
    void init()
    {
        m_view = std::make_unique<StandInView>();
        m_doc = std::make_unique<CTarvelDoc>();
        m_doc->SetView(m_view.get());
        m_view->move(50, 100);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_doc->NewRecord();
        // Count the redraws of the command alone.
        m_view->m_nStatsRedraws = 0;
        m_view->m_nGameRedraws = 0;
    }

    void cleanup()
    {
        m_doc.reset();
        m_view.reset();
    }

    void opensOnTheRecordsSettings()
    {
        Doc().m_dPause = 2.01;
        Doc().m_bShowLength = false;
        Doc().m_nGamesPerColor = 50;
        const Shown shown = ShownOnOpening();
        QCOMPARE(shown.pause, QStringLiteral("2.01"));
        QCOMPARE(shown.games, QStringLiteral("50"));
        QVERIFY(!shown.showLength);
    }

    void aNewRecordShowsItsDefaults()
    {
        const Shown shown = ShownOnOpening();
        QCOMPARE(shown.pause, QStringLiteral("0.3"));
        QCOMPARE(shown.games, QStringLiteral("1"));
        QVERIFY(shown.showLength);
    }

    // Owned by the main window, the dialog opens centred over it, and the
    // main window has the keyboard back when it closes.
    void opensOverTheMainWindow()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        QWidget* parent = nullptr;
        QPoint centre;
        // Only notes the values here: a failing QCOMPARE inside the lambda would return from the
        // lambda alone and leave the dialog open.
        AnswerNextModal([&](QWidget* dialog) {
            parent = dialog->parentWidget();
            centre = dialog->frameGeometry().center();
            QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        });
        Doc().OnConfigure();
        QCOMPARE(parent, Game()->window());
        QCOMPARE(parent, static_cast<QWidget*>(m_view.get()));
        const QPoint viewCentre = m_view->frameGeometry().center();
        QVERIFY2((centre - viewCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("dialog centre %1,%2, window centre %3,%4")
                                .arg(centre.x()).arg(centre.y()).arg(viewCentre.x()).arg(viewCentre.y())));
        // Focus comes back through the window system, possibly after OnConfigure has returned, so
        // this polls.
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_view->windowHandle());
    }

    void okTakesTheEntriesOverAndRedrawsTheStatistics()
    {
        Configure({"2.01", true, "12"});
        QCOMPARE(Doc().m_dPause, 2.01);
        QVERIFY(!Doc().m_bShowLength);
        QCOMPARE(Doc().m_nGamesPerColor, 12);
        QCOMPARE(m_view->m_nStatsRedraws, 1);
        QCOMPARE(m_view->m_nGameRedraws, 0);
    }

    void okWithUnchangedValuesStillRedraws()
    {
        Configure({});
        QCOMPARE(Doc().m_dPause, 0.3);
        QVERIFY(Doc().m_bShowLength);
        QCOMPARE(Doc().m_nGamesPerColor, 1);
        QCOMPARE(m_view->m_nStatsRedraws, 1);
        QCOMPARE(m_view->m_nGameRedraws, 0);
    }

    void cancelChangesNothing()
    {
        // A running game gives the command a timer it could disturb: had the 5 been taken, the
        // period would read 5000, not the 300 of the default 0.3 seconds.
        Doc().OnGameNew();
        Configure({"5", true, "9"}, false);
        QCOMPARE(Doc().m_dPause, 0.3);
        QVERIFY(Doc().m_bShowLength);
        QCOMPARE(Doc().m_nGamesPerColor, 1);
        QCOMPARE(m_view->m_nStatsRedraws, 0);
        QCOMPARE(Game()->TimerInterval(GameWindow::kTimerId), 300);
    }

    // After a refusal the player gives up: the record keeps its settings.
    void aRefusalThenCancelChangesNothing()
    {
        QString message;
        AnswerNextModal([&](QWidget* dialog) {
            Enter(dialog, {"5", true, "51"});
            // Arranged before the click on OK, because the message appears during that click. The
            // dialog stays open afterwards, so the second click can reach Cancel.
            AcceptNextMessage(&message);
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
            QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        });
        Doc().OnConfigure();
        QCOMPARE(message, QStringLiteral("Please enter an integer between 1 and 50."));
        QCOMPARE(Doc().m_dPause, 0.3);
        QVERIFY(Doc().m_bShowLength);
        QCOMPARE(Doc().m_nGamesPerColor, 1);
        QCOMPARE(m_view->m_nStatsRedraws, 0);
    }

    void duringAGameTheTimerTakesTheNewPeriod_data()
    {
        QTest::addColumn<QString>("pause");
        QTest::addColumn<int>("period");
        // The nearest double to 2.01 lies just below it, and its product with 1000 is about
        // 2009.9999999999998, which the cut to whole milliseconds makes 2009.
        QTest::newRow("2.01 truncates to 2009") << "2.01" << 2009;
        QTest::newRow("shortest") << "0.01" << 10;
        QTest::newRow("longest") << "10" << 10000;
        QTest::newRow("half a second") << ".5" << 500;
    }

    void duringAGameTheTimerTakesTheNewPeriod()
    {
        QFETCH(QString, pause);
        QFETCH(int, period);
        Doc().OnGameNew();
        QCOMPARE(Game()->TimerInterval(GameWindow::kTimerId), 300);
        Configure({pause, false, {}});
        QVERIFY(Doc().m_bInGame);
        QCOMPARE(Doc().m_nTimerId, GameWindow::kTimerId);
        QCOMPARE(Game()->TimerInterval(GameWindow::kTimerId), period);
        QCOMPARE(m_view->m_nStatsRedraws, 1);
        // The game goes on where it was.
        QVERIFY(Game()->m_bPlayback && Game()->m_bFlashRing);
        QCOMPARE(Doc().m_nTurnLength, 1);
    }

    void betweenGamesTheTimerIsLeftAlone()
    {
        // Outside a game the new pause is stored without creating a timer; OnGameNew later turns
        // 2.01 into 2009 ms.
        Configure({"2.01", false, {}});
        QVERIFY(!Game()->HasTimer(GameWindow::kTimerId));
        // The next game plays at the new pause.
        Doc().OnGameNew();
        QCOMPARE(Game()->TimerInterval(GameWindow::kTimerId), 2009);
    }

    void afterAnAbortTheTimerStaysKilled()
    {
        Doc().OnGameNew();
        Doc().OnGameAbort();
        // The abort has killed the timer and ended the game; an OK that restarted the timer
        // regardless would bring ticks back with no game in progress.
        Configure({"2", false, {}});
        QVERIFY(!Game()->HasTimer(GameWindow::kTimerId));
    }

    // A record reset leaves the showing's timer running outside a game;
    // Configure does not touch it.
    void aTimerLeftByARecordResetKeepsItsPeriod()
    {
        Doc().OnGameNew();
        Doc().NewRecord();
        Configure({"2", false, {}});
        QCOMPARE(Doc().m_dPause, 2.0);
        QCOMPARE(Game()->TimerInterval(GameWindow::kTimerId), 300);
    }

    // OK restarts the timer even with the same pause: the next tick comes a
    // whole period after it, not when the old timer was due.
    void okDuringAGameRestartsTheTimer()
    {
        // Set before OnGameNew, which starts the timer from it: a tick is due every 1000 ms.
        Doc().m_dPause = 1.0;
        QElapsedTimer clock;
        clock.start();
        TickTimes ticks(Game(), clock);
        Doc().OnGameNew();
        qint64 okPressed = 0;
        AnswerNextModal([&](QWidget* dialog) {
            // Lets 400 ms of the period pass. A timer left running would tick about 600 ms after
            // OK, a restarted one about 1000 ms after it.
            QTest::qWait(400);
            okPressed = clock.elapsed();
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        });
        Doc().OnConfigure();
        QCOMPARE(Game()->TimerInterval(GameWindow::kTimerId), 1000);
        // Ticks are noted in order of arrival, so the first one not earlier than OK is the
        // earliest; -1 says that none has come yet.
        const auto firstAfterOk = [&] {
            for (qint64 t : ticks.m_times)
                if (t >= okPressed)
                    return t;
            return qint64(-1);
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstAfterOk() >= 0, 5000);
        QVERIFY2(firstAfterOk() - okPressed >= 1000 - 2,
                 qPrintable(QStringLiteral("OK at %1 ms, next tick at %2 ms")
                                .arg(okPressed).arg(firstAfterOk())));
    }

    // A pause of up to 15 significant digits comes back as it was. One of
    // k / 2^n with 16, the last a 5, is an exact tie at the 15th, which the
    // C library breaks to the even digit; OK then takes the pause shown.
    void okOnTheUntouchedDialog_data()
    {
        QTest::addColumn<double>("pause");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("taken");
        QTest::newRow("new record") << 0.3 << "0.3" << 0.3;
        QTest::newRow("fifteen digits") << 1.23456789012345 << "1.23456789012345" << 1.23456789012345;
        // Cut to 15 digits, 2.877105712890625 lies halfway between the endings 062 and 063; the
        // even 062 wins.
        QTest::newRow("94277 / 2^15") << 2.877105712890625 << "2.87710571289062" << 2.87710571289062;
        QTest::newRow("1 + 2^-15") << 1.000030517578125 << "1.00003051757812" << 1.00003051757812;
        QTest::newRow("1/2 + 2^-16") << 0.5000152587890625 << "0.500015258789062" << 0.500015258789062;
        QTest::newRow("1/64 + 2^-17") << 0.01563262939453125 << "0.0156326293945312" << 0.0156326293945312;
        // Here the 15th digit is a 7, so the tie goes up to 8. Plain cutting would fail on this
        // row, rounding halves up on the four before it.
        QTest::newRow("1 + 3 x 2^-15, an odd digit") << 1.000091552734375 << "1.00009155273438"
                                                     << 1.00009155273438;
    }

    // Bit for bit, and on the next opening nothing changes any more.
    void okOnTheUntouchedDialog()
    {
        QFETCH(double, pause);
        QFETCH(QString, shown);
        QFETCH(double, taken);
        Doc().m_dPause = pause;
        // The second round starts from the value taken in the first, which has to be shown and
        // taken again without change.
        for (int opening = 0; opening < 2; ++opening) {
            QCOMPARE(ShownOnOpening().pause, shown);
            Configure({});
            // QCOMPARE on two doubles allows a small relative difference and would accept
            // 2.877105712890625 for 2.87710571289062; the bit patterns do not.
            QCOMPARE(std::bit_cast<quint64>(Doc().m_dPause), std::bit_cast<quint64>(taken));
        }
    }
};

TARVEL_REGISTER_TEST(ConfigureTest);
#include "ConfigureTest.moc"
