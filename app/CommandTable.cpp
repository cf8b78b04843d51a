/*
 * Holds constant tables that describe the commands and where they appear, and hands them out as
 * read-only views. The main table ties a command's number to its texts, shortcut, picture and
 * functions; the menu and toolbar lists name commands by that number alone. CMainFrame makes one
 * action for each row, then looks the actions up by number to fill the menus and toolbar. When an
 * action is triggered, its number leads back through FindCommand to the row, whose handler
 * receives the CommandTargets and calls the object that does the work.
 */
#include "CommandTable.h"

#include "CommandIds.h"
#include "FileDialogs.h"
#include "GameWindow.h"
#include "MainFrame.h"
#include "Profile.h"
#include "TarvelApp.h"
#include "TarvelDoc.h"
#include "TarvelView.h"

#include <algorithm>

namespace {

using T = CommandTargets;

// Rows name their fields in the order Command declares them, as designated initialisers require.
// The handler has no default and CMainFrame::OnCommand calls it without a check, so no row may
// leave it out; a row with an update function becomes checkable. The lambdas capture nothing,
// which lets them be stored as plain function pointers. Numbers must differ, since the frame keeps
// one action for each. The four recent-file rows need consecutive numbers, because the frame
// reaches them as ID_FILE_MRU_FILE1 + i, and their handlers pass the matching index, 0 to 3.
const Command kCommands[] = {
    {.id = ID_FILE_NEW,
     .name = "ID_FILE_NEW",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "&New\tCtrl+N"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Create a new document"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "New"),
     .shortcut = "Ctrl+N",
     .picture = 0,
     .handler = [](T& t) { t.app.OnFileNew(); }},
    {.id = ID_FILE_OPEN,
     .name = "ID_FILE_OPEN",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "&Open...\tCtrl+O"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Open an existing document"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Open"),
     .shortcut = "Ctrl+O",
     .picture = 1,
     .handler = [](T& t) { t.app.OnFileOpen(); }},
    {.id = ID_FILE_SAVE_AS,
     .name = "ID_FILE_SAVE_AS",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Save &As..."),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Save the active document with a new name"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Save As"),
     .handler = [](T& t) { OnFileSaveAs(t.doc, &t.frame); }},
    {.id = ID_FILE_EXPORT,
     .name = "ID_FILE_EXPORT",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "&Export Scores..."),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Export the scores as a CSV file"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Export Scores"),
     .handler = [](T& t) { OnFileExport(t.doc, &t.frame); }},
    {.id = ID_FILE_PRINT,
     .name = "ID_FILE_PRINT",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "&Print...\tCtrl+P"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Print the active document"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Print"),
     .shortcut = "Ctrl+P",
     .picture = 2,
     .handler = [](T& t) { t.view.OnFilePrint(t.app.Printer(), false); }},
    {.id = ID_FILE_PRINT_DIRECT,
     .name = "ID_FILE_PRINT_DIRECT",
     .handler = [](T& t) { t.view.OnFilePrint(t.app.Printer(), true); }},
    {.id = ID_FILE_PRINT_PREVIEW,
     .name = "ID_FILE_PRINT_PREVIEW",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Print Pre&view"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Display full pages"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Print Preview"),
     .handler = [](T& t) { t.frame.OnFilePrintPreview(); }},
    {.id = ID_FILE_PRINT_SETUP,
     .name = "ID_FILE_PRINT_SETUP",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "P&rint Setup..."),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Change the printer and printing options"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Print Setup"),
     .handler = [](T& t) { t.app.OnFilePrintSetup(); }},
    {.id = ID_FILE_MRU_FILE1,
     .name = "ID_FILE_MRU_FILE1",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Recent File"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Open this document"),
     .handler = [](T& t) { t.app.OnOpenRecentFile(0); }},
    {.id = ID_FILE_MRU_FILE2,
     .name = "ID_FILE_MRU_FILE2",
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Open this document"),
     .handler = [](T& t) { t.app.OnOpenRecentFile(1); }},
    {.id = ID_FILE_MRU_FILE3,
     .name = "ID_FILE_MRU_FILE3",
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Open this document"),
     .handler = [](T& t) { t.app.OnOpenRecentFile(2); }},
    {.id = ID_FILE_MRU_FILE4,
     .name = "ID_FILE_MRU_FILE4",
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Open this document"),
     .handler = [](T& t) { t.app.OnOpenRecentFile(3); }},
    {.id = ID_APP_EXIT,
     .name = "ID_APP_EXIT",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "E&xit"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Quit the application; prompts to save documents"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Exit"),
     .handler = [](T& t) { t.frame.close(); }},
    {.id = ID_VIEW_TOOLBAR,
     .name = "ID_VIEW_TOOLBAR",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Toolbar"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show or hide the toolbar"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Toggle ToolBar"),
     .handler = [](T& t) { t.frame.OnViewToolbar(); },
     .update = [](T& t, CmdUI* ui) { t.frame.OnUpdateViewToolbar(ui); }},
    {.id = ID_VIEW_STATUS_BAR,
     .name = "ID_VIEW_STATUS_BAR",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Status Bar"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show or hide the status bar"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Toggle StatusBar"),
     .handler = [](T& t) { t.frame.OnViewStatusBar(); },
     .update = [](T& t, CmdUI* ui) { t.frame.OnUpdateViewStatusBar(ui); }},
    {.id = ID_VIEW_GAME_WINDOW,
     .name = "ID_VIEW_GAME_WINDOW",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Game window"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show or hide the game window"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Toggle game window visibility"),
     .picture = 7,
     .handler = [](T& t) { t.view.OnViewGameWindow(); },
     .update = [](T& t, CmdUI* ui) { t.view.OnUpdateViewGameWindow(ui); }},
    {.id = ID_VIEW_STATS_WINDOW,
     .name = "ID_VIEW_STATS_WINDOW",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Statistics window"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show or hide the statistics window"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Toggle statistics window visibility"),
     .picture = 8,
     .handler = [](T& t) { t.view.OnViewStatsWindow(); },
     .update = [](T& t, CmdUI* ui) { t.view.OnUpdateViewStatsWindow(ui); }},
    {.id = ID_GAME_NEW,
     .name = "ID_GAME_NEW",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "New "),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Begin a new game"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Begin a new game"),
     .shortcut = "F2",
     .picture = 4,
     .handler = [](T& t) { t.doc.OnGameNew(); }},
    {.id = ID_GAME_ABORT,
     .name = "ID_GAME_ABORT",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Abort"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Abort the current game"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Abort"),
     .picture = 5,
     .handler = [](T& t) { t.doc.OnGameAbort(); }},
    {.id = ID_GAME_CONFIGURE,
     .name = "ID_GAME_CONFIGURE",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Configure"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Configure game"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Configure game"),
     .picture = 6,
     .handler = [](T& t) { t.doc.OnConfigure(); }},
    {.id = ID_GAME_SOUND,
     .name = "ID_GAME_SOUND",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Sound"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Play each circle's tone as it lights or is pressed, and a low tone for a wrong press"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Sound"),
     .handler =
         [](T& t) {
             // The handler has to run first: the next line reads m_bSound afterwards, so that the
             // profile gets the state the handler left. m_pGameWnd is used without a check here
             // and in the update function, which runs on each refresh, so it must be set before
             // the frame's first UpdateCommandUI.
             t.view.m_pGameWnd->OnGameSound();
             Profile::SetSound(t.view.m_pGameWnd->m_bSound);
         },
     .update = [](T& t, CmdUI* ui) { t.view.m_pGameWnd->OnUpdateGameSound(ui); }},
    {.id = ID_VIEW_COLOUR_MARKS,
     .name = "ID_VIEW_COLOUR_MARKS",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Marks for Colours"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Mark a wrong press with a white cross in the red circle and a white ring in the green one"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Marks for Colours"),
     .handler =
         [](T& t) {
             // Same order as for the sound: m_bColourMarks is read only once the handler has
             // returned. Reading it earlier would hand the profile the setting from before the
             // command.
             t.view.m_pGameWnd->OnViewColourMarks();
             Profile::SetColourMarks(t.view.m_pGameWnd->m_bColourMarks);
         },
     .update = [](T& t, CmdUI* ui) { t.view.m_pGameWnd->OnUpdateViewColourMarks(ui); }},
    {.id = ID_STATS_ALL,
     .name = "ID_STATS_ALL",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "for ALL integers"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show statistics for ALL integers"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Show statistics for ALL integers"),
     .picture = 10,
     .handler = [](T& t) { t.doc.OnStatsAllModes(); },
     .update = [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsAllModes(ui); }},
    {.id = ID_STATS_CURRENT,
     .name = "ID_STATS_CURRENT",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "for CURRENT integer"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show statistics for CURRENT integer"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Show statistics for CURRENT integer"),
     .picture = 9,
     .handler = [](T& t) { t.doc.OnStatsCurrentMode(); },
     .update = [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsCurrentMode(ui); }},
    {.id = ID_STATS_GRID,
     .name = "ID_STATS_GRID",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Show grid lines"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Show grid lines on statistics graph"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Show grid"),
     .picture = 11,
     .handler = [](T& t) { t.doc.OnStatsGridLines(); },
     .update = [](T& t, CmdUI* ui) { t.doc.OnUpdateStatsGridLines(ui); }},
    {.id = ID_APP_ABOUT,
     .name = "ID_APP_ABOUT",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "&About Tarvel ..."),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Display program information, version number and copyright"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "About"),
     .handler = [](T& t) { t.app.OnAppAbout(); }},
    {.id = ID_HELP_GAME,
     .name = "ID_HELP_GAME",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "the Game"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Help on the game"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Help on the game"),
     .handler = [](T& t) { t.view.OnHelpGame(); }},
    {.id = ID_HELP_WINDOWS,
     .name = "ID_HELP_WINDOWS",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "the Windows"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Help on the windows"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Help on the windows"),
     .handler = [](T& t) { t.view.OnHelpWindows(); }},
    {.id = ID_HELP_MENUS,
     .name = "ID_HELP_MENUS",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "the Menus"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Help on the menus"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Help on the menus"),
     .handler = [](T& t) { t.view.OnHelpMenus(); }},
    {.id = ID_HELP_CONCEPTS,
     .name = "ID_HELP_CONCEPTS",
     .menuText = QT_TRANSLATE_NOOP("Tarvel", "Memory concepts"),
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Some concepts about memory"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Some concepts about memory"),
     .handler = [](T& t) { t.view.OnHelpConcepts(); }},
    {.id = ID_CONTEXT_HELP,
     .name = "ID_CONTEXT_HELP",
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Display help for clicked on buttons, menus and windows"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Help"),
     .picture = 3,
     .handler = [](T& t) { t.frame.OnContextHelp(); },
     .update = [](T& t, CmdUI* ui) { t.frame.OnUpdateContextHelp(ui); }},
    // The program's own help stands in for a help engine's list of topics.
    {.id = ID_HELP_FINDER,
     .name = "ID_HELP_FINDER",
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "List Help topics"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Help Topics"),
     .handler = [](T& t) { t.view.OnHelpGame(); }},
    {.id = ID_HELP,
     .name = "ID_HELP",
     .prompt = QT_TRANSLATE_NOOP("Tarvel", "Display help for current task or command"),
     .tooltip = QT_TRANSLATE_NOOP("Tarvel", "Help"),
     .handler = [](T& t) { t.view.OnHelpGame(); }},
    {.id = ID_DEFAULT_HELP,
     .name = "ID_DEFAULT_HELP",
     .handler = [](T& t) { t.view.OnHelpGame(); }},
};

