#pragma once

#include "RecentFileList.h"

#include <QMessageBox>
#include <QStringList>

#include <memory>

class CMainFrame;
class CTarvelDoc;
class QPrinter;

// The application: its profile, the one record and its main window, and the
// commands that belong to neither.
class CTarvelApp {
public:
    CTarvelApp();
    ~CTarvelApp();

    // Sets up the profile and the windows and carries out the command line
    // (the arguments after the program's name). False: the program ends.
    bool InitInstance(const QStringList& args);
    // Writes the profile back and closes the windows, while Qt is still
    // there to take them down: destroying the application leaves anything
    // still open alone. Gives the exit status of a start that ended early:
    // 0 when it did what the command line asked, 1 when it failed.
    int ExitInstance();

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnOpenRecentFile(int index);
    // Opens a player file as the record, under the wait cursor.
    bool OpenDocumentFile(const QString& path);

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    CTarvelDoc* Doc() const { return m_pDoc.get(); }
    QPrinter& Printer();

    RecentFileList m_recentFiles;
    int m_nPreviewPages = 0;

private:
    void LoadStdProfileSettings();
    void SaveStdProfileSettings() const;
    bool Unregister();
    // The record's graph on the named printer, or the default one when the
    // name is empty, without a dialog; a failure is reported.
    bool PrintFromCommandLine(const QString& printerName);
    // The scores of a player file written as CSV; a failure is reported.
    bool ExportFromCommandLine(const QString& playerFile, const QString& csvFile);
    // A message for the player, shown in a message box over the main window
    // or written to standard error.
    void Report(QMessageBox::Icon icon, const QString& text) const;
    void AddToRecentFileList(const QString& path);
    void WriteRecentFiles() const;

    bool m_bProfileLoaded = false;
    bool m_bReportOnStandardError = false;
    bool m_bRecentFilesWaiting = false;  // for the window's first paint
    int m_nExitCode = 0;
    std::unique_ptr<CTarvelDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    std::unique_ptr<QPrinter> m_pPrinter;
};
