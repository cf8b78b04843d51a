/*
 * Reads the game window through Qt's accessibility interfaces and checks that names, roles, places
 * and states follow the game. The tree is addressed by index: with n circles, children 0 to n - 1
 * are the circles, n is the counter, n + 1 the announcement, and the window's own parts come
 * after. Tick and ShowTurn move the showing on, Press and Release act as the player, and the
 * checks read the interfaces after such steps. After writing the mode or the help fields directly,
 * a test calls SyncModeScrollBar or RedrawGameWindow, so the window can catch up.
 */
#include "GameTicks.h"
#include "StandInView.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// The game window as accessibility tools read it.
class GameAccessibleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<StandInView> m_view;
    // Destroyed before the view it points to and before the directory its record is saved in;
    // cleanup resets in the same order.
    std::unique_ptr<CTarvelDoc> m_doc;

    GameWindow* Game() const { return m_view->m_pGameWnd; }
    CTarvelDoc& Doc() const { return *m_doc; }
    QAccessibleInterface* Window() const { return QAccessible::queryAccessibleInterface(Game()); }
    QAccessibleInterface* Circle(int i) const { return Window()->child(i); }
    // Follows m_nCircles at the moment of the call, so the index moves when the mode changes: 3 in
    // a new record, 27 with 27 circles.
    QAccessibleInterface* Counter() const { return Window()->child(Doc().m_nCircles); }
    int Member(int index) const { return Doc().m_nSequence[index]; }
    QPoint CentreOf(int circle) const { return Game()->m_ptCircle[circle]; }
    void Tick(int n = 1) { TickGame(Game(), n); }
    void ShowTurn() { ShowWholeTurn(Game()); }
    // Press and Release are separate so that a test can look at the circle while the button is
    // down.
    void Press(int circle) { QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, CentreOf(circle)); }
    void Release(int circle) { QTest::mouseRelease(Game()->Client(), Qt::LeftButton, {}, CentreOf(circle)); }

    // The circles that say they are lit.
    QList<int> Lit() const
    {
        // Filled in index order, so an expected list has to be ascending too.
        QList<int> lit;
        for (int i = 0; i < Doc().m_nCircles; ++i)
            if (Circle(i)->state().checked)
                lit << i;
        return lit;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_view = std::make_unique<StandInView>();
        m_doc = std::make_unique<CTarvelDoc>();
        m_doc->SetView(m_view.get());
        m_view->move(40, 30);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_doc->NewRecord();
        // Games end without asking for a name.
        QVERIFY(m_doc->SaveRecordAs(m_dir->filePath("player")));
    }

    void cleanup()
    {
        m_doc.reset();
        m_view.reset();
        m_dir.reset();
    }

    void circlesByNameAndPlace_data()
    {
        QTest::addColumn<int>("circles");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("6") << 6;
        QTest::newRow("27") << 27;
    }

    void circlesByNameAndPlace()
    {
        QFETCH(int, circles);
        Doc().m_nCircles = circles;
        Doc().SyncModeScrollBar();
        QAccessibleInterface* window = Window();
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Game window"));
        // The circles, the counter, then the window's own parts.
        QVERIFY(window->childCount() > circles + 1);
        const int r = Game()->m_nRadius;
        // A radius of 0 would shrink the expected rectangles to a single pixel and make the place
        // checks nearly meaningless.
        QVERIFY(r > 0);
        for (int i = 0; i < circles; ++i) {
            QAccessibleInterface* circle = window->child(i);
            QCOMPARE(circle->text(QAccessible::Name), QStringLiteral("Circle %1 of %2").arg(i + 1).arg(circles));
            QCOMPARE(circle->role(), QAccessible::CheckBox);
            const QPoint c = CentreOf(i);
            // Both corners belong to a QRect, so the sides measure 2r + 1: a radius of 10 gives 21
            // pixels. The corners are turned into screen coordinates, which accessibility uses.
            const QRect expected(Game()->Client()->mapToGlobal(c - QPoint(r, r)),
                                 Game()->Client()->mapToGlobal(c + QPoint(r, r)));
            QCOMPARE(circle->rect(), expected);
            QCOMPARE(circle->parent(), window);
            QCOMPARE(window->indexOfChild(circle), i);
            // The way back: the screen point in the circle's middle has to lead to the same
            // interface object as child(i).
            QCOMPARE(window->childAt(expected.center().x(), expected.center().y()), circle);
            QVERIFY(!circle->state().invisible);
            QVERIFY(!circle->state().checked);
        }
        QCOMPARE(window->child(circles)->role(), QAccessible::StaticText);
        QCOMPARE(window->indexOfChild(window->child(circles)), circles);
        QCOMPARE(window->child(circles + 1)->role(), QAccessible::Notification);
        QCOMPARE(window->indexOfChild(window->child(circles + 1)), circles + 1);
        QAccessibleInterface* own = window->child(circles + 2);
        QVERIFY(own && own->object());
        QCOMPARE(window->indexOfChild(own), circles + 2);
    }

    void circlesOnScreenMoveWithTheWindow()
    {
        const QRect before = Circle(0)->rect();
        m_view->move(m_view->pos() + QPoint(25, 7));
        QTRY_COMPARE(Circle(0)->rect(), before.translated(25, 7));
    }

    void litFollowsTheShowingAndThePresses()
    {
        Doc().OnGameNew();
        Tick(2);  // the ring flashes
        QCOMPARE(Lit(), QList<int>());
        // Two ticks cover flash and flash-off, so the third is the first to light a circle.
        Tick();  // the first member
        QCOMPARE(Lit(), QList<int>{Member(0)});
        Tick();  // off
        QCOMPARE(Lit(), QList<int>());
        ShowTurn();
        QCOMPARE(Lit(), QList<int>());

        Press(Member(0));
        QCOMPARE(Lit(), QList<int>{Member(0)});
        Release(Member(0));
        QCOMPARE(Lit(), QList<int>());

        // Turn 2: the first member right, the second wrong. The one that
        // should have been pressed stays lit green, the one pressed red.
        ShowTurn();
        Press(Member(0));
        QCOMPARE(Circle(Member(0))->text(QAccessible::Description), QStringLiteral("green"));
        Release(Member(0));
        QCOMPARE(Circle(Member(0))->text(QAccessible::Description), QString());
        // The next circle round the ring, which differs from the right one whenever there is more
        // than one circle: with 3 circles, 2 gives 0.
        const int wrong = (Member(1) + 1) % Doc().m_nCircles;
        Press(wrong);
        QVERIFY(!Doc().m_bInGame);
        // Sorted because Lit reports by index, and the wrong circle may come before or after the
        // right one.
        QList<int> mistake{wrong, Member(1)};
        std::sort(mistake.begin(), mistake.end());
        QCOMPARE(Lit(), mistake);
        QCOMPARE(Circle(Member(1))->text(QAccessible::Description), QStringLiteral("green"));
        QCOMPARE(Circle(wrong)->text(QAccessible::Description), QStringLiteral("red"));
        // The release at the end of a lost game must not clear the mistake.
        Release(wrong);
        QCOMPARE(Lit(), mistake);

        // Outside a game nothing is lit.
        Doc().m_nCircles = 4;
        // Changing the mode drops the mistake display, so four circles start unlit.
        Doc().SyncModeScrollBar();
        QCOMPARE(Lit(), QList<int>());
    }

    // What the picture tells by its flashes and colours alone.
    void theTurnsAndTheEndAreAnnounced()
    {
        // Each text is a new object in the window's tree.
        const auto alert = [this] { return Window()->child(Doc().m_nCircles + 1); };
        // Before the first announcement the child is already in its place, but invisible.
        QVERIFY(alert()->state().invisible);
        Doc().OnGameNew();
        Tick();  // the ring flashes
        QCOMPARE(alert()->text(QAccessible::Name), QStringLiteral("Turn 1"));
        QVERIFY(!alert()->state().invisible);
        QCOMPARE(alert()->role(), QAccessible::Notification);
        // Kept to compare later: a new announcement replaces the child at this index, while the
        // replaced object still reads Turn 1 to a client that holds it.
        QAccessibleInterface* turn1 = alert();
        Tick(2);  // the first member lit
        // Announcements count circles from 1, so member 0 is read out as 1.
        QCOMPARE(alert()->text(QAccessible::Name), QString::number(Member(0) + 1));
        QVERIFY(alert() != turn1);
        QCOMPARE(turn1->text(QAccessible::Name), QStringLiteral("Turn 1"));
        QCOMPARE(Window()->indexOfChild(alert()), Doc().m_nCircles + 1);
        ShowTurn();
        Press(Member(0));
        Release(Member(0));
        // The release has begun turn 2; its announcement comes with the first tick, the ring's
        // flash.
        Tick();
        QCOMPARE(alert()->text(QAccessible::Name), QStringLiteral("Turn 2"));
        ShowTurn();
        // A mistake on the first member of turn 2 scores 1, the one turn that was completed.
        const int wrong = (Member(0) + 1) % Doc().m_nCircles;
        Press(wrong);
        QCOMPARE(alert()->text(QAccessible::Name), QStringLiteral("Game over: score 1. You pressed circle %1; "
                                                                "circle %2 was expected.")
                                                     .arg(wrong + 1)
                                                     .arg(Member(0) + 1));
    }

    void theCounterWhileItIsShown()
    {
        QVERIFY(Counter()->state().invisible);
        QCOMPARE(Counter()->text(QAccessible::Name), QString());
        Doc().OnGameNew();
        Tick(3);  // the first member lit
        QCOMPARE(Counter()->text(QAccessible::Name), QStringLiteral("1 / 1"));
        QVERIFY(!Counter()->state().invisible);
        QCOMPARE(Counter()->rect().topLeft(),
                 Game()->Client()->mapToGlobal(QPoint(50, Game()->m_ptCentre.y() - 13)));
        ShowTurn();
        Press(Member(0));
        // The count is raised by the press itself, but the text stays at the last one drawn, which
        // is renewed by the release.
        QCOMPARE(Counter()->text(QAccessible::Name), QStringLiteral("0 / 1"));  // as drawn at the press
        Release(Member(0));
        QCOMPARE(Counter()->text(QAccessible::Name), QStringLiteral("1 / 1"));
        Tick();  // turn 2 begins
        QCOMPARE(Counter()->text(QAccessible::Name), QStringLiteral("0 / 2"));
        Doc().OnGameAbort();
        // Brings the window up to date after the abort, so that the counter's removal can be read.
        Doc().SyncModeScrollBar();
        QCOMPARE(Counter()->text(QAccessible::Name), QString());
        QVERIFY(Counter()->state().invisible);

        // Not shown when the player chose not to see it.
        Doc().m_bShowLength = false;
        Doc().OnGameNew();
        Tick(3);
        QCOMPARE(Counter()->text(QAccessible::Name), QString());
        QVERIFY(Counter()->state().invisible);
    }

    // The area with the keyboard, as a screen reader meets it: the game by
    // its name, a help topic as text to read, heading first.
    void theAreaWithTheKeyboardReadsTheGameOrTheHelpTopic_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("the game") << 1 << "The Game\n" << "settings or control center, and make the double-click speed much faster.";
        QTest::newRow("memory") << 4 << "Memory Concepts\n" << "increasing towards the higher modes.";
    }

    void theAreaWithTheKeyboardReadsTheGameOrTheHelpTopic()
    {
        QFETCH(int, topic);
        QFETCH(QString, heading);
        QFETCH(QString, lastLine);
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(Game()->Client());
        QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Tarvel game"));
        QCOMPARE(area->role(), QAccessible::Pane);
        QVERIFY(area->textInterface());
        // With no help topic open the area still offers its text interface, with no characters in
        // it.
        QCOMPARE(area->textInterface()->characterCount(), 0);

        m_view->m_nHelpTopic = topic;
        m_view->m_bHelpMode = true;
        Doc().RedrawGameWindow();
        QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Tarvel game"));
        QCOMPARE(area->role(), QAccessible::Pane);
        QVERIFY(area->state().readOnly);
        QAccessibleTextInterface* text = area->textInterface();
        QVERIFY(text);
        const QString all = text->text(0, text->characterCount());
        QVERIFY(all.startsWith(heading));
        int start = -1;
        int end = -1;
        // A line is returned without its line break, so the expected heading loses its last
        // character.
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), heading.chopped(1));
        QCOMPARE(start, 0);
        const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
        // The offsets count the line break: The Game and its break are 9 characters, so the second
        // line starts at 9.
        QCOMPARE(start, int(heading.size()));
        QCOMPARE(second, all.mid(start, end - start));
        QVERIFY(second.startsWith(all.mid(heading.size(), 6)));
        QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end), heading.chopped(1));
        const QString last = text->textAtOffset(text->characterCount() - 3, QAccessible::SentenceBoundary, &start, &end);
        // section takes the last four words, so the check does not depend on where the sentence
        // begins: for the memory topic it looks for towards the higher modes.
        QVERIFY2(last.trimmed().endsWith(lastLine.section(u' ', -4)), qPrintable(last));
        QCOMPARE(text->textAfterOffset(text->characterCount() - 1, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(start, -1);

        m_view->m_bHelpMode = false;
        Doc().RedrawGameWindow();
        // Leaving help mode has to empty the text again, or a reader would still find the old
        // topic.
        QCOMPARE(area->textInterface()->characterCount(), 0);
    }

    void aHelpTopicOrAHiddenWindowHidesTheCircles()
    {
        m_view->m_bHelpMode = true;
        Doc().RedrawGameWindow();
        for (int i = 0; i < Doc().m_nCircles; ++i)
            QVERIFY(Circle(i)->state().invisible);
        m_view->m_bHelpMode = false;
        Doc().RedrawGameWindow();
        QVERIFY(!Circle(0)->state().invisible);
        Game()->hide();
        QVERIFY(Circle(0)->state().invisible);
        Game()->show();
        QVERIFY(!Circle(0)->state().invisible);
    }
};

TARVEL_REGISTER_TEST(GameAccessibleTest);
#include "GameAccessibleTest.moc"
