#include "CommandTable.h"

#include "CommandIds.h"
#include "FileDialogs.h"
#include "GameWindow.h"
#include "MainFrame.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"

#include <algorithm>

namespace {

using T = CommandTargets;

constexpr int kNoPicture = -1;

const Command kCommands[] = {
    {ID_FILE_NEW, "ID_FILE_NEW", QT_TRANSLATE_NOOP("Tarvel", "&New\tCtrl+N"),
     QT_TRANSLATE_NOOP("Tarvel", "Create a new document"), QT_TRANSLATE_NOOP("Tarvel", "New"), "Ctrl+N", 0,
     HandledBy::App, [](T& t) { t.app.OnFileNew(); }, nullptr},
    {ID_FILE_OPEN, "ID_FILE_OPEN", QT_TRANSLATE_NOOP("Tarvel", "&Open...\tCtrl+O"),
     QT_TRANSLATE_NOOP("Tarvel", "Open an existing document"), QT_TRANSLATE_NOOP("Tarvel", "Open"), "Ctrl+O",
     1, HandledBy::App, [](T& t) { t.app.OnFileOpen(); }, nullptr},
    {ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS", QT_TRANSLATE_NOOP("Tarvel", "Save &As..."),
     QT_TRANSLATE_NOOP("Tarvel", "Save the active document with a new name"),
     QT_TRANSLATE_NOOP("Tarvel", "Save As"), "", kNoPicture, HandledBy::Doc,
     [](T& t) { OnFileSaveAs(t.doc, &t.frame); }, nullptr},
    {ID_FILE_EXPORT, "ID_FILE_EXPORT", QT_TRANSLATE_NOOP("Tarvel", "&Export Scores..."),
     QT_TRANSLATE_NOOP("Tarvel", "Export the scores as a CSV file"),
     QT_TRANSLATE_NOOP("Tarvel", "Export Scores"), "", kNoPicture, HandledBy::Doc,
     [](T& t) { OnFileExport(t.doc, &t.frame); }, nullptr},
    {ID_FILE_PRINT, "ID_FILE_PRINT", QT_TRANSLATE_NOOP("Tarvel", "&Print...\tCtrl+P"),
     QT_TRANSLATE_NOOP("Tarvel", "Print the active document"), QT_TRANSLATE_NOOP("Tarvel", "Print"), "Ctrl+P",
     2, HandledBy::View, [](T& t) { t.view.OnFilePrint(t.app.Printer(), false); }, nullptr},
    {ID_FILE_PRINT_DIRECT, "ID_FILE_PRINT_DIRECT", "", "", "", "", kNoPicture, HandledBy::View,
     [](T& t) { t.view.OnFilePrint(t.app.Printer(), true); }, nullptr},
    {ID_FILE_PRINT_PREVIEW, "ID_FILE_PRINT_PREVIEW", QT_TRANSLATE_NOOP("Tarvel", "Print Pre&view"),
     QT_TRANSLATE_NOOP("Tarvel", "Display full pages"), QT_TRANSLATE_NOOP("Tarvel", "Print Preview"), "",
     kNoPicture, HandledBy::View, [](T& t) { t.frame.OnFilePrintPreview(); }, nullptr},
    {ID_FILE_PRINT_SETUP, "ID_FILE_PRINT_SETUP", QT_TRANSLATE_NOOP("Tarvel", "P&rint Setup..."),
     QT_TRANSLATE_NOOP("Tarvel", "Change the printer and printing options"),
     QT_TRANSLATE_NOOP("Tarvel", "Print Setup"), "", kNoPicture, HandledBy::App,
     [](T& t) { t.app.OnFilePrintSetup(); }, nullptr},
    {ID_FILE_MRU_FILE1, "ID_FILE_MRU_FILE1", QT_TRANSLATE_NOOP("Tarvel", "Recent File"),
     QT_TRANSLATE_NOOP("Tarvel", "Open this document"), "", "", kNoPicture, HandledBy::App,
     [](T& t) { t.app.OnOpenRecentFile(0); }, nullptr},
    {ID_FILE_MRU_FILE2, "ID_FILE_MRU_FILE2", "", QT_TRANSLATE_NOOP("Tarvel", "Open this document"), "", "",
     kNoPicture, HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(1); }, nullptr},
    {ID_FILE_MRU_FILE3, "ID_FILE_MRU_FILE3", "", QT_TRANSLATE_NOOP("Tarvel", "Open this document"), "", "",
     kNoPicture, HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(2); }, nullptr},
    {ID_FILE_MRU_FILE4, "ID_FILE_MRU_FILE4", "", QT_TRANSLATE_NOOP("Tarvel", "Open this document"), "", "",
     kNoPicture, HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(3); }, nullptr},
    {ID_APP_EXIT, "ID_APP_EXIT", QT_TRANSLATE_NOOP("Tarvel", "E&xit"),
     QT_TRANSLATE_NOOP("Tarvel", "Quit the application; prompts to save documents"),
     QT_TRANSLATE_NOOP("Tarvel", "Exit"), "", kNoPicture, HandledBy::App, [](T& t) { t.frame.close(); },
     nullptr},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", QT_TRANSLATE_NOOP("Tarvel", "Toolbar"),
     QT_TRANSLATE_NOOP("Tarvel", "Show or hide the toolbar"), QT_TRANSLATE_NOOP("Tarvel", "Toggle ToolBar"),
     "", kNoPicture, HandledBy::Frame, [](T& t) { t.frame.OnViewToolbar(); },
     [](T& t, CmdUI* ui) { t.frame.OnUpdateViewToolbar(ui); }},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", QT_TRANSLATE_NOOP("Tarvel", "Status Bar"),
     QT_TRANSLATE_NOOP("Tarvel", "Show or hide the status bar"),
     QT_TRANSLATE_NOOP("Tarvel", "Toggle StatusBar"), "", kNoPicture, HandledBy::Frame,
     [](T& t) { t.frame.OnViewStatusBar(); }, [](T& t, CmdUI* ui) { t.frame.OnUpdateViewStatusBar(ui); }},
    {ID_VIEW_GAME_WINDOW, "ID_VIEW_GAME_WINDOW", QT_TRANSLATE_NOOP("Tarvel", "Game window"),
     QT_TRANSLATE_NOOP("Tarvel", "Show or hide the game window"),
     QT_TRANSLATE_NOOP("Tarvel", "Toggle game window visibility"), "", 7, HandledBy::View,
     [](T& t) { t.view.OnViewGameWindow(); }, [](T& t, CmdUI* ui) { t.view.OnUpdateViewGameWindow(ui); }},
    {ID_VIEW_STATS_WINDOW, "ID_VIEW_STATS_WINDOW", QT_TRANSLATE_NOOP("Tarvel", "Statistics window"),
     QT_TRANSLATE_NOOP("Tarvel", "Show or hide the statistics window"),
     QT_TRANSLATE_NOOP("Tarvel", "Toggle statistics window visibility"), "", 8, HandledBy::View,
     [](T& t) { t.view.OnViewStatsWindow(); }, [](T& t, CmdUI* ui) { t.view.OnUpdateViewStatsWindow(ui); }},
    {ID_GAME_NEW, "ID_GAME_NEW", QT_TRANSLATE_NOOP("Tarvel", "New "),
     QT_TRANSLATE_NOOP("Tarvel", "Begin a new game"), QT_TRANSLATE_NOOP("Tarvel", "Begin a new game"), "F2", 4,
     HandledBy::Doc, [](T& t) { t.doc.OnGameNew(); }, nullptr},
    {ID_GAME_ABORT, "ID_GAME_ABORT", QT_TRANSLATE_NOOP("Tarvel", "Abort"),
     QT_TRANSLATE_NOOP("Tarvel", "Abort the current game"), QT_TRANSLATE_NOOP("Tarvel", "Abort"), "", 5,
     HandledBy::Doc, [](T& t) { t.doc.OnGameAbort(); }, nullptr},
    {ID_GAME_CONFIGURE, "ID_GAME_CONFIGURE", QT_TRANSLATE_NOOP("Tarvel", "Configure"),
     QT_TRANSLATE_NOOP("Tarvel", "Configure game"), QT_TRANSLATE_NOOP("Tarvel", "Configure game"), "", 6,
     HandledBy::Doc, [](T& t) { t.doc.OnConfigure(); }, nullptr},
    {ID_GAME_SOUND, "ID_GAME_SOUND", QT_TRANSLATE_NOOP("Tarvel", "Sound"),
     QT_TRANSLATE_NOOP("Tarvel", "Play each circle's tone as it lights or is pressed, and a low tone for a wrong press"),
     QT_TRANSLATE_NOOP("Tarvel", "Sound"), "", kNoPicture, HandledBy::View,
     [](T& t) { t.view.m_pGameWnd->OnGameSound(); }, [](T& t, CmdUI* ui) { t.view.m_pGameWnd->OnUpdateGameSound(ui); }},
    {ID_VIEW_COLOUR_MARKS, "ID_VIEW_COLOUR_MARKS", QT_TRANSLATE_NOOP("Tarvel", "Marks for Colours"),
     QT_TRANSLATE_NOOP("Tarvel", "Mark a wrong press with a white cross in the red circle and a white ring in the green one"),
     QT_TRANSLATE_NOOP("Tarvel", "Marks for Colours"), "", kNoPicture, HandledBy::View,
     [](T& t) { t.view.m_pGameWnd->OnViewColourMarks(); },
     [](T& t, CmdUI* ui) { t.view.m_pGameWnd->OnUpdateViewColourMarks(ui); }},
    {ID_STATS_ALL, "ID_STATS_ALL", QT_TRANSLATE_NOOP("Tarvel", "for ALL integers"),
     QT_TRANSLATE_NOOP("Tarvel", "Show statistics for ALL integers"),
     QT_TRANSLATE_NOOP("Tarvel", "Show statistics for ALL integers"), "", 10, HandledBy::Doc,
     [](T& t) { t.doc.OnStatsAllModes(); }, [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsAllModes(ui); }},
    {ID_STATS_CURRENT, "ID_STATS_CURRENT", QT_TRANSLATE_NOOP("Tarvel", "for CURRENT integer"),
     QT_TRANSLATE_NOOP("Tarvel", "Show statistics for CURRENT integer"),
     QT_TRANSLATE_NOOP("Tarvel", "Show statistics for CURRENT integer"), "", 9, HandledBy::Doc,
     [](T& t) { t.doc.OnStatsCurrentMode(); }, [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsCurrentMode(ui); }},
    {ID_STATS_GRID, "ID_STATS_GRID", QT_TRANSLATE_NOOP("Tarvel", "Show grid lines"),
     QT_TRANSLATE_NOOP("Tarvel", "Show grid lines on statistics graph"),
     QT_TRANSLATE_NOOP("Tarvel", "Show grid"), "", 11, HandledBy::Doc, [](T& t) { t.doc.OnStatsGridLines(); },
     [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsGridLines(ui); }},
    {ID_APP_ABOUT, "ID_APP_ABOUT", QT_TRANSLATE_NOOP("Tarvel", "&About Tarvel ..."),
     QT_TRANSLATE_NOOP("Tarvel", "Display program information, version number and copyright"),
     QT_TRANSLATE_NOOP("Tarvel", "About"), "", kNoPicture, HandledBy::App, [](T& t) { t.app.OnAppAbout(); },
     nullptr},
    {ID_HELP_GAME, "ID_HELP_GAME", QT_TRANSLATE_NOOP("Tarvel", "the Game"),
     QT_TRANSLATE_NOOP("Tarvel", "Help on the game"), QT_TRANSLATE_NOOP("Tarvel", "Help on the game"), "",
     kNoPicture, HandledBy::View, [](T& t) { t.view.OnHelpGame(); }, nullptr},
    {ID_HELP_WINDOWS, "ID_HELP_WINDOWS", QT_TRANSLATE_NOOP("Tarvel", "the Windows"),
     QT_TRANSLATE_NOOP("Tarvel", "Help on the windows"), QT_TRANSLATE_NOOP("Tarvel", "Help on the windows"),
     "", kNoPicture, HandledBy::View, [](T& t) { t.view.OnHelpWindows(); }, nullptr},
    {ID_HELP_MENUS, "ID_HELP_MENUS", QT_TRANSLATE_NOOP("Tarvel", "the Menus"),
     QT_TRANSLATE_NOOP("Tarvel", "Help on the menus"), QT_TRANSLATE_NOOP("Tarvel", "Help on the menus"), "",
     kNoPicture, HandledBy::View, [](T& t) { t.view.OnHelpMenus(); }, nullptr},
    {ID_HELP_CONCEPTS, "ID_HELP_CONCEPTS", QT_TRANSLATE_NOOP("Tarvel", "Memory concepts"),
     QT_TRANSLATE_NOOP("Tarvel", "Some concepts about memory"),
     QT_TRANSLATE_NOOP("Tarvel", "Some concepts about memory"), "", kNoPicture, HandledBy::View,
     [](T& t) { t.view.OnHelpConcepts(); }, nullptr},
    {ID_CONTEXT_HELP, "ID_CONTEXT_HELP", "",
     QT_TRANSLATE_NOOP("Tarvel", "Display help for clicked on buttons, menus and windows"),
     QT_TRANSLATE_NOOP("Tarvel", "Help"), "", 3, HandledBy::Frame, [](T& t) { t.frame.OnContextHelp(); },
     [](T& t, CmdUI* ui) { t.frame.OnUpdateContextHelp(ui); }},
    // The program's own help stands in for a help engine's list of topics.
    {ID_HELP_FINDER, "ID_HELP_FINDER", "", QT_TRANSLATE_NOOP("Tarvel", "List Help topics"),
     QT_TRANSLATE_NOOP("Tarvel", "Help Topics"), "", kNoPicture, HandledBy::Frame,
     [](T& t) { t.view.OnHelpGame(); }, nullptr},
    {ID_HELP, "ID_HELP", "", QT_TRANSLATE_NOOP("Tarvel", "Display help for current task or command"),
     QT_TRANSLATE_NOOP("Tarvel", "Help"), "", kNoPicture, HandledBy::Frame, [](T& t) { t.view.OnHelpGame(); },
     nullptr},
    {ID_DEFAULT_HELP, "ID_DEFAULT_HELP", "", "", "", "", kNoPicture, HandledBy::Frame,
     [](T& t) { t.view.OnHelpGame(); }, nullptr},
};

