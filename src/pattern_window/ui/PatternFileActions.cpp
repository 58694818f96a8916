// "Load" and "Save" of the pattern window: the pattern file with its picture file beside it.
#include "pattern_window/ui/PatternFileActions.h"

#include "engine/Patterns.h"
#include "pattern_window/ExtensionsFile.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/pictures/PictureFile.h"
#include "pattern_window/ui/PanelControls.h"
#include "pattern_window/ui/PatternView.h"
#include "shared_ui/WindowStyle.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <climits>

namespace ondix {

namespace {

// Status texts of the file-status label.
const QString kWritten = QStringLiteral("v redu");
const QString kCannotCreate = QStringLiteral("pisanje-napaka");
const QString kWriteFailed = QStringLiteral("pisanje napaka");
const QString kCannotOpen = QStringLiteral("napaka!");
const QString kRead = QStringLiteral("operacija OK");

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

// The names of files for a message, in the user's own spelling of the folder.
QString fileList(const std::vector<std::string> &files)
{
    QStringList names;
    for (const std::string &file : files)
        names << QString::fromStdString(file);
    return names.join(QStringLiteral(", "));
}

// Asks before a Save replaces the picture that other pattern files name too; true when the user agrees.
// The picture's letter replaces the last character of the pattern's name, so grating3.BPE and grating5.BPE
// share gratingM.BMP, and the name stays because saved files rely on it.
bool userAllowsSharedPicture(QWidget *parent, const std::string &chosen, bool big)
{
    const std::string picture = PictureFileName(chosen, big);
    if (!QFileInfo::exists(QString::fromStdString(picture)))
        return true;
    const std::vector<std::string> others = PatternsSharingPicture(chosen, big);
    if (others.empty())
        return true;
    QMessageBox question(QMessageBox::Question, parent->windowTitle(),
        QStringLiteral("The picture %1 is also the picture of %2: a picture's name is the pattern's name with its "
                       "last character replaced by %3.\n\nReplace it with the picture of %4? %2 would then load "
                       "with this picture.\n\nNo saves nothing: choose a name that differs before its last "
                       "character to keep both pictures.")
            .arg(QString::fromStdString(picture), fileList(others), big ? QStringLiteral("B") : QStringLiteral("M"),
                QString::fromStdString(PatternFileName(chosen))),
        QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("SharedPictureQuestion"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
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

PatternFileActions::PatternFileActions(SimulationModel &model, const PatternView &view, QWidget *window)
    : QObject(window)
    , m_model(model)
    , m_state(model.simulation().state)
    , m_view(view)
    , m_window(window)
{
}

void PatternFileActions::createButtons(QWidget *panel)
{
    BitBtn6 = MakeButton(panel, "BitBtn6", QStringLiteral("Load"), QRect(4, 20, 75, 21));
    BitBtn7 = MakeButton(panel, "BitBtn7", QStringLiteral("Save"), QRect(81, 20, 75, 21));
    showButtons(false);
}

void PatternFileActions::createStatusLabel(QWidget *client)
{
    Label7 = MakeLabel(client, "Label7", QString(), QRect(482, 212, 154, 16));
}

void PatternFileActions::addFileItems(QMenu *menu)
{
    Shrani1 = MakeAction(menu, "Shrani1", QStringLiteral("Save diff. pattern"));
    Nalozi1 = MakeAction(menu, "Nalozi1", QStringLiteral("Load diff. pattern"));
}

void PatternFileActions::connectControls()
{
    connect(BitBtn6, &QPushButton::clicked, this, &PatternFileActions::BitBtn6Click);
    connect(Nalozi1, &QAction::triggered, this, &PatternFileActions::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &PatternFileActions::BitBtn7Click);
    connect(Shrani1, &QAction::triggered, this, &PatternFileActions::BitBtn7Click);
}

void PatternFileActions::showButtons(bool shown)
{
    SetShown({ BitBtn6, BitBtn7 }, shown);
}

void PatternFileActions::showBusy(bool computing)
{
    SetGroundColour(Label7, computing ? colours::kRed : colours::kGreen);
    if (computing)
        Label7->repaint(); // the computation holds up the event loop
}

void PatternFileActions::BitBtn7Click()
{
    const bool big = m_view.isBigSize();
    emit commandStarting(big);
    // A fresh dialog each time, so no selection of an earlier run can come back as the chosen name.
    delete SaveDialog1;
    SaveDialog1 = makeDialog(m_window, "SaveDialog1", QFileDialog::AcceptSave);
    const QString chosen = chooseFile(SaveDialog1, big ? m_state.BigDir : m_state.NormalDir);
    const bool writesPicture = !m_view.currentPicture()->isEmpty();
    if (!chosen.isEmpty() && (!writesPicture || userAllowsSharedPicture(m_window, chosen.toStdString(), big))) {
        const std::string name = chosen.toStdString();
        std::string reason;
        const PatternWriteStatus written = WritePatternFile(PatternFileName(name), m_state, &reason);
        Label7->setText(statusText(written));
        QStringList problems;
        if (written != PatternWriteStatus::Written)
            problems << QStringLiteral("The pattern file %1 cannot be written: %2.")
                            .arg(QString::fromStdString(PatternFileName(name)), QString::fromStdString(reason));
        // The extensions' settings go beside the pattern file, only when one is on (an old file goes otherwise).
        const std::string settingsFile = ExtensionSettingsFileName(name);
        const FileWriteResult settings = SaveExtensionSettingsFile(settingsFile, m_model.extensions());
        if (!settings.ok())
            problems << QStringLiteral("The settings file %1 cannot be written: %2.")
                            .arg(QString::fromStdString(settingsFile), QString::fromStdString(settings.reason));
        // The picture is written whatever became of the pattern file; an empty picture writes none.
        const PictureBox *picture = m_view.currentPicture();
        if (!picture->isEmpty()) {
            const QString pictureFile = QString::fromStdString(PictureFileName(name, big));
            const QString error = WritePictureFile(picture->image(), pictureFile, "BMP");
            if (!error.isEmpty()) {
                // A picture that cannot be written ends the command.
                problems << QStringLiteral("The picture %1 cannot be written: %2.").arg(pictureFile, error);
                reportFileError(m_window, problems.join(QLatin1Char('\n')));
                return;
            }
        }
        if (!problems.isEmpty())
            reportFileError(m_window, problems.join(QLatin1Char('\n')));
    }
    if (!big)
        emit colourSwitchesWanted();
}

void PatternFileActions::BitBtn6Click()
{
    const bool big = m_view.isBigSize();
    emit commandStarting(big);
    delete OpenDialog1;
    OpenDialog1 = makeDialog(m_window, "OpenDialog1", QFileDialog::AcceptOpen);
    const QString chosen = chooseFile(OpenDialog1, big ? m_state.BigDir : m_state.NormalDir);
    if (chosen.isEmpty())
        return;

    // The whole file is read and checked first: a file that is no pattern file changes no setting.
    const PatternFileRead read = ReadPatternFile(chosen.toStdString());
    if (!read.sound()) {
        Label7->setText(kCannotOpen);
        reportFileError(m_window,
            (read.opened ? QStringLiteral("%1 is not a pattern file: %2. No setting was changed.")
                         : QStringLiteral("The pattern file %1 cannot be read: %2."))
                .arg(chosen, QString::fromStdString(read.error)));
        return;
    }
    ApplyPatternRecords(read.records);
    Label7->setText(kRead);
    m_model.finishPatternFile();
    applyExtensionSettings(chosen.toStdString());

    const bool dot = m_state.PatternKind == kDot;
    emit patternLoaded(dot, dot && m_state.ApertureKind == kRectangle);

    // The picture of the size the window has now, whatever size the pattern was saved at.
    // Only a plain file is read: a pipe or a device under the picture's name could block for ever.
    const PictureRead picture = ReadBitmapFile(QString::fromStdString(PictureFileName(chosen.toStdString(), big)));
    if (picture.image.isNull()) {
        reportFileError(m_window, pictureProblem(chosen.toStdString(), big, picture));
        return;
    }
    emit pictureLoaded(picture.image, big);
}

// The extensions as they were when the pattern was saved: those its settings file names, or all off when it has
// none. A damaged line is reported and skipped; the pattern itself is loaded all the same.
void PatternFileActions::applyExtensionSettings(const std::string &chosen)
{
    const std::string settingsFile = ExtensionSettingsFileName(chosen);
    const ExtensionSettingsRead read = ReadExtensionSettingsFile(settingsFile);
    m_model.setExtensions(read.settings);
    if (read.problems.empty())
        return;
    QStringList problems;
    for (const std::string &problem : read.problems)
        problems << QString::fromStdString(problem);
    reportFileError(m_window, QStringLiteral("The settings file %1: %2.")
                                  .arg(QString::fromStdString(settingsFile), problems.join(QStringLiteral("; "))));
}

void PatternFileActions::ApplyPatternRecords(const std::vector<std::uint16_t> &records)
{
    const std::size_t count = std::min(records.size(), static_cast<std::size_t>(kPatternRecordCount));
    for (std::size_t i = 0; i < count; ++i)
        m_model.applyPatternRecord(static_cast<int>(i), records[i]);
}

} // namespace ondix
