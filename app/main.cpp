#include "CommandLine.h"
#include "Display.h"
#include "StringTable.h"
#include "TarvelApp.h"
#include "Translate.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>

CTarvelApp theApp;

int main(int argc, char* argv[])
{
    QStringList args;
    for (int k = 1; k < argc; ++k)
        args << QString::fromLocal8Bit(argv[k]);
    const bool windowless = RunsWithoutWindow(ParseCommandLine(args));
    // Printing and exporting need no one to see a window; the game does,
    // and without a display Qt would only abort.
    if (!DisplayGiven()) {
        if (!windowless) {
            // Without a window the message still speaks the player's language.
            const QCoreApplication core(argc, argv);
            InstallTranslations();
            std::fprintf(stderr, "%s\n", qPrintable(Tr(Strings::NoDisplay)));
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        AllowOffscreenFallback();
    }
    QApplication app(argc, argv);
    InstallTranslations();
    if (FellBackToOffscreen() && !windowless) {
        std::fprintf(stderr, "%s\n", qPrintable(Tr(Strings::DisplayUnreachable).arg(UnreachableDisplay())));
        return 1;
    }
    const int result = theApp.InitInstance(QCoreApplication::arguments().mid(1)) ? app.exec() : 0;
    // A start that ended early tells by the exit status whether it did what
    // its command line asked.
    const int status = theApp.ExitInstance();
    return result != 0 ? result : status;
}
