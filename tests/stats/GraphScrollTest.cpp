#include "ScrollCodes.h"
#include "StandardScrollBar.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TarvelViewBase.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

const QColor kRed(200, 0, 0);

// Where the parts of a scroll bar lie, as its style draws them.
QRect Part(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The view part-way through making its windows: the statistics window is
// there, the game window not yet.
class HalfMadeView : public QWidget, public CTarvelViewBase {
public:
    explicit HalfMadeView(CTarvelDoc& doc) : m_doc(doc)
    {
        m_doc.SetView(this);
        m_pStatsWnd = new StatsWindow(this);
        m_rcStats = Rect{0, 0, 700, 299};
        m_pStatsWnd->MoveWindow(0, 0, 700, 299);
        resize(700, 299);
    }
    ~HalfMadeView() override { m_doc.SetView(nullptr); }

    void RedrawGameWindow() override {}
    void RedrawStatsWindow() override { m_pStatsWnd->RedrawWindow(true); }
    void SetModeScrollPos(int) override {}
    RecordGame* Game() override { return nullptr; }
    void RelayoutRequest() override {}
    void LeaveHelpMode() override {}

private:
    CTarvelDoc& m_doc;
};

}  // namespace

class GraphScrollTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    StatsWindow* Stats() { return m_view->m_pStatsWnd; }
    QScrollBar* Bar() { return Stats()->ScrollBarWidget(); }
    QColor At(int x, int y) { return Stats()->Picture().pixelColor(x, y); }

    // 300 games in mode 3, all 0 but game 151 (index 150), which scores 1
    // and sits at X0 + 450, y 160.
    void ThreeHundredGames()
    {
        History games(300, 0);
        games[150] = 1;
        Doc().SetScores(1, games);
        Doc().OnStatsCurrentMode();
    }

    void Click(QStyle::SubControl part)
    {
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, Part(Bar(), part).center());
    }

    void CheckThumb(int pos, int thumb)
    {
        QCOMPARE(Stats()->m_nScrollPos, pos);
        QCOMPARE(Bar()->value(), thumb);
        QCOMPARE(Bar()->sliderPosition(), thumb);
    }

    // The 300 games drawn from X0 = 79 - pos.
    void CheckScrolled(int pos, int thumb)
    {
        CheckThumb(pos, thumb);
        const int x = 79 - pos + 450;
        if (x >= 0 && x < Stats()->Picture().width())
            QCOMPARE(At(x, 160), kRed);
    }

