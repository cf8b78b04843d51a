#pragma once

#include <QFrame>
#include <QImage>
#include <QKeyEvent>

#include <map>
#include <optional>

class StandardScrollBar;

// A child window with a thin border and a sunken client edge, and, if asked
// for, a title bar showing the window title, by which the user can drag the
// window, and a standard scroll bar with the range 0 to 100. Its size is its outer
// rectangle; client coordinates start inside the frame.
//
// The window keeps its picture: OnPaint draws into a persistent image of the
// client area, over what earlier paints left there. A redraw the program asks
// for paints before it returns; a repaint the system asks for shows the kept
// image; a new size starts a new, white image, painted when the window is
// next shown, as the system would ask for it, unless a redraw comes first.
//
// A move notification (OnMove) comes when the window's position has
// changed, whether it is shown or not, and only then.
class ChildWindow : public QFrame {
    Q_OBJECT

public:
    enum class ScrollBar { None, Vertical, Horizontal };

    ChildWindow(ScrollBar bar, bool titleBar, QWidget* parent);

    // Paints now; with erase the picture is cleared to white first.
    void RedrawWindow(bool erase);
    // Places the window by its outer rectangle.
    void MoveWindow(int x, int y, int width, int height);
    // The image OnPaint draws into, white after a resize.
    QImage& Picture();
    QWidget* Client() const;

    void SetScrollPos(int pos);
    int GetScrollPos() const;
    StandardScrollBar* ScrollBarWidget() const { return m_pScrollBar; }

    // A timer with the same id replaces the running one; ticks arrive in
    // OnTimer. Killing a timer that does not run does nothing.
    int SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    bool HasTimer(int id) const { return m_timers.count(id) != 0; }
    // The period of a running timer in milliseconds, 0 if it does not run.
    int TimerInterval(int id) const;

    // The window's message handlers; each does nothing unless overridden.
    virtual void OnPaint() {}
    virtual void OnTimer(int /*id*/) {}
    virtual void OnLButtonDown(QPoint /*point*/) {}
    virtual void OnLButtonUp(QPoint /*point*/) {}
    virtual void OnVScroll(int /*code*/, int /*pos*/) {}
    virtual void OnHScroll(int /*code*/, int /*pos*/) {}
    virtual void OnMove() {}
    // Keys while the client area has the focus; one a window does not
    // take goes on to its parent.
    virtual void OnKeyDown(QKeyEvent* event) { event->ignore(); }
    virtual void OnKeyUp(QKeyEvent* event) { event->ignore(); }

protected:
    void timerEvent(QTimerEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    class ClientArea;
    class TitleBar;

    void Resized(QSize size);
    void Scroll(int code, int pos);
    // Qt also sends move events for a resize alone and for a re-show in
    // place, and none while the window is hidden.
    void NotifyIfMoved();

    ClientArea* m_pClient;
    StandardScrollBar* m_pScrollBar = nullptr;
    bool m_bVertical = false;
    QPoint m_ptNotified;
    bool m_bPaintPending = false;
    QImage m_picture;
    std::optional<QSize> m_newSize;  // the client area's, since the picture was made
    struct Timer {
        int qtId;
        int milliseconds;
    };
    std::map<int, Timer> m_timers;  // by our id
};
