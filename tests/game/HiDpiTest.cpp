#include "GameTicks.h"
#include "ModalAnswer.h"
#include "StandInView.h"
#include "TarvelDoc.h"
#include "TestRegistry.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <utility>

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

    // The smallest frame's game window, 696 x 169, holds 27 circles of
    // radius 4. Their marks are whole window pixels, two by two on the
    // screen, and stay inside the outline drawn in the screen's pixels: for
    // a circle of centre c its path runs 2 * 4 - 1 screen pixels out from
    // the point 2c - (1, 1), between four pixels, the pen 4 wide. The checks
    // keep a quarter of a pixel from the pen's edges.
    void marksStayInsideTheOutline()
    {
        StandInView view(696, 169);
        CTarvelDoc doc;
        doc.SetView(&view);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        doc.NewRecord();
        GameWindow* game = view.m_pGameWnd;
        game->m_bColourMarks = true;
        doc.m_bShowLength = false;
        doc.m_nCircles = 27;
        doc.RedrawGameWindow();
        doc.OnGameNew();
        ShowWholeTurn(game);
        const int radius = 4;
        QCOMPARE(game->m_nRadius, radius);
        const int right = doc.m_nSequence[0];
        const int wrong = (right + 1) % 27;
        AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QTest::mousePress(game->Client(), Qt::LeftButton, {}, game->m_ptCircle[wrong]);
        QVERIFY(!doc.m_bInGame);

        const QImage& picture = game->Picture();
        const std::pair<int, QColor> marked[] = {{wrong, QColor(200, 0, 0)}, {right, QColor(0, 128, 0)}};
        for (const auto& [circle, fill] : marked) {
            const QPoint c = game->m_ptCircle[circle];
            const QPointF middle = 2 * QPointF(c) - QPointF(1, 1);
            const int path = 2 * radius - 1;
            int inside = 0;
            int coloured = 0;
            for (int y = 2 * (c.y() - radius) - 4; y < 2 * (c.y() + radius) + 4; ++y) {
                for (int x = 2 * (c.x() - radius) - 4; x < 2 * (c.x() + radius) + 4; ++x) {
                    const double d = std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y());
                    const QColor p = picture.pixelColor(x, y);
                    const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
                    if (d >= path - 1.75 && d <= path + 1.75)
                        QVERIFY2(p == Qt::black, qPrintable(QStringLiteral("The outline is broken at ") + where));
                    if (d < path - 2.25) {
                        QVERIFY2(p == fill || p == Qt::white, qPrintable(where));
                        ++inside;
                        coloured += p == fill ? 1 : 0;
                    }
                }
            }
            // The mark is there, and most of the colour shows: the marks
            // in whole window pixels take a little more of the inside than
            // at ratio 1, where three pixels in five show.
            QVERIFY(coloured < inside);
            QVERIFY2(2 * coloured > inside,
                     qPrintable(QStringLiteral("%1 of %2 pixels inside are coloured").arg(coloured).arg(inside)));
        }
    }
};

TARVEL_REGISTER_TEST(HiDpiTest);
#include "HiDpiTest.moc"
