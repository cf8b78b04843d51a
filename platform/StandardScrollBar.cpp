/*
 * A scroll bar that reports what the user does and leaves the resulting position to the program.
 * Clicks, drags and menu choices go out through the scrolled signal as scroll codes; a handler
 * answers by calling SetScrollPos, and the thumb then settles at the position last set there. A
 * handler that sets nothing therefore sees the thumb return to where it was. While a drag lasts,
 * the thumb follows the mouse instead.
 */
#include "StandardScrollBar.h"

#include "ScrollCodes.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

StandardScrollBar::StandardScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QScrollBar::actionTriggered, this, &StandardScrollBar::Action);
    connect(this, &QScrollBar::sliderPressed, this, [this] { m_bDragging = true; });
    connect(this, &QScrollBar::sliderReleased, this, &StandardScrollBar::DragEnded);
}

void StandardScrollBar::SetScrollPos(int pos)
{
    // The position is remembered even during a drag, when moving the thumb would pull it away from
    // the mouse; DragEnded applies it later.
    m_nPos = pos;
    if (!m_bDragging)
        setValue(pos);
}

// Qt has already moved the thumb; the program decides where it stays.
void StandardScrollBar::Action(int action)
{
    switch (action) {
    case SliderSingleStepSub: emit scrolled(SB_LINEUP, 0); break;
    case SliderSingleStepAdd: emit scrolled(SB_LINEDOWN, 0); break;
    case SliderPageStepSub: emit scrolled(SB_PAGEUP, 0); break;
    case SliderPageStepAdd: emit scrolled(SB_PAGEDOWN, 0); break;
    case SliderToMinimum: emit scrolled(SB_TOP, 0); break;
    case SliderToMaximum: emit scrolled(SB_BOTTOM, 0); break;
    // Returns before the reset below, so the thumb stays under the mouse.
    case SliderMove: emit scrolled(SB_THUMBTRACK, sliderPosition()); return;
    default: return;
    }
    // Qt takes its new value from the slider position after this handler, so resetting it here
    // overrides Qt's own step. From 40, a page down moves the thumb to 50; if the program answers
    // with 45 it ends at 45, and with no answer it goes back to 40.
    setSliderPosition(m_nPos);
}

// A click on an arrow or in the trough ends with its release; a drag ends
// in DragEnded, once Qt has let go of the thumb.
void StandardScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the base class handles the release, since that runs DragEnded, which clears the
    // flag; otherwise a drag would send its end code twice.
    const bool dragged = m_bDragging;
    QScrollBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !dragged)
        emit scrolled(SB_ENDSCROLL, 0);
}

void StandardScrollBar::DragEnded()
{
    // Cleared before the signals go out, so that a SetScrollPos from a handler moves the thumb at
    // once.
    m_bDragging = false;
    emit scrolled(SB_THUMBPOSITION, sliderPosition());
    emit scrolled(SB_ENDSCROLL, 0);
    // Without an answer from the program, the dropped thumb goes back to the last position set.
    setValue(m_nPos);
}

// The wheel scrolls nothing here, and accepting the event keeps it from going on to the parent.
void StandardScrollBar::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

// Qt's own menu would set the value behind the program's back; this one
// offers the same items and sends their codes.
void StandardScrollBar::contextMenuEvent(QContextMenuEvent* event)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const auto text = [](const char* source) { return QScrollBar::tr(source); };
    QMenu menu(this);
    QAction* here = menu.addAction(text("Scroll here"));
    menu.addSeparator();
    menu.addAction(text(horizontal ? "Left edge" : "Top"))->setData(SB_TOP);
    menu.addAction(text(horizontal ? "Right edge" : "Bottom"))->setData(SB_BOTTOM);
    menu.addSeparator();
    menu.addAction(text(horizontal ? "Page left" : "Page up"))->setData(SB_PAGEUP);
    menu.addAction(text(horizontal ? "Page right" : "Page down"))->setData(SB_PAGEDOWN);
    menu.addSeparator();
    menu.addAction(text(horizontal ? "Scroll left" : "Scroll up"))->setData(SB_LINEUP);
    menu.addAction(text(horizontal ? "Scroll right" : "Scroll down"))->setData(SB_LINEDOWN);
    const QAction* chosen = menu.exec(event->globalPos());
    // A menu closed without a choice sends nothing, not even the end code.
    if (!chosen)
        return;
    if (chosen == here)
        emit scrolled(SB_THUMBPOSITION, PositionAt(event->pos()));
    else
        emit scrolled(chosen->data().toInt(), 0);
    emit scrolled(SB_ENDSCROLL, 0);
    setValue(m_nPos);
}

// Finds the value that would centre the thumb on the point. With a groove of 120 pixels starting
// at 16 and a thumb of 20, the thumb can travel 100; a click at 76 gives 76 - 10 - 16 = 50, which
// is value 50 in the range 0 to 100. Points too near an end give that end's value.
int StandardScrollBar::PositionAt(QPoint point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int length = horizontal ? thumb.width() : thumb.height();
    const int start = horizontal ? groove.left() : groove.top();
    const int span = (horizontal ? groove.width() : groove.height()) - length;
    const int at = (horizontal ? point.x() : point.y()) - length / 2 - start;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), at, span);
}
