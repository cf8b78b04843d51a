#pragma once

#include "TarvelViewBase.h"

#include <QWidget>

class CmdUI;
class CTarvelDoc;
class QPrinter;

// How a print job or a preview is set up.
struct PrintInfo {
    QPrinter* printer = nullptr;
    bool direct = false;   // no print dialog
    bool preview = false;
    int maxPage = 0xFFFF;

    void SetMaxPage(int page) { maxPage = page; }
};

// The one view of the record: it lays out the game window above and the
// statistics window below, shows and hides them, switches the game window
// into help mode and hooks printing.
class CTarvelView : public QWidget, public CTarvelViewBase {
    Q_OBJECT

public:
    CTarvelView(CTarvelDoc& doc, QWidget* parent);
    ~CTarvelView() override;

    bool m_bSavedShowStats = true;
    bool m_bSavedShowGame = true;
    int m_cxLast = 0;
    int m_cyLast = 0;
    int m_nStatsHeight = 300;

    void RedrawGameWindow() override;
    void RedrawStatsWindow() override;
    void SetModeScrollPos(int pos) override;
    RecordGame* Game() override;
    void RelayoutRequest() override;

    void OnSize(int cx, int cy);
    void LayoutChildren(int cx, int cy);

    void OnViewGameWindow();
    void OnViewStatsWindow();
    void OnUpdateViewGameWindow(CmdUI* cmdUI);
    void OnUpdateViewStatsWindow(CmdUI* cmdUI);

    void OnHelpGame();
    void OnHelpWindows();
    void OnHelpMenus();
    void OnHelpConcepts();
    void EnterHelpMode();
    void LeaveHelpMode() override;

    // File > Print, and command-line printing (direct: no dialog), on the
    // given printer. False when the printer failed; a cancelled dialog is
    // no failure.
    bool OnFilePrint(QPrinter& printer, bool direct);
    bool OnPreparePrinting(PrintInfo& info);
    void OnPrint(QPrinter& printer);
    void OnEndPrinting();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool DoPreparePrinting(PrintInfo& info);
    void ShowHelpTopic(int topic);

    CTarvelDoc& m_doc;
};
