#include "TarvelApp.h"

#include "AboutDlg.h"
#include "CellFont.h"
#include "CommandLine.h"
#include "Display.h"
#include "FileDialogs.h"
#include "GameWindow.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "Modal.h"
#include "Profile.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "Translate.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>
#include <utility>

CTarvelApp::CTarvelApp() = default;

namespace {

// What ExitInstance did not take down: the process ends with it.
struct LeftOpen {
    CMainFrame* frame = nullptr;
    CTarvelDoc* doc = nullptr;
    QPrinter* printer = nullptr;
} g_leftOpen;

}  // namespace

CTarvelApp::~CTarvelApp()
{
    // Anything still here was left when Qt ended the process from inside
    // its event loop, as it does when the display goes away. Qt's own
    // globals are gone by now and taking the windows down would crash, so
    // they stay, reachable, until the process is gone.
    g_leftOpen = {m_pMainWnd.release(), m_pDoc.release(), m_pPrinter.release()};
}

bool CTarvelApp::InitInstance(const QStringList& args)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(Strings::AppTitle);

    const CommandLineInfo cmdInfo = ParseCommandLine(args);
    // Work without a window says what went wrong where somebody reads it:
    // in a message box on a screen, on standard error when nobody sees one.
    // An export never has a window.
    m_bReportOnStandardError = cmdInfo.m_nShellCommand == CommandLineInfo::FileExport ||
                               (RunsWithoutWindow(cmdInfo) && NobodyWatches());
    if (const QString usage = UsageError(cmdInfo); !usage.isEmpty()) {
        Report(QMessageBox::Warning, usage);
        m_nExitCode = 1;
        return false;
    }
    if (cmdInfo.m_nShellCommand == CommandLineInfo::AppUnregister) {
        const bool removed = Unregister();
        Report(removed ? QMessageBox::Information : QMessageBox::Warning,
               removed ? Tr(Strings::Unregistered) : Tr(Strings::NotUnregistered));
        m_nExitCode = removed ? 0 : 1;
        return false;
    }
    if (cmdInfo.m_nShellCommand == CommandLineInfo::FileExport) {
        m_nExitCode = ExportFromCommandLine(cmdInfo.m_strFileName, cmdInfo.m_strExportName) ? 0 : 1;
        return false;
    }
    LoadStdProfileSettings();

    m_pDoc = std::make_unique<CTarvelDoc>();
    m_pMainWnd = std::make_unique<CMainFrame>(*this, *m_pDoc);
    QObject::connect(m_pDoc.get(), &CTarvelDoc::fileMessage, m_pMainWnd.get(),
                     [this](const QString& text) { Report(QMessageBox::Warning, text); });
    QObject::connect(m_pDoc.get(), &CTarvelDoc::recentFileAdded, m_pMainWnd.get(),
                     [this](const QString& path) { AddToRecentFileList(path); });
    GameWindow* game = m_pMainWnd->View()->m_pGameWnd;
    game->m_bSound = Profile::Sound();
    game->m_bColourMarks = Profile::ColourMarks();
    QObject::connect(m_pMainWnd.get(), &CMainFrame::firstPainted, m_pMainWnd.get(), &KeepCellFonts,
                     Qt::QueuedConnection);

    switch (cmdInfo.m_nShellCommand) {
    case CommandLineInfo::FileOpen:
        if (!OpenDocumentFile(cmdInfo.m_strFileName)) {
            m_nExitCode = 1;
            return false;
        }
        break;
    case CommandLineInfo::FilePrint:
    case CommandLineInfo::FilePrintTo:
        // Printed without a dialog from a window that is never shown.
        if (!OpenDocumentFile(cmdInfo.m_strFileName) || !PrintFromCommandLine(cmdInfo.m_strPrinterName))
            m_nExitCode = 1;
        return false;
    default:
        // No file, or a request from a shell the program never registers
        // with: a new record.
        OnFileNew();
        break;
    }
    m_pMainWnd->showMaximized();
    return true;
}

void CTarvelApp::Report(QMessageBox::Icon icon, const QString& text) const
{
    if (m_bReportOnStandardError)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else
        ShowMessage(m_pMainWnd.get(), icon, text);
}

