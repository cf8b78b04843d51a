#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

// Answers the next modal dialog from inside its own event loop: once it
// shows, answer runs with it. The test never waits for a person.
void AnswerNextModal(std::function<void(QWidget*)> answer);

// Chooses the item of the next pop-up menu whose text is given, by a click
// on it, as the player would.
void ChooseInNextMenu(const QString& text);

// Answers the next modal message box with OK and hands back its text,
// prefixed with "<not a warning> " unless it carries the exclamation icon.
void AcceptNextMessage(QString* text);

// Answers the next modal message box with OK and hands back its text and
// its icon.
void AcceptNextMessage(QString* text, QMessageBox::Icon* icon);

// Hands the next modal message box, once it shows, to answer, which closes
// it as the player would.
void AnswerNextMessage(std::function<void(QMessageBox*)> answer);
