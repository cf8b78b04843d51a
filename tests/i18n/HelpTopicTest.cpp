#include "DC.h"
#include "DrawnText.h"
#include "Expected.h"
#include "GameWindow.h"
#include "HelpTexts.h"
#include "TestRegistry.h"
#include "Translate.h"
#include "Translations.h"
#include "ViewUnderTest.h"

#include <QPainter>
#include <QTranslator>

// A help topic in the locale's language keeps within the game window as
// the English ones do: the blocks that fit, and not a pixel below.
class HelpTopicTest : public QObject, public ViewUnderTest {
    Q_OBJECT

    const QColor kMarker{1, 2, 3};

    GameWindow* Game() const { return m_view->m_pGameWnd; }

private slots:
    void initTestCase()
    {
        const Expected* expected = ExpectedForSystemLocale();
        QVERIFY2(expected, qPrintable(QLocale::system().name() + " is no locale with expectations here"));
        InstallTranslations();
        QCOMPARE(Tr(HelpBlocks()[0]), expected->firstHeading);
    }

    void cleanupTestCase() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    void cleanup() { Stop(); }

    void topicOneStopsWhereTheWindowEnds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("800 x 300") << 800 << 300;
        QTest::newRow("500 x 450") << 500 << 450;
    }

    void topicOneStopsWhereTheWindowEnds()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(Start(width, height));
        m_view->OnHelpGame();
        QImage& picture = Game()->Picture();
        const int bottom = height - 15;
        {
            QPainter marking(&picture);
            marking.fillRect(0, bottom, picture.width(), picture.height() - bottom, kMarker);
        }
        Doc().RedrawGameWindow();

        // The translated blocks as our DC breaks them in the text rectangle,
        // up to the one that reaches the bottom.
        QImage scratch(width, 100, QImage::Format_RGB32);
        DC dc(scratch);
        const auto& blocks = HelpBlocks();
        int top = 14;
        std::size_t drawn = 0;
        while (drawn < blocks.size() && top < bottom) {
            dc.SetFont(drawn % 2 == 0 ? m_view->m_fontHeading : m_view->m_fontBody);
            top += dc.DrawText(Tr(blocks[drawn]), Rect{15, 14, width - 30, 100000});
            ++drawn;
        }
        QVERIFY2(drawn < blocks.size(), "the window holds the whole text: it shows no cut");
        QCOMPARE(Game()->m_rcText.bottom, bottom);
        QCOMPARE(Game()->m_rcText.top, top);
        const QString heading = Tr(blocks[0]).chopped(1);
        const QString differs = TextDiffers(picture, 15, 14, heading, m_view->m_fontHeading, Qt::black);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        // Below the text rectangle nothing is painted, the picture included.
        for (int y = bottom; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QCOMPARE(picture.pixelColor(x, y), kMarker);
    }
};

TARVEL_REGISTER_TEST(HelpTopicTest);
#include "HelpTopicTest.moc"
