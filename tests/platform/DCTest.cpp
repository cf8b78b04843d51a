/*
 * Draws through a DC into a 400 by 200 image and reads the pixels back, to pin down text layout,
 * copying, lines, colours and the ellipse to the exact pixel where that matters. Before each test
 * and each data row, init makes the image white, so whatever differs afterwards was drawn by that
 * test. Expected text sizes come from the metrics of TestFont, the font the DC is given too, so
 * they hold whichever face the machine supplies. InkIn reduces an image to the extent of its dark
 * pixels.
 */
#include "DC.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// The style hint asks for a typewriter face where Courier is missing, since the tests count widths
// in average characters. A size in pixels does not vary with the screen's resolution.
QFont TestFont()
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

// The leftmost and rightmost columns, and the lowest row, holding ink.
struct Ink {
    // The start values lie beyond any pixel, so the first ink replaces them. An image without ink
    // keeps them: a test of "right < width" then passes, while one that needs ink below an upper
    // limit for "left" fails.
    int left = 1 << 30;
    int right = -1;
    int bottom = -1;
};

// A colour's value is its strongest channel, so a pixel is ink only if all three channels are
// below 128. Pure blue, with 255, is not ink.
Ink InkIn(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).value() < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

}  // namespace

class DCTest : public QObject {
    Q_OBJECT

    QImage m_image{400, 200, QImage::Format_RGB32};
    int m_nLine = 0;

private slots:
    void init()
    {
        m_image.fill(Qt::white);
        m_nLine = QFontMetrics(TestFont()).height();
    }

