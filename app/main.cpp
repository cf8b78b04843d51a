#include "TarvelApp.h"

#include <QApplication>

CTarvelApp theApp;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int result = 0;
    if (theApp.InitInstance(QCoreApplication::arguments().mid(1)))
        result = app.exec();
    theApp.ExitInstance();
    return result;
}
