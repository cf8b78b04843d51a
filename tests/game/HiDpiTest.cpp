#include "StandInView.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QTest>

#include <memory>

// Run with the screen scaled by 2.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void theRingIsDrawnInTheScreensPixels()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        StandInView view(600, 400);
        CTarvelDoc doc;
        doc.SetView(&view);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        doc.NewRecord();
        GameWindow* game = view.m_pGameWnd;

        // The layout is in the window's own pixels, the same as at ratio 1.
        QCOMPARE(game->m_ptCentre, ComputeRingLayout(600, 400, 3).centre);
        const QImage& picture = game->Picture();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), game->Client()->size() * 2);

        // What the screen shows: somewhere on the ring's outline a logical
        // pixel holds two screen pixels of different colours, which a
        // picture made at ratio 1 and enlarged never has.
        const QImage shown = game->Client()->grab().toImage();
        QCOMPARE(shown.size(), picture.size());
        const Rect ring = game->m_rcRing;
        bool split = false;
        for (int y = 2 * ring.top; y < 2 * (ring.top + ring.Height() / 4) && !split; ++y)
            for (int x = 2 * ring.left; x < 2 * game->m_ptCentre.x() && !split; x += 2)
                split = shown.pixelColor(x, y) != shown.pixelColor(x + 1, y);
        QVERIFY(split);
    }
};

TARVEL_REGISTER_TEST(HiDpiTest);
#include "HiDpiTest.moc"
