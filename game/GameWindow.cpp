#include "GameWindow.h"

#include "CmdUI.h"
#include "DC.h"
#include "GameAccessible.h"
#include "HelpTexts.h"
#include "ScrollCodes.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"
#include "Tone.h"
#include "Translate.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

const QColor kBlue(0, 0, 200);
const QColor kGreen(0, 128, 0);
const QColor kRed(200, 0, 0);


enum class Mark { None, Cross, Ring };

// Whether the pixel (dx, dy) from a circle's middle pixel is white in a
// mark of strokes `width` across: a cross from corner to corner of the
// square `reach` out on each side, or a ring of radius `reach`.
bool InMark(Mark mark, int reach, int width, int dx, int dy)
{
    if (mark == Mark::Cross) {
        // A pixel lies |dx - dy| / sqrt 2 across the stroke of dx = dy and
        // |dx + dy| / sqrt 2 along it.
        const double across = width / std::sqrt(2.0);
        return (std::abs(dx - dy) < across && std::abs(dx + dy) <= 2 * reach) ||
               (std::abs(dx + dy) < across && std::abs(dx - dy) <= 2 * reach);
    }
    const double d = std::hypot(dx, dy);
    return d >= reach - width / 2.0 && d < reach + width / 2.0;
}

// A white cross or ring over a circle's middle, half its radius out with
// strokes a fifth of it wide, so that the two circles of a mistake differ
// by more than red and green. Under radius 8 that would cover the colour
// and reach the outline: there the strokes are one pixel and stop inside,
// a circle of radius 3 has room for the cross's middle pixel only and a
// smaller one for no mark. The mark is filled pixel by pixel, not stroked,
// so that it is the same on every side of the middle.
void DrawMark(DC& dc, Mark mark, QPoint c, int radius)
{
    if (radius < 3 || (radius == 3 && mark == Mark::Ring))
        return;
    const bool small = radius < 8;
    const int reach = radius == 3 ? 0 : small ? (radius - 1) / 2 : radius / 2;
    const int width = small ? 1 : std::max(2, radius / 5);
    // Ellipse fills the circle round the pixel up and left of c.
    const QPoint middle = c - QPoint(1, 1);
    const int n = reach + width;
    for (int dy = -n; dy <= n; ++dy) {
        for (int dx = -n; dx <= n; ++dx) {
            if (!InMark(mark, reach, width, dx, dy))
                continue;
            int end = dx + 1;
            while (end <= n && InMark(mark, reach, width, end, dy))
                ++end;
            dc.FillSolidRect(Rect{middle.x() + dx, middle.y() + dy, middle.x() + end, middle.y() + dy + 1},
                             Qt::white);
            dx = end;
        }
    }
}

}  // namespace

GameWindow::GameWindow(QWidget* parent) : ChildWindow(ScrollBar::Vertical, false, parent)
{
    setWindowTitle(Tr(Strings::GameWindowTitle));
    setWhatsThis(Tr(Strings::GameWindowWhatsThis));
    Client()->setFocusPolicy(Qt::StrongFocus);
    InstallGameAccessibility();
}

void GameWindow::OnGameSound()
{
    m_bSound = !m_bSound;
    if (!m_bSound)
        m_tones.Stop();
}

void GameWindow::OnUpdateGameSound(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bSound ? 1 : 0);
}

void GameWindow::OnViewColourMarks()
{
    m_bColourMarks = !m_bColourMarks;
}

void GameWindow::OnUpdateViewColourMarks(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bColourMarks ? 1 : 0);
}

void GameWindow::ComputeLayout()
{
    const Rect& game = TheView()->m_rcGame;
    const RingLayout layout = ComputeRingLayout(game.Width(), game.Height(), g_pDoc->m_nCircles);
    m_ptCentre = layout.centre;
    m_nRadius = layout.radius;
    m_rcRing = layout.ring;
    m_ptCircle = layout.circles;
}

int GameWindow::HitTest(int x, int y) const
{
    for (int i = 0; i < g_pDoc->m_nCircles; ++i)
        if (InCircle(m_ptCircle[i], m_nRadius, x, y))
            return i;
    return -1;
}

