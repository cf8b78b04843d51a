#include "DataExchange.h"

#include "MessageBox.h"
#include "StringTable.h"

#include <QLineEdit>

QString CheckMaxChars(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return {};
    return QString(Strings::MaxChars).arg(maxChars);
}

void RefuseEntry(QLineEdit* edit, const QString& message)
{
    ShowMessage(edit->window(), QMessageBox::Warning, message);
    edit->setFocus();
    edit->selectAll();
}
