/*
 * Builds message boxes captioned with the application's name and runs them through one helper,
 * which takes care of the pointer and hands the dialog on to DoModal.
 */
#include "MessageBox.h"

#include "Modal.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

int Answer(QMessageBox& box)
{
    // A message that comes during a wait is read with the ordinary pointer.
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors stack, so the arrow covers the wait cursor and the restore below uncovers
    // it; the two must stay paired.
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = DoModal(box);
    if (waiting)
        QGuiApplication::restoreOverrideCursor();
    return answer;
}

}  // namespace

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    Answer(box);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // Escape counts as No too, so only an explicit Yes gives true.
    return Answer(box) == QMessageBox::Yes;
}