void GameWindow::OnPaint()
{
    CTarvelViewBase* view = TheView();
    CTarvelDoc* doc = g_pDoc;
    if (!view || !doc)
        return;
    DC dc(Picture());
    Shown shown;
    shown.circles = doc->m_nCircles;
    if (view->m_bHelpMode) {
        PaintHelp(dc);
        shown.helpTopic = view->m_nHelpTopic;
        NotifyShownChanges(this, std::exchange(m_shown, shown));
        return;
    }
    dc.SetPen(2, Qt::black);
    dc.SetFont(view->m_fontLarge);

    if (doc->m_bInGame && doc->m_bShowLength) {
        const int count = m_bPlayback ? m_nShown : m_nEntered;
        const QString counter = QString::asprintf("%d / %d      ", count, doc->m_nTurnLength);
        dc.TextOut(50, m_ptCentre.y() - 13, counter);
        shown.counter = counter.trimmed();
    }

    if (!doc->m_bInGame || view->m_bLayoutChanged) {
        view->m_bLayoutChanged = false;
        m_nHighlight = kNoHighlight;
        ComputeLayout();
        dc.FillSolidRect(view->m_rcGame, view->m_crBackground);
        dc.Ellipse(m_rcRing);
    }

    if (m_bFlashRing) {
        const QColor old = dc.SetBrush(kBlue);
        dc.Ellipse(m_rcRing);
        dc.SetBrush(old);
    } else if (m_bClearRing) {
        dc.Ellipse(m_rcRing);
    }

    for (int i = 0; i < doc->m_nCircles; ++i) {
        const QPoint c = m_ptCircle[i];
        const Rect circle{c.x() - m_nRadius, c.y() - m_nRadius, c.x() + m_nRadius, c.y() + m_nRadius};
        // Plain outside a game and in a forced plain repaint.
        QColor fill = Qt::white;
        Mark mark = Mark::None;
        if (doc->m_bInGame && !m_bDrawUnlit) {
            if (m_bShowMistake) {
                if (i == m_nWrongCircle) {
                    fill = kRed;
                    mark = Mark::Cross;
                } else if (i == m_nRightCircle) {
                    fill = kGreen;
                    mark = Mark::Ring;
                } else {
                    continue;
                }
            } else if (i == m_nHighlight) {
                fill = kGreen;
            }
        }
        const QColor old = dc.SetBrush(fill);
        dc.Ellipse(circle);
        if (m_bColourMarks && mark != Mark::None)
            DrawMark(dc, mark, c, m_nRadius);
        dc.SetBrush(old);
    }
    // The circles not painted over after a mistake were plain already.
    if (doc->m_bInGame && !m_bDrawUnlit) {
        shown.green = m_bShowMistake ? m_nRightCircle : m_nHighlight;
        if (m_bShowMistake)
            shown.red = m_nWrongCircle;
    }
    NotifyShownChanges(this, std::exchange(m_shown, shown));
}

void GameWindow::Announce(const QString& text)
{
    m_strAnnouncement = text;
    NotifyAnnouncement(this);
}

void GameWindow::EndGame()
{
    CTarvelDoc* doc = g_pDoc;
    const int score = doc->m_nTurnLength - 1;
    // Told before the game records its score, which may ask for a name.
    Announce(m_bShowMistake ? Tr(Strings::GameOverMistake).arg(score).arg(m_nWrongCircle + 1).arg(m_nRightCircle + 1)
                            : Tr(Strings::GameOver).arg(score));
    doc->EndGame();
}

void GameWindow::PaintHelp(DC& dc)
{
    const CTarvelViewBase* view = TheView();
    m_rcText = Rect{15, 14, view->m_rcGame.right - 30, view->m_rcGame.bottom - 15};
    dc.FillSolidRect(m_rcText, view->m_crBackground);
    const int topic = view->m_nHelpTopic;
    if (topic < 1 || topic > kHelpTopics)
        return;
    const auto& blocks = HelpBlocks();
    for (std::size_t block = 2 * (topic - 1); block < blocks.size(); ++block) {
        dc.SetFont(block % 2 == 0 ? view->m_fontHeading : view->m_fontBody);
        m_rcText.top += dc.DrawText(Tr(blocks[block]), m_rcText);
        if (m_rcText.top >= m_rcText.bottom)
            return;
    }
    m_rcText.top += 20;
    dc.BitBlt(15, m_rcText.top, 100, 50, view->m_bmpCurve, view->m_crBackground);
}

void GameWindow::PlainRepaint()
{
    m_bDrawUnlit = true;
    g_pDoc->RedrawGameWindow();
    m_bDrawUnlit = false;
}

void GameWindow::Sound(double frequency, int milliseconds)
{
    if (m_bSound)
        m_tones.Play(frequency, milliseconds);
}

