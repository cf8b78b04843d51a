#include "GameWindow.h"
#include "ScrollCodes.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QTest>

namespace {

// Counts the moves a widget makes.
class MoveCounter : public QObject {
public:
    int m_nMoves = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            ++m_nMoves;
        return false;
    }
};

Rect Where(const QWidget* window)
{
    const QRect g = window->geometry();
    return Rect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

// A statistics window that counts the line-left notifications it gets.
class CountingStatsWindow : public StatsWindow {
public:
    using StatsWindow::StatsWindow;
    int m_nLineLeft = 0;
    void OnHScroll(int code, int) override
    {
        if (code == SB_LINELEFT)
            ++m_nLineLeft;
    }
};

// What the player does to the view.
enum Change { Relayout, WidthOnly, Taller, GameOnly, BackToBoth, StatsOnly, LeaveHelp };

}  // namespace

class ViewTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    void CheckLayout(const Rect& game, bool gameShown, const Rect& stats, bool statsShown)
    {
        QCOMPARE(View().m_rcGame, game);
        QCOMPARE(View().m_rcStats, stats);
        QCOMPARE(Where(View().m_pGameWnd), game);
        QCOMPARE(Where(View().m_pStatsWnd), stats);
        QCOMPARE(View().m_pGameWnd->isVisibleTo(&View()), gameShown);
        QCOMPARE(View().m_pStatsWnd->isVisibleTo(&View()), statsShown);
    }

