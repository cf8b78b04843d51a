/*
 * Checks the arithmetic that lays out the statistics graph against fixed numbers, without painting
 * anything. A window size and a highest score go through ComputeFrame; its plot width then goes to
 * AllModesExtent, while the current mode gets its extent from CurrentModeExtent, and the extent in
 * turn places the title and the heading and decides whether the graph scrolls. Further slots take
 * the pieces that hang on these results one at a time: label steps, tick lengths, the rows and
 * games inside a surface, cell colours and scroll positions. The slots share no state, so they can
 * run in any order.
 */
#include "CellPalette.h"
#include "GraphGeometry.h"
#include "GraphScroll.h"
#include "ScrollCodes.h"
#include "TestRegistry.h"

#include <QTest>

#include <limits>

using Ints = std::vector<int>;
using Longs = std::vector<std::int64_t>;
// Test data columns pass through Qt's metatype system, so these types are declared to it. The
// macro belongs at global scope and can't move into the unnamed namespace below.
Q_DECLARE_METATYPE(Ints)
Q_DECLARE_METATYPE(Longs)
// Where a text goes over the x extent.
using Placement = std::int64_t (*)(std::int64_t, const XExtent&);
// The alias is needed: the preprocessor would take the comma in the function pointer type for the
// start of a second macro argument.
Q_DECLARE_METATYPE(Placement)

namespace {

// The labelled games (numbered from 1) up to a game number.
Longs GameLabels(int spacing, std::int64_t upTo)
{
    // i is an index from 0 while the list holds numbers from 1, so spacing 5 visits 0, 5, 10 and
    // stores 1, 6, 11. An upTo of 0 gives an empty list. The walk ends only because NextGameLabel
    // returns a larger index than it was given.
    Longs games;
    for (std::int64_t i = 0; i + 1 <= upTo; i = NextGameLabel(i, spacing))
        games.push_back(i + 1);
    return games;
}

Ints ModesLabelled(int columnWidth)
{
    // Column 0 stands for mode 2, so the 26 columns run up to mode 27.
    Ints modes;
    for (int column : ModeLabelColumns(columnWidth))
        modes.push_back(column + 2);
    return modes;
}

// Both ends are included, and from greater than to gives an empty list. The step must be positive
// or the loop would not end.
Ints Range(int from, int to, int step = 1)
{
    Ints v;
    for (int i = from; i <= to; i += step)
        v.push_back(i);
    return v;
}

}  // namespace

// Qt Test runs each private slot and takes its rows from the slot of the same name plus _data, so
// the two must be renamed together. QFETCH and QTEST look columns up by name at run time: a
// misspelt name or a differing type still compiles and fails only when the test runs.
class GraphGeometryTest : public QObject {
    Q_OBJECT

private slots:
    // The expected values follow from fixed margins: PW is W - 109, PH is H - 154 and YB is H -
    // 109. CH is PH / M kept between 1 and the cap, with M at least 1, and YE is CH x (M + 1), as
    // score 0 has a row too.
    void allModes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maxScore");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("plotWidth");
        QTest::addColumn<int>("plotHeight");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<qint64>("yExtent");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<qint64>("xExtent");
        QTest::addColumn<bool>("tooWide");
        QTest::addColumn<qint64>("titleX");
        QTest::addColumn<qint64>("headingX");
        QTest::addColumn<qint64>("pictureY");