void GameWindow::OnTimer(int)
{
    CTarvelDoc* doc = g_pDoc;
    if (!m_bPlayback)
        return;
    if (m_bLit) {
        m_bLit = false;
        if (m_bFlashRing) {
            m_bFlashRing = false;
            m_bClearRing = true;
        } else if (m_bClearRing) {
            m_bClearRing = false;
        }
        PlainRepaint();
    } else if (m_bFlashRing) {
        Announce(Tr(Strings::TurnStarts).arg(doc->m_nTurnLength));
        PlainRepaint();
        m_bLit = true;
    } else if (m_bClearRing || m_nShown < doc->m_nTurnLength) {
        m_nHighlight = doc->m_nSequence[m_nShown];
        ++m_nShown;
        Sound(CircleFrequency(m_nHighlight), ShowingToneMs(PlaybackInterval(doc->m_dPause)));
        doc->RedrawGameWindow();
        Announce(QString::number(m_nHighlight + 1));
        m_bLit = true;
    } else {
        m_bPlayback = false;
        m_nEntered = 0;
        Announce(Tr(Strings::YourTurn));
    }
}

void GameWindow::OnLButtonDown(QPoint point)
{
    CTarvelViewBase* view = TheView();
    CTarvelDoc* doc = g_pDoc;
    if (view->m_bHelpMode) {
        view->LeaveHelpMode();
        return;
    }
    if (m_bPlayback || !doc->m_bInGame)
        return;
    const int i = HitTest(point.x(), point.y());
    if (i < 0)
        return;
    const int expected = doc->m_nSequence[m_nEntered];
    if (InCircle(m_ptCircle[expected], m_nRadius, point.x(), point.y())) {
        m_nHighlight = expected;
        Sound(CircleFrequency(expected), kPressToneMs);
        doc->RedrawGameWindow();
        ++m_nEntered;
        // The whole sequence repeated: there is no member left to ask for,
        // so the game ends here, scoring as a completed turn would.
        if (m_nEntered == kSequenceLength) {
            doc->m_nTurnLength = kSequenceLength + 1;
            EndGame();
        }
    } else {
        m_bShowMistake = true;
        m_nWrongCircle = i;
        m_nRightCircle = expected;
        Sound(kWrongToneHz, kWrongToneMs);
        doc->RedrawGameWindow();
        EndGame();
    }
}

void GameWindow::OnLButtonUp(QPoint)
{
    CTarvelDoc* doc = g_pDoc;
    if (m_bPlayback || !doc->m_bInGame)
        return;
    PlainRepaint();
    if (m_nEntered >= doc->m_nTurnLength) {
        ++doc->m_nTurnLength;
        m_nShown = 0;
        m_bPlayback = true;
        m_bFlashRing = true;
    }
}

void GameWindow::OnVScroll(int code, int pos)
{
    CTarvelViewBase* view = TheView();
    CTarvelDoc* doc = g_pDoc;
    if (!view->m_bChildrenCreated || doc->m_bInGame)
        return;
    int circles = doc->m_nCircles;
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: --circles; break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: ++circles; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: circles = 2 + static_cast<int>(0.27 * pos); break;
    case SB_TOP: circles = kMinCircles; break;
    case SB_BOTTOM: circles = kMaxCircles; break;
    default: break;
    }
    doc->m_nCircles = std::clamp(circles, kMinCircles, kMaxCircles);
    SetScrollPos(pos != 0 ? pos : ModeScrollPosition(doc->m_nCircles));
    doc->RedrawGameWindow();
    if (doc->m_bCurrentMode)
        doc->RedrawStatsWindow();
}

void GameWindow::OnMove()
{
    ChildMoved();
}

int GameWindow::CircleOfKey(const QKeyEvent* event) const
{
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return -1;
    const int key = event->key();
    int circle = -1;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        circle = key - Qt::Key_1;
    else if (key >= Qt::Key_A && key <= Qt::Key_R)
        circle = 9 + key - Qt::Key_A;
    return circle < g_pDoc->m_nCircles ? circle : -1;
}

// A key is a click at its circle's centre, through the mouse's own
// handlers, so that the game treats both alike.
void GameWindow::OnKeyDown(QKeyEvent* event)
{
    const int circle = g_pDoc && g_pDoc->m_bInGame ? CircleOfKey(event) : -1;
    if (circle < 0) {
        event->ignore();
        return;
    }
    if (event->isAutoRepeat())
        return;
    // The second of two quick presses of the same key, like the second
    // click of a double-click, is not a press of its own.
    const int quick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (circle == m_nLastKeyCircle && !m_lastKeyPress.hasExpired(quick)) {
        m_nLastKeyCircle = -1;
        return;
    }
    m_nLastKeyCircle = circle;
    m_lastKeyPress.start();
    OnLButtonDown(m_ptCircle[circle]);
}

void GameWindow::OnKeyUp(QKeyEvent* event)
{
    const int circle = g_pDoc && g_pDoc->m_bInGame ? CircleOfKey(event) : -1;
    if (circle < 0) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat())
        OnLButtonUp(m_ptCircle[circle]);
}
