#include "Display.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QtGlobal>

namespace {

QByteArray g_chosenPlatform;  // QT_QPA_PLATFORM as the program found it
bool g_fallbackAllowed = false;

// The platforms Qt tries by itself: Wayland first in a Wayland session but
// GNOME's, X otherwise.
QByteArray QtsOwnChoice()
{
    const QByteArray desktops = (qgetenv("XDG_CURRENT_DESKTOP") + ':' + qgetenv("XDG_SESSION_DESKTOP")).toLower();
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" && !desktops.contains("gnome"))
        return "wayland;xcb";
    return "xcb";
}

}  // namespace

bool DisplayGiven()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void AllowOffscreenFallback()
{
    g_chosenPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray platforms = g_chosenPlatform.isEmpty() ? QtsOwnChoice() : g_chosenPlatform;
    if (platforms.split(';').contains("offscreen"))
        return;
    qputenv("QT_QPA_PLATFORM", platforms + ";offscreen");
    // The fallback is told of in one sentence of the program's own.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*=false"));
    g_fallbackAllowed = true;
}

bool FellBackToOffscreen()
{
    static const bool fellBack = [] {
        if (!g_fallbackAllowed)
            return false;
        // Qt's own warnings again, and the environment as it was for what
        // the program starts.
        QLoggingCategory::setFilterRules({});
        if (g_chosenPlatform.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", g_chosenPlatform);
        return QGuiApplication::platformName() == QLatin1String("offscreen");
    }();
    return fellBack;
}

QString UnreachableDisplay()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    return display.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : display;
}

bool NobodyWatches()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
