#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the name a new record is saved under, the first time a game of
// it ends, and whether an existing file of that name may be replaced.
class CPlayerNameDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 20;

    explicit CPlayerNameDlg(QWidget* parent = nullptr);

    QString m_strName;

    void accept() override;

private:
    // Fills the edit from m_strName, or with save set takes it back.
    bool DoDataExchange(bool save);
    // Why name cannot be a player file's name in the current folder, or
    // empty when it can.
    static QString Refusal(const QString& name);
    // Whether the record may be saved under name: a file of that name is
    // replaced only when the player says so.
    bool MayReplace(const QString& name);

    QLineEdit* m_pEdit;
};
