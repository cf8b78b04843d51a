#pragma once

#include "GameWindow.h"

// Accessibility tools see the area that has the keyboard as "Tarvel game",
// with read-only text that is the help topic shown, if any; the
// game window's circles, each with its name ("Circle 3 of 6"), its place on
// screen, as its checked state whether it is lit and as its description the
// colour it is lit in; the turn counter as text while it is shown; and a
// notification that tells the turn, each member of the sequence as it
// lights, the player's turn and how the game ended. Installing twice does
// no harm.
void InstallGameAccessibility();

// Tells the tools, when any listen, what the window's last paint changed
// against what it showed before: a help topic shown or gone, another number
// of circles, circles lit or gone out, a new counter.
void NotifyShownChanges(GameWindow* window, const GameWindow::Shown& before);

// Tells them the window's new announcement.
void NotifyAnnouncement(GameWindow* window);
