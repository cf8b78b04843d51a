#include "TarvelApp.h"

#include "AboutDlg.h"
#include "CommandLine.h"
#include "FileDialogs.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "Modal.h"
#include "StringTable.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

CTarvelApp::CTarvelApp() = default;

CTarvelApp::~CTarvelApp() = default;

bool CTarvelApp::InitInstance(const QStringList& args)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(Strings::AppTitle);

    const CommandLineInfo cmdInfo = ParseCommandLine(args);
    if (cmdInfo.m_nShellCommand == CommandLineInfo::AppUnregister) {
        const bool removed = Unregister();
        ShowMessage(nullptr, removed ? QMessageBox::Information : QMessageBox::Warning,
                    removed ? Strings::Unregistered : Strings::NotUnregistered);
        return false;
    }
    LoadStdProfileSettings();

    m_pDoc = std::make_unique<CTarvelDoc>();
    m_pMainWnd = std::make_unique<CMainFrame>(*this, *m_pDoc);
    ShowFileMessagesIn(*m_pDoc, m_pMainWnd.get());
    QObject::connect(m_pDoc.get(), &CTarvelDoc::recentFileAdded, m_pMainWnd.get(),
                     [this](const QString& path) { AddToRecentFileList(path); });

    switch (cmdInfo.m_nShellCommand) {
    case CommandLineInfo::FileOpen:
        if (!OpenDocumentFile(cmdInfo.m_strFileName))
            return false;
        break;
    case CommandLineInfo::FilePrint:
    case CommandLineInfo::FilePrintTo:
        // Printed without a dialog from a window that is never shown.
        if (!OpenDocumentFile(cmdInfo.m_strFileName))
            return false;
        if (cmdInfo.m_nShellCommand == CommandLineInfo::FilePrintTo)
            Printer().setPrinterName(cmdInfo.m_strPrinterName);
        m_pMainWnd->View()->OnFilePrint(Printer(), true);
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

void CTarvelApp::ExitInstance()
{
    if (m_bProfileLoaded)
        SaveStdProfileSettings();
    m_pMainWnd.reset();
    m_pDoc.reset();
    m_pPrinter.reset();
}

void CTarvelApp::LoadStdProfileSettings()
{
    QSettings settings;
    m_recentFiles.ReadList(settings);
    m_nPreviewPages = settings.value(QStringLiteral("Settings/PreviewPages"), 0).toInt();
    m_bProfileLoaded = true;
}

void CTarvelApp::SaveStdProfileSettings() const
{
    QSettings settings;
    m_recentFiles.WriteList(settings);
    if (m_nPreviewPages != 0)
        settings.setValue(QStringLiteral("Settings/PreviewPages"), m_nPreviewPages);
}

bool CTarvelApp::Unregister()
{
    QSettings settings;
    const QString file = settings.fileName();
    settings.clear();
    settings.sync();
    if (QFile::exists(file) && !QFile::remove(file))
        return false;
    return settings.status() == QSettings::NoError;
}

void CTarvelApp::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    // Written at once as well as at the end, so a crash loses nothing.
    QSettings settings;
    m_recentFiles.WriteList(settings);
    m_pMainWnd->UpdateCommandUI();
}

QPrinter& CTarvelApp::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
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
    dialog.setWindowTitle(Strings::PrintSetupTitle);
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
