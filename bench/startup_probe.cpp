// One start of the program, or of a minimal Qt program with one empty main
// window, on the offscreen platform: prints the monotonic clock, in
// nanoseconds, once the main window has been painted for the first time,
// and ends.
#include "MainFrame.h"
#include "TarvelApp.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <cstring>

namespace {

// Once the window's first paint is through (its children paint within the
// same pass), reports the time and quits.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_bSeen = false;
};

}  // namespace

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
