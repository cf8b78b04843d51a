/*
 * Builds the main window from the command table and keeps it in step with the program's state.
 * Each command becomes one QAction, shared by menu, toolbar and keyboard, and a trigger goes
 * through OnCommand to the command's handler. UpdateCommandUI then asks the update functions for
 * the current state and writes it into the actions; it also runs when the program falls idle, so
 * handlers need not report changes. Print preview takes the view's place as central widget for a
 * while, and m_pPreview being set is what marks that time.
 */
#include "MainFrame.h"

#include "CmdUI.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameWindow.h"
#include "LockKeys.h"
#include "PrintPreviewPane.h"
#include "StringTable.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"
#include "Translate.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

namespace {

constexpr int kPictureWidth = 29;
constexpr int kPictureHeight = 21;

}  // namespace

CMainFrame::CMainFrame(CTarvelApp& app, CTarvelDoc& doc) : m_app(app), m_doc(doc)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/res/icon32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/res/icon16.png"), QSize(16, 16));
    setWindowIcon(icon);

    // The actions come first, since the menu and toolbar look them up by number. The view is made
    // later, but must exist before UpdateCommandUI runs, which hands it to the commands.
    CreateActions();
    CreateMenu();
    CreateToolBar();
    CreateStatusBar();

    m_pView = new CTarvelView(doc, this);
    setCentralWidget(m_pView);

    connect(&doc, &CTarvelDoc::titleChanged, this, [this](const QString& title) {
        // "[*][*]" is how Qt shows a "[*]" that is not its placeholder.
        QString caption = title + QStringLiteral(" - ") + Strings::AppTitle;
        setWindowTitle(caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    });
    // Whenever the program is idle, so that the toolbar shows every change
    // at once, whatever brought it about.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMainFrame::UpdateCommandUI);
    UpdateCommandUI();
}

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions()
{
    const QPixmap strip(QStringLiteral(":/res/toolbar.png"));
    for (const Command& command : CommandTable()) {
        auto* action = new QAction(Tr(command.menuText), this);
        action->setStatusTip(Tr(command.prompt));
        action->setWhatsThis(Tr(command.prompt));
        if (*command.tooltip)
            action->setToolTip(Tr(command.tooltip));
        if (*command.shortcut)
            action->setShortcut(QKeySequence(QString(command.shortcut)));
        // The picture number picks a slice of the strip: picture 7 starts at 7 * 29 = 203 pixels.
        // Commands with kNoPicture stay without an icon.
        if (command.picture != kNoPicture) {
            // The light grey of the pictures is the button face.
            QPixmap picture = strip.copy(command.picture * kPictureWidth, 0, kPictureWidth, kPictureHeight);
            picture.setMask(picture.createMaskFromColor(QColor(192, 192, 192)));
            action->setIcon(QIcon(picture));
            action->setIconVisibleInMenu(false);
        }
        // Qt flips a checkable action by itself when it is triggered; UpdateCommandUI, run after
        // the handler, then sets the mark to the real state.
        if (command.update)
            action->setCheckable(true);
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        addAction(action);
        m_actions[id] = action;
    }
}

