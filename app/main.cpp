#include "CommandLine.h"
#include "Display.h"
#include "FileNames.h"
#include "StringTable.h"
#include "TarvelApp.h"
#include "Translate.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>

CTarvelApp theApp;

namespace {

// Ends a start that opens no window: the text, made once the player's
// language is installed, on the stream, and the exit status.
template <typename Text>
int EndWith(int& argc, char* argv[], std::FILE* stream, Text text, int status)
{
    const QCoreApplication core(argc, argv);
    InstallTranslations();
    std::fprintf(stream, "%s\n", qPrintable(text()));
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    // File names as the bytes they are, whether UTF-8 or not.
    const auto arguments = [&argc, argv] {
        QStringList args;
        for (int k = 1; k < argc; ++k)
            args << DecodeName(argv[k]);
        return args;
    };
    const CommandLineInfo info = ParseCommandLine(arguments());
    if (!info.m_strUnknownOption.isEmpty()) {
        return EndWith(argc, argv, stderr, [&info] {
            return Tr(Strings::UnknownOption).arg(info.m_strUnknownOption) + u'\n' + Tr(Strings::Usage);
        }, 2);
    }
    if (info.m_nShellCommand == CommandLineInfo::AppHelp || info.m_nShellCommand == CommandLineInfo::AppVersion) {
        return EndWith(argc, argv, stdout, [&info] {
            return info.m_nShellCommand == CommandLineInfo::AppHelp ? Tr(Strings::Usage)
                                                                     : QStringLiteral("tarvel " TARVEL_VERSION);
        }, 0);
    }
    const bool windowless = RunsWithoutWindow(info);
    // Printing and exporting need no one to see a window; the game does,
    // and without a display Qt would only abort.
    if (!DisplayGiven()) {
        if (!windowless) {
            // Without a window the message still speaks the player's language.
            return EndWith(argc, argv, stderr, [] { return Tr(Strings::NoDisplay); }, 1);
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        AllowOffscreenFallback();
    }
    QApplication app(argc, argv);
    // Ties the window to its launcher and icon, on Wayland by the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvel.Tarvel"));
    InstallTranslations();
    if (FellBackToOffscreen() && !windowless) {
        // A platform chosen with no display named had none to reach.
        const QString display = UnreachableDisplay();
        const QString message =
            display.isEmpty() ? Tr(Strings::NoDisplay) : Tr(Strings::DisplayUnreachable).arg(display);
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // Qt has taken its own arguments out of argv.
    const int result = theApp.InitInstance(arguments()) ? app.exec() : 0;
    // A start that ended early tells by the exit status whether it did what
    // its command line asked.
    const int status = theApp.ExitInstance();
    return result != 0 ? result : status;
}
