/*
 * Checks that what the user does on a scroll bar reaches its window as scroll codes, and that the
 * thumb ends where the program puts it. The tests click, drag or choose from the context menu,
 * then compare the noted codes and the bar's value. Each gesture must close with SB_ENDSCROLL.
 * init() builds a fresh window before each test, so the list of codes starts empty.
 */
#include "ChildWindow.h"
#include "ModalAnswer.h"
#include "ScrollCodes.h"
#include "StandardScrollBar.h"
#include "TestRegistry.h"

#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Codes = std::vector<std::pair<int, int>>;  // code and position

// A window that notes each scroll code it gets and keeps its thumb where
// the program wants it: at a fixed place, whatever the user does.
class ScrollingWindow : public ChildWindow {
public:
    ScrollingWindow(ScrollBar bar, int programPos) : ChildWindow(bar, false, nullptr), m_nProgramPos(programPos)
    {
        // The tests aim at fractions of the bar's length, so the arrows, troughs and thumb must
        // lie at known places.
        resize(200, 200);
        SetScrollPos(programPos);
    }
    Codes m_codes;
    int m_nProgramPos;
    // Both directions note into the same list, so a test reads it the same way for either bar.
    void OnVScroll(int code, int pos) override { Take(code, pos); }
    void OnHScroll(int code, int pos) override { Take(code, pos); }

private:
    void Take(int code, int pos)
    {
        m_codes.emplace_back(code, pos);
        // The thumb goes back on every code, even in the middle of a drag; the drag test expects
        // the bar to follow the mouse all the same until the release.
        SetScrollPos(m_nProgramPos);
    }
};

}  // namespace

class ScrollBarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScrollingWindow> m_window;

    // Asked for anew at each use, because init() and aHorizontalBarSpeaksOfEdges() replace the
    // window and the bar with it.
    StandardScrollBar* Bar() const { return m_window->ScrollBarWidget(); }
    // Mouse events go to the window, which hands them on as the system's
    // own would (a right press also asks for the context menu).
    QWindow* Window() const { return m_window->windowHandle(); }
    // Points are given in the bar's coordinates, but the events go to the window and need its own.
    QPoint InWindow(QPoint p) const { return Bar()->mapTo(m_window.get(), p); }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Window(), button, {}, InWindow(p));
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Window(), button, {}, InWindow(p));
    }
    void Move(QPoint p) { QTest::mouseMove(Window(), InWindow(p)); }
    // Callers arrange the choice with ChooseInNextMenu() first, so that it is waiting when the
    // menu opens.
    void RightClick(QPoint p)
    {
        Press(p, Qt::RightButton);
        Release(p, Qt::RightButton);
    }
    // The height, so this and Along() serve only the vertical bar.
    int Length() const { return Bar()->height(); }
    QPoint Along(int y) const { return QPoint(Bar()->width() / 2, y); }

