#pragma once

// Whether the environment gives Qt somewhere to show windows: a display
// named in DISPLAY or WAYLAND_DISPLAY, or a platform chosen in
// QT_QPA_PLATFORM.
bool DisplayGiven();

// Whether nobody can see what the running platform shows (offscreen,
// minimal), so that a message box there would wait for ever.
bool NobodyWatches();
