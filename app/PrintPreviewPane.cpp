/*
 * Puts a text toolbar over Qt's preview widget and keeps the two in step. Buttons change the
 * widget's page, view mode or zoom, and its previewChanged signal leads back to UpdateButtons.
 * Printing, closing and drawing the pages go out as signals for whoever connects to them.
 */
#include "PrintPreviewPane.h"

#include "StringTable.h"
#include "Translate.h"

#include <QAction>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

// The preview widget keeps a pointer to printer, so printer must outlive the pane.
PrintPreviewPane::PrintPreviewPane(QPrinter& printer, int pages, QWidget* parent)
    : QWidget(parent), m_pPreview(new QPrintPreviewWidget(&printer, this))
{
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(bar->addAction(Tr(Strings::PreviewPrint)), &QAction::triggered, this, &PrintPreviewPane::printRequested);
    m_pNext = bar->addAction(Tr(Strings::PreviewNextPage));
    m_pPrevious = bar->addAction(Tr(Strings::PreviewPrevPage));
    m_pPages = bar->addAction(QString());
    const QAction* zoomIn = bar->addAction(Tr(Strings::PreviewZoomIn));
    const QAction* zoomOut = bar->addAction(Tr(Strings::PreviewZoomOut));
    connect(bar->addAction(Tr(Strings::PreviewClose)), &QAction::triggered, this, &PrintPreviewPane::closeRequested);

    // Neither step checks its range; UpdateButtons disables the button at the first or last page.
    connect(m_pNext, &QAction::triggered, this, [this] { m_pPreview->setCurrentPage(m_pPreview->currentPage() + 1); });
    connect(m_pPrevious, &QAction::triggered, this,
            [this] { m_pPreview->setCurrentPage(m_pPreview->currentPage() - 1); });
    // The subtraction swaps the two modes: 3 - 1 = 2 and 3 - 2 = 1.
    connect(m_pPages, &QAction::triggered, this, [this] { ShowPages(3 - Pages()); });
    connect(zoomIn, &QAction::triggered, m_pPreview, [this] { m_pPreview->zoomIn(); });
    connect(zoomOut, &QAction::triggered, m_pPreview, [this] { m_pPreview->zoomOut(); });
    connect(m_pPreview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewPane::paintRequested);
    connect(m_pPreview, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewPane::UpdateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_pPreview, 1);
    // Comes last, as it needs all three actions kept in members. Any count but 2, 0 included,
    // shows one page.
    ShowPages(pages == 2 ? 2 : 1);
}

int PrintPreviewPane::Pages() const
{
    return m_pPreview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
}

void PrintPreviewPane::ShowPages(int pages)
{
    if (pages == 2)
        m_pPreview->setFacingPagesViewMode();
    else
        m_pPreview->setSinglePageViewMode();
    // The button offers the other choice.
    m_pPages->setText(pages == 2 ? Tr(Strings::PreviewOnePage) : Tr(Strings::PreviewTwoPage));
    UpdateButtons();
}

void PrintPreviewPane::UpdateButtons()
{
    // Pages count from 1: on page 1 of 3 only next is enabled, on page 3 only previous.
    m_pNext->setEnabled(m_pPreview->currentPage() < m_pPreview->pageCount());
    m_pPrevious->setEnabled(m_pPreview->currentPage() > 1);
}