int CTarvelApp::ExitInstance()
{
    // An open preview hands its page count to the profile as closing it does.
    if (m_pMainWnd)
        m_pMainWnd->ClosePrintPreview();
    if (m_bProfileLoaded)
        SaveStdProfileSettings();
    // Also what was measured for a page printed without a window.
    KeepCellFonts();
    m_pMainWnd.reset();
    m_pDoc.reset();
    m_pPrinter.reset();
    return m_nExitCode;
}

void CTarvelApp::LoadStdProfileSettings()
{
    m_recentFiles.SetPaths(Profile::RecentFiles());
    m_nPreviewPages = Profile::PreviewPages();
    m_bProfileLoaded = true;
}

void CTarvelApp::SaveStdProfileSettings() const
{
    Profile::SetRecentFiles(m_recentFiles.Paths());
    if (m_nPreviewPages != 0)
        Profile::SetPreviewPages(m_nPreviewPages);
}

bool CTarvelApp::Unregister()
{
    return Profile::Remove();
}

void CTarvelApp::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    // Written at once as well as at the end, so a crash loses nothing; but
    // at start-up only once the window is on screen, as writing waits for
    // the disk.
    if (m_pMainWnd->Painted())
        WriteRecentFiles();
    else if (!std::exchange(m_bRecentFilesWaiting, true))
        QObject::connect(m_pMainWnd.get(), &CMainFrame::firstPainted, m_pMainWnd.get(), [this] {
            m_bRecentFilesWaiting = false;
            WriteRecentFiles();
        }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_pMainWnd->UpdateCommandUI();
}

void CTarvelApp::WriteRecentFiles() const
{
    Profile::SetRecentFiles(m_recentFiles.Paths());
}

// The page is measured in the screen's pixels, the sizes the graph is
// drawn in, so that the printout has the screen's proportions; text and
// shapes stay sharp, as the printer draws them itself.
QPrinter& CTarvelApp::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    return *m_pPrinter;
}

bool CTarvelApp::PrintFromCommandLine(const QString& printerName)
{
    QPrinter& printer = Printer();
    if (!printerName.isEmpty()) {
        if (QPrinterInfo::printerInfo(printerName).isNull()) {
            Report(QMessageBox::Warning, Tr(Strings::PrinterNotFound).arg(printerName));
            return false;
        }
        printer.setPrinterName(printerName);
    } else if (QPrinterInfo::defaultPrinterName().isEmpty()) {
        Report(QMessageBox::Warning, Tr(Strings::NoPrinter));
        return false;
    }
    if (!m_pMainWnd->View()->OnFilePrint(printer, true)) {
        Report(QMessageBox::Warning, Tr(Strings::PrintFailed).arg(printer.printerName()));
        return false;
    }
    return true;
}

// No window and no profile: the program only reads one file and writes
// another.
bool CTarvelApp::ExportFromCommandLine(const QString& playerFile, const QString& csvFile)
{
    m_pDoc = std::make_unique<CTarvelDoc>();
    QObject::connect(m_pDoc.get(), &CTarvelDoc::fileMessage,
                     [this](const QString& text) { Report(QMessageBox::Warning, text); });
    return m_pDoc->OpenRecord(playerFile) && m_pDoc->ExportScores(csvFile);
}

void CTarvelApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainWnd.get());
    DoModal(dlg);
}

void CTarvelApp::OnFileNew()
{
    m_pDoc->NewRecord();
}

void CTarvelApp::OnFileOpen()
{
    const QString path = PromptForOpen(m_pMainWnd.get());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CTarvelApp::OpenDocumentFile(const QString& path)
{
    WaitCursor wait;
    return m_pDoc->OpenRecord(path);
}

void CTarvelApp::OnFilePrintSetup()
{
    QPrintDialog dialog(&Printer(), m_pMainWnd.get());
    dialog.setWindowTitle(Tr(Strings::PrintSetupTitle));
    DoModal(dialog);
}

void CTarvelApp::OnOpenRecentFile(int index)
{
    // A file that can no longer be opened leaves the list.
    if (!OpenDocumentFile(m_recentFiles.Path(index))) {
        m_recentFiles.Remove(index);
        m_pMainWnd->UpdateCommandUI();
    }
}
