/*
 * Runs a dialog, then reactivates its parent's top-level window, if any.
 */
#include "Modal.h"

#include <QDialog>

int DoModal(QDialog& dialog)
{
    const int result = dialog.exec();
    if (QWidget* parent = dialog.parentWidget())
        parent->window()->activateWindow();
    return result;
}
