/*
 * Checks the ring geometry as plain arithmetic, with no window or view created: ComputeRingLayout
 * against a table of expected pixels, and InCircle against points on and about a circle's rim. Qt
 * Test calls a _data slot first, then runs the slot of the same name once per row, where QFETCH
 * reads the columns back by name and type. The last test joins the two functions on a window too
 * small for a positive radius.
 */
#include "RingLayout.h"
#include "TestRegistry.h"

#include <QTest>

using Points = QList<QPoint>;

class RingLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Circle 0 lies right of the centre and the numbers run clockwise on the screen, since y grows
    // downwards: four circles stand right, below, left, above.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("n");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QList<int>>("ring");  // left, top, right, bottom
        QTest::addColumn<int>("radius");
        // Paired by position with centres, so both lists need the same length, and an index must
        // stay below n.
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<Points>("centres");

        // Half the smaller side less 15 reaches each way from the centre: 400 / 2 - 15 = 185, so
        // 300 - 185 = 115.
        const QList<int> ring600{115, 15, 485, 385};
        // Offsets are cut towards zero: 86.6 gives 286 below the centre and 114 above. The x
        // values 250 and 251 are no exact mirror either.
        QTest::newRow("600x400, 3") << 600 << 400 << 3 << QPoint(300, 200) << ring600 << 80
                                    << QList<int>{0, 1, 2}
                                    << Points{{400, 200}, {250, 286}, {251, 114}};
        QTest::newRow("600x400, 4") << 600 << 400 << 4 << QPoint(300, 200) << ring600 << 71
                                    << QList<int>{0, 1, 2, 3}
                                    << Points{{409, 200}, {300, 309}, {191, 200}, {300, 91}};
        // 157 / 2 drops to 78 and 78 - 15 = 63, which leaves 15 pixels free above the ring but 16
        // below.
        const QList<int> ring157{283, 15, 409, 141};
        QTest::newRow("692x157, 2") << 692 << 157 << 2 << QPoint(346, 78) << ring157 << 28
                                    << QList<int>{0, 1} << Points{{378, 78}, {314, 78}};
        QTest::newRow("692x157, 27") << 692 << 157 << 27 << QPoint(346, 78) << ring157 << 3
                                     << QList<int>{0, 1, 2}
                                     << Points{{403, 78}, {401, 91}, {396, 103}};
        QTest::newRow("692x300, 27") << 692 << 300 << 27 << QPoint(346, 150)
                                     << QList<int>{211, 15, 481, 285} << 10 << QList<int>{0, 13, 26}
                                     << Points{{467, 150}, {226, 164}, {463, 123}};
        QTest::newRow("odd width drops the half") << 601 << 400 << 3 << QPoint(300, 200) << ring600
                                                  << 80 << QList<int>{0, 2}
                                                  << Points{{400, 200}, {251, 114}};
        QTest::newRow("odd height") << 600 << 401 << 4 << QPoint(300, 200) << ring600 << 71
                                    << QList<int>{1} << Points{{300, 309}};
        // R = -5, r0 = trunc(-2.32) = -2, gap 3, d = -3.
        QTest::newRow("smaller side under 30") << 20 << 20 << 3 << QPoint(10, 10)
                                               << QList<int>{15, 15, 5, 5} << -5 << QList<int>{0}
                                               << Points{{7, 10}};
    }

    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, n);
        QFETCH(QPoint, centre);
        QFETCH(QList<int>, ring);
        QFETCH(int, radius);
        QFETCH(QList<int>, indices);
        QFETCH(Points, centres);
        const RingLayout layout = ComputeRingLayout(width, height, n);
        QCOMPARE(layout.centre, centre);
        // The outer parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        QCOMPARE(layout.ring, (Rect{ring[0], ring[1], ring[2], ring[3]}));
        QCOMPARE(layout.radius, radius);
        for (int k = 0; k < indices.size(); ++k)
            QCOMPARE(layout.circles[indices[k]], centres[k]);
    }

    void containment_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("on the rim") << QPoint(480, 200) << true;
        QTest::newRow("one past the rim") << QPoint(481, 200) << false;
        QTest::newRow("80.6 truncates to 80") << QPoint(457, 257) << true;
        QTest::newRow("centre of the circle") << QPoint(400, 200) << true;
        QTest::newRow("centre of the ring") << QPoint(300, 200) << false;
    }

    void containment()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(InCircle(QPoint(400, 200), 80, point.x(), point.y()), inside);
    }

    // The radius here is -5. A test on squared distances would take 25 as its limit and hit pixels
    // near each centre.
    void negativeRadiusContainsNothing()
    {
        const RingLayout layout = ComputeRingLayout(20, 20, 3);
        QVERIFY(layout.radius < 0);
        for (int i = 0; i < 3; ++i)
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    QVERIFY(!InCircle(layout.circles[i], layout.radius, x, y));
    }
};

TARVEL_REGISTER_TEST(RingLayoutTest);
#include "RingLayoutTest.moc"