private slots:
    void init()
    {
        m_window = std::make_unique<ScrollingWindow>(ChildWindow::ScrollBar::Vertical, 40);
        m_window->show();
        // Mouse events need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(Bar()->value(), 40);
    }

    // QtTest calls this after a failed test too, so no window is left over for the next one.
    void cleanup() { m_window.reset(); }

    void clicksEndWithEndScroll_data()
    {
        QTest::addColumn<double>("where");  // along the bar, 0 top to 1 bottom
        QTest::addColumn<int>("code");
        // On a bar 200 pixels long, 0.01 is pixel 2, within the arrow, and 0.15 is pixel 30,
        // between the arrow and the thumb.
        QTest::newRow("up arrow") << 0.01 << int(SB_LINEUP);
        QTest::newRow("down arrow") << 0.99 << int(SB_LINEDOWN);
        QTest::newRow("trough above the thumb") << 0.15 << int(SB_PAGEUP);
        QTest::newRow("trough below the thumb") << 0.85 << int(SB_PAGEDOWN);
    }

    void clicksEndWithEndScroll()
    {
        QFETCH(double, where);
        QFETCH(int, code);
        const QPoint p = Along(static_cast<int>(where * Length()));
        Press(p);
        Release(p);
        // The whole list is compared, so a step repeated as for a held button would fail. Codes
        // other than the thumb's carry position 0.
        QCOMPARE(m_window->m_codes, (Codes{{code, 0}, {SB_ENDSCROLL, 0}}));
        QCOMPARE(Bar()->value(), 40);
    }

    void aDragFollowsTheMouseAndEndsWhereTheProgramSays()
    {
        // The thumb at 40 of 0..100 lies a little above the middle.
        const QPoint thumb = Along(Length() * 45 / 100);
        Press(thumb);
        Move(thumb + QPoint(0, 30));
        QVERIFY(!m_window->m_codes.empty());
        // A move may send several codes; only the latest position counts.
        QCOMPARE(m_window->m_codes.back().first, int(SB_THUMBTRACK));
        const int dragged = m_window->m_codes.back().second;
        QVERIFY(dragged > 40);
        QCOMPARE(Bar()->value(), dragged);  // following the mouse
        // Let go at the point of the last move, so that SB_THUMBPOSITION must repeat the last
        // tracked position.
        Release(thumb + QPoint(0, 30));
        const Codes last(m_window->m_codes.end() - 2, m_window->m_codes.end());
        QCOMPARE(last, (Codes{{SB_THUMBPOSITION, dragged}, {SB_ENDSCROLL, 0}}));
        QCOMPARE(Bar()->value(), 40);
    }

    void theContextMenuSendsCodes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        QTest::newRow("top") << "Top" << int(SB_TOP);
        QTest::newRow("bottom") << "Bottom" << int(SB_BOTTOM);
        QTest::newRow("page up") << "Page up" << int(SB_PAGEUP);
        QTest::newRow("page down") << "Page down" << int(SB_PAGEDOWN);
        QTest::newRow("scroll up") << "Scroll up" << int(SB_LINEUP);
        QTest::newRow("scroll down") << "Scroll down" << int(SB_LINEDOWN);
    }

    void theContextMenuSendsCodes()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        ChooseInNextMenu(item);
        RightClick(Along(Length() / 2));
        QCOMPARE(m_window->m_codes, (Codes{{code, 0}, {SB_ENDSCROLL, 0}}));
        QCOMPARE(Bar()->value(), 40);
    }

    void scrollHereGivesThePositionClickedOn()
    {
        ChooseInNextMenu(QStringLiteral("Scroll here"));
        // Just above the lower arrow, taken to be as long as the bar is wide. That is near the end
        // of 0..100, and the check for more than 90 leaves room for the style's measures.
        RightClick(Along(Length() - Bar()->width() - 2));
        QCOMPARE(m_window->m_codes.size(), std::size_t(2));
        QCOMPARE(m_window->m_codes[0].first, int(SB_THUMBPOSITION));
        QVERIFY(m_window->m_codes[0].second > 90);
        QCOMPARE(m_window->m_codes[1], std::make_pair(int(SB_ENDSCROLL), 0));
        QCOMPARE(Bar()->value(), 40);
    }

    void aHorizontalBarSpeaksOfEdges()
    {
        // Replaces the vertical window from init(). It starts at 10, so the final check cannot be
        // met by a leftover 40.
        m_window = std::make_unique<ScrollingWindow>(ChildWindow::ScrollBar::Horizontal, 10);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ChooseInNextMenu(QStringLiteral("Right edge"));
        RightClick(QPoint(Bar()->width() / 2, Bar()->height() / 2));
        QCOMPARE(m_window->m_codes, (Codes{{SB_RIGHT, 0}, {SB_ENDSCROLL, 0}}));
        QCOMPARE(Bar()->value(), 10);
    }
};

TARVEL_REGISTER_TEST(ScrollBarTest);
#include "ScrollBarTest.moc"
