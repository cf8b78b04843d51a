#include "ChildWindow.h"

#include "ScrollCodes.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

class ChildWindow::ClientArea : public QWidget {
public:
    explicit ClientArea(ChildWindow* window) : QWidget(window), m_pWindow(window)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, m_pWindow->m_picture);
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
        m_pScrollBar = new QScrollBar(m_bVertical ? Qt::Vertical : Qt::Horizontal, this);
        m_pScrollBar->setRange(0, 100);
        m_pScrollBar->setSingleStep(1);
        m_pScrollBar->setPageStep(10);
        m_pScrollBar->setFocusPolicy(Qt::NoFocus);
        m_pScrollBar->installEventFilter(this);
        connect(m_pScrollBar, &QScrollBar::actionTriggered, this, &ChildWindow::ScrollAction);
        connect(m_pScrollBar, &QScrollBar::sliderPressed, this, [this] { m_bDragging = true; });
        connect(m_pScrollBar, &QScrollBar::sliderReleased, this, &ChildWindow::DragEnded);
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
    if (m_picture.isNull())
        return;
    if (erase)
        m_picture.fill(Qt::white);
    OnPaint();
    m_pClient->update();
}

void ChildWindow::Resized(QSize size)
{
    m_picture = QImage(size, QImage::Format_RGB32);
    RedrawWindow(true);
}

void ChildWindow::SetScrollPos(int pos)
{
    m_nScrollPos = pos;
    if (m_pScrollBar && !m_bDragging)
        m_pScrollBar->setValue(pos);
}

// Qt moves the thumb itself; here the program decides: each action becomes
// a scroll code, and the thumb then goes where the handler put it. While
// dragging, the thumb follows the mouse.
void ChildWindow::ScrollAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: Scroll(SB_LINEUP, 0); break;
    case QAbstractSlider::SliderSingleStepAdd: Scroll(SB_LINEDOWN, 0); break;
    case QAbstractSlider::SliderPageStepSub: Scroll(SB_PAGEUP, 0); break;
    case QAbstractSlider::SliderPageStepAdd: Scroll(SB_PAGEDOWN, 0); break;
    case QAbstractSlider::SliderToMinimum: Scroll(SB_TOP, 0); break;
    case QAbstractSlider::SliderToMaximum: Scroll(SB_BOTTOM, 0); break;
    case QAbstractSlider::SliderMove: Scroll(SB_THUMBTRACK, m_pScrollBar->sliderPosition()); return;
    default: return;
    }
    m_pScrollBar->setSliderPosition(m_nScrollPos);
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel is the window's, which has no use for it; it does not move
    // the scroll bar.
    if (watched == m_pScrollBar && event->type() == QEvent::Wheel)
        return true;
    // A click on an arrow or in the trough ends with the release; a drag
    // ends in DragEnded, once Qt has let go of the thumb.
    if (watched == m_pScrollBar && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_bDragging)
        Scroll(SB_ENDSCROLL, 0);
    return QFrame::eventFilter(watched, event);
}

void ChildWindow::DragEnded()
{
    m_bDragging = false;
    Scroll(SB_THUMBPOSITION, m_pScrollBar->sliderPosition());
    Scroll(SB_ENDSCROLL, 0);
    m_pScrollBar->setValue(m_nScrollPos);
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
    OnMove();
}
