#include "DC.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QTest>

namespace {

QFont TestFont()
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

// The leftmost and rightmost columns, and the lowest row, holding ink.
struct Ink {
    int left = 1 << 30;
    int right = -1;
    int bottom = -1;
};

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
        QTest::newRow("a body's ending") << "abc\n\n" << 2;
        QTest::newRow("two lines") << "a\nb" << 2;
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
        QCOMPARE(dc.DrawText(text, Rect{0, 0, width, 200}), lines * m_nLine);
        QVERIFY(InkIn(m_image).right < width);
    }

    void tabsStopEveryEightCharacters()
    {
        DC dc(m_image);
        dc.SetFont(TestFont());
        const int stop = 8 * QFontMetrics(TestFont()).averageCharWidth();
        dc.DrawText(QStringLiteral("\tX"), Rect{10, 0, 400, 200});
        QVERIFY(InkIn(m_image).left >= 10 + stop);
        QVERIFY(InkIn(m_image).left < 10 + stop + 4);
    }

    void nothingIsDrawnBelowTheRectangle()
    {
        DC dc(m_image);
        dc.SetFont(TestFont());
        const int height = dc.DrawText(QStringLiteral("a\nb\nc\nd\ne\nf"), Rect{0, 0, 400, 2 * m_nLine});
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
        dc.BitBlt(10, 20, 6, 5, source, Qt::white);
        QCOMPARE(m_image.pixelColor(10, 20), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(13, 22), QColor(Qt::black));
        QCOMPARE(m_image.pixelColor(14, 20), QColor(Qt::white));
        QCOMPARE(m_image.pixelColor(10, 23), QColor(Qt::white));
        QCOMPARE(m_image.pixelColor(15, 24), QColor(Qt::white));
        QCOMPARE(m_image.pixelColor(16, 24), QColor(Qt::blue));
        QCOMPARE(m_image.pixelColor(15, 25), QColor(Qt::blue));
    }

    void ellipseStaysInsideItsRectangle()
    {
        DC dc(m_image);
        dc.SetPen(2, Qt::black);
        dc.SetBrush(QColor(0, 128, 0));
        dc.Ellipse(Rect{100, 50, 141, 91});
        QCOMPARE(m_image.pixelColor(120, 70), QColor(0, 128, 0));
        const Ink ink = InkIn(m_image);
        QVERIFY(ink.left >= 99 && ink.right <= 141 && ink.bottom <= 91);
    }
};

TARVEL_REGISTER_TEST(DCTest);
#include "DCTest.moc"