private slots:
    void cleanup() { Stop(); }

    // W 700: SP 3, XE 897, maximum 306.
    void arrowsTroughAndThumb()
    {
        QVERIFY(Start(700));
        ThreeHundredGames();
        QCOMPARE(Stats()->m_nScrollMax, 306);
        CheckScrolled(0, 0);
        Click(QStyle::SC_ScrollBarAddLine);
        CheckScrolled(50, 16);
        Click(QStyle::SC_ScrollBarAddPage);
        CheckScrolled(100, 32);
        Click(QStyle::SC_ScrollBarAddLine);
        CheckScrolled(150, 49);
        Click(QStyle::SC_ScrollBarSubPage);
        CheckScrolled(100, 32);
        Click(QStyle::SC_ScrollBarSubLine);
        CheckScrolled(50, 16);
        Click(QStyle::SC_ScrollBarSubLine);
        CheckScrolled(0, 0);
        Click(QStyle::SC_ScrollBarSubLine);
        CheckScrolled(0, 0);

        // Dragging: the graph follows the thumb, and stays where it is let go.
        const QRect slider = Part(Bar(), QStyle::SC_ScrollBarSlider);
        const QRect groove = Part(Bar(), QStyle::SC_ScrollBarGroove);
        QTest::mousePress(Bar(), Qt::LeftButton, {}, slider.center());
        const QPoint middle(groove.center().x(), slider.center().y());
        QTest::mouseMove(Bar(), middle);
        const int dragged = Bar()->sliderPosition();
        QVERIFY(dragged > 20 && dragged < 80);
        QCOMPARE(Stats()->m_nScrollPos, int(306 * double(dragged) * 0.01));
        const QPoint end(groove.right() + 40, slider.center().y());
        QTest::mouseMove(Bar(), end);
        QCOMPARE(Bar()->sliderPosition(), 100);
        QCOMPARE(Stats()->m_nScrollPos, 306);
        QTest::mouseRelease(Bar(), Qt::LeftButton, {}, end);
        CheckScrolled(306, 100);
        Click(QStyle::SC_ScrollBarAddLine);
        CheckScrolled(306, 100);
        // X0 = -227: the last game at 670, the right margin at the edge.
        QCOMPARE(At(670, 190), kRed);
        QCOMPARE(At(674, 190), QColor(Qt::white));
    }

    void aGraphThatFitsDoesNotScroll()
    {
        QVERIFY(Start(700));
        Doc().RedrawStatsWindow();
        Click(QStyle::SC_ScrollBarAddLine);
        Click(QStyle::SC_ScrollBarAddPage);
        QCOMPARE(Stats()->m_nScrollPos, 0);
        QCOMPARE(Bar()->value(), 0);
        QCOMPARE(At(79, 175), QColor(Qt::black));  // the score axis in its place

        // A maximum left from a graph too wide changes nothing either: the
        // thumb stays where it was.
        ThreeHundredGames();
        Click(QStyle::SC_ScrollBarAddLine);
        CheckScrolled(50, 16);
        Doc().OnStatsAllModes();
        QCOMPARE(Stats()->m_nScrollMax, 306);
        QCOMPARE(Stats()->m_nScrollPos, 0);
        Click(QStyle::SC_ScrollBarAddLine);
        CheckThumb(0, 16);
        QCOMPARE(At(79, 175), QColor(Qt::black));
    }

    // Too wide by the rule while 2 pixels narrower than the window: the
    // maximum is -2 and every action ends at -2, the thumb at 100.
    void aNegativeMaximum()
    {
        QVERIFY(Start(700));
        Stats()->m_nScrollMax = 0;
        Doc().m_bGraphScrolls = false;
        // W 189: PW 80, CW 3, XE 78, maximum 78 + 109 - 189.
        m_view->m_rcStats.right = 189;
        Doc().RedrawStatsWindow();
        QVERIFY(Doc().m_bGraphScrolls);
        QCOMPARE(Stats()->m_nScrollMax, -2);
        QCOMPARE(Stats()->m_nScrollPos, 0);
        Click(QStyle::SC_ScrollBarAddLine);
        CheckThumb(-2, 100);
        QCOMPARE(At(81, 175), QColor(Qt::black));  // the score axis two pixels right
        QCOMPARE(At(79, 175), QColor(Qt::white));
        Click(QStyle::SC_ScrollBarSubLine);
        CheckThumb(-2, 100);
    }

    void withoutADocumentNothingHappens()
    {
        QVERIFY(Start(700));
        ThreeHundredGames();
        CTarvelDoc* doc = g_pDoc;
        g_pDoc = nullptr;
        Stats()->OnHScroll(SB_RIGHT, 0);
        g_pDoc = doc;
        QCOMPARE(Stats()->m_nScrollPos, 0);
        QCOMPARE(Bar()->value(), 0);
    }

    // A graph too wide by its last paint, scrolled from its bar before both
    // windows exist: nothing moves and nothing is drawn, until they do.
    void aScrollBeforeBothWindowsExistChangesNothing()
    {
        CTarvelDoc doc;
        HalfMadeView view(doc);
        doc.NewRecord();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        StatsWindow* stats = view.m_pStatsWnd;
        doc.SetScores(1, History(300, 0));
        doc.m_bCurrentMode = true;
        doc.RedrawStatsWindow();
        QVERIFY(doc.m_bGraphScrolls);
        QCOMPARE(stats->m_nScrollMax, 306);
        const QImage drawn = stats->Picture();
        QScrollBar* bar = stats->ScrollBarWidget();
        for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarAddPage})
            QTest::mouseClick(bar, Qt::LeftButton, {}, Part(bar, part).center());
        QCOMPARE(stats->m_nScrollPos, 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(stats->Picture(), drawn);

        view.m_bChildrenCreated = true;
        QTest::mouseClick(bar, Qt::LeftButton, {}, Part(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(stats->m_nScrollPos, 50);
        QCOMPARE(bar->value(), 16);
    }

    void table_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("value");
        // From position 100 of 306.
        QTest::newRow("line left") << int(SB_LINELEFT) << 0 << 50 << 16;
        QTest::newRow("line right") << int(SB_LINERIGHT) << 0 << 150 << 49;
        QTest::newRow("page left") << int(SB_PAGELEFT) << 0 << 50 << 16;
        QTest::newRow("page right") << int(SB_PAGERIGHT) << 0 << 150 << 49;
        QTest::newRow("thumb position 50") << int(SB_THUMBPOSITION) << 50 << 153 << 50;
        QTest::newRow("thumb track 10") << int(SB_THUMBTRACK) << 10 << 30 << 9;
        QTest::newRow("left") << int(SB_LEFT) << 0 << 0 << 0;
        QTest::newRow("right") << int(SB_RIGHT) << 0 << 306 << 100;
        QTest::newRow("end of scrolling") << int(SB_ENDSCROLL) << 0 << 100 << 32;
    }

    void table()
    {
        QFETCH(int, code);
        QFETCH(int, thumb);
        QVERIFY(Start(700));
        ThreeHundredGames();
        Stats()->m_nScrollPos = 100;
        Stats()->OnHScroll(code, thumb);
        QTEST(Stats()->m_nScrollPos, "pos");
        QTEST(Bar()->value(), "value");
        QFETCH(int, pos);
        QCOMPARE(At(79 - pos + 450, 160), kRed);  // repainted
    }

    // W 600: maximum 406. Scrolled to the end, then widened to 1008: the
    // window repaints at its new size, keeping the position, and stores the
    // maximum 897 + 109 - 1008 = -2, to which the layout's line-left then
    // brings the position: the graph drawn from X0 = 81.
    void widenedWhileScrolled()
    {
        QVERIFY(Start(600));
        ThreeHundredGames();
        QCOMPARE(Stats()->m_nScrollMax, 406);
        Stats()->OnHScroll(SB_RIGHT, 0);
        CheckScrolled(406, 100);

        // Widened to 800: the layout's line-left is clamped against the old
        // maximum, and the repaint that follows stores the new one, 206.
        m_view->resize(800, 700);
        CheckThumb(356, 87);
        QTRY_COMPARE(Stats()->m_nScrollMax, 206);
        QCOMPARE(At(620, 190), kRed);  // X0 = -277: the last game at 620
        QCOMPARE(At(79 - 356 + 450, 160), kRed);
        Click(QStyle::SC_ScrollBarSubLine);  // 306, clamped to the new maximum
        CheckScrolled(206, 100);

        // Widened to 1008: too wide by the rule while 2 pixels narrower than
        // the window; every scroll action ends at -2.
        m_view->resize(1008, 700);
        CheckThumb(156, 75);
        QTRY_COMPARE(Stats()->m_nScrollMax, -2);
        Click(QStyle::SC_ScrollBarSubLine);
        CheckScrolled(-2, 100);
        QCOMPARE(At(81, 175), QColor(Qt::black));

        // Wide enough to fit (PW 901): drawn from the start, the thumb left
        // where it was, and scrolling does nothing.
        m_view->resize(1010, 700);
        QTRY_VERIFY(!Doc().m_bGraphScrolls);
        CheckScrolled(0, 100);
        Click(QStyle::SC_ScrollBarSubPage);
        CheckScrolled(0, 100);
        QCOMPARE(At(79, 175), QColor(Qt::black));
    }

    // Painting does not clamp: a position beyond the maximum draws the
    // graph ending short of the right edge until the next scroll action.
    void aPositionBeyondTheMaximumIsDrawnAsItIs()
    {
        QVERIFY(Start(800));
        ThreeHundredGames();
        QCOMPARE(Stats()->m_nScrollMax, 206);
        Stats()->m_nScrollPos = 356;
        Doc().RedrawStatsWindow();
        QCOMPARE(Stats()->m_nScrollMax, 206);
        QCOMPARE(Stats()->m_nScrollPos, 356);
        // X0 = -277: the last game at 620.
        QCOMPARE(At(620, 190), kRed);
        QCOMPARE(At(624, 190), QColor(Qt::white));
        QCOMPARE(At(79 - 356 + 450, 160), kRed);
        Click(QStyle::SC_ScrollBarSubLine);
        CheckScrolled(206, 100);
    }

    // Each layout sends a line-left: a scrolled graph moves 50 pixels back
    // for each, one at position 0 stays. A layout that moves the statistics
    // window runs a second one inside it, from the window's move.
    void layoutsMoveAScrolledGraphBack()
    {
        QVERIFY(Start(700));
        ThreeHundredGames();
        Stats()->OnHScroll(SB_RIGHT, 0);
        m_view->OnSize(0, 0);
        CheckScrolled(256, 83);
        // The statistics window moves up to fill the view: two line-lefts,
        // 156 of 306. At H 700, game 151 lies at y 591 - 30.
        m_view->OnViewGameWindow();
        CheckThumb(156, 50);
        QCOMPARE(At(79 - 156 + 450, 561), kRed);
        // A new height moves nothing: one line-left, 106 of 306 (the width,
        // the graph and its maximum stay).
        m_view->resize(700, 710);
        CheckThumb(106, 34);
        QCOMPARE(At(79 - 106 + 450, 571), kRed);
        Stats()->OnHScroll(SB_LEFT, 0);
        m_view->resize(700, 720);
        CheckThumb(0, 0);
    }
};

TARVEL_REGISTER_TEST(GraphScrollTest);
#include "GraphScrollTest.moc"
