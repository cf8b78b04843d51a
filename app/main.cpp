#include "FileDialogs.h"
#include "StringTable.h"
#include "TarvelDoc.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(Strings::AppTitle);

    CTarvelDoc doc;
    QMainWindow frame;
    frame.setMinimumSize(700, 550);
    ShowFileMessagesIn(doc, &frame);
    QObject::connect(&doc, &CTarvelDoc::titleChanged, &frame, [&frame](const QString& title) {
        frame.setWindowTitle(title + QStringLiteral(" - ") + Strings::AppTitle);
    });

    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        if (!doc.OpenRecord(args.at(1)))
            return 1;
    } else {
        doc.NewRecord();
    }
    frame.showMaximized();
    return app.exec();
}
