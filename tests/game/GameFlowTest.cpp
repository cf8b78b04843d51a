/*
 * Plays whole games through the document and the game window and checks score, saved file, timer
 * and display flags at each stage. OnGameNew starts the timer, the ticks show the members of the
 * turn, presses repeat them, and the release after the last one starts a longer turn; a wrong
 * press ends the game, adds a score and saves the record. Tick and ShowTurn stand in for the
 * clock, so a test can advance step by step. init makes a temporary directory the current one,
 * because a record named in the dialog is saved there.
 */
#include "GameTicks.h"
#include "ModalAnswer.h"
#include "RecordFiles.h"
#include "ScrollCodes.h"
#include "StandInView.h"
#include "StandardScrollBar.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// The int at a byte offset of a player file.
qint32 IntAt(const QByteArray& bytes, int offset)
{
    // Little-endian: the loop starts at the highest byte, so 67 04 00 00 in hexadecimal becomes
    // 0x0467, which is 1127. The cast to unsigned char keeps a byte of 0x80 or more from being
    // widened to a negative number and spoiling the bits above it. bytes.at needs offset + 3 to be
    // inside the array.
    qint32 v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(offset + k));
    return v;
}

}  // namespace

class GameFlowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StandInView> m_view;
    std::unique_ptr<CTarvelDoc> m_doc;
    // Restored in cleanup, since the current directory belongs to the whole process and would
    // otherwise leak into other tests.
    QString m_oldCurrent;

    GameWindow* Game() const { return m_view->m_pGameWnd; }
    CTarvelDoc& Doc() const { return *m_doc; }

    void Tick(int n = 1) { TickGame(Game(), n); }

    // Finishes the showing from wherever it stands and returns the number of ticks that took.
    int ShowTurn() { return ShowWholeTurn(Game()); }

    QPoint CentreOf(int circle) const { return Game()->m_ptCircle[circle]; }
    void Press(QPoint p) { QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, p); }
    void Release(QPoint p) { QTest::mouseRelease(Game()->Client(), Qt::LeftButton, {}, p); }
    // The press is judged, the release completes the turn; tests that need the state between the
    // two call Press and Release themselves.
    void Click(int circle)
    {
        Press(CentreOf(circle));
        Release(CentreOf(circle));
    }
    int Member(int index) const { return Doc().m_nSequence[index]; }
    // A wrong circle for a given right one, wrapping at the end: with 3 circles, 2 gives 0.
    int OtherThan(int circle) const { return (circle + 1) % Doc().m_nCircles; }

    // Plays turns 1 to turns in full, ending with the showing of the next.
    void PlayTurns(int turns)
    {
        for (int t = 0; t < turns; ++t) {
            ShowTurn();
            // The last release raises m_nTurnLength before the condition is tested again, so one
            // more click follows: in turn 1, member 1 is clicked after member 0. It falls into the
            // next showing, where clicks are ignored.
            for (int i = 0; i < Doc().m_nTurnLength; ++i)
                Click(Member(i));
        }
    }

