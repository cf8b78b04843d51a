#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// A part that a window draws and that has no widget of its own, as
// accessibility tools see it: a leaf below the window, until the window
// goes.
template <typename Window>
class DrawnAccessible : public QAccessibleInterface {
public:
    explicit DrawnAccessible(Window* window) : m_pWindow(window) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pWindow ? m_pWindow->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pWindow.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<Window> m_pWindow;
};
