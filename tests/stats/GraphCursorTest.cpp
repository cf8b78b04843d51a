#include "GameWindow.h"
#include "StatsAccessible.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

const QColor kFrame(255, 0, 255);

// What the tools were told, in order: a cell focused, by its name, or the
// graph described anew, by the first two lines of its description.
QStringList g_heard;

void Listen(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::Focus)
        g_heard << QStringLiteral("focus ") + iface->text(QAccessible::Name);
    else if (event->type() == QAccessible::DescriptionChanged)
        g_heard << QStringLiteral("described ") +
                       iface->text(QAccessible::Description).section(u'\n', 0, 1).replace(u'\n', u'|');
}

QStringList Focused(const QStringList& heard)
{
    QStringList cells;
    for (const QString& line : heard)
        if (line.startsWith(QLatin1String("focus ")))
            cells << line.mid(6);
    return cells;
}

}  // namespace

// The statistics graph's cursor as a player meets it: by Tab or a press,
// the arrow keys, the frame over the graph, the tooltip, and what the
// tools hear.
//
// The record below, in a view of 800 x 700: the statistics window is
// 800 x 299, so PW 691, YB 190, PH 145; the highest score is 5, so in the
// all-modes graph CH is 29 and CW 25, and the cell of column i and score s
// covers x 80 + 25i to 104 + 25i and y 161 - 29s to 189 - 29s; grid lines
// take its right column, x 104 + 25i, and its top row, y 161 - 29s. In
// the current mode of 3 circles, five games: SP 30, YE 145, game g at
// x 79 + 30g, its cell x 64 + 30g to 93 + 30g and y 42 to 193.
class GraphCursorTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    StatsWindow* Stats() const { return m_view->m_pStatsWnd; }
    QAccessibleInterface* Chart() const { return QAccessible::queryAccessibleInterface(Stats()); }

    // The cell the tools find focused in the chart, if any.
    QString FocusedCell() const
    {
        QAccessibleInterface* cell = Chart()->focusChild();
        return cell && cell->role() == QAccessible::Cell ? cell->text(QAccessible::Name) : QString();
    }

    // As a player reaches it from the game window.
    void TabToGraph()
    {
        QCOMPARE(QApplication::focusWidget(), m_view->m_pGameWnd->Client());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Stats());
    }

    void Keys(const QString& keys)
    {
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts))
            QTest::keyClick(QApplication::focusWidget(), QKeySequence(name)[0].key());
    }

    void CurrentMode(int circles)
    {
        Doc().m_nCircles = circles;
        Doc().OnStatsCurrentMode();
    }

    QImage Picture() const { return Stats()->Picture().copy(); }

    // The pictures agree everywhere but on the frame's edges, where the
    // second has the frame's colour.
    static QString FramedOnly(const QImage& plain, const QImage& framed, const QRect& frame)
    {
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const bool edge = frame.contains(x, y) && (x == frame.left() || x == frame.right() ||
                                                           y == frame.top() || y == frame.bottom());
                const QColor want = edge ? kFrame : plain.pixelColor(x, y);
                if (framed.pixelColor(x, y) != want)
                    return QStringLiteral("(%1, %2): %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(framed.pixelColor(x, y).name(), want.name());
            }
        return {};
    }

    // Points of the client area, on cells and off them.
    static void Points()
    {
        QTest::addColumn<int>("circles");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("text");  // empty: no cell there
        QTest::newRow("7 circles, score 5") << 0 << false << QPoint(217, 30) << "7 circles, score 5: 12 games";
        QTest::newRow("its top left") << 0 << false << QPoint(205, 16) << "7 circles, score 5: 12 games";
        QTest::newRow("its bottom right") << 0 << false << QPoint(229, 44) << "7 circles, score 5: 12 games";
        QTest::newRow("there a grid line") << 0 << true << QPoint(229, 44) << "";
        QTest::newRow("left of the grid line") << 0 << true << QPoint(228, 44) << "7 circles, score 5: 12 games";
        QTest::newRow("its top row a grid line") << 0 << true << QPoint(217, 16) << "";
        QTest::newRow("below the grid line") << 0 << true << QPoint(217, 17) << "7 circles, score 5: 12 games";
        QTest::newRow("below it") << 0 << false << QPoint(228, 45) << "7 circles, score 4: 1 game";
        QTest::newRow("2 circles, score 0") << 0 << false << QPoint(80, 189) << "2 circles, score 0: 1 game";
        QTest::newRow("27 circles, score 1") << 0 << false << QPoint(717, 150) << "27 circles, score 1: 0 games";
        QTest::newRow("the last mode's right edge") << 0 << false << QPoint(729, 150) << "27 circles, score 1: 0 games";
        QTest::newRow("the score axis") << 0 << false << QPoint(79, 175) << "";
        QTest::newRow("the x axis") << 0 << false << QPoint(92, 190) << "";
        QTest::newRow("above the highest score") << 0 << false << QPoint(92, 15) << "";
        QTest::newRow("right of the last mode") << 0 << false << QPoint(730, 150) << "";
        QTest::newRow("the third game") << 3 << false << QPoint(139, 100) << "game 3: score 2";
        QTest::newRow("the first game's left edge") << 3 << false << QPoint(64, 190) << "game 1: score 0";
        QTest::newRow("the second game's left edge") << 3 << true << QPoint(94, 42) << "game 2: score 2";
        QTest::newRow("the last game's right edge") << 3 << false << QPoint(213, 193) << "game 5: score 5";
        QTest::newRow("before the first game") << 3 << false << QPoint(63, 190) << "";
        QTest::newRow("after the last game") << 3 << false << QPoint(214, 100) << "";
        QTest::newRow("above the games") << 3 << false << QPoint(139, 41) << "";
        QTest::newRow("below the games") << 3 << false << QPoint(139, 194) << "";
    }

    void Show(int circles, bool grid)
    {
        Doc().m_bGridLines = grid;
        if (circles != 0)
            CurrentMode(circles);
        else
            Doc().RedrawStatsWindow();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Start(800));
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        // Every history starts with the record's 0. Mode 2: 0, 1, 1, 3;
        // mode 3: 0, 2, 2, 2, 5; mode 7: 0, twelve 5s, 4.
        for (int score : {1, 1, 3})
            Doc().AppendScore(0, score);
        for (int score : {2, 2, 2, 5})
            Doc().AppendScore(1, score);
        for (int i = 0; i < 12; ++i)
            Doc().AppendScore(5, 5);
        Doc().AppendScore(5, 4);
        Doc().RedrawStatsWindow();
        g_heard.clear();
        SetStatsEventHandler(Listen);
    }

    void cleanup()
    {
        SetStatsEventHandler(nullptr);
        QToolTip::hideText();
        Stop();
        m_dir.reset();
    }

    void keysMoveTheCursor_data()
    {
        QTest::addColumn<int>("circles");  // the current mode's, 0 for all modes
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");  // each cell as it is reached, "|" between
        QTest::addColumn<QString>("focused");  // the cell at the end

        QTest::newRow("up a score") << 0 << "Up" << "2 circles, score 1: 2 games" << "2 circles, score 1: 2 games";
        // The record's first 0, as the graph colours it.
        QTest::newRow("back to score 0") << 0 << "Up Down" << "2 circles, score 1: 2 games|2 circles, score 0: 1 game"
                                         << "2 circles, score 0: 1 game";
        QTest::newRow("a cell with no games") << 0 << "Up Up"
                                              << "2 circles, score 1: 2 games|2 circles, score 2: 0 games"
                                              << "2 circles, score 2: 0 games";
        QTest::newRow("the next mode") << 0 << "Right Up Up"
                                       << "3 circles, score 0: 1 game|3 circles, score 1: 0 games|"
                                          "3 circles, score 2: 3 games"
                                       << "3 circles, score 2: 3 games";
        QTest::newRow("7 circles, score 5") << 0 << "Right Right Right Right Right Up Up Up Up Up"
                                            << "3 circles, score 0: 1 game|4 circles, score 0: 1 game|"
                                               "5 circles, score 0: 1 game|6 circles, score 0: 1 game|"
                                               "7 circles, score 0: 1 game|7 circles, score 1: 0 games|"
                                               "7 circles, score 2: 0 games|7 circles, score 3: 0 games|"
                                               "7 circles, score 4: 1 game|7 circles, score 5: 12 games"
                                            << "7 circles, score 5: 12 games";
        QTest::newRow("nothing before the first mode and below score 0") << 0 << "Left Down Home" << ""
                                                                         << "2 circles, score 0: 1 game";
        QTest::newRow("the last mode, and nothing after it") << 0 << "End Right" << "27 circles, score 0: 1 game"
                                                             << "27 circles, score 0: 1 game";
        QTest::newRow("nothing above the highest score") << 0 << "Right Up Up Up Up Up Up"
                                                         << "3 circles, score 0: 1 game|3 circles, score 1: 0 games|"
                                                            "3 circles, score 2: 3 games|3 circles, score 3: 0 games|"
                                                            "3 circles, score 4: 0 games|3 circles, score 5: 1 game"
                                                         << "3 circles, score 5: 1 game";
        QTest::newRow("home to the first mode") << 0 << "Right Up Home"
                                                << "3 circles, score 0: 1 game|3 circles, score 1: 0 games|"
                                                   "2 circles, score 1: 2 games"
                                                << "2 circles, score 1: 2 games";

        QTest::newRow("the second game") << 3 << "Right" << "game 2: score 2" << "game 2: score 2";
        QTest::newRow("the last game") << 3 << "End" << "game 5: score 5" << "game 5: score 5";
        QTest::newRow("the one before it") << 3 << "End Left" << "game 5: score 5|game 4: score 2" << "game 4: score 2";
        QTest::newRow("nothing after the last game") << 3 << "End Right" << "game 5: score 5" << "game 5: score 5";
        QTest::newRow("nothing before the first, up or down") << 3 << "Left Up Down Home" << "" << "game 1: score 0";
        QTest::newRow("home to the first game") << 3 << "Right Right Home"
                                                << "game 2: score 2|game 3: score 2|game 1: score 0"
                                                << "game 1: score 0";
        QTest::newRow("game 14 of 7 circles") << 7 << "End" << "game 14: score 4" << "game 14: score 4";
        QTest::newRow("game 13 of 7 circles") << 7 << "End Left" << "game 14: score 4|game 13: score 5"
                                              << "game 13: score 5";
    }

    void keysMoveTheCursor()
    {
        QFETCH(int, circles);
        QFETCH(QString, keys);
        QFETCH(QString, heard);
        QFETCH(QString, focused);
        if (circles != 0)
            CurrentMode(circles);
        QCOMPARE(FocusedCell(), QString());
        TabToGraph();
        g_heard.clear();
        Keys(keys);
        QCOMPARE(Focused(g_heard).join(u'|'), heard);
        QCOMPARE(FocusedCell(), focused);
    }

    // Where the tools look for it: a focused child of the chart, over its
    // cell on screen, there only while the chart has the focus.
    void theCellInTheChart()
    {
        const int children = Chart()->childCount();
        TabToGraph();
        Keys(QStringLiteral("Up"));
        QAccessibleInterface* cell = Chart()->focusChild();
        QVERIFY(cell && cell != Chart());
        QCOMPARE(Chart()->childCount(), children + 1);
        QCOMPARE(cell->parent(), Chart());
        QCOMPARE(Chart()->child(Chart()->indexOfChild(cell)), cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QVERIFY(cell->state().focused);
        // 2 circles, score 1: x 80 to 104, y 132 to 160.
        QCOMPARE(cell->rect(), QRect(Stats()->Client()->mapToGlobal(QPoint(80, 132)), QSize(25, 29)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Chart()->childCount(), children);
        QVERIFY(!cell->state().focused);
        QCOMPARE(FocusedCell(), QString());
    }

    void eachGraphKeepsItsPlace()
    {
        TabToGraph();
        Keys(QStringLiteral("Right Up"));
        Doc().OnStatsCurrentMode();
        QCOMPARE(FocusedCell(), QStringLiteral("game 1: score 0"));
        Keys(QStringLiteral("End"));
        Doc().OnStatsAllModes();
        QCOMPARE(FocusedCell(), QStringLiteral("3 circles, score 1: 0 games"));
        Keys(QStringLiteral("Home"));
        Doc().OnStatsCurrentMode();
        QCOMPARE(FocusedCell(), QStringLiteral("game 5: score 5"));
    }

    void aPressTakesTheCursorToTheCell_data() { Points(); }

    // The focus comes with the press; off the cells the cursor stays where
    // it was.
    void aPressTakesTheCursorToTheCell()
    {
        QFETCH(int, circles);
        QFETCH(bool, grid);
        QFETCH(QPoint, point);
        QFETCH(QString, text);
        Show(circles, grid);
        QTest::mouseClick(Stats()->Client(), Qt::LeftButton, {}, point);
        QCOMPARE(QApplication::focusWidget(), Stats());
        const QString first = circles != 0 ? "game 1: score 0" : "2 circles, score 0: 1 game";
        QCOMPARE(FocusedCell(), text.isEmpty() ? first : text);
        QCOMPARE(Focused(g_heard), text.isEmpty() || text == first ? QStringList{} : QStringList{text});
    }

    void aToolTipNamesTheCell_data() { Points(); }

    // As the mouse resting there asks for it, with or without the focus.
    void aToolTipNamesTheCell()
    {
        QFETCH(int, circles);
        QFETCH(bool, grid);
        QFETCH(QPoint, point);
        QFETCH(QString, text);
        Show(circles, grid);
        QWidget* client = Stats()->Client();
        QHelpEvent help(QEvent::ToolTip, point, client->mapToGlobal(point));
        QApplication::sendEvent(client, &help);
        QCOMPARE(QToolTip::isVisible(), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(QToolTip::text(), text);
    }

    // The mouse moved onto a cell and left there: the tooltip comes.
    void theMouseRestingOnACell()
    {
        QTest::mouseMove(Stats()->Client(), QPoint(217, 30));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("7 circles, score 5: 12 games"));
        QVERIFY(QToolTip::isVisible());
    }

    void theFrame_data()
    {
        QTest::addColumn<int>("circles");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QRect>("frame");  // its outermost pixels; none when null
        QTest::newRow("2 circles, score 0") << 0 << false << "" << QRect(QPoint(79, 160), QPoint(105, 190));
        QTest::newRow("4 circles, score 2") << 0 << false << "Right Right Up Up"
                                            << QRect(QPoint(129, 102), QPoint(155, 132));
        QTest::newRow("on the grid's lines") << 0 << true << "Right Right Up Up"
                                             << QRect(QPoint(129, 103), QPoint(154, 132));
        QTest::newRow("27 circles, score 5") << 0 << false << "End Up Up Up Up Up"
                                             << QRect(QPoint(704, 15), QPoint(730, 45));
        QTest::newRow("the first game") << 3 << false << "" << QRect(QPoint(63, 41), QPoint(94, 194));
        QTest::newRow("the last game") << 3 << true << "End" << QRect(QPoint(183, 41), QPoint(214, 194));
        QTest::newRow("a mode with no games") << 4 << false << "" << QRect();
    }

    // Only on the frame's edges, and only while the graph has the focus,
    // does the graph differ from what it is without the cursor.
    void theFrame()
    {
        QFETCH(int, circles);
        QFETCH(bool, grid);
        QFETCH(QString, keys);
        QFETCH(QRect, frame);
        if (circles == 4)
            Doc().SetScores(2, {});
        Show(circles, grid);
        const QImage plain = Picture();
        TabToGraph();
        Keys(keys);
        const QString framed = FramedOnly(plain, Picture(), frame);
        QVERIFY2(framed.isEmpty(), qPrintable(framed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!Stats()->hasFocus());
        const QString left = FramedOnly(plain, Picture(), QRect());
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    void theCursorScrollsIntoView_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("games");  // of 3 circles, shown; none: all modes
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("left");   // the frame's left edge in the unscrolled drawing
        QTest::addColumn<int>("right");  // and its right one
        QTest::addColumn<bool>("fromTheLeft");  // scrolled until the left edge is at 0
        // A fresh record. Each frame's left and right edges cross y 175.
        // W 150: PW 41, CW 3, column 25's cell from x 155 to 157.
        QTest::newRow("the last mode") << 150 << 0 << "End" << 154 << 158 << false;
        // W 700 and 300 games: SP 3, game 299 at x 79 + 897 = 976, its
        // cell from 975 to 977.
        QTest::newRow("the last game") << 700 << 300 << "End" << 974 << 978 << false;
        // Back to game 1 at x 79, its cell from 78 to 80.
        QTest::newRow("back to the first game") << 700 << 300 << "End Home" << 77 << 81 << true;
    }

    void theCursorScrollsIntoView()
    {
        QFETCH(int, width);
        QFETCH(int, games);
        QFETCH(QString, keys);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, fromTheLeft);
        QVERIFY(Start(width));
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        if (games != 0) {
            Doc().SetScores(1, History(std::size_t(games), 1));
            CurrentMode(3);
        }
        QVERIFY(Doc().m_bGraphScrolls);
        TabToGraph();
        Keys(keys);
        const int shown = Stats()->Client()->width();
        const int pos = fromTheLeft ? left : right + 1 - shown;
        QCOMPARE(Stats()->m_nScrollPos, pos);
        QCOMPARE(Stats()->Picture().pixelColor(left - pos, 175), kFrame);
        QCOMPARE(Stats()->Picture().pixelColor(right - pos, 175), kFrame);
    }

    // However often the graph is drawn, the tools hear of each game once.
    void aNewGameIsToldOnce()
    {
        QVERIFY(Doc().SaveRecordAs(m_dir->filePath(QStringLiteral("player"))));
        Doc().RedrawStatsWindow();
        QCOMPARE(g_heard, QStringList{"described N-Circle Games|2 circles: games 3, best score 3"});
        g_heard.clear();
        Doc().m_nCircles = 2;
        Doc().m_nTurnLength = 5;
        Doc().RecordResult();
        QCOMPARE(g_heard, QStringList{"described N-Circle Games|2 circles: games 4, best score 4"});
        // Drawn again, with the cursor, scrolled, resized: nothing new.
        Doc().RedrawStatsWindow();
        TabToGraph();
        Keys(QStringLiteral("Up"));
        m_view->resize(790, 700);
        Doc().RedrawStatsWindow();
        QCOMPARE(g_heard, (QStringList{"described N-Circle Games|2 circles: games 4, best score 4",
                                       "focus 2 circles, score 1: 2 games"}));
        g_heard.clear();
        Doc().m_nTurnLength = 7;
        Doc().RecordResult();
        Doc().RedrawStatsWindow();
        QCOMPARE(g_heard, QStringList{"described N-Circle Games|2 circles: games 5, best score 6"});
    }
};

TARVEL_REGISTER_TEST(GraphCursorTest);
#include "GraphCursorTest.moc"
