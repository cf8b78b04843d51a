#pragma once

#include <QtGlobal>

// Every text the program shows, character for character. The numbers are
// the string ids the texts have always had. Marked texts are shown through
// Tr (Translate.h), in the player's language where there is a translation.
namespace Strings {

inline constexpr char AppTitle[] = "Tarvel";                 // 57344
inline constexpr char NoDisplay[] =
    QT_TRANSLATE_NOOP("Tarvel",
                      "Tarvel found no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY "
                      "is set): run it in a desktop session, under xvfb-run, or with "
                      "QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.");
inline constexpr char DisplayUnreachable[] =
    QT_TRANSLATE_NOOP("Tarvel",
                      "Tarvel cannot reach the display %1 that the environment names: run it in a desktop "
                      "session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.");
inline constexpr char Usage[] =
    QT_TRANSLATE_NOOP("Tarvel",
                      "Usage: tarvel [FILE]\n"
                      "       tarvel /p FILE\n"
                      "       tarvel /pt FILE PRINTER DRIVER PORT\n"
                      "       tarvel --export FILE.csv FILE\n"
                      "       tarvel /Unregister\n"
                      "       tarvel --help | --version\n"
                      "FILE is a player file; after -- every argument names a file.");
inline constexpr char UnknownOption[] = QT_TRANSLATE_NOOP("Tarvel", "tarvel: unknown option %1");
inline constexpr char Untitled[] = QT_TRANSLATE_NOOP("Tarvel", "Untitled");               // 61443
inline constexpr char HelpModeMessage[] =
    QT_TRANSLATE_NOOP("Tarvel", "Select an object on which to get Help");  // 57346
inline constexpr char Unregistered[] =
    QT_TRANSLATE_NOOP("Tarvel", "System registry entries have been removed and the INI file (if any) was deleted.");
inline constexpr char NotUnregistered[] =
    QT_TRANSLATE_NOOP("Tarvel", "Not all of the system registry entries (or INI file) were removed.");

// Fields of the document string 128.
inline constexpr char DocFilterName[] = QT_TRANSLATE_NOOP("Tarvel", "Tarvel Files (*.tvl)");
inline constexpr char DocFilterExt[] = ".tvl";
inline constexpr char AllFilesFilter[] = QT_TRANSLATE_NOOP("Tarvel", "All Files (*.*)");

inline constexpr char OpenTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Open");
inline constexpr char SaveAsTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Save As");

// Exporting the scores.
inline constexpr char ExportTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Export Scores");
inline constexpr char CsvFilterName[] = QT_TRANSLATE_NOOP("Tarvel", "CSV Files (*.csv)");
inline constexpr char CsvExt[] = ".csv";
inline constexpr char ExportUsage[] =
    QT_TRANSLATE_NOOP("Tarvel", "Usage: tarvel --export FILE.csv PLAYERFILE");
inline constexpr char ExportOverPlayerFile[] =
    QT_TRANSLATE_NOOP("Tarvel", "%1 is a player file: the scores are not written over it.");

// File errors; %1 is the file's name as it was given.
inline constexpr char FileNotFound[] = QT_TRANSLATE_NOOP("Tarvel", "%1 was not found.");
inline constexpr char FileInvalidPath[] = QT_TRANSLATE_NOOP("Tarvel", "%1 contains an invalid path.");
inline constexpr char FileAccessDenied[] = QT_TRANSLATE_NOOP("Tarvel", "Access to %1 was denied.");
inline constexpr char FileSharingViolation[] =
    QT_TRANSLATE_NOOP("Tarvel", "A sharing violation occurred while accessing %1.");
inline constexpr char FileDiskFull[] = QT_TRANSLATE_NOOP("Tarvel", "Disk full while accessing %1.");
inline constexpr char FileTooManyOpen[] =
    QT_TRANSLATE_NOOP("Tarvel", "Too many files were open while accessing %1.");
inline constexpr char FileUnknownError[] =
    QT_TRANSLATE_NOOP("Tarvel", "An unknown error occurred while accessing %1.");
inline constexpr char UnexpectedFormat[] = QT_TRANSLATE_NOOP("Tarvel", "Unexpected file format.");
inline constexpr char FailedToOpen[] = QT_TRANSLATE_NOOP("Tarvel", "Failed to open document.");
inline constexpr char FailedToSave[] = QT_TRANSLATE_NOOP("Tarvel", "Failed to save document.");
inline constexpr char NotRegularFile[] =
    QT_TRANSLATE_NOOP("Tarvel", "%1 is not a regular file, so it cannot hold a record.");
inline constexpr char TooLargeToOpen[] = QT_TRANSLATE_NOOP("Tarvel", "%1 is too large to open.");

// Dialog data exchange.
inline constexpr char MaxChars[] = QT_TRANSLATE_NOOP("Tarvel", "Please enter no more than %1 characters.");

// The main frame and its windows.
inline constexpr char IndicatorCaps[] = QT_TRANSLATE_NOOP("Tarvel", "CAP");
inline constexpr char IndicatorNum[] = QT_TRANSLATE_NOOP("Tarvel", "NUM");
inline constexpr char IndicatorScroll[] = QT_TRANSLATE_NOOP("Tarvel", "SCRL");
// The bars' parts for accessibility tools.
inline constexpr char IndicatorCapsName[] = QT_TRANSLATE_NOOP("Tarvel", "Caps Lock");
inline constexpr char IndicatorNumName[] = QT_TRANSLATE_NOOP("Tarvel", "Num Lock");
inline constexpr char IndicatorScrollName[] = QT_TRANSLATE_NOOP("Tarvel", "Scroll Lock");
inline constexpr char ToolbarTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Toolbar");
inline constexpr char ToolbarMore[] = QT_TRANSLATE_NOOP("Tarvel", "More buttons");
inline constexpr char GameWindowTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Game window");
inline constexpr char GameWindowWhatsThis[] =
    QT_TRANSLATE_NOOP("Tarvel", "The game window: watch the circles light up, then click them "
                                "in the same order. The scroll bar beside it sets the number "
                                "of circles between games. During a game the keys 1 to 9 and "
                                "A to R stand for the circles too, in ring order; as with the "
                                "mouse, a quick second press of the same key counts once.");
// For accessibility tools.
inline constexpr char CircleName[] = QT_TRANSLATE_NOOP("Tarvel", "Circle %1 of %2");
inline constexpr char CircleGreen[] = QT_TRANSLATE_NOOP("Tarvel", "green");
inline constexpr char CircleRed[] = QT_TRANSLATE_NOOP("Tarvel", "red");
inline constexpr char TurnStarts[] = QT_TRANSLATE_NOOP("Tarvel", "Turn %1");
inline constexpr char YourTurn[] = QT_TRANSLATE_NOOP("Tarvel", "Your turn");
inline constexpr char GameAreaName[] = QT_TRANSLATE_NOOP("Tarvel", "Tarvel game");
inline constexpr char GameOver[] = QT_TRANSLATE_NOOP("Tarvel", "Game over: score %1");
inline constexpr char GameOverMistake[] =
    QT_TRANSLATE_NOOP("Tarvel", "Game over: score %1. You pressed circle %2; circle %3 was expected.");
inline constexpr char StatsWindowTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Player statistics");
inline constexpr char StatsWindowWhatsThis[] =
    QT_TRANSLATE_NOOP("Tarvel", "The statistics window: your record as a graph. Drag it by its "
                                "title bar and it returns to its place.");
inline constexpr char PrintSetupTitle[] = QT_TRANSLATE_NOOP("Tarvel", "Print Setup");

// Print preview's toolbar.
inline constexpr char PreviewPrint[] = QT_TRANSLATE_NOOP("Tarvel", "&Print...");
inline constexpr char PreviewNextPage[] = QT_TRANSLATE_NOOP("Tarvel", "&Next Page");
inline constexpr char PreviewPrevPage[] = QT_TRANSLATE_NOOP("Tarvel", "Pre&v Page");
inline constexpr char PreviewOnePage[] = QT_TRANSLATE_NOOP("Tarvel", "&One Page");
inline constexpr char PreviewTwoPage[] = QT_TRANSLATE_NOOP("Tarvel", "&Two Page");
inline constexpr char PreviewZoomIn[] = QT_TRANSLATE_NOOP("Tarvel", "Zoom &In");
inline constexpr char PreviewZoomOut[] = QT_TRANSLATE_NOOP("Tarvel", "Zoom &Out");
inline constexpr char PreviewClose[] = QT_TRANSLATE_NOOP("Tarvel", "&Close");

// Printing from the command line.
inline constexpr char PrintUsage[] = QT_TRANSLATE_NOOP("Tarvel", "Usage: tarvel /p PLAYERFILE");
inline constexpr char PrintToUsage[] =
    QT_TRANSLATE_NOOP("Tarvel", "Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT");
inline constexpr char NoPrinter[] = QT_TRANSLATE_NOOP("Tarvel", "There is no printer to print on.");
inline constexpr char PrinterNotFound[] = QT_TRANSLATE_NOOP("Tarvel", "The printer %1 was not found.");
inline constexpr char PrintFailed[] = QT_TRANSLATE_NOOP("Tarvel", "The graph could not be printed on %1.");

// Dialog 100.
inline constexpr char AboutCaption[] = QT_TRANSLATE_NOOP("Tarvel", "About Tarvel");
inline constexpr char AboutVersion[] = QT_TRANSLATE_NOOP("Tarvel", "Tarvel 1.0");

// Dialog 133.
inline constexpr char PlayerNameCaption[] = QT_TRANSLATE_NOOP("Tarvel", "Player name");
inline constexpr char PlayerNamePrompt[] = QT_TRANSLATE_NOOP("Tarvel", "Enter the player's name:");
inline constexpr char ReplacePlayerFile[] =
    QT_TRANSLATE_NOOP("Tarvel", "%1 already holds a player record. Replace it with this one?");
inline constexpr char ReplaceOtherFile[] =
    QT_TRANSLATE_NOOP("Tarvel", "%1 already exists and is not a player record. Replace it?");
inline constexpr char NameEmpty[] =
    QT_TRANSLATE_NOOP("Tarvel", "Please enter a name: the record is saved in a file of that name.");
inline constexpr char NameWithSlash[] =
    QT_TRANSLATE_NOOP("Tarvel", "A name cannot contain \"/\": the record is saved in a file of that name.");
inline constexpr char NameOfFolder[] =
    QT_TRANSLATE_NOOP("Tarvel", "%1 names a folder: the record is saved in a file of the name, so please enter another.");
inline constexpr char Ok[] = QT_TRANSLATE_NOOP("Tarvel", "OK");
inline constexpr char Cancel[] = QT_TRANSLATE_NOOP("Tarvel", "Cancel");

// Dialog 130, and the number checks of its data exchange.
inline constexpr char ConfigCaption[] = QT_TRANSLATE_NOOP("Tarvel", "Game configuration");
inline constexpr char ConfigPauseLabel[] =
    QT_TRANSLATE_NOOP("Tarvel", "Pause between members of the sequence:");
inline constexpr char ConfigSeconds[] = QT_TRANSLATE_NOOP("Tarvel", "seconds");
inline constexpr char ConfigShowLength[] =
    QT_TRANSLATE_NOOP("Tarvel", "Show sequence length during game play:    ");
inline constexpr char ConfigGamesPerColor[] =
    QT_TRANSLATE_NOOP("Tarvel", "Each color in the statistics graph represents this many games:");
inline constexpr char EnterNumber[] = QT_TRANSLATE_NOOP("Tarvel", "Please enter a number.");
inline constexpr char EnterNumberBetween[] =
    QT_TRANSLATE_NOOP("Tarvel", "Please enter a number between %1 and %2.");
inline constexpr char EnterInteger[] = QT_TRANSLATE_NOOP("Tarvel", "Please enter an integer.");
inline constexpr char EnterIntegerBetween[] =
    QT_TRANSLATE_NOOP("Tarvel", "Please enter an integer between %1 and %2.");

// The statistics graph.
//: The picture of the graph's vertical title, "sequence length" read upwards,
//: 13 x 121 pixels: a language's own is axislabel_<language>.png.
inline constexpr char AxisLabelPicture[] = QT_TRANSLATE_NOOP("Tarvel", ":/res/axislabel.png");
inline constexpr char AllModesHeading[] = QT_TRANSLATE_NOOP("Tarvel", "N-Circle Games");
inline constexpr char CurrentModeHeading[] = QT_TRANSLATE_NOOP("Tarvel", "%1-Circle Game");
inline constexpr char AllModesTitle[] = QT_TRANSLATE_NOOP("Tarvel", "number of circles in game");
inline constexpr char CurrentModeTitle[] = QT_TRANSLATE_NOOP("Tarvel", "game");
inline constexpr char GraphNumber[] = "%d";

// The graph as text, for accessibility tools.
inline constexpr char StatsMode[] = QT_TRANSLATE_NOOP("Tarvel", "%1 circles: games %2, best score %3");
inline constexpr char StatsModeNoGames[] = QT_TRANSLATE_NOOP("Tarvel", "%1 circles: no games");
inline constexpr char StatsCurrentMode[] =
    QT_TRANSLATE_NOOP("Tarvel", "games %1, best score %2, last score %3");
inline constexpr char StatsNoGames[] = QT_TRANSLATE_NOOP("Tarvel", "no games");

// The graph's cursor.
inline constexpr char CursorModeCell[] = QT_TRANSLATE_NOOP("Tarvel", "%1 circles, score %2: %3 games");
inline constexpr char CursorModeCellOneGame[] = QT_TRANSLATE_NOOP("Tarvel", "%1 circles, score %2: 1 game");
inline constexpr char CursorGameCell[] = QT_TRANSLATE_NOOP("Tarvel", "game %1: score %2");

}  // namespace Strings
