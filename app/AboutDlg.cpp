/*
 * Builds a fixed-size dialog whose widgets are all made in the constructor as its children, so Qt
 * frees them along with it.
 */
#include "AboutDlg.h"

#include "DialogUnits.h"
#include "StringTable.h"
#include "Translate.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr(Strings::AboutCaption));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Made after setFont, since the units are worked out from the dialog's current font.
    const DialogUnits du(font());
    setFixedSize(du.X(257), du.Y(55));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/res/icon32.png")).pixmap(32, 32));
    icon->setGeometry(du.X(10), du.Y(13), 32, 32);

    auto* name = new QLabel(Tr(Strings::AboutVersion), this);
    name->setGeometry(du.Rect(46, 10, 119, 8));

    auto* ok = new QPushButton(Tr(Strings::Ok), this);
    ok->setGeometry(du.Rect(215, 18, 32, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
