#include "AppUnderTest.h"
#include "CommandIds.h"
#include "DC.h"
#include "GameTicks.h"
#include "GameWindow.h"
#include "HelpTexts.h"
#include "ModalAnswer.h"
#include "ScrollCodes.h"
#include "StandardScrollBar.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 200);
const QColor kGreen(0, 128, 0);
const QColor kRed(200, 0, 0);
const QColor kMarker(1, 2, 3);

// The help bodies, piece by piece.
const char kGame[] =
    "Tarvel is fundamentally a game.   The object of the game is to remember and repeat a sequence of mouse-clicks within a group of circles.   Each turn, the computer will show you a sequence of choices from the group of circles, and then you must repeat the sequence, by clicking in the circles in the same order that they were shown to you.   On the first turn of the game, the sequence of choices is just one choice.   After each turn, the length of the sequence increases by 1.   Therefore, the second turn requires that you remember a sequence of two circles.\n\n"
    "At the beginning of each turn, the large circle containing all of the others will flash blue to let you know that the sequence is about to be shown to you.   If you make click on the wrong circle while repeating the sequence, the wrong circle that you clicked will turn red, and the correct circle which you should have clicked will turn green.   At this point, the game is over and the statistics graphs will be updated to reflect the results of the game.   After the very first game played, the player is asked for a name, and the player statistics are saved to disk.\n\n"
    "NOTE:  If the game doesn't seem to be responding properly, that is, if you click twice in a circle, but it only flashes one time, you may need to increase the double-click speed of your mouse.   To do this, open the mouse settings of your desktop, from its system settings or control center, and make the double-click speed much faster.\n\n";

const char kWindows[] =
    "Tarvel contains the following four windows:\n\n"
    "\t1) Game window:\n"
    "Window which shows the circles and responds to mouse-clicks in the circles.   The scroll-bar along the right edge of the window controls the number of circles, or the number of possibilities for each choice in the sequence.   There can be as few as 2 possibilities for each choice and as many as 27.   I say that games played with different numbers of possibilities for each choice are played in different MODES.   There are therefore 25 different MODES:  2 through 27.\n\n"
    "\t2) Player statistics window:\n"
    "Window showing statistics about the current player in the form of a graph.   Two different kinds of graphs can be displayed.   The first kind shows the statistics for games played in every mode.   The mode of the game changes along the horizontal axis of the graph (number of circles in game), and the scores for these games (sequence length) change along the vertical axis.   The color of each square indicates how many games played in a certain mode had the same score.   The range of scores for each color can be changed in the configuration dialog box found under the game menu.\n"
    "The second type of graph which can be displayed shows the statistics for all games played in the current mode.   Remember, to change modes, use the scroll bar in the game window.   This graph shows a chronological history of the games played in the current mode.   Time changes along the horizontal axis (game number), and the scores for these games (sequence length) change along the vertical axis.\n\n"
    "\t3) Toolbar window:\n"
    "Contains buttons corresponding to the commonly used menu items.\n\n"
    "\t4) Status window:\n"
    "Displays a text message describing the high-lighted menu item or toolbar button.\n\n";

const char kMenus[] =
    "\tFile menu:\n"
    "Controls the opening and saving of a player's statistics file.   After each new game, the statistics file is automatically saved.   Printing or previewing the current statistics graph can also be selected.\n\n"
    "\tGame menu:\n"
    "Controls the starting, ending, and configuration of games.\n"
    "A new game can be started by clicking on the green toolbar button with the triangle in it, or else by selecting 'new' from the game menu.   A game in progress can be aborted using the other green toolbar button with the square in it, or else by selecting 'abort' from the game menu.\n"
    "Certain details of the game play and graphing of statistics can be controlled from a dialog box.   To see the dialog box, click on the light-blue toolbar button which looks like a window, or else select CONFIGURE from the game menu.\n\n"
    "\tView menu:\n"
    "Controls the visibility of each of the four windows.   The visibility of the game and statistics windows can also be controlled using the two corresponding toolbar buttons.\n\n"
    "\tStatistics menu:\n"
    "Controls the type of graph being displayed in the statistics window.   The toolbar buttons with the words 'one' and 'all' can also be used to select the type of graph.   Whether the graph has grid lines can be controlled using the 'configure' item in this menu and its corresponding toolbar button.\n\n";