private slots:
    void init() { QVERIFY(Start(1000)); }

    void cleanup() { Stop(); }

    void bothWindowsLeaveOneRowUncovered()
    {
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
        View().resize(1000, 800);
        CheckLayout({0, 0, 1000, 500}, true, {0, 501, 1000, 800}, true);
    }

    void togglesShowOneWindowFillingTheView()
    {
        View().OnViewStatsWindow();
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
        View().OnViewGameWindow();  // the statistics window is hidden: nothing
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
        QVERIFY(View().m_bShowGame);
        View().OnViewStatsWindow();
        View().OnViewGameWindow();
        CheckLayout({0, 0, 20, 20}, false, {0, 0, 1000, 700}, true);
        View().OnViewStatsWindow();  // the game window is hidden: nothing
        CheckLayout({0, 0, 20, 20}, false, {0, 0, 1000, 700}, true);
    }

    void zeroSizesLayOutAtTheLastSize_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::newRow("0 x 0") << 0 << 0;
        QTest::newRow("zero width") << 0 << 300;
        QTest::newRow("zero height") << 800 << 0;
    }

    void zeroSizesLayOutAtTheLastSize()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        View().OnSize(cx, cy);
        QCOMPARE(View().m_cxLast, 1000);
        QCOMPARE(View().m_cyLast, 700);
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
    }

    void layoutMarksTheGameWindowForANewRing()
    {
        View().m_bLayoutChanged = false;
        View().OnSize(0, 0);
        QVERIFY(View().m_bLayoutChanged);
    }

    void draggedStatisticsWindowGoesBack()
    {
        View().m_pStatsWnd->move(120, 300);
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
        // By its title bar, as the player drags it.
        QWidget* titleBar = View().m_pStatsWnd->childAt(20, 8);
        QVERIFY(titleBar);
        MoveCounter moves;
        View().m_pStatsWnd->installEventFilter(&moves);
        QTest::mousePress(titleBar, Qt::LeftButton, {}, QPoint(20, 5));
        QTest::mouseMove(titleBar, QPoint(80, 40));
        QTest::mouseRelease(titleBar, Qt::LeftButton, {}, QPoint(80, 40));
        QVERIFY(moves.m_nMoves >= 2);  // away and back
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
    }

    // Each layout sends one line-left, and a nested layout one more when
    // the layout moves the statistics window.
    void eachLayoutSendsLineLeftAndAMoveSendsTwo_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("lineLefts");
        QTest::newRow("relayout request") << int(Relayout) << 1;
        QTest::newRow("resize, width only") << int(WidthOnly) << 1;
        QTest::newRow("resize, taller") << int(Taller) << 2;
        QTest::newRow("game window only") << int(GameOnly) << 2;
        QTest::newRow("back to both") << int(BackToBoth) << 2;
        QTest::newRow("statistics window only") << int(StatsOnly) << 2;
        QTest::newRow("leaving help mode by a click") << int(LeaveHelp) << 2;
    }

    void eachLayoutSendsLineLeftAndAMoveSendsTwo()
    {
        QFETCH(int, change);
        QFETCH(int, lineLefts);
        StatsWindow* original = View().m_pStatsWnd;
        auto* counting = new CountingStatsWindow(&View());
        original->hide();
        View().m_pStatsWnd = counting;
        View().OnSize(0, 0);
        if (change == BackToBoth)
            View().OnViewStatsWindow();
        if (change == LeaveHelp)
            View().OnHelpGame();
        QTest::qWait(20);  // shown windows have had their first paint
        counting->m_nLineLeft = 0;
        switch (change) {
        case Relayout: View().OnSize(0, 0); break;
        case WidthOnly: View().resize(1200, 700); break;
        case Taller: View().resize(1000, 800); break;
        case GameOnly: View().OnViewStatsWindow(); break;
        case BackToBoth: View().OnViewStatsWindow(); break;
        case StatsOnly: View().OnViewGameWindow(); break;
        case LeaveHelp:
            QTest::mouseClick(View().m_pGameWnd->Client(), Qt::LeftButton, {}, QPoint(10, 10));
            break;
        }
        QTest::qWait(20);
        QCOMPARE(counting->m_nLineLeft, lineLefts);
        View().m_pStatsWnd = original;
        delete counting;
    }

    void helpModeFromEveryStateComesBackWithAClick_data()
    {
        QTest::addColumn<bool>("showGame");
        QTest::addColumn<bool>("showStats");
        QTest::newRow("both") << true << true;
        QTest::newRow("game only") << true << false;
        QTest::newRow("stats only") << false << true;
    }

    void helpModeFromEveryStateComesBackWithAClick()
    {
        QFETCH(bool, showGame);
        QFETCH(bool, showStats);
        View().m_bShowGame = showGame;
        View().m_bShowStats = showStats;
        View().OnSize(0, 0);
        const Rect game = View().m_rcGame;
        const Rect stats = View().m_rcStats;

        View().OnHelpMenus();
        QVERIFY(View().m_bHelpMode);
        QCOMPARE(View().m_nHelpTopic, 3);
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
        View().OnHelpGame();
        QCOMPARE(View().m_nHelpTopic, 1);
        QVERIFY(View().m_bHelpMode);

        QTest::mouseClick(View().m_pGameWnd->Client(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!View().m_bHelpMode);
        QCOMPARE(View().m_nHelpTopic, 1);
        CheckLayout(game, showGame, stats, showStats);
    }

    void togglesWorkInHelpMode()
    {
        View().OnHelpWindows();
        View().OnViewStatsWindow();
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
        View().OnViewGameWindow();
        CheckLayout({0, 0, 20, 20}, false, {0, 0, 1000, 700}, true);
        QVERIFY(View().m_bHelpMode);
        View().LeaveHelpMode();
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
    }

    void helpCommandAbortsAGameWithoutAScore()
    {
        m_doc->OnGameNew();
        QVERIFY(View().m_pGameWnd->HasTimer(GameWindow::kTimerId));
        View().OnHelpConcepts();
        QVERIFY(!m_doc->m_bInGame);
        QVERIFY(!View().m_pGameWnd->HasTimer(GameWindow::kTimerId));
        QCOMPARE(m_doc->m_scores[1], History{0});
        QCOMPARE(View().m_nHelpTopic, 4);
    }

    void newGameInHelpModeLeavesItFirst()
    {
        View().OnViewStatsWindow();
        View().OnHelpGame();
        m_doc->OnGameNew();
        QVERIFY(!View().m_bHelpMode);
        QVERIFY(m_doc->m_bInGame);
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
    }

    void sharedFontsAndPictures()
    {
        // A font's height is the height of its lines: the largest size
        // whose lines are no taller than that.
        const std::pair<const QFont*, int> fonts[] = {{&View().m_fontBody, 12},
                                                      {&View().m_fontSmall, 10},
                                                      {&View().m_fontLarge, 24},
                                                      {&View().m_fontHeading, 16}};
        for (const auto& [font, height] : fonts) {
            QCOMPARE(font->family(), QStringLiteral("Courier"));
            QVERIFY(QFontMetrics(*font).height() <= height);
            QFont larger = *font;
            larger.setPixelSize(font->pixelSize() + 1);
            QVERIFY(QFontMetrics(larger).height() > height);
        }
        QCOMPARE(QFontMetrics(View().m_fontBody).height(), 12);
        QCOMPARE(QFontMetrics(View().m_fontSmall).height(), 10);
        QVERIFY(View().m_fontHeading.bold() && !View().m_fontBody.bold());
        QVERIFY(QFontInfo(View().m_fontBody).fixedPitch());
        QCOMPARE(View().m_bmpCurve.size(), QSize(83, 48));
        QCOMPARE(View().m_bmpAxisLabel.size(), QSize(13, 121));
        QCOMPARE(View().m_crBackground, QColor(Qt::white));
    }

    void aPrintJobHasOnePage()
    {
        PrintInfo info;
        QPrinter printer;
        info.printer = &printer;
        info.preview = true;
        QVERIFY(View().OnPreparePrinting(info));
        QCOMPARE(info.maxPage, 1);
        QCOMPARE(printer.toPage(), 1);
    }
};

TARVEL_REGISTER_TEST(ViewTest);
#include "ViewTest.moc"
