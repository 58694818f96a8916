// Sound and text help of the aperture-plane window: the media player, the pop-up help menus, "Help",
// "Contents", F1 and quitting the help viewer.
#include "plane_window/TForm1.h"

// The handlers from here to QuitHelp have empty bodies, so the help items, buttons and media
// player controls they serve leave the window as it is.
void TForm1::ShowMediaPlayer() {}
void TForm1::listentothehelp1Click() {}
void TForm1::listentothehelp2Click() {}
void TForm1::listentothehelp3Click() {}
void TForm1::listentothehelp4Click() {}
void TForm1::listentothehelp5Click() {}
void TForm1::listentothehelp6Click() {}
void TForm1::listentothehelp7Click() {}
void TForm1::listentothehelp8Click() {}
void TForm1::listentothehelp9Click() {}
void TForm1::listentothehelp10Click() {}
void TForm1::helpfottype1Click() {}
void TForm1::readthehelp1Click() {}
void TForm1::readthehelp2Click() {}
void TForm1::readthehelp3Click() {}
void TForm1::readthehelp4Click() {}
void TForm1::readthehelp5Click() {}
void TForm1::readthehelp6Click() {}
void TForm1::readthehelp7Click() {}
void TForm1::readthehelp8Click() {}
void TForm1::readthehelp9Click() {}
void TForm1::readthehelp10Click() {}
void TForm1::readthehelpfortype1Click() {}
void TForm1::bitbtn1Click() {}
void TForm1::MediaPlayer1Click(ondix::MediaPlayer::Button button)
{
    // Q_UNUSED marks the button as deliberately unread, which keeps the compiler from warning
    // about an unused parameter.
    Q_UNUSED(button);
}
void TForm1::BitBtn12Click() {}
void TForm1::ContextHelp(QWidget *focused)
{
    // The focused widget is marked as unused in the same way, so the body stays empty without a
    // warning.
    Q_UNUSED(focused);
}
void TForm1::QuitHelp() {}
