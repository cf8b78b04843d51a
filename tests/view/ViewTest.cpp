/*
 * Tests how the view lays out its game and statistics windows, how help mode changes and restores
 * that layout, and which fonts and pictures the view shares with them. Every test starts from a
 * view of 1000 x 700 showing both windows, and most finish in CheckLayout(), which compares the
 * view's own rectangles with the real widgets. OnSize(0, 0) serves throughout as a plain new
 * layout at the last size. The later tests leave the layout and look at font sizes, at the pixels
 * of drawn text and at the print set-up.
 */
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
#include <QRawFont>
#include <QTest>

namespace {

// Counts the moves a widget makes.
class MoveCounter : public QObject {
public:
    int m_nMoves = 0;
    // Returning false lets the event go on to the widget, so watching does not change what the
    // window does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            ++m_nMoves;
        return false;
    }
};

// Rect's right and bottom lie one past the last pixel, while QRect::right() and bottom() are the
// last pixel itself; hence position plus size. The geometry is relative to the parent, as the
// view's rectangles are.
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
    // Does not pass the call on to StatsWindow, so a counting window does not scroll.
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

    const QFont& Font(const QString& name) const
    {
        if (name == QLatin1String("body"))
            return View().m_fontBody;
        if (name == QLatin1String("small"))
            return View().m_fontSmall;
        if (name == QLatin1String("large"))
            return View().m_fontLarge;
        // Any other name gives the heading font, so the data rows must spell the three names above
        // exactly.
        return View().m_fontHeading;
    }

    // Compares the rectangles the view worked out, then where the widgets really are, then whether
    // they are shown. A failing QCOMPARE returns only from this helper; the calling test is marked
    // failed but runs on.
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
        // The statistics window keeps 299 rows at the bottom. A height of 700 ends the game window
        // before row 400 and starts the other at 401, so row 400 belongs to neither; a height of
        // 800 moves that row to 500.
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
        View().resize(1000, 800);
        CheckLayout({0, 0, 1000, 500}, true, {0, 501, 1000, 800}, true);
    }

    void togglesShowOneWindowFillingTheView()
    {
        View().OnViewStatsWindow();
        // A hidden window is not left where it was but set to 20 x 20 in the corner.
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
        View().OnViewGameWindow();  // the statistics window is hidden: nothing
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
        // The refused toggle must leave the flag alone too, not only the layout.
        QVERIFY(View().m_bShowGame);
        // The statistics window has to come back first, or hiding the game window would be refused
        // again.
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
        // One zero is enough to drop both values: 0 x 300 must not store the 300, nor 800 x 0 the
        // 800.
        View().OnSize(cx, cy);
        QCOMPARE(View().m_cxLast, 1000);
        QCOMPARE(View().m_cyLast, 700);
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
    }

    void layoutMarksTheGameWindowForANewRing()
    {
        // Cleared first, so that only the layout below can have set it.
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
        // The final position alone would also fit a drag that did nothing, so the moves are
        // counted as well.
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
        // The statistics window's corner decides the count. A wider view leaves it at (0, 401),
        // which gives 1; a taller one takes it to (0, 501), which gives 2. Showing one window
        // only, returning to both, or leaving help mode moves it between (0, 401) and (0, 0),
        // again 2.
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
        // The view works through m_pStatsWnd, so exchanging the pointer is enough to have its
        // notifications counted. The original is hidden and kept for the end of the test.
        StatsWindow* original = View().m_pStatsWnd;
        auto* counting = new CountingStatsWindow(&View());
        original->hide();
        View().m_pStatsWnd = counting;
        View().OnSize(0, 0);
        // These two changes need a state to come back from: the statistics window hidden, or help
        // mode on. Both are set up before the counter is cleared, so their own layouts do not
        // count.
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
        // The view gets its own window back before the counting one is deleted, so it does not
        // keep a pointer to a deleted widget.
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
        // Set directly rather than by the toggles, and followed by a layout that puts the flags
        // into effect.
        View().m_bShowGame = showGame;
        View().m_bShowStats = showStats;
        View().OnSize(0, 0);
        // Taken before help starts, as these are what the click has to bring back.
        const Rect game = View().m_rcGame;
        const Rect stats = View().m_rcStats;

        View().OnHelpMenus();
        QVERIFY(View().m_bHelpMode);
        QCOMPARE(View().m_nHelpTopic, 3);
        // Help fills the view with the game window, even from the state in which only the
        // statistics window was shown.
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
        // A second help command changes the topic without leaving help mode, and the layout saved
        // at the first one must survive it.
        View().OnHelpGame();
        QCOMPARE(View().m_nHelpTopic, 1);
        QVERIFY(View().m_bHelpMode);

        QTest::mouseClick(View().m_pGameWnd->Client(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!View().m_bHelpMode);
        // Leaving help keeps the last topic.
        QCOMPARE(View().m_nHelpTopic, 1);
        CheckLayout(game, showGame, stats, showStats);
    }

    void togglesWorkInHelpMode()
    {
        // Help shows the game window alone, so the first toggle adds the statistics window and the
        // second can then hide the game window.
        View().OnHelpWindows();
        View().OnViewStatsWindow();
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
        View().OnViewGameWindow();
        CheckLayout({0, 0, 20, 20}, false, {0, 0, 1000, 700}, true);
        QVERIFY(View().m_bHelpMode);
        // Called directly, as the game window that would take the click is hidden. The layout from
        // before help returns; what the toggles did during help is dropped.
        View().LeaveHelpMode();
        CheckLayout({0, 0, 1000, 400}, true, {0, 401, 1000, 700}, true);
    }

    void helpCommandAbortsAGameWithoutAScore()
    {
        m_doc->OnGameNew();
        // The running timer shows that a game is really under way, without which the checks below
        // would prove nothing.
        QVERIFY(View().m_pGameWnd->HasTimer(GameWindow::kTimerId));
        View().OnHelpConcepts();
        QVERIFY(!m_doc->m_bInGame);
        QVERIFY(!View().m_pGameWnd->HasTimer(GameWindow::kTimerId));
        // History 1 belongs to 3 circles and still holds just its first entry, so the aborted game
        // added no score.
        QCOMPARE(m_doc->Scores(1), History{0});
        QCOMPARE(View().m_nHelpTopic, 4);
    }

    void newGameInHelpModeLeavesItFirst()
    {
        // With the statistics window hidden beforehand, the last check can tell a return to the
        // earlier layout from a return to both windows.
        View().OnViewStatsWindow();
        View().OnHelpGame();
        m_doc->OnGameNew();
        QVERIFY(!View().m_bHelpMode);
        QVERIFY(m_doc->m_bInGame);
        CheckLayout({0, 0, 1000, 700}, true, {0, 0, 20, 20}, false);
    }

    // Courier comes as Nimbus Mono PS in OpenType, not its Type 1 copies.
    // Where a face has no size of a cell's height (bold Nimbus Mono PS jumps
    // from 15 to 17), the largest size below it.
    void fontsHaveTheirLineHeights_data()
    {
        // cell is the height the view aims for, line the height the font really has. They differ
        // only for the heading, where the bold face has no 16 and 15 is taken.
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("line");
        QTest::newRow("body") << "body" << "Nimbus Mono PS" << 12 << 12;
        QTest::newRow("small") << "small" << "DejaVu Sans Mono" << 10 << 10;
        QTest::newRow("large") << "large" << "Nimbus Mono PS" << 24 << 24;
        QTest::newRow("heading") << "heading" << "Nimbus Mono PS" << 16 << 15;
    }

    // On the surfaces the fonts draw on: the two windows' pictures.
    void fontsHaveTheirLineHeights()
    {
        QFETCH(QString, font);
        QFETCH(int, cell);
        QFETCH(QString, family);
        QFETCH(int, line);
        const QFont& chosen = Font(font);
        // Qt may add the foundry in brackets after the family name; the part from " [" on is cut
        // off.
        QCOMPARE(QFontInfo(chosen).family().section(QStringLiteral(" ["), 0, 0), family);
        // OpenType fonts have a "head" table and Type 1 fonts do not, so this tells apart two
        // copies of the same family name.
        QVERIFY(!QRawFont::fromFont(chosen).fontTable("head").isEmpty());
        QFont larger = chosen;
        // One pixel size more must exceed the cell, which proves that the chosen size is the
        // largest that fits. For the heading the next height is 17, above 16.
        larger.setPixelSize(chosen.pixelSize() + 1);
        for (const QImage* device : {&View().m_pGameWnd->Picture(), &View().m_pStatsWnd->Picture()}) {
            QCOMPARE(QFontMetrics(chosen, device).height(), line);
            QVERIFY(QFontMetrics(larger, device).height() > cell);
        }
    }

    void sharedFontsAndPictures()
    {
        QVERIFY(View().m_fontHeading.bold() && !View().m_fontBody.bold());
        QVERIFY(QFontInfo(View().m_fontBody).fixedPitch());
        // A picture that failed to load would have a size of 0 x 0.
        QCOMPARE(View().m_bmpCurve.size(), QSize(83, 48));
        QCOMPARE(View().m_bmpAxisLabel.size(), QSize(13, 121));
        QCOMPARE(View().m_crBackground, QColor(Qt::white));
    }

    // The statistics window is 1000 x 299 and the record fresh: CW 30, XE
    // 780, every mode labelled at (79 + i x 30 + 15 - r, 190 + 13); M 1 and
    // CH 30, scores 0 and 1 labelled at (55, 190 - 21 - s x 30); the title
    // at (79 + (780 - 190) / 2, 299 - 75). On a page of 4800 x 6400: CW 60,
    // XE 1560, CH 60, YB 6291.
    void smallTextIsInkOnPaper_data()
    {
        // x and y are the top left corner of the text. Mode 9 is i = 7 with r still 4: 79 + 210 +
        // 15 - 4 = 300. Mode 27 is i = 25 with r 8: 79 + 750 + 15 - 8 = 836. On the page, score 1
        // is at 6291 - 21 - 60 = 6210.
        QTest::addColumn<bool>("onPage");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor label(0, 0, 150);
        const QColor title(0, 128, 0);
        QTest::newRow("mode 2") << false << "small" << 90 << 203 << "2" << label;
        QTest::newRow("mode 9") << false << "small" << 300 << 203 << "9" << label;
        QTest::newRow("mode 27") << false << "small" << 836 << 203 << "27" << label;
        QTest::newRow("score 0") << false << "small" << 55 << 169 << "0" << label;
        QTest::newRow("score 1") << false << "small" << 55 << 139 << "1" << label;
        QTest::newRow("title") << false << "body" << 374 << 224 << "number of circles in game" << title;
        QTest::newRow("page, mode 2") << true << "small" << 105 << 6304 << "2" << label;
        QTest::newRow("page, score 1") << true << "small" << 55 << 6210 << "1" << label;
        QTest::newRow("page, title") << true << "body" << 764 << 6325 << "number of circles in game" << title;
    }

    // Each pixel of the text's cell is the text's colour or white, and the
    // darkest is the text's colour: antialiasing would leave only greys at
    // these sizes.
    void smallTextIsInkOnPaper()
    {
        QFETCH(bool, onPage);
        QFETCH(QString, font);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // A new QImage has undefined pixels, so the white found on the page must have been painted
        // by PrintGraph().
        QImage page(4800, 6400, QImage::Format_RGB32);
        if (onPage)
            View().m_pStatsWnd->PrintGraph(page);
        const QImage& picture = onPage ? page : View().m_pStatsWnd->Picture();
        const QFontMetrics metrics(Font(font), &picture);
        // Measured on the picture the text was drawn on, so that the cell has the size the drawing
        // used.
        const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
        // Keeps the loops below from reading pixels outside the picture.
        QVERIFY(picture.rect().contains(cell));
        QColor darkest = Qt::white;
        for (int py = cell.top(); py <= cell.bottom(); ++py)
            for (int px = cell.left(); px <= cell.right(); ++px) {
                const QColor c = picture.pixelColor(px, py);
                QVERIFY2(c == colour || c == QColor(Qt::white),
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(px).arg(py).arg(c.name())));
                // A cell left entirely white would pass the check above; the darkest pixel shows
                // that text was drawn there at all.
                if (c.lightness() < darkest.lightness())
                    darkest = c;
            }
        QCOMPARE(darkest, colour);
    }

    void aPrintJobHasOnePage()
    {
        PrintInfo info;
        QPrinter printer;
        info.printer = &printer;
        info.preview = true;
        QVERIFY(View().OnPreparePrinting(info));
        QCOMPARE(info.maxPage, 1);
        // A QPrinter with no page range set gives 0 here, so the 1 has to come from
        // OnPreparePrinting().
        QCOMPARE(printer.toPage(), 1);
    }
};

TARVEL_REGISTER_TEST(ViewTest);
#include "ViewTest.moc"