// Fifteen entries, three of them separators. Zero is taken for the separator, so no command may
// have that number. Each other number needs a row in kCommands: CreateMenu adds the action it
// looks up without checking that there is one. All four recent-file entries are listed although
// there may be fewer files; UpdateRecentFiles hides those not in use. With no recent files it
// keeps the first one visible but disabled, showing "Recent File", so that something still stands
// between the two separators.
const int kFileMenu[] = {ID_FILE_NEW,           ID_FILE_OPEN,      ID_FILE_SAVE_AS,
                         ID_FILE_EXPORT,        0,                 ID_FILE_PRINT,
                         ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0,
                         ID_FILE_MRU_FILE1,     ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3,
                         ID_FILE_MRU_FILE4,     0,                 ID_APP_EXIT};
// Each of these commands has an update function, so each item can show a check mark. Of these,
// only the status bar can still be switched during print preview.
const int kViewMenu[] = {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_GAME_WINDOW,
                         ID_VIEW_STATS_WINDOW, ID_VIEW_COLOUR_MARKS};
const int kGameMenu[] = {ID_GAME_NEW, ID_GAME_ABORT, ID_GAME_CONFIGURE, ID_GAME_SOUND};
// The toolbar shows the same three commands, but with the current integer before all integers; the
// two orders are independent.
const int kStatsMenu[] = {ID_STATS_ALL, ID_STATS_CURRENT, ID_STATS_GRID};
// The four topics are handled by the view, About by the application. Some help commands, such as
// ID_HELP and ID_CONTEXT_HELP, have a row in the table but stand in no menu.
const int kHelpMenu[] = {ID_APP_ABOUT,    0,           ID_HELP_GAME, ID_HELP_WINDOWS,
                         ID_HELP_MENUS, ID_HELP_CONCEPTS};

