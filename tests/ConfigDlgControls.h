/*
 * Finds the dialog's fields by object name and type, at any depth below it; a lookup gives nullptr
 * when nothing matches.
 */
#pragma once

#include <QCheckBox>
#include <QLineEdit>

// The configuration dialog's controls, found by their names.
inline QLineEdit* PauseEdit(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("pause"));
}

inline QLineEdit* GamesEdit(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("gamesPerColor"));
}

inline QCheckBox* ShowLengthBox(QWidget* dialog)
{
    return dialog->findChild<QCheckBox*>(QStringLiteral("showLength"));
}
