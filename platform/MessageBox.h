#pragma once

#include <QMessageBox>

// A modal message box with an OK button, captioned with the program's name.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);
