/*
 * Holds the help prose as source strings and hands it out as one fixed table of alternating
 * headings and bodies. Nothing is translated here: QT_TRANSLATE_NOOP leaves each literal as it is
 * and only marks it for Qt's lupdate under the context "Tarvel". The source text is itself the
 * look-up key, so changing even a space in a block parts it from its existing translations until
 * the catalogues are updated. Layout travels inside the text, as newlines and tabs.
 */
#include "HelpTexts.h"

#include <QtGlobal>

namespace {

// Adjacent literals join with nothing between them, so a piece that ends inside a sentence must
// carry its own trailing space, or two words run together. The note on double-clicks reflects
// ChildWindow's client area, which ignores the second press of a double-click: two quick clicks
// deliver one press unless the desktop's double-click interval is shorter than the time between
// them.
const char kGameBody[] =
    QT_TRANSLATE_NOOP("Tarvel",
        "Tarvel is fundamentally a game.   The object of the game is to remember and repeat a "
        "sequence of mouse-clicks within a group of circles.   Each turn, the computer will show you "
        "a sequence of choices from the group of circles, and then you must repeat the sequence, by "
        "clicking in the circles in the same order that they were shown to you.   On the first turn "
        "of the game, the sequence of choices is just one choice.   After each turn, the length of "
        "the sequence increases by 1.   Therefore, the second turn requires that you remember a "
        "sequence of two circles.\n\n"
        "At the beginning of each turn, the large circle containing all of the others will flash "
        "blue to let you know that the sequence is about to be shown to you.   If you make click on "
        "the wrong circle while repeating the sequence, the wrong circle that you clicked will turn "
        "red, and the correct circle which you should have clicked will turn green.   At this point, "
        "the game is over and the statistics graphs will be updated to reflect the results of the "
        "game.   After the very first game played, the player is asked for a name, and the player "
        "statistics are saved to disk.\n\n"
        "NOTE:  If the game doesn't seem to be responding properly, that is, if you click twice in a "
        "circle, but it only flashes one time, you may need to increase the double-click speed of "
        "your mouse.   To do this, open the mouse settings of your desktop, from its system "
        "settings or control center, and make the double-click speed much faster.\n\n");

// The limits 2 and 27 are digits in the prose, so a change to kMaxCircles does not reach them. A
// tab opens each numbered item; a single newline ends its title and also parts the two kinds of
// graph, while a double one closes the item.
const char kWindowsBody[] =
    QT_TRANSLATE_NOOP("Tarvel",
        "Tarvel contains the following four windows:\n\n"
        "\t1) Game window:\n"
        "Window which shows the circles and responds to mouse-clicks in the circles.   The "
        "scroll-bar along the right edge of the window controls the number of circles, or the "
        "number of possibilities for each choice in the sequence.   There can be as few as 2 "
        "possibilities for each choice and as many as 27.   I say that games played with different "
        "numbers of possibilities for each choice are played in different MODES.   There are "
        "therefore 25 different MODES:  2 through 27.\n\n"
        "\t2) Player statistics window:\n"
        "Window showing statistics about the current player in the form of a graph.   Two different "
        "kinds of graphs can be displayed.   The first kind shows the statistics for games played in "
        "every mode.   The mode of the game changes along the horizontal axis of the graph (number "
        "of circles in game), and the scores for these games (sequence length) change along the "
        "vertical axis.   The color of each square indicates how many games played in a certain mode "
        "had the same score.   The range of scores for each color can be changed in the "
        "configuration dialog box found under the game menu.\n"
        "The second type of graph which can be displayed shows the statistics for all games played "
        "in the current mode.   Remember, to change modes, use the scroll bar in the game window.   "
        "This graph shows a chronological history of the games played in the current mode.   Time "
        "changes along the horizontal axis (game number), and the scores for these games (sequence "
        "length) change along the vertical axis.\n\n"
        "\t3) Toolbar window:\n"
        "Contains buttons corresponding to the commonly used menu items.\n\n"
        "\t4) Status window:\n"
        "Displays a text message describing the high-lighted menu item or toolbar button.\n\n");

// Menu items and toolbar buttons are described here by name, colour and picture with no tie to the
// commands themselves, so renaming an item or redrawing a button means changing this text by hand.
const char kMenusBody[] =
    QT_TRANSLATE_NOOP("Tarvel",
        "\tFile menu:\n"
        "Controls the opening and saving of a player's statistics file.   After each new game, the "
        "statistics file is automatically saved.   Printing or previewing the current statistics "
        "graph can also be selected.\n\n"
        "\tGame menu:\n"
        "Controls the starting, ending, and configuration of games.\n"
        "A new game can be started by clicking on the green toolbar button with the triangle in it, "
        "or else by selecting 'new' from the game menu.   A game in progress can be aborted using "
        "the other green toolbar button with the square in it, or else by selecting 'abort' from "
        "the game menu.\n"
        "Certain details of the game play and graphing of statistics can be controlled from a "
        "dialog box.   To see the dialog box, click on the light-blue toolbar button which looks "
        "like a window, or else select CONFIGURE from the game menu.\n\n"
        "\tView menu:\n"
        "Controls the visibility of each of the four windows.   The visibility of the game and "
        "statistics windows can also be controlled using the two corresponding toolbar "
        "buttons.\n\n"
        "\tStatistics menu:\n"
        "Controls the type of graph being displayed in the statistics window.   The toolbar buttons "
        "with the words 'one' and 'all' can also be used to select the type of graph.   Whether the "
        "graph has grid lines can be controlled using the 'configure' item in this menu and its "
        "corresponding toolbar button.\n\n");

// Spaces pad both labels to 14 characters, "Length:" with 7 and "Complexity:" with 3, so the
// explanations line up in a fixed-pitch font.
const char kConceptsBody[] =
    QT_TRANSLATE_NOOP("Tarvel",
        "Tarvel demonstrates two principles governing our ability to remember a sequence of "
        "choices.\n\n"
        "\t1) Length:       A longer sequence of choices is more difficult to remember than a "
        "shorter sequence of choices.\n"
        "\t2) Complexity:   A sequence of N choices in which each choice involves many "
        "possibilities is more difficult to remember than a sequence of N choices in which each "
        "choice involves only a few possibilities.\n\n"
        "Together these two factors create what I'm calling the Tarvel.   The Tarvel looks like the "
        "right half of the ubiquitous bell curve.   When viewing the statistics graph for all modes, "
        "it is the curve that follows the highest scores for each mode beginning with mode 2 and "
        "increasing towards the higher modes.\n\n");

// Topic t, counted from 0, has its heading at 2 * t and its body at 2 * t + 1: "The Menus" is
// topic 2, at 4 and 5. Too many entries for kHelpTopics fail to compile, but too few leave null
// pointers at the end. Each heading ends in one newline, so its body starts on the next line, and
// each body in two, which leaves a blank line before the next heading.
const std::array<const char*, 2 * kHelpTopics> kBlocks = {
    QT_TRANSLATE_NOOP("Tarvel", "The Game\n"),        kGameBody,
    QT_TRANSLATE_NOOP("Tarvel", "The Windows\n"),     kWindowsBody,
    QT_TRANSLATE_NOOP("Tarvel", "The Menus\n"),       kMenusBody,
    QT_TRANSLATE_NOOP("Tarvel", "Memory Concepts\n"), kConceptsBody,
};

}  // namespace

// The table lives as long as the program, so callers may keep the reference or the pointers in it
// and must free neither.
const std::array<const char*, 2 * kHelpTopics>& HelpBlocks()
{
    return kBlocks;
}
