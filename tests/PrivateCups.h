#pragma once

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A print server of the tests' own: cupsd on a socket in a folder of its
// own, whose queues print through cups-pdf, the first of them the default
// destination. This process and its children reach it through CUPS_SERVER.
// The server stops when this object goes, and when the test process dies.
class PrivateCups {
public:
    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when the server runs with these queues; otherwise why it cannot
    // run here.
    QString Start(const QStringList& queues);

    // The jobs a queue has been given, and those it has completed.
    static int Jobs(const QString& queue);
    static int CompletedJobs(const QString& queue);
    // Where cups-pdf puts what this user prints, and what is there now,
    // with the time each file was last written.
    static QString PdfFolder();
    using PdfList = QMap<QString, QDateTime>;
    static PdfList Pdfs();
    // The first PDF that is not in the list given, or has been written
    // since, once cups-pdf has written it whole (within 60 s); empty if none
    // comes. (A new server numbers its jobs from 1 again, and cups-pdf
    // names its files by job number.)
    static QString WaitForNewPdf(const PdfList& before);
    // The pages of a PDF, and one page as a picture at this resolution.
    static int PdfPages(const QString& pdf);
    static QImage PdfPage(const QString& pdf, int dpi);

private:
    static bool Run(const QString& program, const QStringList& args, QString* output = nullptr);

    QTemporaryDir m_folder{QStringLiteral("/tmp/tarvel-cups-XXXXXX")};
    QProcess m_server;
};
