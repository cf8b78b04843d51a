/*
 * Lets the player edit three settings held in public members: the caller sets them before showing
 * the dialog and reads them after it is accepted. The constructor only builds and places the
 * controls. Showing the dialog copies the members into the controls, and OK copies them back
 * through DoDataExchange, which checks each number on the way. Cancel goes straight to reject, so
 * the members keep their earlier values.
 */
#include "ConfigDlg.h"

#include "DataExchange.h"
#include "DialogUnits.h"
#include "StringTable.h"
#include "Translate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

CConfigDlg::CConfigDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr(Strings::ConfigCaption));
    // The font comes before the DialogUnits, which are made from it; the size and every position
    // below follow from them.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const DialogUnits du(font());
    setFixedSize(du.X(317), du.Y(106));

    // Made in tab order.
    auto* ok = new QPushButton(Tr(Strings::Ok), this);
    ok->setGeometry(du.Rect(255, 63, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(Tr(Strings::Cancel), this);
    cancel->setGeometry(du.Rect(255, 80, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pPauseEdit = new QLineEdit(this);
    m_pPauseEdit->setObjectName(QStringLiteral("pause"));
    m_pPauseEdit->setGeometry(du.Rect(165, 18, 34, 14));

    auto* pauseLabel = new QLabel(Tr(Strings::ConfigPauseLabel), this);
    pauseLabel->setGeometry(du.Rect(13, 20, 146, 20));
    pauseLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pauseLabel->setWordWrap(true);

    auto* seconds = new QLabel(Tr(Strings::ConfigSeconds), this);
    seconds->setGeometry(du.Rect(204, 20, 39, 11));
    seconds->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Right to left puts the text before the box.
    m_pShowLengthBox = new QCheckBox(Tr(Strings::ConfigShowLength), this);
    m_pShowLengthBox->setObjectName(QStringLiteral("showLength"));
    m_pShowLengthBox->setLayoutDirection(Qt::RightToLeft);
    m_pShowLengthBox->setGeometry(du.Rect(12, 42, 162, 12));

    auto* gamesLabel = new QLabel(Tr(Strings::ConfigGamesPerColor), this);
    gamesLabel->setGeometry(du.Rect(13, 64, 133, 18));
    gamesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gamesLabel->setWordWrap(true);

    m_pGamesPerColorEdit = new QLineEdit(this);
    m_pGamesPerColorEdit->setObjectName(QStringLiteral("gamesPerColor"));
    m_pGamesPerColorEdit->setGeometry(du.Rect(165, 67, 39, 12));
    // Only digits can be typed; a text set by the program is shown as it is.
    m_pGamesPerColorEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));

    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_pPauseEdit);
    setTabOrder(m_pPauseEdit, m_pShowLengthBox);
    setTabOrder(m_pShowLengthBox, m_pGamesPerColorEdit);
}

// Only a show made by the program fills the controls. A spontaneous one comes from the window
// system, as when a minimized window is restored, and filling them again then would wipe out what
// the player has typed.
void CConfigDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        DoDataExchange(false);
    QDialog::showEvent(event);
}

bool CConfigDlg::DoDataExchange(bool save)
{
    if (!save) {
        m_pPauseEdit->setText(ShowDouble(m_dPause));
        m_pShowLengthBox->setChecked(m_bShowLength);
        m_pGamesPerColorEdit->setText(QString::number(m_nGamesPerColor));
        return true;
    }
    // Values go into locals first, and the members are written only after the last check. With a
    // pause of 2 and 60 games, the pause passes, 60 fails the range of 1 to 50, and m_dPause still
    // holds its old value.
    double pause = 0;
    QString refusal = ReadDouble(m_pPauseEdit->text(), pause);
    if (!refusal.isEmpty()) {
        RefuseEntry(m_pPauseEdit, refusal, QMessageBox::NoIcon);
        return false;
    }
    refusal = CheckMinMaxDouble(pause, kMinPause, kMaxPause);
    if (!refusal.isEmpty()) {
        RefuseEntry(m_pPauseEdit, refusal);
        return false;
    }
    long long games = 0;
    // The validator's pattern also matches an empty text, so an empty box gets as far as this
    // call.
    refusal = ReadInt(m_pGamesPerColorEdit->text(), games);
    if (!refusal.isEmpty()) {
        RefuseEntry(m_pGamesPerColorEdit, refusal, QMessageBox::NoIcon);
        return false;
    }
    refusal = CheckMinMaxInt(games, kMinGamesPerColor, kMaxGamesPerColor);
    if (!refusal.isEmpty()) {
        RefuseEntry(m_pGamesPerColorEdit, refusal);
        return false;
    }
    m_dPause = pause;
    m_bShowLength = m_pShowLengthBox->isChecked();
    // The range check on the long long comes first, so this narrowing can't lose digits.
    m_nGamesPerColor = static_cast<int>(games);
    return true;
}

// After a refusal the base accept isn't called: the dialog stays open with the entries as typed.
void CConfigDlg::accept()
{
    if (DoDataExchange(true))
        QDialog::accept();
}
