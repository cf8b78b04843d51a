#include "TarvelApp.h"

#include <QApplication>

CTarvelApp theApp;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int result = theApp.InitInstance(QCoreApplication::arguments().mid(1)) ? app.exec() : 0;
    // A start that ended early tells by the exit status whether it did what
    // its command line asked.
    const int status = theApp.ExitInstance();
    return result != 0 ? result : status;
}
