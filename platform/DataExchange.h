#pragma once

#include <QMessageBox>
#include <QString>

class QLineEdit;

// Checks a dialog runs when it takes its controls' values back. Each gives
// the message that refuses the entry, or an empty string when it passes.
QString CheckMaxChars(const QString& text, int maxChars);

// The number in a number edit's text. Only the first 31 characters count;
// blanks and tabs around the number are skipped, and what is left must be
// one number as strtod reads it in the C locale, with nothing after it; the
// default locale's decimal separator counts as the point ("0,3" is 0.3 in
// German, where "0.3" is read too). A zero must begin with the digit 0
// (".0" is refused), and NaN is refused.
// Shown with no icon.
QString ReadDouble(const QString& text, double& value);
// The integer in an integer edit's text, with the same 31 characters and
// blanks: decimal digits after an optional sign, and a zero only if the text
// begins with the digit 0. One beyond int's range reads as a value beyond
// it, for the range check to refuse, never wrapped. Shown with no icon.
QString ReadInt(const QString& text, long long& value);

// Both bounds allowed, shown as ShowDouble shows them. Shown with the
// exclamation icon.
QString CheckMinMaxDouble(double value, double min, double max);
QString CheckMinMaxInt(long long value, int min, int max);

// A number as "%.*g" writes it with 15 significant digits in the C locale.
QString FormatDouble(double value);
// How a number edit shows its value: as FormatDouble, with the default
// locale's decimal separator.
QString ShowDouble(double value);

// Refuses an entry: shows its message, by default with an exclamation icon,
// then puts the focus back on the edit with its whole text selected.
void RefuseEntry(QLineEdit* edit, const QString& message,
                 QMessageBox::Icon icon = QMessageBox::Warning);
