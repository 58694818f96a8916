// "Load" and "Save" of the pattern window: the pattern file with its picture file beside it.
#include "pattern_window/ui/PatternFileActions.h"

#include "engine/Patterns.h"
#include "pattern_window/ExtensionsFile.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/PatternSet.h"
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
#include <optional>
#include <string_view>

namespace ondix {

namespace {

// Status texts of the file-status label.
const char *const kWritten = QT_TRANSLATE_NOOP("ondix::PatternFileActions", "v redu");
const char *const kCannotCreate = QT_TRANSLATE_NOOP("ondix::PatternFileActions", "pisanje-napaka");
const char *const kWriteFailed = QT_TRANSLATE_NOOP("ondix::PatternFileActions", "pisanje napaka");
const char *const kCannotOpen = QT_TRANSLATE_NOOP("ondix::PatternFileActions", "napaka!");
const char *const kRead = QT_TRANSLATE_NOOP("ondix::PatternFileActions", "operacija OK");

QFileDialog *makeDialog(QWidget *parent, const char *name, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(PatternFileActions::tr("*.BPE (*.BPE *.bpe)"));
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
bool userAllowsSharedPicture(QWidget *parent, const std::string &patternFile, bool big)
{
    const std::vector<std::string> others = PatternsLosingTheirPicture(patternFile, big);
    if (others.empty())
        return true;
    QMessageBox question(QMessageBox::Question, parent->windowTitle(),
        PatternFileActions::tr(
            "The picture %1 is also the picture of %2: a picture's name is the pattern's name with its "
            "last character replaced by %3.\n\nReplace it with the picture of %4? %2 would then load "
            "without its picture.\n\nNo saves nothing: choose a name that differs before its last "
            "character to keep both pictures.")
            .arg(QString::fromStdString(PictureFileName(patternFile, big)), fileList(others),
                big ? QStringLiteral("B") : QStringLiteral("M"), QString::fromStdString(patternFile)),
        QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName(QStringLiteral("SharedPictureQuestion"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

QString statusText(FileWriteStatus status)
{
    switch (status) {
    case FileWriteStatus::Written:
        return PatternFileActions::tr(kWritten);
    case FileWriteStatus::CannotCreate:
        return PatternFileActions::tr(kCannotCreate);
    case FileWriteStatus::WriteFailed:
        break;
    }
    return PatternFileActions::tr(kWriteFailed);
}

QString cannotBeWritten(const SetFileFailure &failure)
{
    return PatternFileActions::tr("%1 cannot be written: %2.")
        .arg(QString::fromStdString(failure.file), QString::fromStdString(failure.result.reason));
}

// Why a Save wrote nothing: every file that could not be prepared.
QString nothingSaved(const std::vector<SetFileFailure> &failures)
{
    QStringList lines;
    for (const SetFileFailure &failure : failures)
        lines << cannotBeWritten(failure);
    lines << PatternFileActions::tr("Nothing was saved: every file is as it was.");
    return lines.join(QLatin1Char('\n'));
}

// Why a Save stopped half-way, and which files are new and which are as they were.
QString partlySaved(const PatternSetCommit &commit)
{
    std::vector<std::string> files[3];
    for (const SetFileOutcome &outcome : commit.files)
        files[static_cast<int>(outcome.state)].push_back(outcome.file);
    QStringList lines = { cannotBeWritten(*commit.failure) };
    const QString kinds[] = { PatternFileActions::tr("As they were: %1."), PatternFileActions::tr("New: %1."),
        PatternFileActions::tr("Removed: %1.") };
    for (int state = 0; state < 3; ++state)
        if (!files[state].empty())
            lines << kinds[state].arg(fileList(files[state]));
    return lines.join(QLatin1Char('\n'));
}

// Why the picture for the size the window has now cannot be shown. A missing picture of one size beside a
// picture of the other says which size the pattern was saved at.
QString pictureProblem(const std::string &chosen, bool big, const PictureRead &read)
{
    const QString pictureFile = QString::fromStdString(PictureFileName(chosen, big));
    const QString otherFile = QString::fromStdString(PictureFileName(chosen, !big));
    if (read.missing && QFileInfo(otherFile).isFile())
        return PatternFileActions::tr("The %1 picture %2 is missing: this pattern was saved at %3 size (%4). Choose "
                                      "\"%3\" and load it again.")
            .arg(big ? PatternFileActions::tr("big") : PatternFileActions::tr("normal"), pictureFile,
                big ? PatternFileActions::tr("normal") : PatternFileActions::tr("big"), otherFile);
    return PatternFileActions::tr("The picture %1 cannot be read: %2.").arg(pictureFile, read.error);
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
    BitBtn6 = MakeButton(panel, "BitBtn6", tr("Load"), QRect(4, 20, 75, 21));
    BitBtn7 = MakeButton(panel, "BitBtn7", tr("Save"), QRect(81, 20, 75, 21));
    showButtons(false);
}

void PatternFileActions::createStatusLabel(QWidget *client)
{
    Label7 = MakeLabel(client, "Label7", QString(), QRect(482, 212, 154, 16));
}

void PatternFileActions::addFileItems(QMenu *menu)
{
    Shrani1 = MakeAction(menu, "Shrani1", tr("Save diff. pattern"));
    Nalozi1 = MakeAction(menu, "Nalozi1", tr("Load diff. pattern"));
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
    if (!chosen.isEmpty())
        saveSet(PatternFileName(chosen.toStdString()), big);
    if (!big)
        emit colourSwitchesWanted();
}

// The pattern file, its settings file and its picture, saved as one set: all or, when a step of putting them in
// place fails, a message that says which files are new and which are as they were. An empty picture writes none.
void PatternFileActions::saveSet(const std::string &patternFile, bool big)
{
    const PictureBox *picture = m_view.currentPicture();
    QByteArray bitmap;
    if (!picture->isEmpty()) {
        if (!userAllowsSharedPicture(m_window, patternFile, big))
            return;
        QString error;
        bitmap = EncodePicture(picture->image(), "BMP", &error);
        if (bitmap.isEmpty()) {
            Label7->setText(tr(kWriteFailed));
            reportFileError(m_window, tr("The picture cannot be encoded: %1. Nothing was saved.").arg(error));
            return;
        }
    }
    const std::optional<std::string_view> pictureBytes = picture->isEmpty()
        ? std::nullopt
        : std::optional(std::string_view(bitmap.constData(), static_cast<std::size_t>(bitmap.size())));
    PatternSetWriter writer(
        PatternSetNamesOf(patternFile, big), big, EncodePatternFile(m_state), m_model.extensions(), pictureBytes);
    if (!writer.failures().empty()) {
        Label7->setText(statusText(writer.failures().front().result.status));
        reportFileError(m_window, nothingSaved(writer.failures()));
        return;
    }
    const PatternSetCommit commit = writer.commit();
    Label7->setText(commit.ok() ? tr(kWritten) : statusText(commit.failure->result.status));
    if (!commit.ok())
        reportFileError(m_window, partlySaved(commit));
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
        Label7->setText(tr(kCannotOpen));
        reportFileError(m_window,
            (read.opened ? tr("%1 is not a pattern file: %2. No setting was changed.")
                         : tr("The pattern file %1 cannot be read: %2."))
                .arg(chosen, QString::fromStdString(read.error)));
        return;
    }
    const std::string settingsFile = ExtensionSettingsFileName(chosen.toStdString());
    const ExtensionSettingsRead settings = ReadExtensionSettingsFile(settingsFile);
    ApplyPatternRecords(read.records);
    Label7->setText(tr(kRead));
    m_model.finishPatternFile();
    QStringList problems;
    applyExtensionSettings(chosen, settings, read.crc32, problems);

    const bool dot = m_state.PatternKind == kDot;
    emit patternLoaded(dot, dot && m_state.ApertureKind == kRectangle);

    // The picture of the size the window has now, whatever size the pattern was saved at, unless it was saved
    // with another pattern. Only a plain file is read: a pipe or a device under its name could block for ever.
    const std::string pictureFile = PictureFileName(chosen.toStdString(), big);
    const PictureRead picture = ReadBitmapFile(QString::fromStdString(pictureFile));
    if (picture.image.isNull())
        problems << pictureProblem(chosen.toStdString(), big, picture);
    else if (const SetOwner owner = OwnerOfPicture(settings, read.crc32, big, picture.crc32);
             owner == SetOwner::NotThisPattern || owner == SetOwner::OtherPattern)
        problems << tr("The picture %1 was not saved with %2%3: it is not shown. \"MAKE d.patt.!\" "
                       "makes the picture of the loaded settings.")
                        .arg(QString::fromStdString(pictureFile), chosen,
                            owner == SetOwner::OtherPattern ? tr(" but with another pattern file") : QString());
    else
        emit pictureLoaded(picture.image, big);
    if (!problems.isEmpty())
        reportFileError(m_window, problems.join(QLatin1Char('\n')));
}

// The extensions as they were when the pattern was saved: those its settings file names, or all off when it has
// none or when it was saved with another pattern file. A damaged line is reported and skipped; the pattern
// itself is loaded all the same.
void PatternFileActions::applyExtensionSettings(
    const QString &patternFile, const ExtensionSettingsRead &settings, std::uint32_t patternCrc, QStringList &problems)
{
    const QString settingsFile = QString::fromStdString(ExtensionSettingsFileName(patternFile.toStdString()));
    if (OwnerOfSettings(settings, patternCrc) == SetOwner::OtherPattern) {
        m_model.setExtensions({});
        problems << tr("The settings file %1 was saved with another pattern file, not with %2 (a save "
                       "was interrupted, or the files were mixed): it is not used, and every extension "
                       "is off.")
                        .arg(settingsFile, patternFile);
        return;
    }
    m_model.setExtensions(settings.settings);
    if (!(m_model.extensions().shape == settings.settings.shape) && settings.settings.shape.on) {
        // A shape the settings name that cannot be made: the designed apertures, and why.
        const QString problem = m_model.shapeProblem();
        m_model.setShape({});
        problems << tr("The settings file %1: %2; the designed apertures are used.").arg(settingsFile, problem);
    }
    if (settings.problems.empty())
        return;
    QStringList lines;
    for (const std::string &problem : settings.problems)
        lines << QString::fromStdString(problem);
    problems << tr("The settings file %1: %2.").arg(settingsFile, lines.join(QStringLiteral("; ")));
}

void PatternFileActions::ApplyPatternRecords(const std::vector<std::uint16_t> &records)
{
    const std::size_t count = std::min(records.size(), static_cast<std::size_t>(kPatternRecordCount));
    for (std::size_t i = 0; i < count; ++i)
        m_model.applyPatternRecord(static_cast<int>(i), records[i]);
}

} // namespace ondix
