#pragma once

#include <QDialog>

class QLineEdit;

// Asks for the name a new record is saved under, the first time a game of
// it ends.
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

    QLineEdit* m_pEdit;
};