const char kConcepts[] =
    "Tarvel demonstrates two principles governing our ability to remember a sequence of choices.\n\n"
    "\t1) Length:       A longer sequence of choices is more difficult to remember than a shorter sequence of choices.\n"
    "\t2) Complexity:   A sequence of N choices in which each choice involves many possibilities is more difficult to remember than a sequence of N choices in which each choice involves only a few possibilities.\n\n"
    "Together these two factors create what I'm calling the Tarvel.   The Tarvel looks like the right half of the ubiquitous bell curve.   When viewing the statistics graph for all modes, it is the curve that follows the highest scores for each mode beginning with mode 2 and increasing towards the higher modes.\n\n";

enum class Shape { Cross, Ring };

// The circle of this centre and radius after a mistake with marks on, as
// Ellipse draws it in the rectangle centre +- radius (right and bottom
// just outside): round the pixel up and left of the centre, its middle
// pixel, the 2-pixel pen on a path radius - 1/2 from that pixel's middle.
// The outline covers the pixels whose middles lie radius - 3/2 to
// radius + 1/2 out, the colour those further in; Qt draws the path as
// straight pieces a little off it, so the checks keep a quarter of a pixel
// from both edges. The mark, `reach` out from the middle pixel with
// strokes `width` across: a cross of the two diagonals' strokes from
// -reach to reach, or a ring of radius reach; no mark when reach is -1.
void CheckMarkedCircle(const QImage& picture, QPoint centre, int radius, QColor fill, Shape shape, int reach,
                       int width)
{
    const QPoint middle = centre - QPoint(1, 1);
    const auto at = [&](int dx, int dy) { return picture.pixelColor(middle + QPoint(dx, dy)); };
    const auto inside = [&](int dx, int dy) { return std::hypot(dx, dy) < radius - 1.75; };
    const auto where = [&](int dx, int dy) {
        return QStringLiteral("(%1, %2) from the middle of a circle of radius %3").arg(dx).arg(dy).arg(radius);
    };
    int insides = 0;
    int coloured = 0;
    int whites = 0;
    for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
            const double d = std::hypot(dx, dy);
            const QColor p = at(dx, dy);
            if (d >= radius - 1.25 && d <= radius + 0.25)
                QVERIFY2(p == Qt::black, qPrintable(QStringLiteral("The outline is broken at ") + where(dx, dy)));
            if (inside(dx, dy)) {
                QVERIFY2(p == fill || p == Qt::white, qPrintable(where(dx, dy)));
                ++insides;
                coloured += p == fill ? 1 : 0;
            }
            whites += d <= radius + 0.25 && p == Qt::white ? 1 : 0;
            // The mark is the same on every side of the middle.
            if (d < radius && p == Qt::white)
                for (const QPoint q : {QPoint(-dx, dy), QPoint(dx, -dy), QPoint(dy, dx)})
                    QVERIFY2(at(q.x(), q.y()) == Qt::white,
                             qPrintable(where(dx, dy) + QStringLiteral(" is white, ") + where(q.x(), q.y()) +
                                        QStringLiteral(" is not")));
        }
    }
    // Most of the colour shows: three pixels in five at least. The smallest
    // ring, the eight pixels round the middle at radius 4, leaves 13 of 21;
    // strokes a pixel wider there would leave 12.
    QVERIFY2(5 * coloured >= 3 * insides,
             qPrintable(QStringLiteral("%1 of %2 pixels inside are coloured").arg(coloured).arg(insides)));
    if (reach < 0) {
        QCOMPARE(whites, 0);
        return;
    }
    // Where the mark is white, and where it is not: there the colour shows
    // inside, the outline further out.
    std::vector<std::pair<QPoint, bool>> expected;
    if (shape == Shape::Cross) {
        // Along a row a stroke covers `across` pixels to either side of its
        // diagonal: those with |dx - dy| < width / sqrt 2.
        const int across = static_cast<int>(std::ceil(width / std::sqrt(2.0))) - 1;
        for (int i = -reach; i <= reach; ++i) {
            expected.push_back({QPoint(i, i), true});
            expected.push_back({QPoint(i, -i), true});
        }
        for (int i = 1; i <= reach - across; ++i)
            for (int j = -across; j <= across; ++j)
                expected.push_back({QPoint(i + j, i), true});
        for (int i = 0; i <= reach; ++i)
            expected.push_back({QPoint(i + across + 1, i), false});  // beside the stroke, between the arms
        expected.push_back({QPoint(reach + 1, reach + 1), false});   // beyond the arm's end
    } else {
        const auto onRing = [&](double d) { return d >= reach - width / 2.0 && d < reach + width / 2.0; };
        for (int i = 0; i <= radius; ++i) {
            expected.push_back({QPoint(i, 0), onRing(i)});
            expected.push_back({QPoint(i, i), onRing(i * std::sqrt(2.0))});
        }
    }
    for (const auto& [p, white] : expected) {
        const QColor shown = at(p.x(), p.y());
        if (white)
            QVERIFY2(shown == Qt::white, qPrintable(where(p.x(), p.y()) + QStringLiteral(" is not white")));
        else if (inside(p.x(), p.y()))
            QVERIFY2(shown == fill, qPrintable(where(p.x(), p.y()) + QStringLiteral(" is not the circle's colour")));
        else if (std::hypot(p.x(), p.y()) <= radius + 0.25)
            QVERIFY2(shown != Qt::white, qPrintable(where(p.x(), p.y()) + QStringLiteral(" is white")));
    }
}

}  // namespace

class GamePaintTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    GameWindow* Game() const { return m_view->m_pGameWnd; }
    QColor At(QPoint p) const { return Game()->Picture().pixelColor(p); }
    QColor At(int x, int y) const { return At(QPoint(x, y)); }
    QColor Circle(int i) const { return At(Game()->m_ptCircle[i]); }
    // A point inside the ring and outside every circle.
    QPoint RingPoint() const { return Game()->m_ptCentre; }
    void Tick(int n = 1) { TickGame(Game(), n); }
    void ShowTurn() { ShowWholeTurn(Game()); }
    int Member(int i) const { return Doc().m_nSequence[i]; }

    // Dark pixels where the counter is drawn: from (50, centre - 13), one
    // 24-pixel line, left of the ring.
    int CounterInk() const
    {
        int ink = 0;
        const int top = Game()->m_ptCentre.y() - 13;
        for (int y = top; y < top + 28; ++y)
            for (int x = 50; x < 200; ++x)
                ink += At(x, y).value() < 100 ? 1 : 0;
        return ink;
    }

    // Marks the counter's cell, does what repaints it, and compares the cell
    // with the same text drawn by our DC at (50, centre y - 13).
    void CheckCounter(const QString& text, const std::function<void()>& repaint)
    {
        const QFontMetrics metrics(m_view->m_fontLarge);
        const QRect cell(50, Game()->m_ptCentre.y() - 13, metrics.horizontalAdvance(text), metrics.height());
        QImage expected(Game()->Picture().size(), QImage::Format_RGB32);
        expected.fill(kMarker);
        {
            DC dc(expected);
            dc.SetFont(m_view->m_fontLarge);
            dc.TextOut(cell.left(), cell.top(), text);
        }
        {
            QPainter marking(&Game()->Picture());
            marking.fillRect(cell, kMarker);
        }
        repaint();
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (At(x, y) != expected.pixelColor(x, y))
                    QFAIL(qPrintable(QStringLiteral("\"%1\" differs at %2, %3").arg(text).arg(x).arg(y)));
    }

    // The heights the help blocks from `first` on take in a text rectangle
    // of this width, drawn by our DC, one after another.
    std::vector<int> BlockHeights(std::size_t first, int width) const
    {
        QImage scratch(width + 30, 100, QImage::Format_RGB32);
        DC dc(scratch);
        std::vector<int> heights;
        const auto& blocks = HelpBlocks();
        for (std::size_t block = first; block < blocks.size(); ++block) {
            dc.SetFont(block % 2 == 0 ? m_view->m_fontHeading : m_view->m_fontBody);
            heights.push_back(dc.DrawText(blocks[block], Rect{15, 14, 15 + width, 100000}));
        }
        return heights;
    }

    // A game of this many circles whose first member is the circle given,
    // its first turn shown.
    void ShowFirstTurn(int circles, int first)
    {
        Doc().m_nCircles = circles;
        Doc().RedrawGameWindow();
        Doc().OnGameNew();
        Doc().m_nSequence[0] = first;
        ShowTurn();
    }

    Rect CircleRect(int i) const
    {
        const QPoint c = Game()->m_ptCircle[i];
        const int r = Game()->m_nRadius;
        return Rect{c.x() - r, c.y() - r, c.x() + r, c.y() + r};
    }

    void PressWrong(int wrong)
    {
        AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, Game()->m_ptCircle[wrong]);
    }

    // The picture as it was, with the two circles of the mistake drawn over
    // it as they always were: filled red and green, outlined in black.
    QImage PlainMistake(QImage picture, int right, int wrong) const
    {
        DC dc(picture);
        dc.SetPen(2, Qt::black);
        dc.SetBrush(kRed);
        dc.Ellipse(CircleRect(wrong));
        dc.SetBrush(kGreen);
        dc.Ellipse(CircleRect(right));
        return picture;
    }

    // The circles of a mistake, the wrong one drawn after the right one
    // and before it.
    static void MistakeRows()
    {
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::newRow("3 circles of radius 80, 1 for 2") << 3 << 0 << 1;
        QTest::newRow("3 circles of radius 80, 3 for 1") << 3 << 2 << 0;
        QTest::newRow("8 circles of radius 46, 6 for 3") << 8 << 5 << 2;
    }

