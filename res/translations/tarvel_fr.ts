<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Tarvel</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the scores as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the game window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle game window visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the statistics window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle statistics window visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort the current game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for ALL integers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistics for ALL integers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for CURRENT integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show statistics for CURRENT integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid lines on statistics graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarvel ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory concepts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some concepts about memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvel is fundamentally a game.   The object of the game is to remember and repeat a sequence of mouse-clicks within a group of circles.   Each turn, the computer will show you a sequence of choices from the group of circles, and then you must repeat the sequence, by clicking in the circles in the same order that they were shown to you.   On the first turn of the game, the sequence of choices is just one choice.   After each turn, the length of the sequence increases by 1.   Therefore, the second turn requires that you remember a sequence of two circles.

At the beginning of each turn, the large circle containing all of the others will flash blue to let you know that the sequence is about to be shown to you.   If you make click on the wrong circle while repeating the sequence, the wrong circle that you clicked will turn red, and the correct circle which you should have clicked will turn green.   At this point, the game is over and the statistics graphs will be updated to reflect the results of the game.   After the very first game played, the player is asked for a name, and the player statistics are saved to disk.

NOTE:  If the game doesn&apos;t seem to be responding properly, that is, if you click twice in a circle, but it only flashes one time, you may need to increase the double-click speed of your mouse.   To do this, open the mouse settings of your desktop, from its system settings or control center, and make the double-click speed much faster.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvel contains the following four windows:

	1) Game window:
Window which shows the circles and responds to mouse-clicks in the circles.   The scroll-bar along the right edge of the window controls the number of circles, or the number of possibilities for each choice in the sequence.   There can be as few as 2 possibilities for each choice and as many as 27.   I say that games played with different numbers of possibilities for each choice are played in different MODES.   There are therefore 25 different MODES:  2 through 27.

	2) Player statistics window:
Window showing statistics about the current player in the form of a graph.   Two different kinds of graphs can be displayed.   The first kind shows the statistics for games played in every mode.   The mode of the game changes along the horizontal axis of the graph (number of circles in game), and the scores for these games (sequence length) change along the vertical axis.   The color of each square indicates how many games played in a certain mode had the same score.   The range of scores for each color can be changed in the configuration dialog box found under the game menu.
The second type of graph which can be displayed shows the statistics for all games played in the current mode.   Remember, to change modes, use the scroll bar in the game window.   This graph shows a chronological history of the games played in the current mode.   Time changes along the horizontal axis (game number), and the scores for these games (sequence length) change along the vertical axis.

	3) Toolbar window:
Contains buttons corresponding to the commonly used menu items.

	4) Status window:
Displays a text message describing the high-lighted menu item or toolbar button.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>	File menu:
Controls the opening and saving of a player&apos;s statistics file.   After each new game, the statistics file is automatically saved.   Printing or previewing the current statistics graph can also be selected.

	Game menu:
Controls the starting, ending, and configuration of games.
A new game can be started by clicking on the green toolbar button with the triangle in it, or else by selecting &apos;new&apos; from the game menu.   A game in progress can be aborted using the other green toolbar button with the square in it, or else by selecting &apos;abort&apos; from the game menu.
Certain details of the game play and graphing of statistics can be controlled from a dialog box.   To see the dialog box, click on the light-blue toolbar button which looks like a window, or else select CONFIGURE from the game menu.

	View menu:
Controls the visibility of each of the four windows.   The visibility of the game and statistics windows can also be controlled using the two corresponding toolbar buttons.

	Statistics menu:
Controls the type of graph being displayed in the statistics window.   The toolbar buttons with the words &apos;one&apos; and &apos;all&apos; can also be used to select the type of graph.   Whether the graph has grid lines can be controlled using the &apos;configure&apos; item in this menu and its corresponding toolbar button.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvel demonstrates two principles governing our ability to remember a sequence of choices.

	1) Length:       A longer sequence of choices is more difficult to remember than a shorter sequence of choices.
	2) Complexity:   A sequence of N choices in which each choice involves many possibilities is more difficult to remember than a sequence of N choices in which each choice involves only a few possibilities.

Together these two factors create what I&apos;m calling the Tarvel.   The Tarvel looks like the right half of the ubiquitous bell curve.   When viewing the statistics graph for all modes, it is the curve that follows the highest scores for each mode beginning with mode 2 and increasing towards the higher modes.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Game
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Windows
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Menus
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Concepts
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvel found no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is set): run it in a desktop session, under xvfb-run, or with QT_QPA_PLATFORM=offscreen or QT_QPA_PLATFORM=vnc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvel Files (*.tvl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tarvel --export FILE.csv PLAYERFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a player file: the scores are not written over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files were open while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game window: watch the circles light up, then click them in the same order. The scroll bar beside it sets the number of circles between games. During a game the keys 1 to 9 and A to R stand for the circles too, in ring order; as with the mouse, a quick second press of the same key counts once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over: score %1. You pressed circle %2; circle %3 was expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics window: your record as a graph. Drag it by its title bar and it returns to its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tarvel /p PLAYERFILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tarvel /pt PLAYERFILE PRINTER DRIVER PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph could not be printed on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvel 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the player&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already holds a player record. Replace it with this one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists and is not a player record. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause between members of the sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sequence length during game play:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each color in the statistics graph represents this many games:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-Circle Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-Circle Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of circles in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 circles: games %2, best score %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 circles: no games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>games %1, best score %2, last score %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no games</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
