// "Load" and "Save" of the pattern window: the pattern file with its picture file beside it.
#include "pattern_window/ui/TForm3.h"

#include "frame/Rounding.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/pictures/PictureFile.h"
#include "shared_ui/WindowStyle.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <climits>

using namespace ondix;

namespace {

// Status texts of the file-status label.
const QString kWritten = QStringLiteral("v redu");
const QString kCannotCreate = QStringLiteral("pisanje-napaka");
const QString kWriteFailed = QStringLiteral("pisanje napaka");
const QString kCannotOpen = QStringLiteral("napaka!");
const QString kRead = QStringLiteral("operacija OK");

void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

QFileDialog *makeDialog(QWidget *parent, const char *name, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("*.BPE (*.BPE *.bpe)"));
    dialog->setDefaultSuffix(QStringLiteral("BPE"));
    // The file name's completion list is a window of its own: it closes with the dialog, also when Enter
    // chose the file while the list was open.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (const QCompleter *completer : dialog->findChildren<QCompleter *>())
            completer->popup()->hide();
    });
    return dialog;
}

// Runs a file dialog in the folder given; the chosen name, or an empty string when cancelled. A folder that
// does not exist (the pattern folders below an installed, read-only base folder) gives way to the current
// folder, where the program was started.
QString chooseFile(QFileDialog *dialog, const std::string &folder)
{
    const QString start = QString::fromStdString(folder);
    dialog->setDirectory(QDir(start).exists() ? start : QDir::currentPath());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

// The toolkit's report of a failed file operation: a message box that ends the command.
void reportFileError(QWidget *parent, const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, parent->windowTitle(), message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("FileErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

const QString &statusText(PatternWriteStatus status)
{
    switch (status) {
    case PatternWriteStatus::Written:
        return kWritten;
    case PatternWriteStatus::CannotCreate:
        return kCannotCreate;
    case PatternWriteStatus::WriteFailed:
        break;
    }
    return kWriteFailed;
}

// Why the picture for the size the window has now cannot be shown. A missing picture of one size beside a
// picture of the other says which size the pattern was saved at.
QString pictureProblem(const std::string &chosen, bool big, const PictureRead &read)
{
    const QString pictureFile = QString::fromStdString(PictureFileName(chosen, big));
    const QString otherFile = QString::fromStdString(PictureFileName(chosen, !big));
    if (read.missing && QFileInfo(otherFile).isFile())
        return QStringLiteral("The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose "
                              "\"%3\" and load it again.")
            .arg(big ? QStringLiteral("big") : QStringLiteral("normal"), pictureFile,
                big ? QStringLiteral("normal") : QStringLiteral("big"), otherFile);
    return QStringLiteral("The picture %1 cannot be read: %2.").arg(pictureFile, read.error);
}

} // namespace

void TForm3::BitBtn7Click()
{
    const bool big = isBigSize();
    m_graphs->collapseForSize(big);
    BitBtn3->show();
    // A fresh dialog each time, so no selection of an earlier run can come back as the chosen name.
    delete SaveDialog1;
    SaveDialog1 = makeDialog(this, "SaveDialog1", QFileDialog::AcceptSave);
    const QString chosen = chooseFile(SaveDialog1, big ? state().BigDir : state().NormalDir);
    if (!chosen.isEmpty()) {
        const std::string name = chosen.toStdString();
        std::string reason;
        const PatternWriteStatus written = WritePatternFile(PatternFileName(name), state(), &reason);
        Label7->setText(statusText(written));
        QStringList problems;
        if (written != PatternWriteStatus::Written)
            problems << QStringLiteral("The pattern file %1 cannot be written: %2.")
                            .arg(QString::fromStdString(PatternFileName(name)), QString::fromStdString(reason));
        // The picture is written whatever became of the pattern file; an empty picture writes none.
        const PictureBox *picture = currentPicture();
        if (!picture->isEmpty()) {
            const QString pictureFile = QString::fromStdString(PictureFileName(name, big));
            const QString error = WritePictureFile(picture->image(), pictureFile, "BMP");
            if (!error.isEmpty()) {
                // A picture that cannot be written ends the command.
                problems << QStringLiteral("The picture %1 cannot be written: %2.").arg(pictureFile, error);
                reportFileError(this, problems.join(QLatin1Char('\n')));
                return;
            }
        }
        if (!problems.isEmpty())
            reportFileError(this, problems.join(QLatin1Char('\n')));
    }
    if (!big)
        m_graphs->showColourSwitches(true);
}

void TForm3::BitBtn6Click()
{
    const bool big = isBigSize();
    m_graphs->collapseForSize(big);
    BitBtn3->show();
    delete OpenDialog1;
    OpenDialog1 = makeDialog(this, "OpenDialog1", QFileDialog::AcceptOpen);
    const QString chosen = chooseFile(OpenDialog1, big ? state().BigDir : state().NormalDir);
    if (chosen.isEmpty())
        return;

    const PatternFileRead read = ReadPatternFile(chosen.toStdString());
    if (!read.opened) {
        Label7->setText(kCannotOpen);
        reportFileError(this,
            QStringLiteral("The pattern file %1 cannot be read: %2").arg(chosen, QString::fromStdString(read.error)));
        return;
    }
    ApplyPatternRecords(read.records);
    if (read.records.size() < static_cast<std::size_t>(kPatternRecordCount)) {
        // The records there were are in force; the command ends here, as at any read error.
        reportFileError(this,
            QStringLiteral("The pattern file %1 is damaged: it ends after %2 of its %3 values.")
                .arg(chosen)
                .arg(read.records.size())
                .arg(kPatternRecordCount));
        return;
    }
    Label7->setText(kRead);
    m_model.finishPatternFile();

    const bool dot = state().PatternKind == kDot;
    m_view->showLoadedPatternKind(dot);
    const bool filter = dot && state().ApertureKind == kRectangle;
    showAll({ GroupBox1, RadioButton4, RadioButton3 }, filter);

    // The picture of the size the window has now, whatever size the pattern was saved at.
    // Only a plain file is read: a pipe or a device under the picture's name could block for ever.
    const PictureRead picture = ReadBitmapFile(QString::fromStdString(PictureFileName(chosen.toStdString(), big)));
    if (picture.image.isNull()) {
        reportFileError(this, pictureProblem(chosen.toStdString(), big, picture));
        return;
    }
    if (big)
        m_graphs->hideTypeOfGraph();
    m_view->showLoadedPicture(picture.image, big);
}

void TForm3::ApplyPatternRecords(const std::vector<std::uint16_t> &records)
{
    const std::size_t count = std::min(records.size(), static_cast<std::size_t>(kPatternRecordCount));
    for (std::size_t i = 0; i < count; ++i)
        m_model.applyPatternRecord(static_cast<int>(i), records[i]);
}
