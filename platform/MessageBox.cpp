#include "MessageBox.h"

#include "Modal.h"

#include <QCoreApplication>
#include <QGuiApplication>

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    // A message that comes during a wait is read with the ordinary pointer.
    const bool waiting = QGuiApplication::overrideCursor() != nullptr;
    if (waiting)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    DoModal(box);
    if (waiting)
        QGuiApplication::restoreOverrideCursor();
}
