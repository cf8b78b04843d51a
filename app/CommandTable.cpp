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
    {ID_FILE_NEW, "ID_FILE_NEW", "&New\tCtrl+N", "Create a new document", "New", "Ctrl+N", 0,
     HandledBy::App, [](T& t) { t.app.OnFileNew(); }, nullptr},
    {ID_FILE_OPEN, "ID_FILE_OPEN", "&Open...\tCtrl+O", "Open an existing document", "Open",
     "Ctrl+O", 1, HandledBy::App, [](T& t) { t.app.OnFileOpen(); }, nullptr},
    {ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS", "Save &As...", "Save the active document with a new name",
     "Save As", "", kNoPicture, HandledBy::Doc, [](T& t) { OnFileSaveAs(t.doc, &t.frame); }, nullptr},
    {ID_FILE_EXPORT, "ID_FILE_EXPORT", "E&xport Scores...", "Export the scores as a CSV file",
     "Export Scores", "", kNoPicture, HandledBy::Doc, [](T& t) { OnFileExport(t.doc, &t.frame); },
     nullptr},
    {ID_FILE_PRINT, "ID_FILE_PRINT", "&Print...\tCtrl+P", "Print the active document", "Print",
     "Ctrl+P", 2, HandledBy::View, [](T& t) { t.view.OnFilePrint(t.app.Printer(), false); },
     nullptr},
    {ID_FILE_PRINT_DIRECT, "ID_FILE_PRINT_DIRECT", "", "", "", "", kNoPicture, HandledBy::View,
     [](T& t) { t.view.OnFilePrint(t.app.Printer(), true); }, nullptr},
    {ID_FILE_PRINT_PREVIEW, "ID_FILE_PRINT_PREVIEW", "Print Pre&view", "Display full pages",
     "Print Preview", "", kNoPicture, HandledBy::View,
     [](T& t) { t.frame.OnFilePrintPreview(); }, nullptr},
    {ID_FILE_PRINT_SETUP, "ID_FILE_PRINT_SETUP", "P&rint Setup...",
     "Change the printer and printing options", "Print Setup", "", kNoPicture, HandledBy::App,
     [](T& t) { t.app.OnFilePrintSetup(); }, nullptr},
    {ID_FILE_MRU_FILE1, "ID_FILE_MRU_FILE1", "Recent File", "Open this document", "", "",
     kNoPicture, HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(0); }, nullptr},
    {ID_FILE_MRU_FILE2, "ID_FILE_MRU_FILE2", "", "Open this document", "", "", kNoPicture,
     HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(1); }, nullptr},
    {ID_FILE_MRU_FILE3, "ID_FILE_MRU_FILE3", "", "Open this document", "", "", kNoPicture,
     HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(2); }, nullptr},
    {ID_FILE_MRU_FILE4, "ID_FILE_MRU_FILE4", "", "Open this document", "", "", kNoPicture,
     HandledBy::App, [](T& t) { t.app.OnOpenRecentFile(3); }, nullptr},
    {ID_APP_EXIT, "ID_APP_EXIT", "E&xit", "Quit the application; prompts to save documents", "Exit",
     "", kNoPicture, HandledBy::App, [](T& t) { t.frame.close(); }, nullptr},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", "Toolbar", "Show or hide the toolbar", "Toggle ToolBar", "",
     kNoPicture, HandledBy::Frame, [](T& t) { t.frame.OnViewToolbar(); },
     [](T& t, CmdUI* ui) { t.frame.OnUpdateViewToolbar(ui); }},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", "Status Bar", "Show or hide the status bar",
     "Toggle StatusBar", "", kNoPicture, HandledBy::Frame, [](T& t) { t.frame.OnViewStatusBar(); },
     [](T& t, CmdUI* ui) { t.frame.OnUpdateViewStatusBar(ui); }},
    {ID_VIEW_GAME_WINDOW, "ID_VIEW_GAME_WINDOW", "Game window", "Show or hide the game window",
     "Toggle game window visibility", "", 7, HandledBy::View, [](T& t) { t.view.OnViewGameWindow(); },
     [](T& t, CmdUI* ui) { t.view.OnUpdateViewGameWindow(ui); }},
    {ID_VIEW_STATS_WINDOW, "ID_VIEW_STATS_WINDOW", "Statistics window",
     "Show or hide the statistics window", "Toggle statistics window visibility", "", 8,
     HandledBy::View, [](T& t) { t.view.OnViewStatsWindow(); },
     [](T& t, CmdUI* ui) { t.view.OnUpdateViewStatsWindow(ui); }},
    {ID_GAME_NEW, "ID_GAME_NEW", "New ", "Begin a new game", "Begin a new game", "", 4,
     HandledBy::Doc, [](T& t) { t.doc.OnGameNew(); }, nullptr},
    {ID_GAME_ABORT, "ID_GAME_ABORT", "Abort", "Abort the current game", "Abort", "", 5,
     HandledBy::Doc, [](T& t) { t.doc.OnGameAbort(); }, nullptr},
    {ID_GAME_CONFIGURE, "ID_GAME_CONFIGURE", "Configure", "Configure game", "Configure game", "", 6,
     HandledBy::Doc, [](T& t) { t.doc.OnConfigure(); }, nullptr},
    {ID_GAME_SOUND, "ID_GAME_SOUND", "Sound",
     "Play each circle's tone as it lights or is pressed, and a low tone for a wrong press",
     "Sound", "", kNoPicture, HandledBy::View, [](T& t) { t.view.m_pGameWnd->OnGameSound(); },
     [](T& t, CmdUI* ui) { t.view.m_pGameWnd->OnUpdateGameSound(ui); }},
    {ID_VIEW_COLOUR_MARKS, "ID_VIEW_COLOUR_MARKS", "Marks for Colours",
     "Mark a wrong press with a white cross in the red circle and a white ring in the green one",
     "Marks for Colours", "", kNoPicture, HandledBy::View, [](T& t) { t.view.m_pGameWnd->OnViewColourMarks(); },
     [](T& t, CmdUI* ui) { t.view.m_pGameWnd->OnUpdateViewColourMarks(ui); }},
    {ID_STATS_ALL, "ID_STATS_ALL", "for ALL integers", "Show statistics for ALL integers",
     "Show statistics for ALL integers", "", 10, HandledBy::Doc,
     [](T& t) { t.doc.OnStatsAllModes(); }, [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsAllModes(ui); }},
    {ID_STATS_CURRENT, "ID_STATS_CURRENT", "for CURRENT integer", "Show statistics for CURRENT integer",
     "Show statistics for CURRENT integer", "", 9, HandledBy::Doc,
     [](T& t) { t.doc.OnStatsCurrentMode(); },
     [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsCurrentMode(ui); }},
    {ID_STATS_GRID, "ID_STATS_GRID", "Show grid lines", "Show grid lines on statistics graph",
     "Show grid", "", 11, HandledBy::Doc, [](T& t) { t.doc.OnStatsGridLines(); },
     [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsGridLines(ui); }},
    {ID_APP_ABOUT, "ID_APP_ABOUT", "&About Tarvel ...",
     "Display program information, version number and copyright", "About", "", kNoPicture,
     HandledBy::App, [](T& t) { t.app.OnAppAbout(); }, nullptr},
    {ID_HELP_GAME, "ID_HELP_GAME", "the Game", "Help on the game", "Help on the game", "",
     kNoPicture, HandledBy::View, [](T& t) { t.view.OnHelpGame(); }, nullptr},
    {ID_HELP_WINDOWS, "ID_HELP_WINDOWS", "the Windows", "Help on the windows", "Help on the windows",
     "", kNoPicture, HandledBy::View, [](T& t) { t.view.OnHelpWindows(); }, nullptr},
    {ID_HELP_MENUS, "ID_HELP_MENUS", "the Menus", "Help on the menus", "Help on the menus", "",
     kNoPicture, HandledBy::View, [](T& t) { t.view.OnHelpMenus(); }, nullptr},
    {ID_HELP_CONCEPTS, "ID_HELP_CONCEPTS", "Memory concepts", "Some concepts about memory",
     "Some concepts about memory", "", kNoPicture, HandledBy::View,
     [](T& t) { t.view.OnHelpConcepts(); }, nullptr},
    {ID_CONTEXT_HELP, "ID_CONTEXT_HELP", "", "Display help for clicked on buttons, menus and windows",
     "Help", "", 3, HandledBy::Frame, [](T& t) { t.frame.OnContextHelp(); },
     [](T& t, CmdUI* ui) { t.frame.OnUpdateContextHelp(ui); }},
    // The program's own help stands in for a help engine's list of topics.
    {ID_HELP_FINDER, "ID_HELP_FINDER", "", "List Help topics", "Help Topics", "", kNoPicture,
     HandledBy::Frame, [](T& t) { t.view.OnHelpGame(); }, nullptr},
    {ID_HELP, "ID_HELP", "", "Display help for current task or command", "Help", "", kNoPicture,
     HandledBy::Frame, [](T& t) { t.view.OnHelpGame(); }, nullptr},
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
    {"&File", kFileMenu}, {"&View", kViewMenu}, {"Game", kGameMenu},
    {"Statistics", kStatsMenu}, {"&Help", kHelpMenu},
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
