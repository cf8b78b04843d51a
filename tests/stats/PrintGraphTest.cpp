#include "DrawnText.h"
#include "ScrollCodes.h"
#include "StandardScrollBar.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QPrinter>
#include <QTest>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(200, 0, 0);
const QColor kGreen(0, 128, 0);

}  // namespace

// The graph drawn on a surface of 4800 x 6400 pixels standing for a page:
// PW 4691, PH 6246, YB 6291, the titles at y 6325.
class PrintGraphTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    QImage m_page{4800, 6400, QImage::Format_RGB32};

    StatsWindow* Stats() { return m_view->m_pStatsWnd; }
    QColor At(int x, int y) const { return m_page.pixelColor(x, y); }

    void Print()
    {
        m_page.fill(QColor(1, 2, 3));
        Stats()->PrintGraph(m_page);
    }

    void CheckText(int x, int y, const QString& text, const QFont& font, QColor colour)
    {
        const QString differs = TextDiffers(m_page, x, y, text, font, colour);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

private slots:
    void init() { QVERIFY(Start(700)); }

    void cleanup() { Stop(); }

    // M 20: CW 60 (4691 / 27 is 173), XE 1560, CH 60, YE 1260; the title
    // at (79 + 1370 / 2, 6325) = (764, 6325), the heading at (799, 15).
    void allModesOnAPage()
    {
        Doc().AppendScore(0, 20);
        Print();
        QCOMPARE(At(0, 0), kWhite);  // the page was filled
        QCOMPARE(At(4799, 6399), kWhite);
        CheckText(764, 6325, QStringLiteral("number of circles in game"), m_view->m_fontBody, kGreen);
        CheckText(799, 15, QStringLiteral("N-Circle Games"), m_view->m_fontHeading, kBlack);
        // Mode 2's cell of score 20, one game: x 80 to 139, y 6291 - 21 x 60 = 5031 to 5090.
        const QColor entry1(169, 18, 14);
        for (const QPoint p : {QPoint(80, 5031), QPoint(139, 5090), QPoint(110, 5060)})
            QCOMPARE(At(p.x(), p.y()), entry1);
        QCOMPARE(At(110, 5030), kWhite);   // score 21 is beyond M
        QCOMPARE(At(170, 5060), kWhite);   // mode 3 has no such game
        // The x axis from 79 to 79 + 1560, one short; the column lines 60 apart.
        QCOMPARE(At(79, 6291), kBlack);
        QCOMPARE(At(1638, 6291), kBlack);
        QCOMPARE(At(1639, 6291), kBlack);  // the last column's line reaches below it
        QCOMPARE(At(1640, 6291), kWhite);
        QCOMPARE(At(139, 6296), kBlack);
        QCOMPARE(At(140, 6296), kWhite);
        // The score axis up to YB - YE - 1, one short.
        QCOMPARE(At(79, 6291 - 1260), kBlack);
        QCOMPARE(At(79, 6291 - 1261), kWhite);
        QVERIFY(!Doc().m_bGraphScrolls);
    }

    // 300 games: SP 4691 / 300 = 15, XE 299 x 15 = 4485; the graph fits. A
    // fresh history: M 1, CH 60, the dots on the x axis.
    void currentModeOnAPage()
    {
        Doc().SetScores(1, History(300, 0));
        Doc().OnStatsCurrentMode();
        Print();
        QCOMPARE(At(79 + 4485, 6291), kRed);        // game 300
        QCOMPARE(At(79 + 4485 + 3, 6291), kWhite);
        QCOMPARE(At(79 + 15 * 150, 6291), kRed);    // game 151
        CheckText(79 + (4485 - 40) / 2, 6325, QStringLiteral("game"), m_view->m_fontBody, kGreen);
        CheckText(79 + (4485 - 120) / 2, 15, QStringLiteral("3-Circle Game"), m_view->m_fontHeading, kBlack);
        QVERIFY(!Doc().m_bGraphScrolls);
    }

    // One game: a 60-pixel x axis, the title at 79 + 10.
    void oneGameOnAPage()
    {
        Doc().OnStatsCurrentMode();
        Print();
        QCOMPARE(At(78, 6290), kRed);  // the dot, left of the score axis drawn over it
        QCOMPARE(At(137, 6291), kBlack);
        QCOMPARE(At(138, 6291), kBlack);
        QCOMPARE(At(139, 6291), kWhite);
        CheckText(89, 6325, QStringLiteral("game"), m_view->m_fontBody, kGreen);
    }

    // The window's graph scrolled to 200 (300 games at W 700: maximum 306,
    // thumb 65); the printout fits and starts at X0 79, and so does the
    // window afterwards, its thumb where it was.
    void aPrintoutThatFitsResetsTheWindowsPosition()
    {
        Doc().SetScores(1, History(300, 0));
        Doc().OnStatsCurrentMode();
        QCOMPARE(Stats()->m_nScrollMax, 306);
        for (int i = 0; i < 4; ++i)
            Stats()->OnHScroll(SB_LINERIGHT, 0);
        QCOMPARE(Stats()->m_nScrollPos, 200);
        QCOMPARE(Stats()->ScrollBarWidget()->value(), 65);
        Print();
        QCOMPARE(At(78, 6290), kRed);  // game 1 at X0 79
        QCOMPARE(At(79 + 15 * 299, 6291), kRed);
        QCOMPARE(Stats()->m_nScrollPos, 0);
        Doc().RedrawStatsWindow();  // as after every print job
        QCOMPARE(Stats()->m_nScrollPos, 0);
        QVERIFY(Doc().m_bGraphScrolls);
        QCOMPARE(Stats()->Picture().pixelColor(78, 299 - 109 - 1), kRed);
        QCOMPARE(Stats()->ScrollBarWidget()->value(), 65);
    }

    // A printer measured in screen pixels: the fonts' lines are as high
    // there as on screen.
    void theFontsKeepTheirHeightsOnThePrinter()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        QCOMPARE(QFontMetrics(m_view->m_fontBody, &printer).height(), QFontMetrics(m_view->m_fontBody).height());
        QCOMPARE(QFontMetrics(m_view->m_fontSmall, &printer).height(), QFontMetrics(m_view->m_fontSmall).height());
        QCOMPARE(QFontMetrics(m_view->m_fontHeading, &printer).height(),
                 QFontMetrics(m_view->m_fontHeading).height());
        QCOMPARE(QFontMetrics(m_view->m_fontBody, &m_page).height(), 12);
    }
};

TARVEL_REGISTER_TEST(PrintGraphTest);
#include "PrintGraphTest.moc"