    void lineCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << "abc" << 1;
        QTest::newRow("a final break adds no line") << "abc\n" << 1;
        // Only the last break is dropped: the first one ends "abc", and the second ends an empty
        // line that still counts, which makes two.
        QTest::newRow("a body's ending") << "abc\n\n" << 2;
        QTest::newRow("two lines") << "a\nb" << 2;
        // At 25 characters the lines are "one two three four five" (23), "six seven eight nine
        // ten" (24) and "eleven twelve" (13).
        QTest::newRow("too wide breaks between words")
            << "one two three four five six seven eight nine ten eleven twelve" << 3;
    }

    void lineCount()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        DC dc(m_image);
        dc.SetFont(TestFont());
        // About 25 characters wide.
        const int width = 25 * QFontMetrics(TestFont()).averageCharWidth();
        // DrawText returns the height of the text, so the number of lines is checked as a multiple
        // of the line height.
        QCOMPARE(dc.DrawText(text, Rect{0, 0, width, 200}), lines * m_nLine);
        QVERIFY(InkIn(m_image).right < width);
    }

    void tabsStopEveryEightCharacters()
    {
        DC dc(m_image);
        dc.SetFont(TestFont());
        const int stop = 8 * QFontMetrics(TestFont()).averageCharWidth();
        dc.DrawText(QStringLiteral("\tX"), Rect{10, 0, 400, 200});
        // The stop is counted from the rectangle's left edge at 10, not from the image's. With
        // characters 7 wide, the X must begin from 66 to 69; the 4 pixels leave room for the blank
        // edge of the glyph.
        QVERIFY(InkIn(m_image).left >= 10 + stop);
        QVERIFY(InkIn(m_image).left < 10 + stop + 4);
    }

    void nothingIsDrawnBelowTheRectangle()
    {
        DC dc(m_image);
        dc.SetFont(TestFont());
        const int height = dc.DrawText(QStringLiteral("a\nb\nc\nd\ne\nf"), Rect{0, 0, 400, 2 * m_nLine});
        // The height returned covers all six lines although only two fit. The ink must end within
        // the second line, which shows that the text is cut at the rectangle and not before it.
        QCOMPARE(height, 6 * m_nLine);
        QVERIFY(InkIn(m_image).bottom < 2 * m_nLine);
        QVERIFY(InkIn(m_image).bottom >= m_nLine);
    }

    void bitBltFillsBeyondTheSource()
    {
        QImage source(4, 3, QImage::Format_RGB32);
        source.fill(Qt::black);
        m_image.fill(Qt::blue);
        DC dc(m_image);
        // The source covers columns 10 to 13 and rows 20 to 22 of a target that spans 10 to 15 and
        // 20 to 24. The rest of the target turns white, and the pixels just outside stay blue.
        dc.BitBlt(10, 20, 6, 5, source, Qt::white);
        QCOMPARE(m_image.pixelColor(10, 20), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(13, 22), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(14, 20), QColor(Qt::white));
        QCOMPARE(m_image.pixelColor(10, 23), QColor(Qt::white));
        QCOMPARE(m_image.pixelColor(15, 24), QColor(Qt::white));
        QCOMPARE(m_image.pixelColor(16, 24), QColor(Qt::blue));
        QCOMPARE(m_image.pixelColor(15, 25), QColor(Qt::blue));
    }

    void drawImageLeavesClearPixelsAlone()
    {
        QImage stamp(2, 1, QImage::Format_ARGB32_Premultiplied);
        stamp.setPixelColor(0, 0, Qt::red);
        stamp.setPixelColor(1, 0, Qt::transparent);
        m_image.fill(Qt::blue);
        DC dc(m_image);
        dc.DrawImage(10, 20, stamp);
        QCOMPARE(m_image.pixelColor(10, 20), QColor(Qt::red));
        QCOMPARE(m_image.pixelColor(11, 20), QColor(Qt::blue));
        QCOMPARE(m_image.pixelColor(9, 20), QColor(Qt::blue));
    }

    void lineStopsShortOfItsEnd_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("last");  // the last pixel drawn
        QTest::newRow("right") << QPoint(10, 20) << QPoint(30, 20) << QPoint(29, 20);
        QTest::newRow("left") << QPoint(30, 20) << QPoint(10, 20) << QPoint(11, 20);
        QTest::newRow("down") << QPoint(40, 5) << QPoint(40, 50) << QPoint(40, 49);
        QTest::newRow("up") << QPoint(40, 50) << QPoint(40, 5) << QPoint(40, 6);
        QTest::newRow("diagonal") << QPoint(10, 10) << QPoint(20, 20) << QPoint(19, 19);
    }

    void lineStopsShortOfItsEnd()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, last);
        DC dc(m_image);
        dc.SetPen(1, Qt::black);
        dc.MoveTo(from.x(), from.y());
        dc.LineTo(to.x(), to.y());
        QCOMPARE(m_image.pixelColor(from), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(last), QColor(Qt::black));
        // The end point itself is left out, whichever way the line runs.
        QCOMPARE(m_image.pixelColor(to), QColor(Qt::white));
        // Only the pixels between the two ends, inclusive of the first.
        const QRect box(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        int ink = 0;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                if (m_image.pixelColor(x, y) != QColor(Qt::white)) {
                    QVERIFY(box.contains(x, y));
                    ++ink;
                }
        // The rectangle includes both corners, so a line from 10 to 30 has a width of 21 and must
        // have 20 pixels. A diagonal moves one pixel on both axes at each step, so the longer side
        // counts for it too: 11 - 1 = 10.
        QCOMPARE(ink, std::max(box.width(), box.height()) - 1);
    }

    void linesJoinAtTheCurrentPosition()
    {
        DC dc(m_image);
        dc.SetPen(1, Qt::black);
        dc.MoveTo(10, 10);
        dc.LineTo(20, 10);
        // LineTo moves the current position to its end. The pixel one line leaves out is thus the
        // first of the next, and a corner has no gap.
        dc.LineTo(20, 30);
        dc.LineTo(20, 30);  // to where it stands: nothing
        QCOMPARE(m_image.pixelColor(19, 10), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(20, 10), QColor(Qt::black));  // the second line's first pixel
        QCOMPARE(m_image.pixelColor(20, 29), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(20, 30), QColor(Qt::white));
    }

    void aWidePenKeepsItsColourAndWidth()
    {
        DC dc(m_image);
        dc.SetPen(2, QColor(200, 0, 0));
        dc.MoveTo(10, 40);
        dc.LineTo(30, 40);
        int rows = 0;
        // Only the exact colour counts, so an edge blended with white would not be taken for a row
        // of the pen.
        for (int y = 35; y < 45; ++y)
            rows += m_image.pixelColor(20, y) == QColor(200, 0, 0) ? 1 : 0;
        QCOMPARE(rows, 2);
        // A wide line also stops short of its end.
        QCOMPARE(m_image.pixelColor(30, 40), QColor(Qt::white));
    }

    void textTakesItsColours()
    {
        m_image.fill(Qt::red);
        DC dc(m_image);
        dc.SetFont(TestFont());
        // Each setter returns the colour it replaces, so these two checks also fix the defaults of
        // a new DC: black text on white.
        QCOMPARE(dc.SetTextColor(QColor(0, 0, 150)), QColor(Qt::black));
        QCOMPARE(dc.SetBkColor(QColor(0, 200, 0)), QColor(Qt::white));
        dc.TextOut(10, 10, QStringLiteral("MMMM"));
        const QFontMetrics metrics(TestFont());
        const QRect cell(10, 10, metrics.horizontalAdvance(QStringLiteral("MMMM")), metrics.height());
        // Inside the cell only the two colours and what lies between them
        // (the glyphs' edges may be smoothed); some pixels mostly text.
        int text = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = m_image.pixelColor(x, y);
                QVERIFY2(c.red() == 0, qPrintable(c.name()));
                // A pixel that is part text and part background has matching shares of blue 150
                // and green 200, which add up to 1: halfway, 75/150 + 100/200. The 0.05 allows for
                // rounding. Any red left over would mean the background was not filled.
                QVERIFY2(std::abs(c.blue() / 150.0 + c.green() / 200.0 - 1) < 0.05, qPrintable(c.name()));
                text += c.blue() > 100 ? 1 : 0;
            }
        QVERIFY(text > 0);
        QCOMPARE(m_image.pixelColor(cell.left(), cell.top()), QColor(0, 200, 0));
        // QRect's right() and bottom() are the last pixels inside, so one further is the first
        // that must be untouched.
        QCOMPARE(m_image.pixelColor(cell.right() + 1, cell.top()), QColor(Qt::red));
        QCOMPARE(m_image.pixelColor(cell.left(), cell.bottom() + 1), QColor(Qt::red));
    }

    void ellipseStaysInsideItsRectangle()
    {
        DC dc(m_image);
        dc.SetPen(2, Qt::black);
        dc.SetBrush(QColor(0, 128, 0));
        dc.Ellipse(Rect{100, 50, 141, 91});
        QCOMPARE(m_image.pixelColor(120, 70), QColor(0, 128, 0));
        // The brush's green has a value of exactly 128, which InkIn does not count, so this
        // measures the outline alone.
        const Ink ink = InkIn(m_image);
        // The pen is 2 wide and may reach a pixel over the edge, hence 99 instead of 100.
        QVERIFY(ink.left >= 99 && ink.right <= 141 && ink.bottom <= 91);
    }
};

TARVEL_REGISTER_TEST(DCTest);
#include "DCTest.moc"
