#pragma once

#include <QDialog>

// Dialog 100: the program's name, version and icon.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
