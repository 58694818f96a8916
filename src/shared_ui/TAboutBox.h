#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// The About window (objectName "AboutBox"): the product name, version and language on a black panel,
/// with a small Airy pattern as its picture; "OK !" closes it with the result OK.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;
};
