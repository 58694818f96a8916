// Sound and text help of the aperture-plane window: the media player, the pop-up help menus, "Help",
// "Contents", F1 and quitting the help viewer.
#include "plane_window/ui/TForm1.h"

#include "frame/startup/Startup.h"
#include "shared_ui/HelpViewer.h"

#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>

using ondix::HelpViewer;
using ondix::MediaPlayer;

namespace {

// The recording a sound item offers and the topic a text item opens, for each help pop-up menu.
constexpr const char *kGeneralRecording = "tirulia.wav";
// Property of the "Sound help" item that holds whether the general recording is offered.
constexpr const char *kSoundHelpOffered = "soundHelpOffered";

} // namespace

void TForm1::ShowMediaPlayer()
{
    MediaPlayer1->show();
}

void TForm1::OfferRecording(const char *fileName)
{
    ShowMediaPlayer();
    MediaPlayer1->setFileName(QString::fromStdString(ondix::JoinDirectory(m_sim.state.BaseDir, fileName)));
    if (!MediaPlayer1->open())
        ReportSoundError(MediaPlayer1->errorString());
}

void TForm1::ReportSoundError(const QString &reason)
{
    // Reported, and the program goes on with the player still shown.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), reason, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("SoundErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::ShowHelpTopic(int context)
{
    m_model.setHelpFile(HelpViewer::HelpFileIn(QString::fromStdString(m_sim.state.BaseDir)));
    if (!HelpViewer1)
        HelpViewer1 = new HelpViewer(this);
    HelpViewer1->showTopic(m_model.helpFile(), context);
}

// Sound items of the pop-up menus: Dhor, Dver, dhor, dver, Nhor, Nver, magnification, time, colours, pattern
// type, aperture.
void TForm1::listentothehelp1Click()
{
    OfferRecording("dhor.wav");
}
void TForm1::listentothehelp2Click()
{
    OfferRecording("dver.wav");
}
void TForm1::listentothehelp3Click()
{
    OfferRecording("mdhor.wav");
}
void TForm1::listentothehelp4Click()
{
    OfferRecording("mdver.wav");
}
void TForm1::listentothehelp5Click()
{
    OfferRecording("nhor.wav");
}
void TForm1::listentothehelp6Click()
{
    OfferRecording("nver.wav");
}
void TForm1::listentothehelp7Click()
{
    OfferRecording("mag.wav");
}
void TForm1::listentothehelp8Click()
{
    OfferRecording("time.wav");
}
void TForm1::listentothehelp9Click()
{
    OfferRecording("color.wav");
}
void TForm1::listentothehelp10Click()
{
    OfferRecording("helptyp.wav");
}
void TForm1::helpfottype1Click()
{
    OfferRecording("appertur.wav");
}

// Text items of the pop-up menus, with the context numbers of the help topics.
void TForm1::readthehelp1Click()
{
    ShowHelpTopic(3);
}
void TForm1::readthehelp2Click()
{
    ShowHelpTopic(4);
}
void TForm1::readthehelp3Click()
{
    ShowHelpTopic(5);
}
void TForm1::readthehelp4Click()
{
    ShowHelpTopic(6);
}
void TForm1::readthehelp5Click()
{
    ShowHelpTopic(888);
}
void TForm1::readthehelp6Click()
{
    ShowHelpTopic(999);
}
void TForm1::readthehelp7Click()
{
    ShowHelpTopic(7);
}
void TForm1::readthehelp8Click()
{
    ShowHelpTopic(110);
}
void TForm1::readthehelp9Click()
{
    ShowHelpTopic(2);
}
void TForm1::readthehelp10Click()
{
    ShowHelpTopic(111);
}
void TForm1::readthehelpfortype1Click()
{
    ShowHelpTopic(1);
}

void TForm1::bitbtn1Click()
{
    CloseButtonGroups();
    // The check mark of "Sound help" records whether the general recording is offered. A checkable menu
    // item turns its own mark over before it runs this handler, so the record is kept beside the item and
    // the mark set from it: the button and the item each toggle it exactly once.
    const bool offered = !Zvok1->property(kSoundHelpOffered).toBool();
    Zvok1->setProperty(kSoundHelpOffered, offered);
    Zvok1->setChecked(offered);
    MediaPlayer1->close();
    if (Zvok1->isChecked()) {
        Memo1->hide();
        OfferRecording(kGeneralRecording);
    }
}

void TForm1::MediaPlayer1Click(MediaPlayer::Button button)
{
    // Stop hides the player; Play and Pause reopen the recording first, so Play always starts from the
    // beginning. The player performs the button's own action after this.
    if (button == MediaPlayer::Button::Stop)
        MediaPlayer1->hide();
    else if (!MediaPlayer1->open())
        ReportSoundError(MediaPlayer1->errorString()); // the recording went away since it was offered
}

void TForm1::BitBtn12Click()
{
    ShowHelpTopic(HelpViewer::kContents);
}

void TForm1::ContextHelp(QWidget *focused)
{
    for (QWidget *widget = focused; widget; widget = widget->parentWidget()) {
        const int context = widget->property("helpContext").toInt();
        if (context != 0) {
            if (m_model.helpFile().isEmpty())
                m_model.setHelpFile(HelpViewer::HelpFileIn(QString::fromStdString(m_sim.state.BaseDir)));
            if (!HelpViewer1)
                HelpViewer1 = new HelpViewer(this);
            HelpViewer1->showTopic(m_model.helpFile(), context);
            return;
        }
    }
}

void TForm1::QuitHelp()
{
    if (HelpViewer1)
        HelpViewer1->close();
}
