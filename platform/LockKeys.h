#pragma once

#include <QObject>

#include <optional>

class QKeyEvent;

// Each lock key on or off; none where the window system does not tell.
struct LockKeys {
    std::optional<bool> caps;
    std::optional<bool> num;
    std::optional<bool> scroll;
};

// The lock keys as far as the window system tells them. X11 tells through
// XKB at any time. Wayland tells a program the modifiers only while it has
// the keyboard, and Qt passes them on only with each key event, as they
// stood before that key: so there Caps and Num Lock are known from the last
// key, unless it was their own, and Scroll Lock, no modifier, never.
// Elsewhere nothing is known.
class LockKeyWatch : public QObject {
public:
    explicit LockKeyWatch(QObject* parent);
    LockKeys Read() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LockKeys m_fromKeys;  // on Wayland
};

// What the lock keys are known to be after a key event from Qt's Wayland
// platform, given what was known before it.
LockKeys AfterWaylandKey(const LockKeys& known, const QKeyEvent& event);