const int kFileMenu[] = {ID_FILE_NEW,           ID_FILE_OPEN,      ID_FILE_SAVE_AS,
                         ID_FILE_EXPORT,        0,                 ID_FILE_PRINT,
                         ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0,
                         ID_FILE_MRU_FILE1,     ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3,
                         ID_FILE_MRU_FILE4,     0,                 ID_APP_EXIT};
const int kViewMenu[] = {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_GAME_WINDOW,
                         ID_VIEW_STATS_WINDOW, ID_VIEW_COLOUR_MARKS};
const int kGameMenu[] = {ID_GAME_NEW, ID_GAME_ABORT, ID_GAME_CONFIGURE, ID_GAME_SOUND};
const int kStatsMenu[] = {ID_STATS_ALL, ID_STATS_CURRENT, ID_STATS_GRID};
const int kHelpMenu[] = {ID_APP_ABOUT,    0,           ID_HELP_GAME, ID_HELP_WINDOWS,
                         ID_HELP_MENUS, ID_HELP_CONCEPTS};

const MenuPopup kMenu[] = {
    {QT_TRANSLATE_NOOP("Tarvel", "&File"), kFileMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&View"), kViewMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&Game"), kGameMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&Statistics"), kStatsMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&Help"), kHelpMenu},
};

const int kToolbar[] = {ID_FILE_NEW,         ID_FILE_OPEN,         ID_FILE_PRINT,   0,
                        ID_CONTEXT_HELP,     0,                    ID_GAME_NEW,     ID_GAME_ABORT,
                        0,                   ID_GAME_CONFIGURE,    0,               ID_VIEW_GAME_WINDOW,
                        ID_VIEW_STATS_WINDOW, 0,                   ID_STATS_CURRENT, ID_STATS_ALL,
                        ID_STATS_GRID};

}  // namespace

std::span<const Command> CommandTable()
{
    return kCommands;
}

const Command* FindCommand(int id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const Command& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::span<const MenuPopup> MainMenu()
{
    return kMenu;
}

std::span<const int> ToolbarButtons()
{
    return kToolbar;
}
