/*
 * Runs a cupsd for the tests and follows what is printed through it. Start prepares the folders
 * and configuration, launches the server, waits until it answers, then adds the queues. Job counts
 * and PDF details come from command-line tools, each started through Run; the tools that talk to
 * the server find it by the CUPS_SERVER that Start sets, so Start comes first. To find a printed
 * file, a caller takes the list from Pdfs before printing and passes it to WaitForNewPdf
 * afterwards.
 */
#include "PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const char kPpd[] = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

PrivateCups::~PrivateCups()
{
    // A Start that gave up before launching cupsd leaves nothing to stop.
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000))
        m_server.kill();
    // Waits for the end after a kill too. m_folder is removed only after this body, when the
    // server should no longer be using it.
    m_server.waitForFinished(5000);
}

QString PrivateCups::Start(const QStringList& queues)
{
    for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lpstat", "/usr/bin/pdfinfo",
                             "/usr/bin/pdftoppm", "/usr/lib/cups/backend/cups-pdf", kPpd})
        if (!QFileInfo::exists(tool))
            return QStringLiteral("%1 is not installed").arg(tool);
    // cupsd runs its jobs as lp, and cups-pdf only works when started by root.
    if (geteuid() != 0)
        return QStringLiteral("a cups-pdf queue needs a server started by root");
    const passwd* lp = getpwnam("lp");
    const group* lpGroup = getgrnam("lp");
    if (!m_folder.isValid() || !lp || !lpGroup)
        return QStringLiteral("no folder or no user lp for the server");

    const QString root = m_folder.path();
    const QString socket = root + QStringLiteral("/cups.sock");
    // These folders go to lp, the user and group that cups-files.conf names below.
    for (const char* sub : {"spool", "cache", "state", "log"}) {
        const QString path = root + u'/' + QLatin1String(sub);
        if (!QDir().mkpath(path) || chown(QFile::encodeName(path).constData(), lp->pw_uid, lpGroup->gr_gid) != 0)
            return QStringLiteral("cannot prepare %1").arg(path);
    }
    const bool written =
        WriteFile(root + "/cupsd.conf",
                  QStringLiteral("Listen %1\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n"
                                 "</Location>\n")
                      .arg(socket)) &&
        WriteFile(root + "/cups-files.conf",
                  QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "TempDir %1/spool\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                 "User lp\nGroup lp\n")
                      .arg(root));
    if (!written)
        return QStringLiteral("cannot write the server's configuration");

    // Set before any child starts, since a QProcess without an environment of its own passes on
    // this process's. It stays set afterwards.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    // The server goes with the test process, however that ends.
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground, so m_server is the server itself and the signals sent to
    // it reach the right process.
    m_server.start(QStringLiteral("/usr/sbin/cupsd"),
                   {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!m_server.waitForStarted(10000))
        return QStringLiteral("cupsd does not start");
    const QDeadlineTimer deadline(30000);
    // While the socket is missing, lpstat is not tried. The deadline is looked at only after a
    // failed try, so a slow lpstat can stretch the wait beyond 30 s.
    while (!QFileInfo::exists(socket) || !Run("/usr/bin/lpstat", {"-r"})) {
        if (deadline.hasExpired() || m_server.state() == QProcess::NotRunning)
            return QStringLiteral("cupsd does not answer on its socket");
        QThread::msleep(100);
    }
    for (const QString& queue : queues)
        if (!Run("/usr/sbin/lpadmin", {"-p", queue, "-v", "cups-pdf:/", "-E", "-P", kPpd}))
            return QStringLiteral("lpadmin cannot add the queue %1").arg(queue);
    if (!Run("/usr/sbin/lpadmin", {"-d", queues.value(0)}))
        return QStringLiteral("lpadmin cannot make %1 the default").arg(queues.value(0));
    return {};
}

// True only for a normal end with exit code 0. Output is filled even when the exit code is
// another, but left as it was when the program does not start, crashes or outlasts 30 s.
bool PrivateCups::Run(const QString& program, const QStringList& args, QString* output)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitCode() == 0;
}

namespace {

int JobsIn(const QString& listing)
{
    // One line is one job. Skipping empty parts drops the piece after the last newline, so
    // "a\nb\n" counts 2, not 3.
    return static_cast<int>(listing.split(u'\n', Qt::SkipEmptyParts).size());
}

}  // namespace

int PrivateCups::Jobs(const QString& queue)
{
    QString listing;
    // -1 tells a failed lpstat from a queue without jobs, which gives 0.
    return Run("/usr/bin/lpstat", {"-W", "all", "-o", queue}, &listing) ? JobsIn(listing) : -1;
}

int PrivateCups::CompletedJobs(const QString& queue)
{
    QString listing;
    return Run("/usr/bin/lpstat", {"-W", "completed", "-o", queue}, &listing) ? JobsIn(listing) : -1;
}

QString PrivateCups::PdfFolder()
{
    // cups-pdf writes into the home folder that the system knows for the
    // user, whatever HOME says.
    const passwd* user = getpwuid(getuid());
    // A user without an entry gets "/PDF".
    return QString::fromLocal8Bit(user ? user->pw_dir : "") + QStringLiteral("/PDF");
}

PrivateCups::PdfList PrivateCups::Pdfs()
{
    PdfList pdfs;
    // A folder that does not exist yet gives an empty list.
    for (const QFileInfo& file : QDir(PdfFolder()).entryInfoList({"*.pdf"}, QDir::Files))
        pdfs.insert(file.fileName(), file.lastModified());
    return pdfs;
}

QString PrivateCups::WaitForNewPdf(const PdfList& before)
{
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        const PdfList now = Pdfs();
        for (auto it = now.begin(); it != now.end(); ++it) {
            const QString path = PdfFolder() + u'/' + it.key();
            // A name not in before yields an invalid time, so new and rewritten files both differ
            // from the list. A file pdfinfo cannot read yet counts 0 pages and is tried again in
            // the next round.
            if (before.value(it.key()) != it.value() && PdfPages(path) > 0)
                return path;
        }
        QThread::msleep(200);
    }
    return {};
}

int PrivateCups::PdfPages(const QString& pdf)
{
    QString info;
    if (!Run("/usr/bin/pdfinfo", {pdf}, &info))
        return 0;
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QImage PrivateCups::PdfPage(const QString& pdf, int dpi)
{
    QTemporaryDir out;
    // -singlefile converts just the first page and adds no page number to the name, hence
    // page.png.
    if (!Run("/usr/bin/pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", pdf, out.filePath("page")}))
        return {};
    // The picture is loaded before out removes its folder on return.
    return QImage(out.filePath("page.png"));
}
