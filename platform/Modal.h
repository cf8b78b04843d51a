#pragma once

class QDialog;

// Runs a dialog modally and gives its result. When it closes, the window it
// belongs to is made active again, so that the keyboard goes back there
// even where no window manager hands it back.
int DoModal(QDialog& dialog);
