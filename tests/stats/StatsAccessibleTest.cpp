/*
 * Checks the name, role and description that the statistics window gives through QAccessible.
 * Before a test, init() starts the view and replaces the record with a small fixed one; the tests
 * then switch the document between all modes and the current mode and compare the description with
 * the exact text. The text is asked for again after every switch, so it has to follow the
 * document's state.
 */
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QAccessible>
#include <QTest>

// The statistics window as accessibility tools read it.
class StatsAccessibleTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    QAccessibleInterface* Stats() { return QAccessible::queryAccessibleInterface(m_view->m_pStatsWnd); }

private slots:
    // Qt Test runs this before every test function and every data row, so a mode chosen by one
    // does not reach the next.
    void init()
    {
        QVERIFY(Start(800));
        // A small record: three modes played, history 26 holding a score
        // that no mode shows.
        for (int i = 0; i < kHistoryCount; ++i)
            Doc().SetScores(i, {});
        // Four entries read as three games: the first entry is not counted as a game.
        Doc().SetScores(0, {0, 2, 5, 1});
        Doc().SetScores(1, {0, 4});
        // A single entry reads as 0 games, yet it still supplies the best and last score. Only an
        // empty history reads as "no games".
        Doc().SetScores(25, {7});
        Doc().SetScores(26, {99});
    }

    void cleanup() { Stop(); }

    void aChartNamedAfterItsTitle()
    {
        QCOMPARE(Stats()->text(QAccessible::Name), QStringLiteral("Player statistics"));
        QCOMPARE(Stats()->role(), QAccessible::Chart);
        QCOMPARE(Stats()->object(), m_view->m_pStatsWnd);
    }

    void allModes()
    {
        // The whole text is compared, so a line for history 26 with its 99, or a line break at the
        // end, would fail.
        QCOMPARE(Stats()->text(QAccessible::Description),
                 QStringLiteral("N-Circle Games\n"
                                "2 circles: games 3, best score 5\n"
                                "3 circles: games 1, best score 4\n"
                                "4 circles: no games\n"
                                "5 circles: no games\n"
                                "6 circles: no games\n"
                                "7 circles: no games\n"
                                "8 circles: no games\n"
                                "9 circles: no games\n"
                                "10 circles: no games\n"
                                "11 circles: no games\n"
                                "12 circles: no games\n"
                                "13 circles: no games\n"
                                "14 circles: no games\n"
                                "15 circles: no games\n"
                                "16 circles: no games\n"
                                "17 circles: no games\n"
                                "18 circles: no games\n"
                                "19 circles: no games\n"
                                "20 circles: no games\n"
                                "21 circles: no games\n"
                                "22 circles: no games\n"
                                "23 circles: no games\n"
                                "24 circles: no games\n"
                                "25 circles: no games\n"
                                "26 circles: no games\n"
                                "27 circles: games 0, best score 7"));
    }

    void currentMode_data()
    {
        // A mode's history is at circles - 2: row 4 reads history 2, which init() left empty, and
        // row 27 reads history 25 with its single 7.
        QTest::addColumn<int>("circles");
        QTest::addColumn<QString>("text");
        QTest::newRow("best before last") << 2 << "2-Circle Game\ngames 3, best score 5, last score 1";
        QTest::newRow("best is last") << 3 << "3-Circle Game\ngames 1, best score 4, last score 4";
        QTest::newRow("no games") << 4 << "4-Circle Game\nno games";
        QTest::newRow("one game") << 27 << "27-Circle Game\ngames 0, best score 7, last score 7";
    }

    void currentMode()
    {
        QFETCH(int, circles);
        QFETCH(QString, text);
        Doc().m_nCircles = circles;
        Doc().OnStatsCurrentMode();
        QCOMPARE(Stats()->text(QAccessible::Description), text);
        // Back to all modes, the text follows.
        Doc().OnStatsAllModes();
        // The start is enough here, as allModes() compares the full text.
        QVERIFY(Stats()->text(QAccessible::Description).startsWith("N-Circle Games\n2 circles: games 3"));
    }

    void aFreshRecord()
    {
        // A new record stands at 3 circles, and its history there is not empty: the text gives
        // zeros, not "no games".
        Doc().NewRecord();
        Doc().OnStatsCurrentMode();
        QCOMPARE(Stats()->text(QAccessible::Description),
                 QStringLiteral("3-Circle Game\ngames 0, best score 0, last score 0"));
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included after it.
TARVEL_REGISTER_TEST(StatsAccessibleTest);
#include "StatsAccessibleTest.moc"