private slots:
    // A game window of 800 x 400: ring centre (400, 200), radius 185.
    void init() { QVERIFY(Start(800)); }

    void cleanup() { Stop(); }

    void outsideAGameAfterAModeChange()
    {
        QCOMPARE(Game()->m_ptCentre, QPoint(400, 200));
        Game()->Picture().setPixelColor(100, 100, kMarker);
        Game()->OnVScroll(SB_LINEDOWN, 0);
        QCOMPARE(Doc().m_nCircles, 4);
        const QPoint expected[] = {{509, 200}, {400, 309}, {291, 200}, {400, 91}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Game()->m_ptCircle[i], expected[i]);
            QCOMPARE(Circle(i), kWhite);
        }
        QCOMPARE(At(RingPoint()), kWhite);
        QCOMPARE(At(100, 100), kWhite);  // the background was filled
        QCOMPARE(At(400, 15).value() < 100 || At(400, 16).value() < 100, true);  // the ring's outline
        QCOMPARE(CounterInk(), 0);
    }

    void theFlashTick()
    {
        Doc().OnGameNew();
        Tick();
        QCOMPARE(At(RingPoint()), kBlue);
        QCOMPARE(At(400, 40), kBlue);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Circle(i), kWhite);
        QVERIFY(CounterInk() > 0);
        Tick();  // flash off
        QCOMPARE(At(RingPoint()), kWhite);
    }

    void aMembersTick()
    {
        Doc().OnGameNew();
        Tick(3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Circle(i), i == Member(0) ? kGreen : kWhite);
        QCOMPARE(At(RingPoint()), kWhite);
        Tick();
        QCOMPARE(Circle(Member(0)), kWhite);
    }

    void aRightPressAndItsRelease()
    {
        Doc().OnGameNew();
        ShowTurn();
        const QPoint p = Game()->m_ptCircle[Member(0)];
        QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, p);
        QCOMPARE(At(p), kGreen);
        QTest::mouseRelease(Game()->Client(), Qt::LeftButton, {}, p);
        QCOMPARE(At(p), kWhite);
    }

    void aWrongPressPaintsOnlyTheTwoCircles()
    {
        Doc().OnGameNew();
        ShowTurn();
        const int right = Member(0);
        const int wrong = (right + 1) % 3;
        const int other = (right + 2) % 3;
        Game()->Picture().setPixelColor(Game()->m_ptCircle[other], kMarker);
        AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, Game()->m_ptCircle[wrong]);
        QCOMPARE(Circle(wrong), kRed);
        QCOMPARE(Circle(right), kGreen);
        QCOMPARE(Circle(other), kMarker);
        QVERIFY(CounterInk() > 0);
    }

    void aResizeDuringAGameLaysOutAnew()
    {
        Doc().OnGameNew();
        Tick(3);
        QCOMPARE(Circle(Member(0)), kGreen);
        m_view->resize(800, 720);
        QCOMPARE(Game()->height(), 420);
        QTRY_COMPARE(Game()->m_ptCentre, QPoint(400, 210));  // once it is painted
        QCOMPARE(Game()->m_nHighlight, GameWindow::kNoHighlight);
        QCOMPARE(Circle(Member(0)), kWhite);
        QCOMPARE(CounterInk(), 0);  // the fill covered the counter
        Tick();
        QVERIFY(CounterInk() > 0);
    }

    void theCounterIsItsTextOnWhite()
    {
        Doc().OnGameNew();
        CheckCounter(QStringLiteral("0 / 1      "), [this] { Tick(); });  // the flash
        Tick();
        CheckCounter(QStringLiteral("1 / 1      "), [this] { Tick(); });  // the first member
        ShowTurn();
        const QPoint p = Game()->m_ptCircle[Member(0)];
        // The press is shown before it is counted, its release after.
        CheckCounter(QStringLiteral("0 / 1      "),
                     [&] { QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, p); });
        CheckCounter(QStringLiteral("1 / 1      "),
                     [&] { QTest::mouseRelease(Game()->Client(), Qt::LeftButton, {}, p); });
        CheckCounter(QStringLiteral("0 / 2      "), [this] { Tick(); });
    }

    void aNewGameForgetsTheMistake()
    {
        Doc().OnGameNew();
        ShowTurn();
        const int wrong = (Member(0) + 1) % 3;
        AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTest::mousePress(Game()->Client(), Qt::LeftButton, {}, Game()->m_ptCircle[wrong]);
        QCOMPARE(Circle(wrong), kRed);
        Doc().OnGameNew();
        Tick(3);  // the first member lit
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Circle(i), i == Member(0) ? kGreen : kWhite);
    }

    void theCounterFollowsTheSetting()
    {
        Doc().m_bShowLength = false;
        Doc().OnGameNew();
        Tick(3);
        QCOMPARE(CounterInk(), 0);
        Doc().m_bShowLength = true;
        Tick();
        QVERIFY(CounterInk() > 0);
    }

    void theRingStaysBlueAfterAnAbortDuringTheFlash()
    {
        Doc().OnGameNew();
        Tick();
        Doc().OnGameAbort();
        Doc().RedrawGameWindow();
        QCOMPARE(At(RingPoint()), kBlue);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Circle(i), kWhite);
    }

    void marksShowTheMistakeByShape_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("cross");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("width");
        // A game window 800 wide and `height` - 300 high; width a fifth of
        // the radius, reach half of it.
        QTest::newRow("3 circles of radius 80, 1 for 2") << 700 << 3 << 0 << 1 << 80 << 40 << 40 << 16;
        QTest::newRow("3 circles of radius 80, 3 for 1") << 700 << 3 << 2 << 0 << 80 << 40 << 40 << 16;
        QTest::newRow("8 circles of radius 46, 6 for 3") << 700 << 8 << 5 << 2 << 46 << 23 << 23 << 9;
        // Game windows 150 and 130 high, what the smallest frame leaves
        // under a title bar of 19 or 39 pixels: rings of radius 60 and 50.
        QTest::newRow("27 circles of radius 3: the cross's middle") << 450 << 27 << 4 << 5 << 3 << 0 << -1 << 1;
        QTest::newRow("27 circles of radius 2: no marks") << 430 << 27 << 4 << 5 << 2 << -1 << -1 << 1;
    }

    // A white cross over the red circle and a white ring in the green one;
    // outside the two circles the picture is what it always was.
    void marksShowTheMistakeByShape()
    {
        QFETCH(int, height);
        QFETCH(int, circles);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, radius);
        QFETCH(int, cross);
        QFETCH(int, ring);
        QFETCH(int, width);
        QVERIFY(Start(800, height));
        Game()->m_bColourMarks = true;
        Doc().m_bShowLength = false;
        ShowFirstTurn(circles, right);
        QCOMPARE(Game()->m_nRadius, radius);
        const QImage before = Game()->Picture().copy();
        PressWrong(wrong);
        QCOMPARE(Doc().m_bInGame, false);

        const QPoint x = Game()->m_ptCircle[wrong];
        const QPoint o = Game()->m_ptCircle[right];
        CheckMarkedCircle(Game()->Picture(), x, radius, kRed, Shape::Cross, cross, width);
        if (QTest::currentTestFailed())
            return;
        CheckMarkedCircle(Game()->Picture(), o, radius, kGreen, Shape::Ring, ring, width);
        if (QTest::currentTestFailed())
            return;

        const QImage plain = PlainMistake(before, right, wrong);
        const QImage& shown = Game()->Picture();
        const int r = radius;
        for (int py = 0; py < shown.height(); ++py)
            for (int px = 0; px < shown.width(); ++px)
                if (!QRect(x - QPoint(r, r), x + QPoint(r, r)).contains(px, py) &&
                    !QRect(o - QPoint(r, r), o + QPoint(r, r)).contains(px, py))
                    QVERIFY2(shown.pixelColor(px, py) == plain.pixelColor(px, py),
                             qPrintable(QStringLiteral("(%1, %2)").arg(px).arg(py)));
    }

    void withoutMarksAMistakeIsDrawnAsItAlwaysWas_data() { MistakeRows(); }

    void withoutMarksAMistakeIsDrawnAsItAlwaysWas()
    {
        QFETCH(int, circles);
        QFETCH(int, right);
        QFETCH(int, wrong);
        Doc().m_bShowLength = false;
        QCOMPARE(Game()->m_bColourMarks, false);
        ShowFirstTurn(circles, right);
        const QImage plain = PlainMistake(Game()->Picture().copy(), right, wrong);
        PressWrong(wrong);
        QCOMPARE(Circle(wrong), kRed);
        QVERIFY(Game()->Picture() == plain);
    }

    // Marks are for the mistake only: a lit circle stays plain green.
    void marksLeaveTheShowingAlone()
    {
        Game()->m_bColourMarks = true;
        Doc().OnGameNew();
        Tick(3);
        const QPoint c = Game()->m_ptCircle[Member(0)];
        const int k = Game()->m_nRadius / 2;
        for (const QPoint p : {c, c + QPoint(k, 0), c + QPoint(k / 2, k / 2)})
            QCOMPARE(At(p), kGreen);
    }

    void helpTextsAreTheProgramsOwn()
    {
        const auto& blocks = HelpBlocks();
        QCOMPARE(QString(blocks[0]), QStringLiteral("The Game\n"));
        QCOMPARE(QString(blocks[1]), QString(kGame));
        QCOMPARE(QString(blocks[2]), QStringLiteral("The Windows\n"));
        QCOMPARE(QString(blocks[3]), QString(kWindows));
        QCOMPARE(QString(blocks[4]), QStringLiteral("The Menus\n"));
        QCOMPARE(QString(blocks[5]), QString(kMenus));
        QCOMPARE(QString(blocks[6]), QStringLiteral("Memory Concepts\n"));
        QCOMPARE(QString(blocks[7]), QString(kConcepts));
    }

    void topicFourEndsWithThePicture()
    {
        QVERIFY(Start(800, 1000));
        m_view->OnHelpConcepts();
        const Rect text = Game()->m_rcText;
        QCOMPARE(text.left, 15);
        QCOMPARE(text.bottom, 1000 - 15);
        const std::vector<int> heights = BlockHeights(6, 800 - 30 - 15);
        QCOMPARE(text.top, 14 + heights[0] + heights[1] + 20);
        const QImage& curve = m_view->m_bmpCurve;
        int black = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 83; ++x) {
                QCOMPARE(At(15 + x, text.top + y), curve.pixelColor(x, y));
                black += curve.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
            }
        }
        QVERIFY(black > 80);
        // The strips beside and below the picture, and the 20 rows above it.
        for (int y = 0; y < 50; ++y)
            for (int x = 83; x < 100; ++x)
                QCOMPARE(At(15 + x, text.top + y), kWhite);
        for (int x = 0; x < 100; ++x) {
            QCOMPARE(At(15 + x, text.top + 48), kWhite);
            QCOMPARE(At(15 + x, text.top + 49), kWhite);
            for (int y = text.top - 20; y < text.top; ++y)
                QCOMPARE(At(15 + x, y), kWhite);
        }
    }

    void topicOneStopsAtTheBottom()
    {
        QVERIFY(Start(800, 300));
        m_view->OnHelpGame();
        QImage& picture = Game()->Picture();
        const int bottom = 300 - 15;
        {
            QPainter marking(&picture);
            marking.fillRect(0, bottom, picture.width(), picture.height() - bottom, kMarker);
        }
        Doc().RedrawGameWindow();
        // The blocks up to the one that reaches the bottom, and no more.
        int top = 14;
        for (int height : BlockHeights(0, 800 - 30 - 15)) {
            top += height;
            if (top >= bottom)
                break;
        }
        QCOMPARE(Game()->m_rcText.bottom, bottom);
        QCOMPARE(Game()->m_rcText.top, top);
        // Below the text rectangle nothing is painted, the picture included.
        for (int y = bottom; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QCOMPARE(At(x, y), kMarker);
    }

    void eachTopicStartsWithItsOwnHeading()
    {
        QVERIFY(Start(800, 4000));
        int tops[5] = {};
        for (int topic = 1; topic <= 4; ++topic) {
            m_view->m_nHelpTopic = topic;
            m_view->EnterHelpMode();
            tops[topic] = Game()->m_rcText.top;
        }
        // Each topic starting later draws fewer blocks, all ending at the
        // same last one: the topic's own heading comes first.
        QVERIFY(tops[1] > tops[2] && tops[2] > tops[3] && tops[3] > tops[4]);
        QImage scratch(Game()->Picture().size(), QImage::Format_RGB32);
        DC dc(scratch);
        const auto& blocks = HelpBlocks();
        for (int topic = 1; topic <= 3; ++topic) {
            dc.SetFont(m_view->m_fontHeading);
            int skipped = dc.DrawText(blocks[2 * (topic - 1)], Rect{15, 14, 800 - 30, 100000});
            dc.SetFont(m_view->m_fontBody);
            skipped += dc.DrawText(blocks[2 * topic - 1], Rect{15, 14, 800 - 30, 100000});
            QCOMPARE(tops[topic] - tops[topic + 1], skipped);
        }
    }

    void anUnknownTopicLeavesAWhiteRectangle()
    {
        m_view->OnHelpGame();
        Game()->Picture().setPixelColor(5, 5, kMarker);
        m_view->m_nHelpTopic = 7;
        Doc().RedrawGameWindow();
        const Rect text = Game()->m_rcText;
        QCOMPARE(text.top, 14);
        for (int y = text.top; y < text.bottom; y += 7)
            for (int x = text.left; x < std::min(text.right, Game()->Picture().width()); x += 7)
                QCOMPARE(At(x, y), kWhite);
        QCOMPARE(At(5, 5), kMarker);
    }
};

