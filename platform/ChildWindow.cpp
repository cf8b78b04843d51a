#include "ChildWindow.h"

#include "StandardScrollBar.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

class ChildWindow::ClientArea : public QWidget {
public:
    explicit ClientArea(ChildWindow* window) : QWidget(window), m_pWindow(window)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_pWindow->m_bPaintPending)
            m_pWindow->RedrawWindow(false);
        QPainter(this).drawImage(0, 0, m_pWindow->Picture());
    }
    void resizeEvent(QResizeEvent*) override { m_pWindow->Resized(size()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pWindow->OnLButtonDown(event->position().toPoint());
    }
    // The second press of a double-click is not a press of its own.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    // Qt hands a release to the widget that got the press even outside it;
    // only one over the client area counts.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QPoint point = event->position().toPoint();
        if (event->button() == Qt::LeftButton && rect().contains(point))
            m_pWindow->OnLButtonUp(point);
    }
    void keyPressEvent(QKeyEvent* event) override { m_pWindow->OnKeyDown(event); }
    void keyReleaseEvent(QKeyEvent* event) override { m_pWindow->OnKeyUp(event); }

private:
    ChildWindow* m_pWindow;
};

// Drawn like a window's caption; dragging it moves the window inside its
// parent.
class ChildWindow::TitleBar : public QWidget {
public:
    explicit TitleBar(ChildWindow* window) : QWidget(window), m_pWindow(window)
    {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        setFixedHeight(fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
        painter.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         m_pWindow->windowTitle());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_grab = event->globalPosition().toPoint() - m_pWindow->pos();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            m_pWindow->move(event->globalPosition().toPoint() - m_grab);
    }

private:
    ChildWindow* m_pWindow;
    QPoint m_grab;
};

ChildWindow::ChildWindow(ScrollBar bar, bool titleBar, QWidget* parent)
    : QFrame(parent), m_pClient(new ClientArea(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (titleBar)
        outer->addWidget(new TitleBar(this));
    QBoxLayout* layout = new QBoxLayout(bar == ScrollBar::Horizontal ? QBoxLayout::TopToBottom
                                                                       : QBoxLayout::LeftToRight);
    outer->addLayout(layout, 1);
    layout->setSpacing(0);
    layout->addWidget(m_pClient, 1);
    if (bar != ScrollBar::None) {
        m_bVertical = bar == ScrollBar::Vertical;
        m_pScrollBar = new StandardScrollBar(m_bVertical ? Qt::Vertical : Qt::Horizontal, this);
        connect(m_pScrollBar, &StandardScrollBar::scrolled, this, &ChildWindow::Scroll);
        layout->addWidget(m_pScrollBar);
    }
}

QWidget* ChildWindow::Client() const
{
    return m_pClient;
}

// A window with no client area has nothing to paint. A hidden one goes on
// painting into its picture, which shows when the window does.
void ChildWindow::RedrawWindow(bool erase)
{
    QImage& picture = Picture();
    if (picture.isNull())
        return;
    if (erase)
        picture.fill(Qt::white);
    m_bPaintPending = false;
    OnPaint();
    m_pClient->update();
}

// The new picture is painted when it is next shown, or redrawn before
// that: a layout in progress finishes before the window paints itself.
void ChildWindow::Resized(QSize size)
{
    m_newSize = size;
    m_bPaintPending = true;
    m_pClient->update();
}

// Made at the last size only when it is wanted: a start lays the windows
// out several times before they show. The picture has the screen's pixels,
// and is drawn on in the window's own, logical ones.
QImage& ChildWindow::Picture()
{
    if (m_newSize) {
        const qreal ratio = m_pClient->devicePixelRatioF();
        m_picture = QImage(*m_newSize * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::white);
        m_newSize.reset();
    }
    return m_picture;
}

void ChildWindow::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    NotifyIfMoved();
}

void ChildWindow::SetScrollPos(int pos)
{
    if (m_pScrollBar)
        m_pScrollBar->SetScrollPos(pos);
}

int ChildWindow::GetScrollPos() const
{
    return m_pScrollBar ? m_pScrollBar->GetScrollPos() : 0;
}

void ChildWindow::Scroll(int code, int pos)
{
    if (m_bVertical)
        OnVScroll(code, pos);
    else
        OnHScroll(code, pos);
}

int ChildWindow::SetTimer(int id, int milliseconds)
{
    KillTimer(id);
    m_timers[id] = {startTimer(milliseconds, Qt::PreciseTimer), milliseconds};
    return id;
}

int ChildWindow::TimerInterval(int id) const
{
    const auto it = m_timers.find(id);
    return it == m_timers.end() ? 0 : it->second.milliseconds;
}

void ChildWindow::KillTimer(int id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    killTimer(it->second.qtId);
    m_timers.erase(it);
}

void ChildWindow::timerEvent(QTimerEvent* event)
{
    for (const auto& [id, timer] : m_timers) {
        if (timer.qtId == event->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QFrame::timerEvent(event);
}

void ChildWindow::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    NotifyIfMoved();
}

void ChildWindow::NotifyIfMoved()
{
    if (pos() == m_ptNotified)
        return;
    m_ptNotified = pos();
    OnMove();
}