void CMainFrame::CreateMenu()
{
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(Tr(popup.title));
        for (int id : popup.items) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(Action(id));
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        // A menu closed with Escape leaves the menu bar with the keyboard:
        // the game's keys would do nothing until a second Escape.
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // The delay lets the closing finish. If the user has moved on to the next menu, its
            // popup is open by then and the focus is left alone.
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activePopupWidget() && menuBar()->hasFocus())
                    View()->m_pGameWnd->Client()->setFocus(Qt::OtherFocusReason);
            });
        });
    }
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(Tr(Strings::ToolbarTitle), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar"));
    m_wndToolBar->setIconSize(QSize(kPictureWidth, kPictureHeight));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : ToolbarButtons()) {
        if (id == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = Action(id);
        m_wndToolBar->addAction(action);
        QWidget* button = m_wndToolBar->widgetForAction(action);
        // Each button is 7 pixels wider and taller than its picture.
        button->setFixedSize(kPictureWidth + 7, kPictureHeight + 7);
        // Named for accessibility tools as in the menu, without the shortcut;
        // a button that is in no menu by its tip.
        const QString name = action->iconText().section(u'\t', 0, 0).trimmed();
        // "&New\tCtrl+N" becomes "New": iconText drops the mnemonic's & and section cuts at the
        // tab. Context help has no menu text, so its button is called "Help".
        button->setAccessibleName(name.isEmpty() ? action->toolTip() : name);
    }
    if (auto* more = m_wndToolBar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(Tr(Strings::ToolbarMore));
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    connect(m_wndToolBar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::CreateStatusBar()
{
    // The bar itself is named by the message it shows.
    const auto indicator = [this](const QString& text, const QString& name) {
        auto* pane = new QLabel(this);
        pane->setAccessibleName(name);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        // Wide enough for the text even while the pane is empty, so that the panes keep their
        // places when a lock is switched on or off.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 12);
        statusBar()->addPermanentWidget(pane);
        return pane;
    };
    m_pCaps = indicator(Tr(Strings::IndicatorCaps), Tr(Strings::IndicatorCapsName));
    m_pNum = indicator(Tr(Strings::IndicatorNum), Tr(Strings::IndicatorNumName));
    m_pScroll = indicator(Tr(Strings::IndicatorScroll), Tr(Strings::IndicatorScrollName));
    // The last pane stands as far from the window's edge as from its
    // neighbour, rather than against it.
    statusBar()->setContentsMargins(0, 0, statusBar()->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing), 0);
    m_pLockKeys = new LockKeyWatch(this);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &CMainFrame::UpdateIndicators);
    // The locks are read four times a second. The call after this one fills the panes at once,
    // rather than after the first 250 ms.
    poll->start(250);
    UpdateIndicators();
}

void CMainFrame::UpdateIndicators()
{
    // A lock that is not known shows nothing, as one that is off.
    const LockKeys keys = m_pLockKeys->Read();
    m_pCaps->setText(keys.caps.value_or(false) ? Tr(Strings::IndicatorCaps) : QString());
    m_pNum->setText(keys.num.value_or(false) ? Tr(Strings::IndicatorNum) : QString());
    m_pScroll->setText(keys.scroll.value_or(false) ? Tr(Strings::IndicatorScroll) : QString());
}

void CMainFrame::OnCommand(int id)
{
    const Command* command = FindCommand(id);
    CommandTargets targets{m_app, *this, m_doc, *m_pView};
    command->handler(targets);
    UpdateCommandUI();
}

namespace {

// What still makes sense while print preview hides the view.
bool UsableDuringPreview(int id)
{
    return id == ID_APP_EXIT || id == ID_APP_ABOUT || id == ID_VIEW_STATUS_BAR;
}

}  // namespace

void CMainFrame::UpdateCommandUI()
{
    CommandTargets targets{m_app, *this, m_doc, *m_pView};
    for (const Command& command : CommandTable()) {
        QAction* action = Action(command.id);
        // A disabled action's shortcut is dead too, so during preview this also keeps Ctrl+N from
        // starting a new document behind it.
        action->setEnabled(!m_pPreview || UsableDuringPreview(command.id));
        if (command.update) {
            CmdUI ui;
            command.update(targets, &ui);
            // setChecked emits toggled but not triggered, so no command handler runs from here.
            action->setChecked(ui.Check() != 0);
        }
    }
    // Has to follow the loop, which enables the recent-file actions without regard to how many
    // files there are.
    UpdateRecentFiles();
}

void CMainFrame::UpdateRecentFiles()
{
    const RecentFileList& recent = m_app.m_recentFiles;
    // With two files, entries 0 and 1 are shown and the later ones hidden. With none, entry 0 goes
    // back to the table's text, which a file's name may have replaced, and is disabled.
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* action = Action(ID_FILE_MRU_FILE1 + i);
        if (recent.Count() == 0 && i == 0) {
            action->setText(Tr(FindCommand(ID_FILE_MRU_FILE1)->menuText));
            action->setEnabled(false);
            action->setVisible(true);
        } else {
            action->setVisible(i < recent.Count());
            action->setEnabled(!m_pPreview);
            action->setText(recent.MenuText(i));
        }
    }
}

void CMainFrame::OnViewToolbar()
{
    m_wndToolBar->setVisible(!m_wndToolBar->isVisible());
}

void CMainFrame::OnUpdateViewToolbar(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_wndToolBar->isVisibleTo(this) ? 1 : 0);
}

void CMainFrame::OnViewStatusBar()
{
    statusBar()->setVisible(!statusBar()->isVisibleTo(this));
}