private slots:
    void init()
    {
        m_oldCurrent = QDir::currentPath();
        m_dir = std::make_unique<QTemporaryDir>();
        // Keeps files that a test saves under a bare name inside the temporary directory.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        m_view = std::make_unique<StandInView>();
        m_doc = std::make_unique<CTarvelDoc>();
        m_doc->SetView(m_view.get());
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_doc->NewRecord();
    }

    void cleanup()
    {
        m_doc.reset();
        m_view.reset();
        // Leaves the temporary directory before m_dir removes it; some systems refuse to delete
        // the current directory of a process.
        QDir::setCurrent(m_oldCurrent);
        m_dir.reset();
    }

    void newGameStartsTheTimerAndWaits()
    {
        Doc().m_dPause = 2.01;
        Doc().OnGameNew();
        QVERIFY(Doc().m_bInGame);
        QCOMPARE(Doc().m_nTurnLength, 1);
        QCOMPARE(Doc().m_nTimerId, 1);
        QVERIFY(Game()->HasTimer(1));
        QVERIFY(Game()->m_bPlayback && Game()->m_bFlashRing && !Game()->m_bShowMistake);
        QCOMPARE(Game()->m_nShown, 0);
        // The whole sequence is filled at the start, each member from the 3 circles of a new
        // record.
        for (int member : Doc().m_nSequence)
            QVERIFY(member >= 0 && member < 3);
    }

    void theTicksOfTheFirstTurn()
    {
        // One showing, tick by tick: ring on, ring off, member on, member off, end. m_bPlayback
        // stays set until the end, and clicks are ignored that long.
        Doc().OnGameNew();
        Tick();  // flash
        QVERIFY(Game()->m_bLit && Game()->m_bFlashRing);
        Tick();  // flash off
        QVERIFY(!Game()->m_bLit && !Game()->m_bFlashRing && Game()->m_bClearRing);
        Click(Member(0));  // ignored while showing
        QCOMPARE(Game()->m_nEntered, 0);
        Tick();  // first member, still with the ring flag
        QCOMPARE(Game()->m_nHighlight, Member(0));
        QCOMPARE(Game()->m_nShown, 1);
        QVERIFY(Game()->m_bLit && Game()->m_bClearRing);
        Tick();  // member off
        QVERIFY(!Game()->m_bLit && !Game()->m_bClearRing && Game()->m_bPlayback);
        // A made-up value, so that the 0 below can be seen to come from the tick that ends the
        // showing.
        Game()->m_nEntered = 5;
        Tick();  // end of the showing
        QVERIFY(!Game()->m_bPlayback);
        QCOMPARE(Game()->m_nEntered, 0);
        Tick();  // the timer runs on and does nothing
        QVERIFY(!Game()->m_bPlayback);
        QCOMPARE(Game()->m_nEntered, 0);
    }

    void eachTurnTakesTwoTPlusThreeTicks()
    {
        Doc().OnGameNew();
        for (int turn = 1; turn <= 5; ++turn) {
            QCOMPARE(Doc().m_nTurnLength, turn);
            // Two ticks for the ring, two for each member and one to end the showing: 5 in turn 1,
            // 13 in turn 5.
            QCOMPARE(ShowTurn(), 2 * turn + 3);
            for (int i = 0; i < turn; ++i)
                Click(Member(i));
        }
        QCOMPARE(Doc().m_nTurnLength, 6);
        QVERIFY(Doc().m_bInGame);
    }

    void rightPressLightsAndItsReleaseStartsTheNextTurn()
    {
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(Member(0)));
        QCOMPARE(Game()->m_nHighlight, Member(0));
        QCOMPARE(Game()->m_nEntered, 1);
        QCOMPARE(Doc().m_nTurnLength, 1);
        Release(CentreOf(Member(0)));
        QCOMPARE(Doc().m_nTurnLength, 2);
        QCOMPARE(Game()->m_nShown, 0);
        QVERIFY(Game()->m_bPlayback && Game()->m_bFlashRing);
    }

    void wrongPressRecordsAndSavesTheRecord()
    {
        // Gives the record a path, so the end of the game saves at once and opens no name dialog,
        // which would wait for an answer here.
        QVERIFY(Doc().SaveRecordAs(m_dir->filePath("player")));
        Doc().OnGameNew();
        PlayTurns(1);
        ShowTurn();
        const int stats = m_view->m_nStatsRedraws;
        Click(Member(0));
        const int wrong = OtherThan(Member(1));
        Press(CentreOf(wrong));
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(!Game()->HasTimer(1));
        QVERIFY(Game()->m_bShowMistake);
        QCOMPARE(Game()->m_nWrongCircle, wrong);
        QCOMPARE(Game()->m_nRightCircle, Member(1));
        // A new record's history holds a single 0, and each finished game appends its score. Index
        // 1 is the mode with 3 circles, the index being two less than the number of circles.
        QCOMPARE(Doc().Scores(1), History({0, 1}));
        QCOMPARE(m_view->m_nStatsRedraws, stats + 1);
        const QByteArray saved = FileBytes(m_dir->filePath("player"));
        QCOMPARE(saved.size(), 344);
        QCOMPARE(IntAt(saved, 28), 1);   // history index 1, mode 3
        QCOMPARE(IntAt(saved, 32), 0);
        QCOMPARE(IntAt(saved, 36), 1);   // the score of the game
        QCOMPARE(IntAt(saved, 40), 1127);
        QCOMPARE(saved, Bytes(Doc()));
    }

    void firstGameAsksForTheName()
    {
        int asked = 0;
        // Arranged before the wrong press, because the dialog opens inside that press; Return
        // closes it with the typed name.
        AnswerNextModal([&](QWidget* dialog) {
            ++asked;
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "Bob");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(OtherThan(Member(0))));
        QCOMPARE(asked, 1);
        QCOMPARE(Doc().Scores(1), History({0, 0}));
        QCOMPARE(Doc().GetTitle(), QStringLiteral("Bob"));
        QCOMPARE(Doc().GetPathName(), QDir::current().absoluteFilePath("Bob"));
        QCOMPARE(FileBytes(m_dir->filePath("Bob")), Bytes(Doc()));

        // Later games save to that file without asking.
        Doc().OnGameNew();
        PlayTurns(1);
        ShowTurn();
        Press(CentreOf(OtherThan(Member(0))));
        QCOMPARE(asked, 1);
        QCOMPARE(Doc().Scores(1), History({0, 0, 1}));
        QCOMPARE(FileBytes(m_dir->filePath("Bob")), Bytes(Doc()));
    }

    void savesRunUnderTheWaitCursorAndTheNameIsAskedWithout()
    {
        // The override cursor's shape at each moment, -1 for none.
        QList<int> shapes;
        // Called at each signal and from the dialog, so the list gives the cursor's state in the
        // order things happened. Without an override cursor Qt returns a null pointer, noted as
        // -1.
        const auto note = [&shapes] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shapes << (cursor ? int(cursor->shape()) : -1);
        };
        connect(&Doc(), &CTarvelDoc::titleChanged, this, note);
        connect(&Doc(), &CTarvelDoc::fileMessage, this, note);
        QWidget* parent = nullptr;
        AnswerNextModal([&](QWidget* dialog) {
            note();
            parent = dialog->parentWidget();
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "Bob");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(OtherThan(Member(0))));
        QCOMPARE(parent, m_view.get());  // the main window
        // The dialog, then the naming of the file and the save.
        QCOMPARE(shapes, QList<int>({-1, Qt::WaitCursor, Qt::WaitCursor}));

        // A later save, which fails: its message is sent during the wait.
        QVERIFY(QFile::remove(m_dir->filePath("Bob")));
        // A directory now has the record's name, so opening the file for writing fails.
        QVERIFY(QDir(m_dir->path()).mkdir("Bob"));
        shapes.clear();
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(OtherThan(Member(0))));
        QCOMPARE(shapes, QList<int>({Qt::WaitCursor}));
        // The wait cursor has to be taken back on the failing path as well, or it would stay for
        // the whole application.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void theTicksComeAtThePausesPeriodFromOneTimer()
    {
        // Counts the ticks that reach the window over 600 ms.
        struct TickCounter : QObject {
            int ticks = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Counts every timer event of the window, whatever its id, so a second timer would
                // be noticed.
                ticks += event->type() == QEvent::Timer ? 1 : 0;
                return false;
            }
        } counter;
        Game()->installEventFilter(&counter);
        // 40 ms a tick, so 600 ms hold about 15. The upper limit is 600 / 40 + 1 = 16, while two
        // timers at once would reach about 30; the lower limit of 5 leaves room for a busy
        // machine.
        Doc().m_dPause = 0.04;
        for (int game = 0; game < 2; ++game) {  // New during a game replaces its timer
            Doc().OnGameNew();
            counter.ticks = 0;
            QElapsedTimer clock;
            clock.start();
            QTest::qWait(600);
            const qint64 elapsed = clock.elapsed();
            QVERIFY2(counter.ticks >= 5, qPrintable(QString::number(counter.ticks)));
            QVERIFY2(counter.ticks <= elapsed / 40 + 1, qPrintable(QString::number(counter.ticks)));
        }
    }

    void cancelledNameAsksAgainNextGame()
    {
        int asked = 0;
        const auto cancel = [&](QWidget* dialog) {
            ++asked;
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        for (int game = 1; game <= 2; ++game) {
            // Each answer serves one dialog, so it is arranged anew for every game.
            AnswerNextModal(cancel);
            Doc().OnGameNew();
            ShowTurn();
            Press(CentreOf(OtherThan(Member(0))));
            QCOMPARE(asked, game);
        }
        QVERIFY(Doc().GetPathName().isEmpty());
        QCOMPARE(Doc().Scores(1), History({0, 0, 0}));
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    }

    void pressesOutsideAGameDoNothing()
    {
        Click(0);
        QCOMPARE(Game()->m_nEntered, 0);
        QCOMPARE(Game()->m_nHighlight, GameWindow::kNoHighlight);
        QCOMPARE(Doc().Scores(1), History{0});
    }

    void hitTestUsesTheLastLayout()
    {
        QCOMPARE(Game()->HitTest(480, 200), 0);
        // One pixel past the right edge of circle 0. A point on no circle gives -1, as does the
        // gap at (300, 200).
        QCOMPARE(Game()->HitTest(481, 200), -1);
        QCOMPARE(Game()->HitTest(457, 257), 0);
        QCOMPARE(Game()->HitTest(300, 200), -1);
        QCOMPARE(Game()->HitTest(250, 286), 1);
        QCOMPARE(Game()->HitTest(251, 114), 2);
    }

    void quickSecondPressIsNotCounted()
    {
        Doc().OnGameNew();
        PlayTurns(1);
        // Makes the second member the same as the first, so the quick press would be right if it
        // counted and would complete turn 2.
        Doc().m_nSequence[1] = Doc().m_nSequence[0];
        ShowTurn();
        // A quick pair of clicks, through the window as the system sends
        // it: press, release, the second press as a double-click, release.
        const QPoint p = Game()->Client()->mapTo(m_view.get(), CentreOf(Member(0)));
        QTest::mouseDClick(m_view->windowHandle(), Qt::LeftButton, {}, p);
        QCOMPARE(Game()->m_nEntered, 1);
        QCOMPARE(Doc().m_nTurnLength, 2);
        Click(Member(1));
        QCOMPARE(Doc().m_nTurnLength, 3);
    }

    void releaseOutsideLeavesTheTurnOpen()
    {
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(Member(0)));
        Release(QPoint(-10, -10));
        QCOMPARE(Doc().m_nTurnLength, 1);
        QVERIFY(!Game()->m_bPlayback);
        // The next press is judged against member T, here member 1.
        Click(Member(1));
        // One more than the turn's length: the unfinished turn 1 has taken two members, and the
        // second release has completed it.
        QCOMPARE(Game()->m_nEntered, 2);
        QCOMPARE(Doc().m_nTurnLength, 2);
        QVERIFY(Game()->m_bPlayback);
    }

    void wrongPressInAnOpenTurnScoresTheTurn()
    {
        QVERIFY(Doc().SaveRecordAs(m_dir->filePath("open")));
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(Member(0)));
        Release(QPoint(5000, 10));
        // Member 1 is the one now due. The score is the turn's length less one, so the open turn 1
        // gives 0 although one member was right.
        Press(CentreOf(OtherThan(Member(1))));
        QVERIFY(!Doc().m_bInGame);
        QCOMPARE(Doc().Scores(1), History({0, 0}));
    }

    void pressOnNoCircleThenReleaseCompletesAnOpenTurn()
    {
        Doc().OnGameNew();
        ShowTurn();
        Press(CentreOf(Member(0)));
        Release(QPoint(-1, 0));
        // The centre of the ring belongs to no circle, so this press is neither right nor wrong;
        // the release inside the window still completes the turn, whose member has been entered.
        Press(Game()->m_ptCentre);
        Release(Game()->m_ptCentre);
        QCOMPARE(Doc().m_nTurnLength, 2);
    }

    void newDuringAGameDropsItWithoutAScore()
    {
        Doc().OnGameNew();
        PlayTurns(2);
        Doc().OnGameNew();
        QCOMPARE(Doc().m_nTurnLength, 1);
        QVERIFY(Game()->m_bPlayback && Game()->m_bFlashRing);
        QCOMPARE(Game()->m_nShown, 0);
        QCOMPARE(Doc().Scores(1), History{0});
    }

    void newWhileTheGameWindowIsHiddenDoesNothing()
    {
        m_view->m_bShowGame = false;
        Doc().OnGameNew();
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(!Game()->HasTimer(1));
        QVERIFY(!Game()->m_bPlayback);
    }

    void newInHelpModeLeavesItFirst()
    {
        m_view->m_bHelpMode = true;
        Doc().OnGameNew();
        QCOMPARE(m_view->m_nLeftHelpMode, 1);
        QVERIFY(Doc().m_bInGame);
    }

    void pressInHelpModeOnlyLeavesIt()
    {
        Doc().OnGameNew();
        ShowTurn();
        m_view->m_bHelpMode = true;
        // The right circle, clicked: the press is used up by leaving help mode and does not count
        // as an entry.
        Click(Member(0));
        QCOMPARE(m_view->m_nLeftHelpMode, 1);
        QCOMPARE(Game()->m_nEntered, 0);
    }

    void abortBetweenFlashAndFlashOffLeavesTraces()
    {
        Doc().OnGameNew();
        Tick();
        Doc().OnGameAbort();
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(!Game()->HasTimer(1));
        // The abort stops the timer but leaves the flags as the first tick set them.
        QVERIFY(Game()->m_bFlashRing && Game()->m_bLit && Game()->m_bPlayback);
        QCOMPARE(Doc().Scores(1), History{0});
        Doc().OnGameAbort();  // no game: only clears the flag again
        QVERIFY(!Doc().m_bInGame);
        // A new game begins with the flash-off tick.
        Doc().OnGameNew();
        // m_bLit and m_bFlashRing are still set, so this tick switches the ring off where a fresh
        // game would switch it on.
        Tick();
        QVERIFY(!Game()->m_bFlashRing && Game()->m_bClearRing && !Game()->m_bLit);
    }

    void recordResetDuringAGameKeepsTheTimer()
    {
        Doc().OnGameNew();
        Tick(2);
        Doc().NewRecord();
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(Game()->HasTimer(1));
        // Two of the first turn's five ticks have passed, and the other three still run outside a
        // game.
        QCOMPARE(ShowTurn(), 3);
        Tick(3);
        QVERIFY(!Game()->m_bPlayback);
    }

    void modeScrollBar_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("newMode");
        QTest::addColumn<int>("position");
        // The positions agree with (mode - 2) * 100 / 27 in whole numbers: 3 gives 3, 6 gives 14,
        // 27 gives 92. The way back, pos * 27 / 100 + 2, gives 15 for 50 and stops at 27 for 100.
        QTest::newRow("line up at 2") << 2 << int(SB_LINEUP) << 0 << 2 << 0;
        QTest::newRow("line down at 27") << 27 << int(SB_LINEDOWN) << 0 << 27 << 92;
        QTest::newRow("line down") << 3 << int(SB_LINEDOWN) << 0 << 4 << 7;
        QTest::newRow("page up") << 5 << int(SB_PAGEUP) << 0 << 4 << 7;
        QTest::newRow("page down") << 5 << int(SB_PAGEDOWN) << 0 << 6 << 14;
        // Both divisions round down, so the two do not undo each other: position 3 gives 3 * 27 /
        // 100 = 0 and so mode 2. The thumb stays where it was put.
        QTest::newRow("thumb at mode 3's place") << 3 << int(SB_THUMBPOSITION) << 3 << 2 << 3;
        QTest::newRow("thumb track") << 3 << int(SB_THUMBTRACK) << 50 << 15 << 50;
        QTest::newRow("thumb at the end") << 3 << int(SB_THUMBTRACK) << 100 << 27 << 100;
        QTest::newRow("thumb at 0") << 9 << int(SB_THUMBPOSITION) << 0 << 2 << 0;
        QTest::newRow("top") << 9 << int(SB_TOP) << 0 << 2 << 0;
        QTest::newRow("bottom") << 9 << int(SB_BOTTOM) << 0 << 27 << 92;
        QTest::newRow("end scroll") << 15 << int(SB_ENDSCROLL) << 0 << 15 << 48;
        QTest::newRow("unknown code") << 15 << 42 << 0 << 15 << 48;
    }

    void modeScrollBar()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(int, pos);
        QFETCH(int, newMode);
        QFETCH(int, position);
        for (bool currentMode : {false, true}) {
            Doc().m_nCircles = mode;
            Doc().m_bCurrentMode = currentMode;
            const int stats = m_view->m_nStatsRedraws;
            Game()->OnVScroll(code, pos);
            QCOMPARE(Doc().m_nCircles, newMode);
            QCOMPARE(Game()->GetScrollPos(), position);
            QCOMPARE(Game()->ScrollBarWidget()->value(), position);
            // With m_bCurrentMode set, the statistics are redrawn even when the mode stays, as in
            // the first row.
            QCOMPARE(m_view->m_nStatsRedraws, stats + (currentMode ? 1 : 0));
            // The repaint laid out the new number of circles.
            QCOMPARE(Game()->m_ptCircle[0], ComputeRingLayout(600, 400, newMode).circles[0]);
            QCOMPARE(Game()->m_ptCircle[newMode - 1],
                     ComputeRingLayout(600, 400, newMode).circles[newMode - 1]);
        }
    }

    void scrollingDuringAGameChangesNothing()
    {
        Doc().OnGameNew();
        Game()->OnVScroll(SB_LINEDOWN, 0);
        Game()->ScrollBarWidget()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(Doc().m_nCircles, 3);
        QCOMPARE(Game()->ScrollBarWidget()->value(), 3);
    }

    void theScrollBarItselfGivesTheCodes()
    {
        QScrollBar* bar = Game()->ScrollBarWidget();
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 3);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(Doc().m_nCircles, 4);
        QCOMPARE(bar->value(), 7);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(Doc().m_nCircles, 3);
        QCOMPARE(bar->value(), 3);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(Doc().m_nCircles, 27);
        // At the bottom the thumb settles at mode 27's position, 92, although the widget's maximum
        // is 100.
        QCOMPARE(bar->value(), 92);

        // A drag: the thumb follows the mouse, the end puts it at the mode.
        bar->setSliderDown(true);
        bar->setSliderPosition(50);
        QCOMPARE(Doc().m_nCircles, 15);
        QCOMPARE(bar->value(), 50);
        bar->setSliderDown(false);
        QCOMPARE(Doc().m_nCircles, 15);
        QCOMPARE(bar->value(), 48);
    }

    void theScrollBarsMenuChangesTheModeOnlyBetweenGames()
    {
        StandardScrollBar* bar = Game()->ScrollBarWidget();
        const auto rightClick = [this, bar]() {
            const QPoint p = bar->mapTo(m_view.get(), QPoint(bar->width() / 2, bar->height() / 2));
            // Sent to the window and not to the bar, so the click takes the usual path to the
            // widget under it.
            QTest::mousePress(m_view->windowHandle(), Qt::RightButton, {}, p);
            QTest::mouseRelease(m_view->windowHandle(), Qt::RightButton, {}, p);
        };
        Doc().OnGameNew();
        ChooseInNextMenu(QStringLiteral("Bottom"));
        rightClick();
        QCOMPARE(Doc().m_nCircles, 3);
        QCOMPARE(bar->value(), 3);
        Doc().OnGameAbort();
        ChooseInNextMenu(QStringLiteral("Bottom"));
        rightClick();
        QCOMPARE(Doc().m_nCircles, 27);
        QCOMPARE(bar->value(), 92);
    }

    // Keys through the window, to the game window that has the focus.
    void Key(int key) { QTest::keyClick(m_view->windowHandle(), Qt::Key(key)); }

    void aWholeGameFromTheKeyboard()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        // Key presses go to the widget with the focus, so without it the rest would test nothing.
        QCOMPARE(QApplication::focusWidget(), Game()->Client());
        QVERIFY(Doc().SaveRecordAs(m_dir->filePath("keys")));
        Doc().OnGameNew();
        // No circle twice in a row, so that no two presses make a quick pair.
        for (int i = 0; i < kSequenceLength; ++i)
            Doc().m_nSequence[i] = i % 3;
        // A repeated press of a circle within this time counts as the second half of a
        // double-click and is dropped.
        const int quick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        for (int turn = 1; turn <= 3; ++turn) {
            // Each turn starts with member 0, as the last one ended: the
            // showing between them takes its time.
            QTest::qWait(quick + 20);
            ShowTurn();
            // The keys 1 to 9 have consecutive codes, so member 0 is Key_1 and member 2 is Key_3.
            for (int i = 0; i < turn; ++i)
                Key(Qt::Key_1 + Member(i));
            QCOMPARE(Doc().m_nTurnLength, turn + 1);
        }
        ShowTurn();
        Key(Qt::Key_2);  // member 0 is circle 1
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(Game()->m_bShowMistake);
        QCOMPARE(Game()->m_nWrongCircle, 1);
        QCOMPARE(Game()->m_nRightCircle, 0);
        QCOMPARE(Doc().Scores(1), History({0, 3}));
        QCOMPARE(FileBytes(m_dir->filePath("keys")), Bytes(Doc()));
    }

    void keysThatDoNothing()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        Key(Qt::Key_1);  // outside a game
        QCOMPARE(Game()->m_nEntered, 0);
        Doc().OnGameNew();
        Tick();
        Key(Qt::Key_1 + Member(0));  // during the showing
        ShowTurn();
        QCOMPARE(Game()->m_nEntered, 0);
        // 4 and D stand for circles 4 and 13, which this mode lacks; 0 and S stand for none in any
        // mode.
        for (int key : {Qt::Key_4, Qt::Key_D, Qt::Key_0, Qt::Key_S})  // beyond 3 circles, or none
            Key(key);
        QVERIFY(Doc().m_bInGame);
        QCOMPARE(Game()->m_nEntered, 0);
        // A key held down repeats; only its first press counts.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_1 + Member(0), Qt::NoModifier, QString(), true);
        // The event is built by hand to set its auto-repeat flag. It carries the right key, so a
        // counted repeat would show in m_nEntered.
        QApplication::sendEvent(Game()->Client(), &repeat);
        QCOMPARE(Game()->m_nEntered, 0);
        QVERIFY(Doc().m_bInGame);
        // With Control a letter is a shortcut's, not a circle's.
        QTest::keyClick(m_view->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Game()->m_nEntered, 0);
    }

    // Every key and the circle it stands for, in ring order, in a game of
    // 27 circles.
    void eachKeyIsItsCircle_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("circle");
        QTest::addColumn<int>("nextKey");  // the key of the circle after it
        // The index is the circle: 1 to 9 are 0 to 8, A to R are 9 to 26.
        const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                                Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E,
                                Qt::Key_F, Qt::Key_G, Qt::Key_H, Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L,
                                Qt::Key_M, Qt::Key_N, Qt::Key_O, Qt::Key_P, Qt::Key_Q, Qt::Key_R};
        for (int circle = 0; circle < 27; ++circle)
            QTest::addRow("%s", qPrintable(QKeySequence(keys[circle]).toString()))
                << int(keys[circle]) << circle << int(keys[(circle + 1) % 27]);
    }

    void eachKeyIsItsCircle()
    {
        QFETCH(int, key);
        QFETCH(int, circle);
        QFETCH(int, nextKey);
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        QVERIFY(Doc().SaveRecordAs(m_dir->filePath("keys")));
        Game()->ScrollBarWidget()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(Doc().m_nCircles, 27);
        Doc().OnGameNew();
        Doc().m_nSequence[0] = circle;
        ShowTurn();
        Key(key);
        QCOMPARE(Game()->m_nHighlight, circle);
        QCOMPARE(Game()->m_nEntered, 1);
        QCOMPARE(Doc().m_nTurnLength, 2);  // its release completed the turn
        // The next circle's key is a wrong press on that circle.
        ShowTurn();
        // Turn 2 starts again with circle, so the next circle's key is a mistake on the first
        // member and the score is 1.
        Key(nextKey);
        QVERIFY(!Doc().m_bInGame);
        const int next = (circle + 1) % 27;
        QCOMPARE(Game()->m_nWrongCircle, next);
        QCOMPARE(Game()->m_nRightCircle, circle);
        QCOMPARE(Game()->Picture().pixelColor(CentreOf(next)), QColor(200, 0, 0));
        QCOMPARE(Doc().Scores(25), History({0, 1}));
    }

    // A second press of the same key some time after the first, which
    // completed turn 1; turn 2 asks for the same circle twice. A third press
    // right after the second makes a quick pair with it only if the second
    // counted.
    void aQuickSecondPressOfTheSameKeyCountsOnce_data()
    {
        const int quick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("counted");
        QTest::newRow("at once") << 0 << false;
        QTest::newRow("three quarters of the double-click time") << quick * 3 / 4 << false;
        QTest::newRow("just after the double-click time") << quick + 50 << true;
    }

    void aQuickSecondPressOfTheSameKeyCountsOnce()
    {
        QFETCH(int, delay);
        QFETCH(bool, counted);
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        Doc().OnGameNew();
        Doc().m_nSequence[0] = 2;
        Doc().m_nSequence[1] = 2;
        ShowTurn();
        Key(Qt::Key_3);
        QCOMPARE(Doc().m_nTurnLength, 2);
        // The row without delay holds as long as this showing takes less than the double-click
        // time.
        ShowTurn();
        QTest::qWait(delay);
        Key(Qt::Key_3);
        QCOMPARE(Game()->m_nEntered, counted ? 1 : 0);
        // Either way the count ends at 1: a dropped second press lets this one count, a counted
        // one makes this the quick repeat that is dropped.
        Key(Qt::Key_3);
        QCOMPARE(Game()->m_nEntered, 1);
        QCOMPARE(Doc().m_nTurnLength, 2);
    }

    void theWheelLeavesTheModeAlone()
    {
        QScrollBar* bar = Game()->ScrollBarWidget();
        QWheelEvent wheel(QPointF(5, 50), bar->mapToGlobal(QPointF(5, 50)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        QCOMPARE(Doc().m_nCircles, 3);
        QCOMPARE(bar->value(), 3);
    }

    void repeatingAllTwoHundredMembersEndsTheGame_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("turn of 200") << 200;
        QTest::newRow("open turn of 199") << 199;
    }

    void repeatingAllTwoHundredMembersEndsTheGame()
    {
        QFETCH(int, turn);
        QVERIFY(Doc().SaveRecordAs(m_dir->filePath("long")));
        Doc().OnGameNew();
        ShowTurn();
        // Jumps to the end of a long game: with 199 members entered, the next press is judged
        // against member 199, the last of 200.
        Doc().m_nTurnLength = turn;
        Game()->m_nEntered = 199;
        Press(CentreOf(Member(199)));
        QVERIFY(!Doc().m_bInGame);
        QVERIFY(!Game()->HasTimer(1));
        // The full sequence scores 200 in both rows, not the turn's length less one as after a
        // mistake.
        QCOMPARE(Doc().Scores(1), History({0, 200}));
        QCOMPARE(FileBytes(m_dir->filePath("long")), Bytes(Doc()));
        // The game is over, so this release must not start another showing.
        Release(CentreOf(Member(199)));
        QVERIFY(!Game()->m_bPlayback);
    }
};

TARVEL_REGISTER_TEST(GameFlowTest);
#include "GameFlowTest.moc"
