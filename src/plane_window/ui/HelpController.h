#pragma once

// Sound and text help of the aperture-plane window: the media player with its recordings, the help pop-up
// menus of the controls, the "Help" and "Contents" buttons, F1 on a focused control and the text-help window.

#include "frame/ui/SimulationModel.h"
#include "plane_window/ui/MediaPlayer.h"

#include <QObject>

class QPushButton;
class QWidget;

namespace ondix {

class HelpViewer;

/// The help of the aperture-plane window, driven by one table of the controls, the recording each offers and
/// the help topic each opens. It makes the player and the "Help" and "Contents" buttons in the button column;
/// attachToControls() then gives the window's controls their help menus and F1 topics.
class HelpController : public QObject {
    Q_OBJECT
public:
    /// The player and the two help buttons go into the button column `column` of `window`.
    HelpController(SimulationModel &model, QWidget *window, QWidget *column);

    /// Gives each control of the help table (found in the window by its name) its pop-up help menu, opened
    /// by a right click, and its topic for F1. Call once all the window's controls exist.
    void attachToControls();

    MediaPlayer *MediaPlayer1 = nullptr; ///< sound help player
    QPushButton *BitBtn1 = nullptr; ///< "Help"
    QPushButton *BitBtn12 = nullptr; ///< "Contents"
    /// The text-help window, made on first use.
    HelpViewer *HelpViewer1 = nullptr;

    /// Gives the text help of both windows and the recordings a language (a code such as "de"); an empty
    /// code, the default, gives the designed ones.
    void setLanguage(const QString &code);

    /// Sets the help file to the one in BaseDir and opens it at a context number.
    void ShowHelpTopic(int context);
    /// Shows the media player with a recording of BaseDir opened but not playing; a recording that cannot
    /// be opened is reported in a message box and the player stays as it is.
    void OfferRecording(const char *fileName);
    /// A recording that cannot be opened or played: said in a message that does not stop the program.
    void ReportSoundError(const QString &reason);

public slots:
    void ShowMediaPlayer();
    void HideMediaPlayer();
    // Sound items of the pop-up menus: Dhor, Dver, dhor, dver, Nhor, Nver, magnification, time, colours,
    // pattern type, aperture.
    void listentothehelp1Click();
    void listentothehelp2Click();
    void listentothehelp3Click();
    void listentothehelp4Click();
    void listentothehelp5Click();
    void listentothehelp6Click();
    void listentothehelp7Click();
    void listentothehelp8Click();
    void listentothehelp9Click();
    void listentothehelp10Click();
    void helpfottype1Click();
    // Text items of the pop-up menus, in the same order.
    void readthehelp1Click();
    void readthehelp2Click();
    void readthehelp3Click();
    void readthehelp4Click();
    void readthehelp5Click();
    void readthehelp6Click();
    void readthehelp7Click();
    void readthehelp8Click();
    void readthehelp9Click();
    void readthehelp10Click();
    void readthehelpfortype1Click();
    void bitbtn1Click(); ///< "Help" button and "Sound help": offers or closes the general recording
    void MediaPlayer1Click(ondix::MediaPlayer::Button button);
    void BitBtn12Click(); ///< "Contents"
    /// F1: text help at the context number of the focused control or of the nearest enclosing one that has one.
    void ContextHelp(QWidget *focused);
    /// Tells the help viewer to quit (the program ends).
    void QuitHelp();

signals:
    /// "Help" was pressed: the window closes its pop-out groups.
    void aboutToOfferHelp();
    /// The general recording is offered (true) or closed (false): the "Sound help" item shows it.
    void soundHelpOffered(bool offered);
    /// The general recording is offered: the information text makes way for it.
    void informationTextDismissed();

private:
    /// The sound and text help of one row of the help table.
    void listenToRow(int row);
    void readRow(int row);
    void openTopic(int context);

    SimulationModel &m_model;
    QWidget *m_window;
    bool m_soundHelpOffered = false;
};

} // namespace ondix
