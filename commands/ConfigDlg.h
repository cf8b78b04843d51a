#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The game configuration: the pause between members of the sequence, the
// sequence length shown during play and the games each colour of the graph
// stands for.
class CConfigDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr double kMinPause = 0.01;
    static constexpr double kMaxPause = 10.0;
    static constexpr int kMinGamesPerColor = 1;
    static constexpr int kMaxGamesPerColor = 50;

    explicit CConfigDlg(QWidget* parent = nullptr);

    double m_dPause = 0;
    bool m_bShowLength = false;
    int m_nGamesPerColor = 0;

    void accept() override;

protected:
    // The controls show the members as they are when the dialog opens.
    void showEvent(QShowEvent* event) override;

private:
    // Fills the controls from the members, or with save set takes them back,
    // all of them or, at the first refusal, none.
    bool DoDataExchange(bool save);

    QLineEdit* m_pPauseEdit;
    QCheckBox* m_pShowLengthBox;
    QLineEdit* m_pGamesPerColorEdit;
};
