#pragma once

#include <QMessageBox>

// A modal message box with an OK button, captioned with the program's name.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

// A modal question with Yes and No, No the default, captioned likewise.
// True when the answer is Yes.
bool AskYesNo(QWidget* parent, const QString& text);