// The popups appear in this order. Each span takes its length from its array, so adding an item to
// a list needs no count changed. The spans refer to the arrays rather than copy them, which works
// because those last as long as the program. The titles are only marked for translation here;
// CreateMenu passes them to Tr when it builds the menu.
const MenuPopup kMenu[] = {
    {QT_TRANSLATE_NOOP("Tarvel", "&File"), kFileMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&View"), kViewMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&Game"), kGameMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&Statistics"), kStatsMenu},
    {QT_TRANSLATE_NOOP("Tarvel", "&Help"), kHelpMenu},
};

// Twelve buttons in six groups, with five separators between them. Their pictures run from 0 to 11
// in this order, but each is chosen by the command's own picture field, so moving a button here
// needs no change to the picture strip. Context help is the only button whose command is in no
// menu; having no menu text, it is named by its tooltip, "Help". A number without a row in
// kCommands would give CreateToolBar a null action, which it uses without a check.
const int kToolbar[] = {ID_FILE_NEW,         ID_FILE_OPEN,         ID_FILE_PRINT,   0,
                        ID_CONTEXT_HELP,     0,                    ID_GAME_NEW,     ID_GAME_ABORT,
                        0,                   ID_GAME_CONFIGURE,    0,               ID_VIEW_GAME_WINDOW,
                        ID_VIEW_STATS_WINDOW, 0,                   ID_STATS_CURRENT, ID_STATS_ALL,
                        ID_STATS_GRID};

}  // namespace

// The order of the rows is the order in which the frame creates and refreshes its actions; it does
// not affect the menus or the toolbar.
std::span<const Command> CommandTable()
{
    return kCommands;
}

// Searches row by row from the front, so the table needs no sorting. The answer is null for a
// number without a row.
const Command* FindCommand(int id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const Command& c) { return c.id == id; });
    // Points into the table itself, not at a copy, so it stays valid while the program runs and
    // must not be freed.
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::span<const MenuPopup> MainMenu()
{
    return kMenu;
}

// Gives numbers only. CreateToolBar takes text and picture from the action of that number, so the
// actions must have been created before this list is used.
std::span<const int> ToolbarButtons()
{
    return kToolbar;
}
