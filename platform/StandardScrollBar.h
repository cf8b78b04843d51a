#pragma once

#include <QScrollBar>

// A window's standard scroll bar, range 0 to 100: it moves only where the
// program puts it. Every action of the user (arrows, trough, thumb, its
// context menu) comes out as a scroll code with the thumb position, and the
// thumb then goes back to the position last set with SetScrollPos; only
// while it is dragged does it follow the mouse. The wheel does nothing.
class StandardScrollBar : public QScrollBar {
    Q_OBJECT

public:
    StandardScrollBar(Qt::Orientation orientation, QWidget* parent);

    void SetScrollPos(int pos);
    int GetScrollPos() const { return m_nPos; }

signals:
    void scrolled(int code, int pos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Action(int action);
    void DragEnded();
    // The thumb position that centres the thumb on a point of the bar.
    int PositionAt(QPoint point) const;

    int m_nPos = 0;
    bool m_bDragging = false;
};