TARVEL_REGISTER_TEST(GamePaintTest);

// The program's own frame, played as a player plays it: View > Marks for
// Colours, the number of circles from the scroll bar's arrows, a game from
// the toolbar, a wrong click.
class ColourMarksTest : public QObject, public AppUnderTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UseOwnFolders());
    }

    void cleanup()
    {
        Stop();
        QFile::remove(ProfileFile());
    }

    void aWrongPressIsMarkedAtEverySize_data()
    {
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("width");
        // The smallest frame, 700 x 550 outside, leaves a game window of
        // 696 x 169: a ring of radius 69, whose n circles have the radius
        // 69 sin(pi / n) / (1 + sin(pi / n)), less a gap of 3. Under radius
        // 8 the strokes are a pixel wide and reach (radius - 1) / 2; from 8
        // on they are a fifth of the radius wide (2 at least) and reach half
        // of it.
        QTest::newRow("27 circles at the smallest: radius 4") << true << 27 << 4 << 1 << 1;
        QTest::newRow("23 circles at the smallest: radius 5") << true << 23 << 5 << 2 << 1;
        QTest::newRow("20 circles at the smallest: radius 6") << true << 20 << 6 << 2 << 1;
        QTest::newRow("17 circles at the smallest: radius 7") << true << 17 << 7 << 3 << 1;
        QTest::newRow("15 circles at the smallest: radius 8") << true << 15 << 8 << 4 << 2;
        QTest::newRow("10 circles at the smallest: radius 13") << true << 10 << 13 << 6 << 2;
        QTest::newRow("3 circles at the smallest: radius 29") << true << 3 << 29 << 14 << 5;
        // Maximised on the 800 x 800 screen: a game window of 796 x 419,
        // a ring of radius 194, two circles of radius 97 less a gap of 5.
        QTest::newRow("2 circles maximised: radius 92") << false << 2 << 92 << 46 << 18;
    }

    void aWrongPressIsMarkedAtEverySize()
    {
        QFETCH(bool, smallest);
        QFETCH(int, circles);
        QFETCH(int, radius);
        QFETCH(int, reach);
        QFETCH(int, width);
        QVERIFY(Start());
        QVERIFY(QTest::qWaitForWindowExposed(Frame()));
        if (smallest) {
            const QSize maximised = Frame()->size();
            Frame()->showNormal();
            QTRY_VERIFY(Frame()->size() != maximised);
            Frame()->resize(300, 200);
            QCOMPARE(Frame()->frameGeometry().size(), QSize(700, 550));
        }
        Trigger(ID_VIEW_COLOUR_MARKS);
        QVERIFY(Game()->m_bColourMarks);
        for (int click = 0; click < 30 && Doc().m_nCircles != circles; ++click)
            Game()->ScrollBarWidget()->triggerAction(Doc().m_nCircles < circles
                                                         ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(Doc().m_nCircles, circles);
        QTRY_COMPARE(Game()->m_nRadius, radius);

        ClickButton(ID_GAME_NEW);
        WaitForTheShowingToEnd();
        const int right = Doc().m_nSequence[0];
        const int wrong = (right + 1) % circles;
        AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        ClickCircle(wrong);
        QVERIFY(!Doc().m_bInGame);

        CheckMarkedCircle(Game()->Picture(), Game()->m_ptCircle[wrong], radius, kRed, Shape::Cross, reach, width);
        if (QTest::currentTestFailed())
            return;
        CheckMarkedCircle(Game()->Picture(), Game()->m_ptCircle[right], radius, kGreen, Shape::Ring, reach, width);
    }
};

TARVEL_REGISTER_TEST(ColourMarksTest);
#include "GamePaintTest.moc"
