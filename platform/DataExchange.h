#pragma once

#include <QString>

class QLineEdit;

// Checks a dialog runs when it takes its controls' values back. Each gives
// the message that refuses the entry, or an empty string when it passes.
QString CheckMaxChars(const QString& text, int maxChars);

// Refuses an entry: shows its message with an exclamation icon, then puts
// the focus back on the edit with its whole text selected.
void RefuseEntry(QLineEdit* edit, const QString& message);
