#pragma once

#include <QString>

// Whether the environment gives Qt somewhere to show windows: a display
// named in DISPLAY or WAYLAND_DISPLAY, or a platform chosen in
// QT_QPA_PLATFORM.
bool DisplayGiven();

// Lets Qt, about to start, fall back on its offscreen platform where the
// display the environment names cannot be reached, instead of ending the
// program. Qt's own choice of platform is kept otherwise.
void AllowOffscreenFallback();

// Once Qt has started: whether it had to fall back, and the display it
// could not reach.
bool FellBackToOffscreen();
QString UnreachableDisplay();

// Whether nobody can see what the running platform shows (offscreen,
// minimal), so that a message box there would wait for ever.
bool NobodyWatches();
