#include "plane_window/ui/HelpController.h"

#include "frame/startup/Startup.h"
#include "shared_ui/HelpViewer.h"
#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace ondix {

namespace {

/// One row of the help: the controls that carry it (their F1 topic, and their pop-up menu on a right click),
/// the recording its sound item offers and the topic its text item opens. Rows 1 to 10 are the menus whose
/// items are numbered so (listentothehelp7, readthehelp7 ...), row 0 the aperture menu (the items
/// listentothehelpfortype1, readthehelpfortype1); the last row has no menu and opens the contents.
struct HelpRow {
    const char *menu;
    std::array<const char *, 3> controls;
    const char *recording;
    int topic;
    const char *soundCaption;
    void (HelpController::*listen)();
    void (HelpController::*read)();
};

using H = HelpController;
const HelpRow kHelpRows[] = {
    { "PopupMenu1", { "BitBtn2" }, "appertur.wav", 1, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::helpfottype1Click, &H::readthehelpfortype1Click },
    { "PopupMenu2", { "ScrollBar1" }, "dhor.wav", 3, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp1Click, &H::readthehelp1Click },
    { "PopupMenu3", { "ScrollBar2" }, "dver.wav", 4, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp2Click, &H::readthehelp2Click },
    { "PopupMenu4", { "ScrollBar3" }, "mdhor.wav", 5, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp3Click, &H::readthehelp3Click },
    { "PopupMenu5", { "ScrollBar4" }, "mdver.wav", 6, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp4Click, &H::readthehelp4Click },
    { "PopupMenu6", { "ScrollBar5" }, "nhor.wav", 888, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help  "),
        &H::listentothehelp5Click, &H::readthehelp5Click },
    { "PopupMenu7", { "ScrollBar6" }, "nver.wav", 999, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp6Click, &H::readthehelp6Click },
    { "PopupMenu8", { "ScrollBar9" }, "mag.wav", 7, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp7Click, &H::readthehelp7Click },
    { "PopupMenu9", { "ScrollBar11" }, "time.wav", 110, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp8Click, &H::readthehelp8Click },
    { "PopupMenu11", { "ScrollBar7", "ScrollBar8", "ScrollBar10" }, "color.wav", 2,
        QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "), &H::listentothehelp9Click, &H::readthehelp9Click },
    { "PopupMenu10", { "BitBtn9" }, "helptyp.wav", 111, QT_TRANSLATE_NOOP("ondix::HelpController", "(sound) help "),
        &H::listentothehelp10Click, &H::readthehelp10Click },
    { nullptr, { "BitBtn1", "BitBtn12", "MediaPlayer1" }, nullptr, HelpViewer::kContents, nullptr, nullptr, nullptr },
};

constexpr const char *kGeneralRecording = "tirulia.wav";

// The name of a menu item of a row: its kind ("listentothehelp", "readthehelp") and the row's number.
QString itemName(const char *kind, int row)
{
    return QString::fromLatin1(kind) + (row == 0 ? QStringLiteral("fortype1") : QString::number(row));
}

QAction *makeItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

HelpController::HelpController(SimulationModel &model, QWidget *window, QWidget *column)
    : QObject(window)
    , m_model(model)
    , m_window(window)
{
    MediaPlayer1 = new MediaPlayer(column);
    Place(MediaPlayer1, "MediaPlayer1", QRect(2, 2, 92, 26), tr("play/pause/stop-return"));
    MediaPlayer1->hide();
    BitBtn1 = MakeButton(column, "BitBtn1", tr("Help"), QRect(2, 30, 92, 26), tr("sound 'wave' help"));
    BitBtn12 = MakeButton(column, "BitBtn12", tr("Contents"), QRect(2, 58, 92, 26), tr("contents of text help"));
    connect(BitBtn1, &QPushButton::clicked, this, &HelpController::bitbtn1Click);
    connect(BitBtn12, &QPushButton::clicked, this, &HelpController::BitBtn12Click);
    connect(MediaPlayer1, &MediaPlayer::buttonPressed, this, &HelpController::MediaPlayer1Click);
    connect(MediaPlayer1, &MediaPlayer::playbackFailed, this, &HelpController::ReportSoundError);
}

void HelpController::attachToControls()
{
    for (int row = 0; row < int(std::size(kHelpRows)); ++row) {
        const HelpRow &help = kHelpRows[row];
        QMenu *menu = nullptr;
        if (help.menu) {
            menu = new QMenu(m_window);
            menu->setObjectName(QString::fromLatin1(help.menu));
            connect(makeItem(menu, itemName("listentothehelp", row), tr(help.soundCaption)), &QAction::triggered, this,
                help.listen);
            connect(
                makeItem(menu, itemName("readthehelp", row), tr("(text) help")), &QAction::triggered, this, help.read);
        }
        for (const char *name : help.controls) {
            if (!name)
                continue;
            auto *control = m_window->findChild<QWidget *>(QString::fromLatin1(name));
            Q_ASSERT(control); // every control of the table exists once the window has made its controls
            if (!control)
                continue;
            SetHelpContext(control, help.topic);
            if (menu) {
                control->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(control, &QWidget::customContextMenuRequested, menu,
                    [control, menu](const QPoint &pos) { menu->popup(control->mapToGlobal(pos)); });
            }
        }
    }
}

void HelpController::ShowMediaPlayer()
{
    MediaPlayer1->show();
}

void HelpController::HideMediaPlayer()
{
    MediaPlayer1->hide();
}

void HelpController::OfferRecording(const char *fileName)
{
    ShowMediaPlayer();
    MediaPlayer1->setFileName(QString::fromStdString(JoinDirectory(m_model.state().BaseDir, fileName)));
    if (!MediaPlayer1->open())
        ReportSoundError(MediaPlayer1->errorString());
}

void HelpController::ReportSoundError(const QString &reason)
{
    // Reported, and the program goes on with the player still shown.
    auto *box = new QMessageBox(QMessageBox::Warning, m_window->windowTitle(), reason, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("SoundErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void HelpController::setLanguage(const QString &code)
{
    // The model keeps it, so that the pattern window's help follows too.
    m_model.setHelpLanguage(code);
    MediaPlayer1->setLanguage(code);
    if (HelpViewer1)
        HelpViewer1->setLanguage(code);
}

void HelpController::openTopic(int context)
{
    if (!HelpViewer1)
        HelpViewer1 = new HelpViewer(m_window);
    HelpViewer1->setLanguage(m_model.helpLanguage());
    HelpViewer1->showTopic(m_model.helpFile(), context);
}

void HelpController::ShowHelpTopic(int context)
{
    m_model.setHelpFile(HelpViewer::HelpFileIn(QString::fromStdString(m_model.state().BaseDir)));
    openTopic(context);
}

void HelpController::listenToRow(int row)
{
    OfferRecording(kHelpRows[row].recording);
}

void HelpController::readRow(int row)
{
    ShowHelpTopic(kHelpRows[row].topic);
}

// Each item's handler runs the row of the help table that bears its number.
void HelpController::listentothehelp1Click()
{
    listenToRow(1);
}
void HelpController::listentothehelp2Click()
{
    listenToRow(2);
}
void HelpController::listentothehelp3Click()
{
    listenToRow(3);
}
void HelpController::listentothehelp4Click()
{
    listenToRow(4);
}
void HelpController::listentothehelp5Click()
{
    listenToRow(5);
}
void HelpController::listentothehelp6Click()
{
    listenToRow(6);
}
void HelpController::listentothehelp7Click()
{
    listenToRow(7);
}
void HelpController::listentothehelp8Click()
{
    listenToRow(8);
}
void HelpController::listentothehelp9Click()
{
    listenToRow(9);
}
void HelpController::listentothehelp10Click()
{
    listenToRow(10);
}
void HelpController::helpfottype1Click()
{
    listenToRow(0);
}
void HelpController::readthehelp1Click()
{
    readRow(1);
}
void HelpController::readthehelp2Click()
{
    readRow(2);
}
void HelpController::readthehelp3Click()
{
    readRow(3);
}
void HelpController::readthehelp4Click()
{
    readRow(4);
}
void HelpController::readthehelp5Click()
{
    readRow(5);
}
void HelpController::readthehelp6Click()
{
    readRow(6);
}
void HelpController::readthehelp7Click()
{
    readRow(7);
}
void HelpController::readthehelp8Click()
{
    readRow(8);
}
void HelpController::readthehelp9Click()
{
    readRow(9);
}
void HelpController::readthehelp10Click()
{
    readRow(10);
}
void HelpController::readthehelpfortype1Click()
{
    readRow(0);
}

void HelpController::bitbtn1Click()
{
    emit aboutToOfferHelp();
    // Each press turns the offer over: the first offers the general recording, the next closes it.
    m_soundHelpOffered = !m_soundHelpOffered;
    emit soundHelpOffered(m_soundHelpOffered);
    MediaPlayer1->close();
    if (m_soundHelpOffered) {
        emit informationTextDismissed();
        OfferRecording(kGeneralRecording);
    }
}

void HelpController::MediaPlayer1Click(MediaPlayer::Button button)
{
    // Stop hides the player; Play and Pause reopen the recording first, so Play always starts from the
    // beginning. The player performs the button's own action after this.
    if (button == MediaPlayer::Button::Stop)
        MediaPlayer1->hide();
    else if (!MediaPlayer1->open())
        ReportSoundError(MediaPlayer1->errorString()); // the recording went away since it was offered
}

void HelpController::BitBtn12Click()
{
    ShowHelpTopic(HelpViewer::kContents);
}

void HelpController::ContextHelp(QWidget *focused)
{
    const int context = HelpContextOf(focused);
    if (context == 0)
        return;
    // Before any text-help command F1 opens the help file of the base folder too.
    if (m_model.helpFile().isEmpty())
        m_model.setHelpFile(HelpViewer::HelpFileIn(QString::fromStdString(m_model.state().BaseDir)));
    openTopic(context);
}

void HelpController::QuitHelp()
{
    if (HelpViewer1)
        HelpViewer1->close();
}

} // namespace ondix
