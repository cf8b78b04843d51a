#pragma once

// Every text the program shows, character for character. The numbers are
// the string ids the texts have always had.
namespace Strings {

inline constexpr char AppTitle[] = "Tarvel";                 // 57344
inline constexpr char NoDisplay[] =
    "Tarvel found no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set): "
    "run it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or "
    "QT_QPA_PLATFORM=vnc.";
inline constexpr char Untitled[] = "Untitled";               // 61443
inline constexpr char HelpModeMessage[] = "Select an object on which to get Help";  // 57346
inline constexpr char Unregistered[] =
    "System registry entries have been removed and the INI file (if any) was deleted.";
inline constexpr char NotUnregistered[] =
    "Not all of the system registry entries (or INI file) were removed.";

// Fields of the document string 128.
inline constexpr char DocFilterName[] = "Tarvel Files (*.tvl)";
inline constexpr char DocFilterExt[] = ".tvl";
inline constexpr char AllFilesFilter[] = "All Files (*.*)";

inline constexpr char OpenTitle[] = "Open";
inline constexpr char SaveAsTitle[] = "Save As";

// Exporting the scores.
inline constexpr char ExportTitle[] = "Export Scores";
inline constexpr char CsvFilterName[] = "CSV Files (*.csv)";
inline constexpr char CsvExt[] = ".csv";
inline constexpr char ExportUsage[] = "Usage: tarvel --export FILE.csv PLAYERFILE";
inline constexpr char ExportOverPlayerFile[] = "%1 is a player file: the scores are not written over it.";

// File errors; %1 is the file's name as it was given.
inline constexpr char FileNotFound[] = "%1 was not found.";
inline constexpr char FileInvalidPath[] = "%1 contains an invalid path.";
inline constexpr char FileAccessDenied[] = "Access to %1 was denied.";
inline constexpr char FileSharingViolation[] = "A sharing violation occurred while accessing %1.";
inline constexpr char FileDiskFull[] = "Disk full while accessing %1.";
inline constexpr char FileTooManyOpen[] = "Too many files were open while accessing %1.";
inline constexpr char FileUnknownError[] = "An unknown error occurred while accessing %1.";
inline constexpr char UnexpectedFormat[] = "Unexpected file format.";
inline constexpr char FailedToOpen[] = "Failed to open document.";
inline constexpr char FailedToSave[] = "Failed to save document.";

// Dialog data exchange.
inline constexpr char MaxChars[] = "Please enter no more than %1 characters.";

// The main frame and its windows.
inline constexpr char IndicatorCaps[] = "CAP";
inline constexpr char IndicatorNum[] = "NUM";
inline constexpr char IndicatorScroll[] = "SCRL";
// The bars' parts for accessibility tools.
inline constexpr char IndicatorCapsName[] = "Caps Lock";
inline constexpr char IndicatorNumName[] = "Num Lock";
inline constexpr char IndicatorScrollName[] = "Scroll Lock";
inline constexpr char ToolbarMore[] = "More buttons";
inline constexpr char GameWindowTitle[] = "Game window";
// For accessibility tools.
inline constexpr char CircleName[] = "Circle %1 of %2";
inline constexpr char CircleGreen[] = "green";
inline constexpr char CircleRed[] = "red";
inline constexpr char TurnStarts[] = "Turn %1";
inline constexpr char GameOver[] = "Game over: score %1";
inline constexpr char GameOverMistake[] = "Game over: score %1. You pressed circle %2; circle %3 was expected.";
inline constexpr char StatsWindowTitle[] = "Player statistics";
inline constexpr char PrintSetupTitle[] = "Print Setup";

// Print preview's toolbar.
inline constexpr char PreviewPrint[] = "&Print...";
inline constexpr char PreviewNextPage[] = "&Next Page";
inline constexpr char PreviewPrevPage[] = "Pre&v Page";
inline constexpr char PreviewOnePage[] = "&One Page";
inline constexpr char PreviewTwoPage[] = "&Two Page";
inline constexpr char PreviewZoomIn[] = "Zoom &In";
inline constexpr char PreviewZoomOut[] = "Zoom &Out";
inline constexpr char PreviewClose[] = "&Close";

// Printing from the command line.
inline constexpr char PrintUsage[] = "Usage: tarvel /p PLAYERFILE";
inline constexpr char PrintToUsage[] = "Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT";
inline constexpr char NoPrinter[] = "There is no printer to print on.";
inline constexpr char PrinterNotFound[] = "The printer %1 was not found.";
inline constexpr char PrintFailed[] = "The graph could not be printed on %1.";

// Dialog 100.
inline constexpr char AboutCaption[] = "About Tarvel";
inline constexpr char AboutVersion[] = "Tarvel 1.0";

// Dialog 133.
inline constexpr char PlayerNameCaption[] = "Player name";
inline constexpr char PlayerNamePrompt[] = "Enter the player's name:";
inline constexpr char ReplacePlayerFile[] = "%1 already holds a player record. Replace it with this one?";
inline constexpr char ReplaceOtherFile[] = "%1 already exists and is not a player record. Replace it?";
inline constexpr char Ok[] = "OK";
inline constexpr char Cancel[] = "Cancel";

// Dialog 130, and the number checks of its data exchange.
inline constexpr char ConfigCaption[] = "Game configuration";
inline constexpr char ConfigPauseLabel[] = "Pause between members of the sequence:";
inline constexpr char ConfigSeconds[] = "seconds";
inline constexpr char ConfigShowLength[] = "Show sequence length during game play:    ";
inline constexpr char ConfigGamesPerColor[] =
    "Each color in the statistics graph represents this many games:";
inline constexpr char EnterNumber[] = "Please enter a number.";
inline constexpr char EnterNumberBetween[] = "Please enter a number between %1 and %2.";
inline constexpr char EnterInteger[] = "Please enter an integer.";
inline constexpr char EnterIntegerBetween[] = "Please enter an integer between %1 and %2.";

// The statistics graph.
inline constexpr char AllModesHeading[] = "N-Circle Games";
inline constexpr char CurrentModeHeading[] = "%d-Circle Game";
inline constexpr char AllModesTitle[] = "number of circles in game";
inline constexpr char CurrentModeTitle[] = "game";
inline constexpr char GraphNumber[] = "%d";

// The graph as text, for accessibility tools.
inline constexpr char StatsMode[] = "%1 circles: games %2, best score %3";
inline constexpr char StatsModeNoGames[] = "%1 circles: no games";
inline constexpr char StatsCurrentMode[] = "games %1, best score %2, last score %3";
inline constexpr char StatsNoGames[] = "no games";

}  // namespace Strings
