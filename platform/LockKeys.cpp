#include "LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Qt's Wayland platform hands on the xkb mask of the modifiers depressed,
// latched and locked. The real modifiers have the same places in every
// keymap; xkeyboard-config puts Num Lock on Mod2.
constexpr quint32 kLockModifier = 1u << 1;
constexpr quint32 kMod2Modifier = 1u << 4;

// The lock keys from XKB on X11, none elsewhere; at the end of the file, as
// X11's names clash with Qt's.
std::optional<LockKeys> ReadXkb();

}  // namespace

LockKeys AfterWaylandKey(const LockKeys& known, const QKeyEvent& event)
{
    // A repeat carries the modifiers of the first press, and a key that
    // did not come from the compositor carries none.
    if (event.isAutoRepeat() || event.nativeScanCode() == 0)
        return known;
    const quint32 modifiers = event.nativeModifiers();
    // A lock key's own events show its lock from before the key changed it.
    LockKeys keys;
    if (event.key() != Qt::Key_CapsLock)
        keys.caps = (modifiers & kLockModifier) != 0;
    if (event.key() != Qt::Key_NumLock)
        keys.num = (modifiers & kMod2Modifier) != 0;
    return keys;
}

LockKeyWatch::LockKeyWatch(QObject* parent) : QObject(parent)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    qApp->installEventFilter(this);
    // Another program may change the locks while this one lacks the keyboard.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            m_fromKeys = {};
    });
}

LockKeys LockKeyWatch::Read() const
{
    return ReadXkb().value_or(m_fromKeys);
}

bool LockKeyWatch::eventFilter(QObject* watched, QEvent* event)
{
    // A key that is a shortcut arrives only as its override.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        m_fromKeys = AfterWaylandKey(m_fromKeys, *static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

#if defined(TARVEL_HAVE_X11) && QT_CONFIG(xcb)
#include <qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace {

bool IndicatorOn(Display* display, const char* name)
{
    Bool on = False;
    const Atom atom = XInternAtom(display, name, True);
    return atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

std::optional<LockKeys> ReadXkb()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    Display* display = x11->display();
    return LockKeys{IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
                    IndicatorOn(display, "Scroll Lock")};
}

}  // namespace
#else
namespace {

std::optional<LockKeys> ReadXkb()
{
    return std::nullopt;
}

}  // namespace
#endif
