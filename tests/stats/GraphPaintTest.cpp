#include "DC.h"
#include "DrawnText.h"
#include "GraphPaint.h"
#include "ReferenceGraph.h"
#include "ScrollCodes.h"
#include "StatsWindow.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "TestRegistry.h"
#include "ViewUnderTest.h"

#include <QFontMetrics>
#include <QTest>

#include <functional>
#include <random>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(200, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kLabel(0, 0, 150);

// Palette entries as the colour table gives them (0x00BBGGRR).
QColor Entry(int k)
{
    const unsigned hex[] = {0x000000, 0x0E12A9, 0x4A4FEC, 0x788BF8, 0x0C5BAB, 0x1176DB, 0x499EF3, 0x78C5F8,
                            0x07A9B1, 0x0FCAD9, 0x46E6EE, 0x7AF3ED, 0x0B6F0D, 0x128D2E, 0x1DCB25, 0x55E651,
                            0xA81A27, 0xE04951, 0xE6737E, 0x600F57, 0x8B1480, 0xBA1FBE, 0xD276E7};
    return QColor(int(hex[k] & 0xFF), int((hex[k] >> 8) & 0xFF), int(hex[k] >> 16));
}

enum Record {
    Fresh,
    ManyModes,       // every mode, up to 300 games, scores up to 40
    ReachingAbove,   // as ManyModes with one score of 400: rows above the top
    Games150,        // the current mode, scores up to 12
    Games300,        // too wide at 700
    Games10,         // with runs of equal scores
    Games130,        // labels past game 100
    NoGames,
    OddScores,       // negative scores and one far above the rest
    TallScores,      // scores that only a surface over a thousand pixels high shows
};

void Fill(CTarvelDoc& doc, Record record)
{
    std::mt19937 random(11);
    const auto games = [&random](int n, int top) {
        History h;
        for (int i = 0; i < n; ++i)
            h.push_back(int(random() % unsigned(top + 1)));
        return h;
    };
    switch (record) {
    case Fresh: break;
    case ManyModes:
    case ReachingAbove:
        for (int i = 0; i < kHistoryCount; ++i)
            doc.SetScores(i, games(int(random() % 300), 40));
        if (record == ReachingAbove)
            doc.AppendScore(3, 400);
        break;
    case Games150: doc.SetScores(1, games(150, 12)); break;
    case Games300: doc.SetScores(1, games(300, 20)); break;
    case Games10: doc.SetScores(1, {0, 3, 3, 3, 1, 7, 7, 2, 0, 5}); break;
    case Games130: doc.SetScores(1, games(130, 6)); break;
    case NoGames: doc.SetScores(1, {}); break;
    case OddScores: doc.SetScores(1, {4, -3, 0, -20, 2, 90, 1, 1, -1, 3, 0}); break;
    case TallScores:
        doc.SetScores(0, {1100, 1100, 5, 0});
        doc.SetScores(7, {1030, 2});
        break;
    }
}

// Where two pictures differ first, or an empty text.
QString FirstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixelColor(x, y).name(), b.pixelColor(x, y).name());
    return {};
}

}  // namespace

class GraphPaintTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    StatsWindow* Stats() { return m_view->m_pStatsWnd; }
    QColor At(int x, int y) { return Stats()->Picture().pixelColor(x, y); }

    // A view of width x 700: the statistics window is width x 299.
    void Redraw() { Doc().RedrawStatsWindow(); }

    // The text as our drawing context draws it at (x, y) is what the
    // window shows there.
    void CheckText(int x, int y, const QString& text, const QFont& font, QColor colour)
    {
        const QString differs = TextDiffers(Stats()->Picture(), x, y, text, font, colour);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Nothing but white where the text would be.
    void CheckNoText(int x, int y, const QString& text, const QFont& font)
    {
        const QFontMetrics metrics(font);
        const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
        for (int py = cell.top(); py <= cell.bottom(); ++py)
            for (int px = cell.left(); px <= cell.right(); ++px)
                QVERIFY2(At(px, py) == kWhite, qPrintable(QStringLiteral("(%1, %2)").arg(px).arg(py)));
    }

    // Where the window differs, inside the box, from what draw draws with
    // our drawing context on white; empty when it does not.
    QString ShapeDiffers(const QRect& box, const std::function<void(DC&)>& draw)
    {
        const QImage& picture = Stats()->Picture();
        QImage expected(picture.size(), picture.format());
        expected.fill(kWhite);
        {
            DC dc(expected);
            draw(dc);
        }
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (picture.pixelColor(x, y) != expected.pixelColor(x, y))
                    return QStringLiteral("(%1, %2): %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(picture.pixelColor(x, y).name(), expected.pixelColor(x, y).name());
        return {};
    }

    int RedPixels()
    {
        int n = 0;
        const QImage& p = Stats()->Picture();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                n += p.pixelColor(x, y) == kRed ? 1 : 0;
        return n;
    }

private slots:
    void init() { QVERIFY(Start(700)); }

    void cleanup() { Stop(); }

    // The program's painting against the plain walk over everything.
    void sameAsDrawingEverything_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("record");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("perColour");
        QTest::addColumn<int>("scrollPos");

        const struct {
            const char* name;
            Record record;
            bool current;
        } records[] = {
            {"fresh, all modes", Fresh, false},     {"fresh, one mode", Fresh, true},
            {"many modes", ManyModes, false},       {"reaching above", ReachingAbove, false},
            {"150 games", Games150, true},          {"300 games", Games300, true},
            {"10 games", Games10, true},            {"130 games", Games130, true},
            {"no games", NoGames, true},            {"odd scores", OddScores, true},
            {"odd scores, all modes", OddScores, false},
            {"tall scores", TallScores, false},
        };
        const struct {
            int width, height, scrollPos;
        } sizes[] = {{700, 299, 0}, {700, 299, 100}, {1000, 400, 0}, {150, 130, 37}, {189, 299, -2}, {60, 90, 5}, {400, 1300, 0}};
        for (const auto& r : records)
            for (const auto& s : sizes)
                for (bool grid : {false, true})
                    QTest::addRow("%s, %d x %d at %d%s", r.name, s.width, s.height, s.scrollPos,
                                  grid ? ", grid" : "")
                        << s.width << s.height << int(r.record) << r.current << grid << (grid ? 5 : 1)
                        << s.scrollPos;
    }

    void sameAsDrawingEverything()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, record);
        QFETCH(bool, current);
        QFETCH(bool, grid);
        QFETCH(int, perColour);
        QFETCH(int, scrollPos);
        Fill(Doc(), Record(record));
        Doc().m_bCurrentMode = current;
        Doc().m_bGridLines = grid;
        Doc().m_nGamesPerColor = perColour;

        QImage program(width, height, QImage::Format_RGB32);
        int pos = scrollPos, max = 0;
        {
            DC dc(program);
            PaintGraph(dc, width, height, kScreenCap, Doc(), View(), CellPalette(), pos, max);
        }
        const bool scrolls = Doc().m_bGraphScrolls;

        QImage reference(width, height, QImage::Format_RGB32);
        int refPos = scrollPos, refMax = 0;
        Doc().m_bGraphScrolls = !scrolls;
        PaintReferenceGraph(reference, Doc(), View(), refPos, refMax);

        QCOMPARE(scrolls, Doc().m_bGraphScrolls);
        QCOMPARE(pos, refPos);
        QCOMPARE(max, refMax);
        const QString difference = FirstDifference(program, reference);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // W 700, H 299: PW 591, CW 21, XE 546, YB 190, M 1, CH 30.
    void freshRecordAllModes()
    {
        Redraw();
        for (int i = 0; i < 26; ++i) {
            const int left = 79 + 21 * i;
            QCOMPARE(At(left + 11, 175), Entry(1));  // row 0
            QCOMPARE(At(left + 11, 145), kWhite);    // row 1
            QCOMPARE(At(left + 1, 160), Entry(1));
            QCOMPARE(At(left + 21, 189), Entry(1));  // over the next column's line
            QCOMPARE(At(left, 192), kBlack);         // the column line below the axis
            QCOMPARE(At(left, 196), kWhite);
        }
        QCOMPARE(At(625, 192), kBlack);  // the closing line
        QCOMPARE(At(79, 175), kBlack);   // the score axis
        QCOMPARE(At(79, 130), kBlack);
        QCOMPARE(At(79, 129), kWhite);   // it ends at YB - YE - 1, exclusive
        // Ticks at the tops of rows 0 and 1, score 0 a long one.
        QCOMPARE(At(71, 160), kBlack);
        QCOMPARE(At(70, 160), kWhite);
        QCOMPARE(At(76, 130), kBlack);
        QCOMPARE(At(75, 130), kWhite);
        QCOMPARE(Doc().m_bGraphScrolls, false);

        const QFont& small = View().m_fontSmall;
        CheckText(79 + 10 - 4, 203, QStringLiteral("2"), small, kLabel);
        CheckText(79 + 7 * 21 + 10 - 4, 203, QStringLiteral("9"), small, kLabel);
        CheckNoText(79 + 8 * 21 + 10 - 8, 203, QStringLiteral("10"), small);
        CheckText(79 + 9 * 21 + 10 - 8, 203, QStringLiteral("11"), small, kLabel);
        CheckText(79 + 25 * 21 + 10 - 8, 203, QStringLiteral("27"), small, kLabel);
        CheckText(55, 169, QStringLiteral("0"), small, kLabel);
        CheckText(55, 139, QStringLiteral("1"), small, kLabel);
        CheckText(257, 224, QStringLiteral("number of circles in game"), View().m_fontBody, kGreen);
        CheckText(292, 15, QStringLiteral("N-Circle Games"), View().m_fontHeading, kBlack);
    }

    // The axis picture, bitmap 131: 40 x 125 from (15, YB - 140) = (15, 50),
    // as our drawing context copies it onto white; the words in green.
    void axisPicture()
    {
        Redraw();
        const QImage bmp(QStringLiteral(":/res/axislabel.png"));
        QCOMPARE(bmp.size(), QSize(13, 121));
        for (int y = 0; y < 121; ++y)
            for (int x = 0; x < 13; ++x) {
                const QColor c = bmp.pixelColor(x, y);
                QVERIFY2(c == kWhite || (c.green() > c.red() && c.green() > c.blue()), qPrintable(c.name()));
            }
        const QString differs = ShapeDiffers(QRect(15, 50, 40, 125), [&bmp](DC& dc) {
            dc.BitBlt(15, 50, 40, 125, bmp, kWhite);
        });
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void cellColoursByCount_data()
    {
        QTest::addColumn<int>("perColour");
        QTest::addColumn<int>("games0");
        QTest::addColumn<int>("games1");
        QTest::addColumn<int>("games2");
        QTest::addColumn<int>("entry0");
        QTest::addColumn<int>("entry1");
        QTest::addColumn<int>("entry2");
        QTest::newRow("1 per colour") << 1 << 1 << 23 << 22 << 1 << 0 << 22;
        QTest::newRow("1 per colour, few") << 1 << 2 << 3 << 7 << 2 << 3 << 7;
        QTest::newRow("5 per colour") << 5 << 10 << 115 << 114 << 2 << 0 << 22;
        QTest::newRow("5 per colour, few") << 5 << 9 << 14 << 110 << 1 << 2 << 22;
    }

    // Mode 2 holds games0 games of score 0, games1 of 1 and games2 of 2:
    // M 2, CH 30, rows at y 160, 130 and 100.
    void cellColoursByCount()
    {
        QFETCH(int, perColour);
        QFETCH(int, games0);
        QFETCH(int, games1);
        QFETCH(int, games2);
        History h(std::size_t(games0), 0);
        h.insert(h.end(), std::size_t(games1), 1);
        h.insert(h.end(), std::size_t(games2), 2);
        Doc().SetScores(0, h);
        Doc().m_nGamesPerColor = perColour;
        Redraw();
        QFETCH(int, entry0);
        QFETCH(int, entry1);
        QFETCH(int, entry2);
        QCOMPARE(At(90, 175), Entry(entry0));
        QCOMPARE(At(90, 145), Entry(entry1));
        QCOMPARE(At(90, 115), Entry(entry2));
        QCOMPARE(At(111, 115), kWhite);  // mode 3 has no score 2
    }

    void gamesPerColourBelowOne()
    {
        Doc().SetScores(0, History(3, 1));
        Doc().m_nGamesPerColor = 0;
        Redraw();
        QCOMPARE(At(90, 145), Entry(3));
        Doc().m_nGamesPerColor = -5;
        Redraw();
        QCOMPARE(At(90, 145), Entry(3));
    }

    void gridLines_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void gridLines()
    {
        QFETCH(bool, grid);
        if (grid)
            Doc().OnStatsGridLines();  // redraws
        else
            Redraw();
        const QColor line = grid ? kBlack : kWhite;
        QCOMPARE(At(142, 145), line);                      // column 3's line in row 1
        QCOMPARE(At(142, 130), line);                      // from YB - YE
        QCOMPARE(At(142, 129), kWhite);
        QCOMPARE(At(142, 175), grid ? kBlack : Entry(1));  // over row 0
        QCOMPARE(At(300, 130), line);                      // score 1's tick
        QCOMPARE(At(624, 130), line);                      // up to X0 + XE
        QCOMPARE(At(625, 130), grid ? kBlack : kWhite);    // the closing column line
        QCOMPARE(At(626, 130), kWhite);
        QCOMPARE(At(300, 160), grid ? kBlack : Entry(1));  // score 0's tick over its cells
    }

    // Mode 3 with 0, 0, 1: SP 30, dots at (79, 190), (109, 190), (139, 160).
    void currentModeDotsAndLines()
    {
        Doc().SetScores(1, {0, 0, 1});
        Doc().OnStatsCurrentMode();
        // The first dot lies under the score axis and score 0's tick.
        QCOMPARE(At(79, 191), kRed);
        QCOMPARE(At(80, 189), kRed);
        for (const QPoint p : {QPoint(109, 190), QPoint(139, 160)}) {
            QCOMPARE(At(p.x(), p.y()), kRed);
            QCOMPARE(At(p.x() - 1, p.y() - 1), kRed);
        }
        QCOMPARE(At(94, 190), kRed);    // the flat line over the axis
        QCOMPARE(At(94, 186), kWhite);
        QCOMPARE(At(124, 175), kRed);   // the rising line
        QCOMPARE(At(109, 191), kRed);   // the dot over its tick
        QCOMPARE(At(109, 192), kBlack); // the tick below the dot, to YB + 3
        QCOMPARE(At(109, 193), kWhite);
        QCOMPARE(At(79, 197), kBlack);  // the first game's long tick
        QCOMPARE(At(79, 198), kWhite);
        QCOMPARE(At(139, 193), kWhite);
        const QFont& small = View().m_fontSmall;
        CheckText(75, 203, QStringLiteral("1"), small, kLabel);
        CheckText(105, 203, QStringLiteral("2"), small, kLabel);
        CheckText(135, 203, QStringLiteral("3"), small, kLabel);
        CheckText(89, 224, QStringLiteral("game"), View().m_fontBody, kGreen);
        CheckText(169, 15, QStringLiteral("3-Circle Game"), View().m_fontHeading, kBlack);
        // Score ticks at the points' levels, labels 6 above them.
        QCOMPARE(At(71, 190), kBlack);
        QCOMPARE(At(76, 160), kBlack);
        CheckText(55, 184, QStringLiteral("0"), small, kLabel);
        CheckText(55, 154, QStringLiteral("1"), small, kLabel);
    }

    void freshRecordCurrentMode()
    {
        Doc().OnStatsCurrentMode();
        QCOMPARE(At(79, 191), kRed);
        QCOMPARE(At(79, 190), kBlack);   // the score axis over the dot
        QCOMPARE(At(108, 190), kBlack);  // XE 30
        QCOMPARE(At(109, 190), kWhite);
        CheckText(75, 203, QStringLiteral("1"), View().m_fontSmall, kLabel);
        CheckText(119, 224, QStringLiteral("game"), View().m_fontBody, kGreen);
        CheckText(169, 15, QStringLiteral("3-Circle Game"), View().m_fontHeading, kBlack);
        CheckText(55, 184, QStringLiteral("0"), View().m_fontSmall, kLabel);
        CheckText(55, 154, QStringLiteral("1"), View().m_fontSmall, kLabel);
    }

    // Mode 3's history of games games at a view of that width: the text
    // placed at its allowance and just beyond it (x extents 40, 42, 120, 121
    // from spacings 20, 21, 30 and 11).
    void currentModeTextsOverTheExtent_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("heading");  // else the title
        QTest::addColumn<int>("x");
        QTest::newRow("title, XE 40") << 170 << 3 << false << 79 + 40;
        QTest::newRow("title, XE 42") << 173 << 3 << false << 79 + 1;
        QTest::newRow("heading, XE 120") << 700 << 5 << true << 79 + 90;
        QTest::newRow("heading, XE 121") << 241 << 12 << true << 79 + 0;
    }

    void currentModeTextsOverTheExtent()
    {
        QFETCH(int, width);
        QFETCH(int, games);
        QFETCH(bool, heading);
        QFETCH(int, x);
        QVERIFY(Start(width));
        Doc().SetScores(1, History(std::size_t(games), 0));
        Doc().OnStatsCurrentMode();
        if (heading)
            CheckText(x, 15, QStringLiteral("3-Circle Game"), View().m_fontHeading, kBlack);
        else
            CheckText(x, 224, QStringLiteral("game"), View().m_fontBody, kGreen);
    }

    void emptyHistory()
    {
        Doc().SetScores(1, {});
        Doc().OnStatsCurrentMode();
        QCOMPARE(At(79, 190), kBlack);
        QCOMPARE(At(108, 190), kBlack);
        QCOMPARE(At(109, 190), kWhite);
        QCOMPARE(At(79, 195), kWhite);  // no tick
        QCOMPARE(RedPixels(), 0);
        CheckNoText(75, 203, QStringLiteral("1"), View().m_fontSmall);
        CheckText(55, 184, QStringLiteral("0"), View().m_fontSmall, kLabel);
        CheckText(55, 154, QStringLiteral("1"), View().m_fontSmall, kLabel);
        QCOMPARE(Doc().m_bGraphScrolls, false);
    }

    // 300 games at W 700: SP 3, maximum 306. Game 150 scores 1, the rest 0.
    void scrolledGraphMovesWithItsPosition()
    {
        History games(300, 0);
        games[150] = 1;
        Doc().SetScores(1, games);
        Doc().OnStatsCurrentMode();
        QVERIFY(Doc().m_bGraphScrolls);
        QCOMPARE(Stats()->m_nScrollMax, 306);
        QCOMPARE(At(529, 160), kRed);
        QCOMPARE(At(79, 175), kBlack);  // the score axis
        Stats()->OnHScroll(SB_THUMBTRACK, 50);  // 306 x 50 x 0.01 = 153
        QCOMPARE(Stats()->m_nScrollPos, 153);
        QCOMPARE(At(376, 160), kRed);
        QCOMPARE(At(529, 160), kWhite);
        QCOMPARE(At(79, 175), kWhite);  // the axis went with it
        QCOMPARE(At(15, 100), kWhite);  // and so did its picture
    }

    // Choosing the graph already shown draws it again.
    void graphCommandsAlwaysRedraw()
    {
        const QColor marker(1, 2, 3);
        const auto command = [this, marker](void (CTarvelDoc::*handler)()) {
            Stats()->Picture().setPixelColor(300, 100, marker);
            (Doc().*handler)();
            return At(300, 100) != marker;
        };
        QVERIFY(command(&CTarvelDoc::OnStatsAllModes));
        QVERIFY(command(&CTarvelDoc::OnStatsAllModes));
        QVERIFY(!Doc().m_bCurrentMode);
        QVERIFY(command(&CTarvelDoc::OnStatsCurrentMode));
        QVERIFY(command(&CTarvelDoc::OnStatsCurrentMode));
        QVERIFY(Doc().m_bCurrentMode);
        QCOMPARE(At(79, 191), kRed);
        QVERIFY(command(&CTarvelDoc::OnStatsGridLines));
        QVERIFY(Doc().m_bGridLines);
        QCOMPARE(At(100, 160), kBlack);  // score 1's tick runs on to X0 + XE
        QVERIFY(command(&CTarvelDoc::OnStatsGridLines));
        QVERIFY(!Doc().m_bGridLines);
        QCOMPARE(At(100, 160), kWhite);
    }

    // A score of 2,000,000,000: CH 1, the graph cut off at the top edge.
    void aHugeScore()
    {
        Doc().AppendScore(0, 2000000000);
        Redraw();
        QCOMPARE(At(90, 189), Entry(1));  // row 0, one pixel high
        QCOMPARE(At(90, 188), kWhite);
        QCOMPARE(At(79, 0), kBlack);      // the score axis to the top edge
        QCOMPARE(At(79, 100), kBlack);
        QCOMPARE(At(71, 184), kBlack);    // score 5's tick at 189 - 5
        QCOMPARE(At(76, 183), kBlack);    // score 6's, short
        QCOMPARE(At(75, 183), kWhite);
        CheckText(55, 169, QStringLiteral("0"), View().m_fontSmall, kLabel);
        CheckText(48, 169 - 17, QStringLiteral("17"), View().m_fontSmall, kLabel);
        CheckText(292, 15, QStringLiteral("N-Circle Games"), View().m_fontHeading, kBlack);

        Doc().SetScores(1, {0, 0, 2000000000});
        Doc().OnStatsCurrentMode();
        QCOMPARE(At(109, 190), kRed);
        // The line from the second dot to the far point at (139, 190 - 2e9)
        // leans by 30 pixels over two billion: above the dots it is the
        // straight line up from (109, 190), out through the top edge.
        const QString differs = ShapeDiffers(QRect(95, 0, 30, 180), [](DC& dc) {
            dc.SetPen(2, kRed);
            dc.MoveTo(109, 190);
            dc.LineTo(109, -1);
        });
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
};

TARVEL_REGISTER_TEST(GraphPaintTest);
#include "GraphPaintTest.moc"