        // M 1: CH 145 lowered to 30; the picture above the short extent.
        QTest::newRow("700 x 299, fresh") << 700 << 299 << 0 << 30 << 591 << 145 << 190 << 30 << qint64(60)
                                          << 21 << qint64(546) << false << qint64(257) << qint64(292)
                                          << qint64(50);
        // 145 / 3 = 48 is lowered to 30, and the rows for scores 0 to 3 make 120. That is still
        // less than the picture's 125 pixels, so the picture stays at YB - 140 = 50.
        QTest::newRow("highest score 3") << 700 << 299 << 3 << 30 << 591 << 145 << 190 << 30 << qint64(120)
                                         << 21 << qint64(546) << false << qint64(257) << qint64(292)
                                         << qint64(50);
        // 145 / 20 = 7; YE 147 centres the picture: 190 - 11 - 125.
        QTest::newRow("highest score 20") << 700 << 299 << 20 << 30 << 591 << 145 << 190 << 7 << qint64(147)
                                          << 21 << qint64(546) << false << qint64(257) << qint64(292)
                                          << qint64(54);
        // 190 - (2e9 + 1 - 125) / 2 - 125.
        QTest::newRow("a huge score") << 700 << 299 << 2000000000 << 30 << 591 << 145 << 190 << 1
                                      << qint64(2000000001) << 21 << qint64(546) << false << qint64(257)
                                      << qint64(292) << qint64(190 - 999999938 - 125);
        // M + 1 is 2147483648, one more than an int holds, so the row count and everything derived
        // from it must be computed in 64 bits.
        QTest::newRow("the largest score") << 700 << 299 << std::numeric_limits<int>::max() << 30 << 591 << 145
                                           << 190 << 1 << qint64(2147483648LL) << 21 << qint64(546) << false
                                           << qint64(257) << qint64(292)
                                           << qint64(190 - (2147483648LL - 125) / 2 - 125);
        // Too wide: titles at fixed offsets, maximum -2.
        QTest::newRow("PW 80") << 189 << 299 << 0 << 30 << 80 << 145 << 190 << 30 << qint64(60) << 3
                               << qint64(78) << true << qint64(119) << qint64(169) << qint64(50);
        // PW 81 is the first width that fits, 27 times the smallest column width of 3. At PW 80
        // the graph counts as too wide although its own extent, 26 x 3 = 78, is less than 80.
        QTest::newRow("PW 81") << 190 << 299 << 0 << 30 << 81 << 145 << 190 << 30 << qint64(60) << 3
                               << qint64(78) << false << qint64(119) << qint64(169) << qint64(50);
        // The plot's width, height and base line all go negative and are passed on as they are.
        // Only the cell height and the column width have a floor, 1 and 3, so the extents stay
        // positive: 1 x 5 and 3 x 26.
        QTest::newRow("smaller than the margins") << 50 << 100 << 4 << 30 << -59 << -54 << -9 << 1 << qint64(5)
                                                  << 3 << qint64(78) << true << qint64(119) << qint64(169)
                                                  << qint64(-149);
        // 26 x CW never meets the title's allowance of 190: CW 7 gives 182,
        // the title at its fixed place; CW 8 gives 208, centred.
        QTest::newRow("CW 7") << 298 << 299 << 0 << 30 << 189 << 145 << 190 << 30 << qint64(60) << 7
                              << qint64(182) << false << qint64(119) << qint64(79 + 31) << qint64(50);
        // The two texts have their own allowances: (208 - 190) / 2 = 9 for the title and (208 -
        // 120) / 2 = 44 for the heading.
        QTest::newRow("CW 8") << 325 << 299 << 0 << 30 << 216 << 145 << 190 << 30 << qint64(60) << 8
                              << qint64(208) << false << qint64(79 + 9) << qint64(79 + 44) << qint64(50);
        // A page: the caps are 60.
        QTest::newRow("a page") << 4800 << 6400 << 20 << 60 << 4691 << 6246 << 6291 << 60 << qint64(1260)
                                << 60 << qint64(1560) << false << qint64(764) << qint64(799)
                                << qint64(6291 - 567 - 125);
    }

    void allModes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, maxScore);
        QFETCH(int, cap);
        // The false asks for the all-modes frame, which has one row more than the current mode's.
        // The cap goes to both calls because it limits the column width as well as the cell
        // height.
        const GraphFrame f = ComputeFrame(width, height, maxScore, false, cap);
        QTEST(f.plotWidth, "plotWidth");
        QTEST(f.plotHeight, "plotHeight");
        QTEST(f.base, "base");
        QTEST(f.cellHeight, "cellHeight");
        // The cast matters because QTEST needs the column's exact type: std::int64_t may be long
        // where qint64 is long long, as on 64-bit Linux.
        QTEST(qint64(f.yExtent), "yExtent");
        const XExtent x = AllModesExtent(f.plotWidth, cap);
        QTEST(x.unit, "columnWidth");
        QTEST(qint64(x.extent), "xExtent");
        QTEST(x.tooWide, "tooWide");
        QTEST(qint64(AllModesTitleX(79, x)), "titleX");
        QTEST(qint64(HeadingX(79, x)), "headingX");
        QTEST(qint64(AxisPictureY(f)), "pictureY");
        QCOMPARE(TitleY(height), height - 75);
    }

    // SP is PW / games kept between 3 and the cap, and XE is SP times the gaps between games: 591
    // / 100 = 5 and 5 x 99 = 495. With one game or none XE is a single step, so the axis keeps
    // some length.
    void currentMode_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<qint64>("xExtent");
        QTest::addColumn<bool>("tooWide");
        QTest::addColumn<qint64>("titleX");
        QTest::addColumn<qint64>("headingX");
        QTest::addColumn<int>("scrollMax");  // when too wide

        QTest::newRow("fresh record") << 700 << 1 << 30 << 30 << qint64(30) << false << qint64(119) << qint64(169)
                                      << 0;
        // The spacing of 0 only fills the column; it isn't compared when there are no games.
        QTest::newRow("no games") << 700 << 0 << 30 << 0 << qint64(30) << false << qint64(119) << qint64(169) << 0;
        QTest::newRow("no games, no room") << 100 << 0 << 30 << 0 << qint64(30) << false << qint64(119)
                                           << qint64(169) << 0;
        QTest::newRow("100 games") << 700 << 100 << 30 << 5 << qint64(495) << false << qint64(79 + 227)
                                   << qint64(79 + 187) << 0;
        QTest::newRow("197 games") << 700 << 197 << 30 << 3 << qint64(588) << false << qint64(79 + 274)
                                   << qint64(79 + 234) << 0;
        // 591 / 200 = 2 is raised to 3, and 3 x 199 = 597 no longer fits. The scroll maximum is
        // what sticks out, 597 - 591 = 6. With 197 games the same spacing gives 588 and fits.
        QTest::newRow("200 games") << 700 << 200 << 30 << 3 << qint64(597) << true << qint64(119) << qint64(169)
                                   << 6;
        QTest::newRow("300 games at 600") << 600 << 300 << 30 << 3 << qint64(897) << true << qint64(119)
                                          << qint64(169) << 406;
        QTest::newRow("300 games at 800") << 800 << 300 << 30 << 3 << qint64(897) << true << qint64(119)
                                          << qint64(169) << 206;
        QTest::newRow("10 games: spacing 30") << 700 << 10 << 30 << 30 << qint64(270) << false
                                              << qint64(79 + 115) << qint64(79 + 75) << 0;
        // The x extent at the texts' allowances and just beyond: PW 61 / 3
        // gives SP 20, 64 / 3 SP 21, 591 / 5 SP 30 (capped), 132 / 12 SP 11.
        QTest::newRow("XE 40") << 170 << 3 << 30 << 20 << qint64(40) << false << qint64(79 + 40) << qint64(169)
                               << 0;
        QTest::newRow("XE 42") << 173 << 3 << 30 << 21 << qint64(42) << false << qint64(79 + 1) << qint64(169)
                               << 0;
        QTest::newRow("XE 120") << 700 << 5 << 30 << 30 << qint64(120) << false << qint64(79 + 40)
                                << qint64(169) << 0;
        QTest::newRow("XE 121") << 241 << 12 << 30 << 11 << qint64(121) << false << qint64(79 + 40)
                                << qint64(79 + 0) << 0;
        // Wider than an int can scroll.
        QTest::newRow("a billion games") << 700 << 1000000000 << 30 << 3 << qint64(2999999997LL) << true
                                         << qint64(119) << qint64(169) << std::numeric_limits<int>::max();
        QTest::newRow("a page, 300 games") << 4800 << 300 << 60 << 15 << qint64(4485) << false
                                           << qint64(79 + 2222) << qint64(79 + 2182) << 0;
        // A single game is still given the full capped spacing as its extent, so the title is
        // centred at (60 - 40) / 2 = 10 while the heading, which needs more than 120, keeps its
        // fixed place.
        QTest::newRow("a page, one game") << 4800 << 1 << 60 << 60 << qint64(60) << false << qint64(79 + 10)
                                          << qint64(169) << 0;
    }

    void currentMode()
    {
        QFETCH(int, width);
        QFETCH(int, games);
        QFETCH(int, cap);
        QFETCH(bool, tooWide);
        const XExtent x = CurrentModeExtent(width - 109, games, cap);
        // Without games there is no spacing to speak of, so the unit is left unchecked and only
        // the extent and the places are compared.
        if (games > 0)
            QTEST(x.unit, "spacing");
        QTEST(qint64(x.extent), "xExtent");
        QCOMPARE(x.tooWide, tooWide);
        QTEST(qint64(CurrentModeTitleX(79, x)), "titleX");
        QTEST(qint64(HeadingX(79, x)), "headingX");

        // The flag starts out as the opposite of the expected one, so the test fails if
        // DecideScroll doesn't write it. The values 123 and 77 show which of the position and the
        // maximum were touched. A position of 123 is kept even over a maximum of 6: it isn't
        // limited here.
        ScrollState scroll{!tooWide, 123, 77};
        DecideScroll(x, width, scroll);
        QCOMPARE(scroll.graphScrolls, tooWide);
        if (tooWide) {
            QCOMPARE(scroll.pos, 123);  // kept
            QTEST(scroll.max, "scrollMax");
        } else {
            QCOMPARE(scroll.pos, 0);
            QCOMPARE(scroll.max, 77);  // kept
        }
    }

    // Each text's rule on its own, at its allowance and beyond: centred
    // only over an extent wider than the allowance, and only when the graph
    // fits.
    void textsOverTheExtent_data()
    {
        QTest::addColumn<Placement>("text");
        QTest::addColumn<qint64>("extent");
        QTest::addColumn<bool>("tooWide");
        QTest::addColumn<qint64>("x");
        // At the allowance itself the title stays at its fixed offset of 40. Two pixels more and
        // it is centred, (192 - 190) / 2 = 1, so it jumps to the left by 39 pixels.
        QTest::newRow("all-modes title, XE 190") << &AllModesTitleX << qint64(190) << false << qint64(79 + 40);
        QTest::newRow("all-modes title, XE 192") << &AllModesTitleX << qint64(192) << false << qint64(79 + 1);
        QTest::newRow("current-mode title, XE 40") << &CurrentModeTitleX << qint64(40) << false << qint64(79 + 40);
        QTest::newRow("current-mode title, XE 42") << &CurrentModeTitleX << qint64(42) << false << qint64(79 + 1);
        QTest::newRow("heading, XE 120") << &HeadingX << qint64(120) << false << qint64(79 + 90);
        QTest::newRow("heading, XE 122") << &HeadingX << qint64(122) << false << qint64(79 + 1);
        QTest::newRow("all-modes title, too wide") << &AllModesTitleX << qint64(400) << true << qint64(79 + 40);
        QTest::newRow("current-mode title, too wide") << &CurrentModeTitleX << qint64(400) << true << qint64(79 + 40);
        QTest::newRow("heading, too wide") << &HeadingX << qint64(400) << true << qint64(79 + 90);
    }

    void textsOverTheExtent()
    {
        QFETCH(Placement, text);
        QFETCH(qint64, extent);
        QFETCH(bool, tooWide);
        // The unit is left as the default constructor leaves it, since the places must depend on
        // the extent and the flag alone.
        XExtent x;
        x.extent = extent;
        x.tooWide = tooWide;
        QTEST(qint64(text(79, x)), "x");
    }

    void currentModeFrame()
    {
        // The fresh record's one game at H 299: M 1, CH 30, YE 30.
        const GraphFrame f = ComputeFrame(700, 299, 0, true, 30);
        // A highest score of 0 is raised to 1, so the height is still divided by a positive
        // number. The axis then shows scores 0 and 1.
        QCOMPARE(f.highest, 1);
        QCOMPARE(f.cellHeight, 30);
        QCOMPARE(f.yExtent, 30);
        // Points lie on the levels between rows, with score 0 on the base line itself. That is why
        // YE here is M x CH = 30, where the all-modes graph needs 60 for the same scores.
        QCOMPARE(PointY(f, 0), 190);
        QCOMPARE(GameX(79, 0, 30), 79);
        QCOMPARE(GameX(79, 0, 30) - GameLabelOffset(0), 75);
        QCOMPARE(GameLabelY(f), 203);
        QCOMPARE(ScoreTickY(f, true, 0), 190);
        QCOMPARE(ScoreTickY(f, true, 1), 160);
        QCOMPARE(ScoreLabelY(f, true, 0), 184);
        QCOMPARE(ScoreLabelY(f, true, 1), 154);
        QCOMPARE(ScoreLabelPeriod(f.cellHeight), 1);
        // The same scores in the all-modes graph: ticks at the tops of rows.
        const GraphFrame all = ComputeFrame(700, 299, 0, false, 30);
        // In this graph a score fills a whole row, and its tick marks the row's upper edge: 190 -
        // 30 = 160 for score 0. The flag passed to ScoreTickY and ScoreLabelY has to agree with
        // the one the frame was computed with.
        QCOMPARE(ScoreTickY(all, false, 0), 160);
        QCOMPARE(ScoreLabelY(all, false, 1), 190 - 21 - 30);
        QCOMPARE(CellTop(all, 1), 130);
        QCOMPARE(CellBottom(all, 1), 160);
        // 2e9 + 1 rows of one pixel.
        const GraphFrame huge = ComputeFrame(700, 299, 2000000000, true, 30);
        QCOMPARE(huge.yExtent, 2000000000);
        QCOMPARE(PointY(huge, 2000000000), 190 - 2000000000LL);
    }

    void modeLabels_data()
    {
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<Ints>("modes");
        // At 21 pixels a one-digit label fits in every column, but a two-digit one needs 24, so
        // from mode 9 on the step is two columns and mode 10 is left out. CW 23 and CW 24 below
        // lie on the two sides of that limit.
        Ints at21 = Range(2, 9);
        at21.insert(at21.end(), {11, 13, 15, 17, 19, 21, 23, 25, 27});
        QTest::newRow("CW 21") << 21 << at21;
        // One-digit labels are 6 columns, or 18 pixels, apart and two-digit ones 8 columns, or 24.
        // From mode 8 a step of 6 would reach 14, which has two digits, so the wider step applies
        // and gives 16.
        QTest::newRow("CW 3") << 3 << Ints{2, 8, 16, 24};
        QTest::newRow("CW 10") << 10 << Ints{2, 4, 6, 8, 11, 14, 17, 20, 23, 26};
        QTest::newRow("CW 23") << 23 << at21;
        QTest::newRow("CW 24") << 24 << Range(2, 27);
        QTest::newRow("CW 30") << 30 << Range(2, 27);
    }

    void modeLabels()
    {
        QFETCH(int, columnWidth);
        QTEST(ModesLabelled(columnWidth), "modes");
    }

    void modeLabelPlaces()
    {
        // Half the column width, 21 / 2 = 10, leads to the middle, and half the text's width is
        // taken off: 4 for one digit, 8 for two. Column 7 is mode 9 and column 9 is mode 11.
        QCOMPARE(ModeLabelX(79, 0, 21), 79 + 10 - 4);
        QCOMPARE(ModeLabelX(79, 7, 21), 79 + 147 + 10 - 4);
        QCOMPARE(ModeLabelX(79, 9, 21), 79 + 189 + 10 - 8);
        // An origin of -21 is the usual 79 after scrolling by 100; the places move with it and
        // aren't limited at 0.
        QCOMPARE(ModeLabelX(-21, 9, 3), -21 + 27 + 1 - 8);
        QCOMPARE(ModeLabelY(ComputeFrame(700, 299, 0, false, 30)), 203);
    }

    void scoreLabels_data()
    {
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<int>("period");
        // The period is the smallest number of rows that gives a label at least 17 pixels: 17 rows
        // of 1, 4 of 5, 2 of 10. CH 16 still needs 2 rows and CH 17 is the first to need just one.
        QTest::newRow("CH 1") << 1 << 17;
        QTest::newRow("CH 5") << 5 << 4;
        QTest::newRow("CH 10") << 10 << 2;
        QTest::newRow("CH 12") << 12 << 2;
        QTest::newRow("CH 16") << 16 << 2;
        QTest::newRow("CH 17") << 17 << 1;
        QTest::newRow("CH 30") << 30 << 1;
    }

    void scoreLabels()
    {
        QFETCH(int, cellHeight);
        QTEST(ScoreLabelPeriod(cellHeight), "period");
    }

    void scoreTicks()
    {
        // Scores divisible by 5, 0 among them, have a tick of 8 pixels and the others one of 3.
        QCOMPARE(ScoreTickStart(79, 0), 71);
        QCOMPARE(ScoreTickStart(79, 1), 76);
        QCOMPARE(ScoreTickStart(79, 4), 76);
        QCOMPARE(ScoreTickStart(79, 5), 71);
        QCOMPARE(ScoreTickStart(79, 2000000000), 71);
        // The label starts 24 pixels left of the axis with one digit and 31 with two, so the
        // digits end at about the same distance from the ticks.
        QCOMPARE(ScoreLabelX(79, 9), 55);
        QCOMPARE(ScoreLabelX(79, 10), 48);
        QCOMPARE(ScoreLabelX(-21, 17), -52);
    }

    void gameLabels_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("upTo");
        QTest::addColumn<Longs>("games");

        // Labels are 5 games, or 25 pixels, apart up to game 96. The next step would reach index
        // 100, whose three digits need more room, so it grows to 8 games and gives 104. 120 would
        // follow 112 but lies beyond the 118 games.
        Longs sp5;
        for (int g = 1; g <= 96; g += 5)
            sp5.push_back(g);
        sp5.insert(sp5.end(), {104, 112});
        QTest::newRow("SP 5, 118 games") << 5 << 118 << sp5;

        // All three steps occur here: 7 games from 1 to 8, then 9 games up to 98, then 12 games,
        // which are 21, 27 and 36 pixels.
        Longs sp3{1, 8};
        for (int g = 17; g <= 98; g += 9)
            sp3.push_back(g);
        sp3.insert(sp3.end(), {110, 122, 134});
        QTest::newRow("SP 3") << 3 << 140 << sp3;

        // The step depends on the index and not on the number shown: game 100 has index 99 and
        // still follows 99 directly, while 101 is skipped because index 100 needs the wider step.
        Longs sp30;
        for (int g = 1; g <= 100; ++g)
            sp30.push_back(g);
        sp30.insert(sp30.end(), {102, 104, 106});
        QTest::newRow("SP 30") << 30 << 107 << sp30;
    }

    void gameLabels()
    {
        QFETCH(int, spacing);
        QFETCH(int, upTo);
        QTEST(GameLabels(spacing, upTo), "games");
    }

    // Where the labels from some game on begin, without walking them.
    void gameLabelsFromAnyGame_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("first");
        QTest::newRow("the first game") << 5 << qint64(0) << qint64(0);
        // Arguments and results are indices, one less than the game number. Index 1 has no label,
        // so the answer is the next one that has, index 5 for game 6. An index that has a label
        // gives itself, as 103 does below.
        QTest::newRow("SP 5, game 2") << 5 << qint64(1) << qint64(5);
        QTest::newRow("SP 5, game 97") << 5 << qint64(96) << qint64(103);
        QTest::newRow("SP 5, game 104") << 5 << qint64(103) << qint64(103);
        QTest::newRow("SP 3, game 99") << 3 << qint64(98) << qint64(109);
        // Labels 110, 122, ... at indices 109 + 12k: 499974 lies 499865 past
        // 109, that is 41655 periods and 5 more.
        QTest::newRow("SP 3, the middle of a million") << 3 << qint64(499974) << qint64(109 + 41656 * 12);
        // Past index 99 the labelled indices are 101, 103, 105 and so on. The step stays at 2
        // however many digits follow, which is what lets a far index be computed instead of walked
        // to.
        QTest::newRow("SP 30, game 101") << 30 << qint64(100) << qint64(101);
        QTest::newRow("SP 30, far") << 30 << qint64(1000001) << qint64(1000001);
        QTest::newRow("SP 30, far, between") << 30 << qint64(1000000) << qint64(1000001);
    }

    void gameLabelsFromAnyGame()
    {
        QFETCH(int, spacing);
        QFETCH(qint64, from);
        QTEST(qint64(GameLabelFrom(from, spacing)), "first");
    }

    void gameTicksAndOffsets()
    {
        const GraphFrame f = ComputeFrame(700, 299, 0, true, 30);
        // The first game and those whose number divides by 5 have ticks of 8 pixels, the others of
        // 3. The argument is the index, so 4 and 9 are games 5 and 10.
        QCOMPARE(GameTickEnd(f, 0), 198);
        QCOMPARE(GameTickEnd(f, 1), 193);
        QCOMPARE(GameTickEnd(f, 3), 193);
        QCOMPARE(GameTickEnd(f, 4), 198);
        QCOMPARE(GameTickEnd(f, 9), 198);
        QCOMPARE(GameTickEnd(f, 10), 193);
        // The offset is 4 pixels for each digit of the argument, so it changes between 9 and 10
        // and between 99 and 100.
        QCOMPARE(GameLabelOffset(9), 4);
        QCOMPARE(GameLabelOffset(10), 8);
        QCOMPARE(GameLabelOffset(99), 8);
        QCOMPARE(GameLabelOffset(100), 12);
    }

    void visibleParts()
    {
        const GraphFrame huge = ComputeFrame(700, 299, 2000000000, false, 30);
        // Of the two billion rows only those that can touch the surface are returned. Row 190 is
        // the last, with its lower edge at y 0. Painting stays quick because it needn't visit the
        // rest.
        ScoreRange rows = VisibleScores(huge, 299, 0);
        QCOMPARE(rows.low, 0);
        QCOMPARE(rows.high, 190);
        // The last argument widens the surface by that many pixels, here 5 more rows of one pixel.
        // The low end stays at 0, since there are no rows below it.
        rows = VisibleScores(huge, 299, 5);
        QCOMPARE(rows.high, 195);
        // 145 / 4 = 36: rows of 30 reaching y 190 - 4 * 30 = 70.
        rows = VisibleScores(ComputeFrame(700, 299, 4, false, 30), 299, 0);
        QCOMPARE(rows.low, 0);
        QCOMPARE(rows.high, 4);
        // The base line above the surface: nothing.
        rows = VisibleScores(ComputeFrame(700, 50, 10, false, 30), 50, 0);
        // An empty range is told by low being above high, so a loop from low to high simply does
        // nothing.
        QVERIFY(rows.low > rows.high);

        // Both ends are included and the right edge counts: game index 307 lies at 79 + 3 x 307 =
        // 1000.
        GameRange games = VisibleGames(79, 3, 1000000, 1000, 0);
        QCOMPARE(games.first, 0);
        QCOMPARE(games.last, 307);
        // The division must round up on the left and down on the right: 1499921 / 3 gives 499974,
        // at x 1, and 1500921 / 3 is exactly 500307, at x 1000. Rounding the left end down would
        // add a game at x -2.
        games = VisibleGames(79 - 1500000, 3, 1000000, 1000, 0);
        QCOMPARE(games.first, 499974);
        QCOMPARE(games.last, 500307);
        // The range also stops at the last game there is, and with no games it comes out empty.
        games = VisibleGames(79, 3, 10, 1000, 0);
        QCOMPARE(games.last, 9);
        QVERIFY(VisibleGames(79, 3, 0, 1000, 0).first > VisibleGames(79, 3, 0, 1000, 0).last);
    }

    void cellColours_data()
    {
        QTest::addColumn<int>("gamesPerColor");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entry");  // -1 for white
        // A count of 0 is white, which is not a palette entry. Entry 0 is taken by the counts
        // beyond the last colour, hence the -1 here.
        QTest::newRow("none") << 1 << 0 << -1;
        QTest::newRow("1 per colour, 1") << 1 << 1 << 1;
        QTest::newRow("1 per colour, 2") << 1 << 2 << 2;
        QTest::newRow("1 per colour, 22") << 1 << 22 << 22;
        QTest::newRow("1 per colour, 23") << 1 << 23 << 0;
        QTest::newRow("1 per colour, a million") << 1 << 1000000 << 0;
        QTest::newRow("5 per colour, 1") << 5 << 1 << 1;
        // The entry is count / gamesPerColor, raised to at least 1 so that a single game still
        // shows: 9 / 5 = 1 and 10 / 5 = 2. A quotient over 22, such as 115 / 5 = 23, gives entry
        // 0.
        QTest::newRow("5 per colour, 9") << 5 << 9 << 1;
        QTest::newRow("5 per colour, 10") << 5 << 10 << 2;
        QTest::newRow("5 per colour, 14") << 5 << 14 << 2;
        QTest::newRow("5 per colour, 110") << 5 << 110 << 22;
        QTest::newRow("5 per colour, 114") << 5 << 114 << 22;
        QTest::newRow("5 per colour, 115") << 5 << 115 << 0;
        QTest::newRow("5 per colour, none") << 5 << 0 << -1;
        // Numbers below 1 are treated as 1, which also keeps a zero out of the division.
        QTest::newRow("0 per colour counts as 1") << 0 << 3 << 3;
        QTest::newRow("a negative number counts as 1") << -7 << 23 << 0;
    }

    void cellColours()
    {
        QFETCH(int, gamesPerColor);
        QFETCH(int, count);
        QFETCH(int, entry);
        const Palette palette = CellPalette();
        const QColor expected = entry < 0 ? QColor(255, 255, 255) : palette[std::size_t(entry)];
        QCOMPARE(CellColour(palette, count, gamesPerColor), expected);
    }

    void palette()
    {
        const Palette p = CellPalette();
        // 0x00BBGGRR values, low six digits.
        const unsigned hex[] = {0x000000, 0x0E12A9, 0x4A4FEC, 0x788BF8, 0x0C5BAB, 0x1176DB,
                                0x499EF3, 0x78C5F8, 0x07A9B1, 0x0FCAD9, 0x46E6EE, 0x7AF3ED,
                                0x0B6F0D, 0x128D2E, 0x1DCB25, 0x55E651, 0xA81A27, 0xE04951,
                                0xE6737E, 0x600F57, 0x8B1480, 0xBA1FBE, 0xD276E7};
        // The loop is bounded by the palette's size, so the list above must hold at least as many
        // values as the palette has entries.
        for (std::size_t i = 0; i < p.size(); ++i) {
            const unsigned c = hex[i];
            QCOMPARE(p[i], QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16)));
        }
    }

    void scrollCodes_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("newPos");
        QTest::addColumn<int>("newThumb");

        // Line and page codes both move by 50 pixels. The thumb is the position in hundredths of
        // the maximum with the fraction dropped: 50 of 300 gives 16.
        QTest::newRow("line right") << 300 << 0 << int(SB_LINERIGHT) << 0 << 50 << 16;
        QTest::newRow("page right") << 300 << 0 << int(SB_PAGERIGHT) << 0 << 50 << 16;
        QTest::newRow("right end") << 300 << 0 << int(SB_RIGHT) << 0 << 300 << 100;
        QTest::newRow("drag to 50") << 300 << 0 << int(SB_THUMBTRACK) << 50 << 150 << 50;
        QTest::newRow("drop at 50") << 300 << 0 << int(SB_THUMBPOSITION) << 50 << 150 << 50;
        QTest::newRow("line left at 20") << 300 << 20 << int(SB_LINELEFT) << 0 << 0 << 0;
        QTest::newRow("page left at 120") << 300 << 120 << int(SB_PAGELEFT) << 0 << 70 << 23;
        QTest::newRow("line right at 280") << 300 << 280 << int(SB_LINERIGHT) << 0 << 300 << 100;
        QTest::newRow("left end") << 300 << 200 << int(SB_LEFT) << 0 << 0 << 0;
        QTest::newRow("end of scrolling") << 300 << 200 << int(SB_ENDSCROLL) << 0 << 200 << 66;
        // A code without a movement of its own leaves the position alone, but the limits are still
        // applied, as the next row shows: 356 becomes 206 once the maximum has shrunk.
        QTest::newRow("a code beyond") << 300 << 200 << 9 << 0 << 200 << 66;
        QTest::newRow("beyond a smaller maximum") << 206 << 356 << int(SB_ENDSCROLL) << 0 << 206 << 100;
        QTest::newRow("widened: line left") << 406 << 406 << int(SB_LINELEFT) << 0 << 356 << 87;
        // The position comes back exactly but the thumb loses one: in doubles 0.29 x 100 lies just
        // under 29 and is cut to 28. The same happens at 57 and 58. Rounding, or another order of
        // the operations, would change these results.
        QTest::newRow("thumb 29") << 100 << 0 << int(SB_THUMBTRACK) << 29 << 29 << 28;
        QTest::newRow("thumb 57") << 100 << 0 << int(SB_THUMBTRACK) << 57 << 57 << 56;
        QTest::newRow("thumb 58") << 100 << 0 << int(SB_THUMBPOSITION) << 58 << 58 << 57;
        // A maximum of 0 must give thumb 0 without dividing by it.
        QTest::newRow("maximum 0") << 0 << 0 << int(SB_LINERIGHT) << 0 << 0 << 0;
        // The lower limit of 0 is applied before the maximum, so a negative maximum wins: 0 - 50
        // is raised to 0 and then lowered to -2. Dividing -2 by -2 puts the thumb at 100.
        QTest::newRow("maximum -2, line left") << -2 << 0 << int(SB_LINELEFT) << 0 << -2 << 100;
        QTest::newRow("maximum -2, line right") << -2 << -2 << int(SB_LINERIGHT) << 0 << -2 << 100;
        QTest::newRow("maximum -2, left end") << -2 << -2 << int(SB_LEFT) << 0 << -2 << 100;
        QTest::newRow("maximum -2, thumb") << -2 << -2 << int(SB_THUMBTRACK) << 70 << -2 << 100;
        // Adding 50 to a position 10 short of the largest int would overflow, so the sum must be
        // formed in a wider type or limited first. The next row does the same to the product with
        // the thumb.
        QTest::newRow("the largest maximum") << std::numeric_limits<int>::max()
                                             << std::numeric_limits<int>::max() - 10 << int(SB_LINERIGHT) << 0
                                             << std::numeric_limits<int>::max() << 100;
        QTest::newRow("the largest maximum, thumb") << std::numeric_limits<int>::max() << 0
                                                    << int(SB_THUMBTRACK) << 100
                                                    << std::numeric_limits<int>::max() << 100;
    }

    void scrollCodes()
    {
        QFETCH(int, max);
        QFETCH(int, pos);
        QFETCH(int, code);
        QFETCH(int, thumb);
        QFETCH(int, newPos);
        // The thumb is then derived from the position just returned, so each row checks both
        // functions as one chain; a wrong position fails at the first comparison and the slot ends
        // there.
        const int next = ScrolledPosition(code, unsigned(thumb), pos, max);
        QCOMPARE(next, newPos);
        QTEST(ThumbPosition(next, max), "newThumb");
    }
};

// The .moc file is included after this because a class with Q_OBJECT is defined in a source file
// here, not in a header, and its generated code needs the full class above it.
TARVEL_REGISTER_TEST(GraphGeometryTest);
#include "GraphGeometryTest.moc"
