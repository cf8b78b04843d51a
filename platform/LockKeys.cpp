#include "LockKeys.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#if defined(TARVEL_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>

namespace {

bool IndicatorOn(Display* display, const char* name)
{
    Bool on = False;
    const Atom atom = XInternAtom(display, name, True);
    return atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

}  // namespace

LockKeys ReadLockKeys()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return {};
    Display* display = x11->display();
    return {IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
            IndicatorOn(display, "Scroll Lock")};
}
#else
LockKeys ReadLockKeys()
{
    return {};
}
#endif
