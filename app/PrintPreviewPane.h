#pragma once

#include <QWidget>

class QAction;
class QPrinter;
class QPrintPreviewWidget;

// Print preview as it stands in place of the view inside the main frame:
// the pages of a job above, its own toolbar above them.
class PrintPreviewPane : public QWidget {
    Q_OBJECT

public:
    // Shows one page, or two facing pages, of a job on printer.
    PrintPreviewPane(QPrinter& printer, int pages, QWidget* parent);

    // How many pages it shows now, 1 or 2.
    int Pages() const;
    QPrintPreviewWidget* Preview() const { return m_pPreview; }

signals:
    // The job's pages are to be drawn on printer.
    void paintRequested(QPrinter* printer);
    void printRequested();
    void closeRequested();

private:
    void ShowPages(int pages);
    void UpdateButtons();

    QPrintPreviewWidget* m_pPreview;
    QAction* m_pNext;
    QAction* m_pPrevious;
    QAction* m_pPages;
};