void CMainFrame::OnUpdateViewStatusBar(CmdUI* cmdUI)
{
    // isVisibleTo asks whether the bar would show if the frame did, so the mark is right even
    // while the frame itself is not on screen.
    cmdUI->SetCheck(statusBar()->isVisibleTo(this) ? 1 : 0);
}

void CMainFrame::OnContextHelp()
{
    // Only asks Qt to change the mode. m_bContextHelp follows in event(), so leaving the mode by
    // other means is noticed too.
    if (QWhatsThis::inWhatsThisMode())
        QWhatsThis::leaveWhatsThisMode();
    else
        QWhatsThis::enterWhatsThisMode();
}

void CMainFrame::OnUpdateContextHelp(CmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bContextHelp ? 1 : 0);
}

void CMainFrame::OnFilePrintPreview()
{
    PrintInfo info;
    info.printer = &m_app.Printer();
    info.preview = true;
    // A preview already open is left as it is. When OnPreparePrinting returns false, nothing in
    // the window has been changed yet.
    if (m_pPreview || !m_pView->OnPreparePrinting(info))
        return;
    m_pPreview = new PrintPreviewPane(m_app.Printer(), m_app.m_nPreviewPages, this);
    connect(m_pPreview, &PrintPreviewPane::paintRequested, this, [this](QPrinter* page) { m_pView->OnPrint(*page); });
    connect(m_pPreview, &PrintPreviewPane::closeRequested, this, &CMainFrame::ClosePrintPreview);
    // Closes first, so that the print command finds the view back in its place and OnEndPrinting
    // already called for the preview.
    connect(m_pPreview, &PrintPreviewPane::printRequested, this, [this] {
        ClosePrintPreview();
        OnCommand(ID_FILE_PRINT);
    });
    // Noted before hiding, so that ClosePrintPreview brings back only a toolbar that was shown.
    m_bToolBarBeforePreview = m_wndToolBar->isVisibleTo(this);
    m_wndToolBar->hide();
    // The view is kept, hidden, for when the preview closes.
    takeCentralWidget();
    // setCentralWidget would delete the widget it replaces, which is why the view is taken out
    // first. The frame is then made its parent again, so that the view is still freed with the
    // window.
    m_pView->setParent(this);
    m_pView->hide();
    setCentralWidget(m_pPreview);
    UpdateCommandUI();
}

void CMainFrame::ClosePrintPreview()
{
    if (!m_pPreview)
        return;
    m_app.m_nPreviewPages = m_pPreview->Pages();
    takeCentralWidget();
    // Deleted later because this may run inside one of the pane's own signals, and the pane must
    // still exist when that returns. Clearing m_pPreview at once is what ends the preview for
    // UpdateCommandUI.
    m_pPreview->deleteLater();
    m_pPreview = nullptr;
    setCentralWidget(m_pView);
    m_pView->show();
    m_wndToolBar->setVisible(m_bToolBarBeforePreview);
    m_pView->OnEndPrinting();
    UpdateCommandUI();
}

bool CMainFrame::event(QEvent* event)
{
    // While context help is on, its prompt stays, whatever the pointer
    // passes over.
    if (event->type() == QEvent::StatusTip && m_bContextHelp) {
        statusBar()->showMessage(Tr(Strings::HelpModeMessage));
        return true;
    }
    if (event->type() == QEvent::EnterWhatsThisMode || event->type() == QEvent::LeaveWhatsThisMode) {
        m_bContextHelp = event->type() == QEvent::EnterWhatsThisMode;
        if (m_bContextHelp)
            statusBar()->showMessage(Tr(Strings::HelpModeMessage));
        else
            statusBar()->clearMessage();
        UpdateCommandUI();
    }
    return QMainWindow::event(event);
}

void CMainFrame::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Only the first paint is announced. The flag is set before the signal, so a repaint brought
    // about by a slot cannot announce it again.
    if (!m_bPainted) {
        m_bPainted = true;
        emit firstPainted();
    }
}

// The minimum is for the outer size, title bar and borders included, which
// are only known once the window is on screen.
void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A frame of 810 by 640 around contents of 800 by 600 gives 10 by 40, which is taken off
    // kMinWidth and kMinHeight; max keeps the results from going below zero.
    const QSize decoration = frameGeometry().size() - geometry().size();
    setMinimumSize(std::max(0, kMinWidth - decoration.width()),
                   std::max(0, kMinHeight - decoration.height()));
}
