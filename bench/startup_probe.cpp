// One start of the program, or of a minimal Qt program with one empty main
// window, on the offscreen platform: prints the monotonic clock, in
// nanoseconds, once the main window has been painted for the first time,
// and ends.
#include "FirstPaint.h"
#include "MainFrame.h"
#include "TarvelApp.h"

#include <QApplication>
#include <QMainWindow>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaint watch;
    if (argc > 1 && std::strcmp(argv[1], "minimal") == 0) {
        QMainWindow window;
        window.installEventFilter(&watch);
        window.showMaximized();
        return app.exec();
    }
    // The program's own start, as main makes it.
    CTarvelApp tarvel;
    if (!tarvel.InitInstance(QCoreApplication::arguments().mid(2)))
        return 1;
    tarvel.MainFrame()->installEventFilter(&watch);
    const int result = app.exec();
    tarvel.ExitInstance();
    return result;
}
