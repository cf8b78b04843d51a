/*
 * Asks for a player's name and accepts it only if it can serve as a file name in the current
 * folder. On OK the text moves into m_strName, Refusal looks for reasons to reject it, and
 * MayReplace asks before an existing file is taken. Any failure along that path leaves the dialog
 * open for another try.
 */
#include "PlayerNameDlg.h"

#include "DataExchange.h"
#include "DialogUnits.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "FileAccess.h"
#include "Translate.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CPlayerNameDlg::CPlayerNameDlg(QWidget* parent)
    : QDialog(parent), m_pEdit(nullptr)
{
    setWindowTitle(Tr(Strings::PlayerNameCaption));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const DialogUnits du(font());
    setFixedSize(du.X(270), du.Y(46));

    auto* ok = new QPushButton(Tr(Strings::Ok), this);
    ok->setGeometry(du.Rect(209, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(Tr(Strings::Cancel), this);
    cancel->setGeometry(du.Rect(209, 24, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* prompt = new QLabel(Tr(Strings::PlayerNamePrompt), this);
    prompt->setGeometry(du.Rect(13, 16, 82, 11));

    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QStringLiteral("name"));
    m_pEdit->setGeometry(du.Rect(99, 14, 73, 13));

    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_pEdit);
    // The player comes to type a name: start there rather than on OK.
    m_pEdit->setFocus();

    // The box gets the value m_strName has at this point, during construction.
    DoDataExchange(false);
}

bool CPlayerNameDlg::DoDataExchange(bool save)
{
    if (!save) {
        m_pEdit->setMaxLength(kMaxNameLength);
        m_pEdit->setText(m_strName);
        return true;
    }
    const QString text = m_pEdit->text();
    if (const QString refusal = CheckMaxChars(text, kMaxNameLength); !refusal.isEmpty()) {
        RefuseEntry(m_pEdit, refusal);
        return false;
    }
    m_strName = text;
    return true;
}

// m_strName is overwritten before the name is judged, so it may hold a rejected name; it counts
// only once the dialog has been accepted.
void CPlayerNameDlg::accept()
{
    if (!DoDataExchange(true))
        return;
    const QString refusal = Refusal(m_strName);
    if (!refusal.isEmpty())
        ShowMessage(this, QMessageBox::Warning, refusal);
    // MayReplace runs only when there was no refusal, so the player never gets a warning and a
    // question for the same name.
    if (!refusal.isEmpty() || !MayReplace(m_strName)) {
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return;
    }
    QDialog::accept();
}

// Returns the text to show, or an empty string if the name will do. Only a wholly blank name
// counts as empty: the trimmed copy is just for the test, and " Ann" keeps its space.
QString CPlayerNameDlg::Refusal(const QString& name)
{
    // The record is saved as the name resolved in the current folder: a
    // name is a file's name there, never a path.
    if (name.trimmed().isEmpty())
        return Tr(Strings::NameEmpty);
    if (name.contains(u'/'))
        return Tr(Strings::NameWithSlash);
    if (name == u"." || name == u".." || QFileInfo(name).isDir())
        return Tr(Strings::NameOfFolder).arg(name);
    return {};
}

// A name not yet in use passes without a question. Otherwise HoldsPlayerRecord only selects the
// wording, and the player's answer decides.
bool CPlayerNameDlg::MayReplace(const QString& name)
{
    if (!QFileInfo::exists(name))
        return true;
    const char* question = HoldsPlayerRecord(name) ? Strings::ReplacePlayerFile : Strings::ReplaceOtherFile;
    return AskYesNo(this, Tr(question).arg(name));
}
