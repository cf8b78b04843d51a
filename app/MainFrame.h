#pragma once

#include <QMainWindow>

#include <map>

class CmdUI;
class CTarvelApp;
class CTarvelDoc;
class CTarvelView;
class LockKeyWatch;
class PrintPreviewPane;
class QLabel;
class QToolBar;

// The main window: menu, toolbar and status bar built from the command
// table, the view in the middle.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kMinWidth = 700;
    static constexpr int kMinHeight = 550;

    CMainFrame(CTarvelApp& app, CTarvelDoc& doc);

    CTarvelView* View() const { return m_pView; }
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return m_wndToolBar; }

    // Carries out a command, then brings every check mark up to date.
    void OnCommand(int id);
    // Runs the update handlers and refreshes the recent-file entries.
    void UpdateCommandUI();

    void OnViewToolbar();
    void OnUpdateViewToolbar(CmdUI* cmdUI);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CmdUI* cmdUI);
    void OnContextHelp();
    void OnUpdateContextHelp(CmdUI* cmdUI);

    // Print preview stands in the view's place, with its own toolbar,
    // until it is closed; commands that would act on the hidden windows are
    // disabled meanwhile.
    void OnFilePrintPreview();
    void ClosePrintPreview();
    PrintPreviewPane* Preview() const { return m_pPreview; }

    // The window has been painted on screen at least once.
    bool Painted() const { return m_bPainted; }

signals:
    void firstPainted();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateActions();
    void CreateMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void UpdateRecentFiles();
    void UpdateIndicators();

    CTarvelApp& m_app;
    CTarvelDoc& m_doc;
    CTarvelView* m_pView;
    QToolBar* m_wndToolBar = nullptr;
    std::map<int, QAction*> m_actions;
    QLabel* m_pCaps = nullptr;
    QLabel* m_pNum = nullptr;
    QLabel* m_pScroll = nullptr;
    LockKeyWatch* m_pLockKeys = nullptr;
    bool m_bContextHelp = false;
    bool m_bPainted = false;
    PrintPreviewPane* m_pPreview = nullptr;
    bool m_bToolBarBeforePreview = true;
};
