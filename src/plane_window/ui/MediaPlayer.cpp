/*
 * Builds the row of three coloured tool buttons and drives a QMediaPlayer for one help recording.
 * open() only chooses and checks the file (the language's recording or the designed one) and hands
 * nothing to the sound system. play() creates the player on first need, checks the output device
 * and only then sets the source, which m_loaded records. close(), pause() and stop() touch the
 * player only while m_loaded is set, so they do nothing before the first play. Each click goes
 * through press(), which emits buttonPressed before acting.
 */
#include "plane_window/ui/MediaPlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QToolButton>
#include <QUrl>

namespace ondix {

MediaPlayer::MediaPlayer(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    struct Key {
        Button button;
        const char *name;
        const char *caption;
        const char *spokenName;
        QColor colour;
    };
    // The spoken names are only marked for translation here, in the "ondix::MediaPlayer" context,
    // so that tr() below can translate them when each button is built.
    const Key keys[] = { { Button::Play, "PlayButton", "\u25B6",
                             QT_TRANSLATE_NOOP("ondix::MediaPlayer", "Play the recording"), QColor(0, 128, 0) },
        { Button::Pause, "PauseButton", "\u2016", QT_TRANSLATE_NOOP("ondix::MediaPlayer", "Pause the recording"),
            QColor(128, 128, 0) },
        { Button::Stop, "StopButton", "\u25A0",
            QT_TRANSLATE_NOOP("ondix::MediaPlayer", "Stop the recording and hide the player"), QColor(128, 0, 0) } };
    for (const Key &key : keys) {
        auto *tool = new QToolButton(this);
        tool->setObjectName(QString::fromLatin1(key.name));
        tool->setText(QString::fromUtf8(key.caption));
        tool->setAccessibleName(tr(key.spokenName));
        QPalette palette = tool->palette();
        palette.setColor(QPalette::ButtonText, key.colour);
        tool->setPalette(palette);
        tool->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(tool);
        // The button is copied out of the key because the keys array is local to the constructor
        // and is gone when a click later runs the lambda.
        const Button button = key.button;
        connect(tool, &QToolButton::clicked, this, [this, button] { press(button); });
    }
}

MediaPlayer::~MediaPlayer() = default;

// The player and its output are both children of this widget and are deleted with it;
// errorOccurred is turned into playbackFailed, naming m_source.
QMediaPlayer *MediaPlayer::player()
{
    // The sound system starts only when a recording is first opened.
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
            emit playbackFailed(tr("Cannot play the recording %1: %2").arg(m_source, text));
        });
    }
    return m_player;
}

// Example: "help/intro.mp3" with code "de" gives "help/sounds/de/intro.mp3".
QString MediaPlayer::LanguageRecording(const QString &designedFile, const QString &code)
{
    const QFileInfo designed(designedFile);
    return designed.dir().filePath(QStringLiteral("sounds/%1/%2").arg(code, designed.fileName()));
}

QString MediaPlayer::chooseSource()
{
    // Cleared on every call so that a notice from an earlier open does not outlive the recording
    // it was about.
    m_notice.clear();
    if (m_language.isEmpty())
        return m_fileName;
    const QString translated = LanguageRecording(m_fileName, m_language);
    if (const QFileInfo file(translated); file.isFile() && file.isReadable())
        return translated;
    m_notice = tr("There is no recording in the language \"%1\": the designed one is played.").arg(m_language);
    return m_fileName;
}

bool MediaPlayer::open()
{
    // Closing first stops and unloads a recording already handed to the player, so a reopened one
    // starts from the beginning; on failure m_open stays false because close() set it.
    close();
    m_source = chooseSource();
    const QFileInfo file(m_source);
    if (!file.isFile() || !file.isReadable()) {
        m_error = tr("Cannot open the recording %1: the file does not exist or cannot be read.").arg(m_fileName);
        return false;
    }
    m_open = true;
    m_error.clear();
    return true;
}

void MediaPlayer::close()
{
    // m_loaded is set only by play() after player() has created m_player, so m_player is never
    // null here.
    if (m_loaded) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_open = false;
    m_loaded = false;
}

QString MediaPlayer::outputProblem(const QAudioDevice &device)
{
    if (device.isNull())
        return tr("no sound output device was found.");
    // Calling player() here creates the sound system if it did not exist yet.
    if (!player()->isAvailable())
        return tr("the sound system is not available.");
    return {};
}

void MediaPlayer::play()
{
    if (!m_open)
        return;
    // Without a sound output the player would play to nothing and say nothing, so it is said here.
    const QAudioDevice device = m_device.value_or(QMediaDevices::defaultAudioOutput());
    const QString problem = outputProblem(device);
    if (!problem.isEmpty()) {
        emit playbackFailed(tr("Cannot play the recording %1: %2").arg(m_source, problem));
        return;
    }
    // The device is set at every play, so a device given by setAudioDevice after loading still
    // takes effect.
    player()->audioOutput()->setDevice(device);
    // The recording reaches the sound system only when it is first played: offering a recording for every
    // help item would otherwise start the audio machinery each time.
    if (!m_loaded) {
        m_player->setSource(QUrl::fromLocalFile(QFileInfo(m_source).absoluteFilePath()));
        m_loaded = true;
    }
    // After pause() this resumes from where the recording stopped; after stop() it starts again
    // from the beginning.
    m_player->play();
}

void MediaPlayer::pause()
{
    if (m_loaded)
        m_player->pause();
}

void MediaPlayer::stop()
{
    if (m_loaded)
        m_player->stop();
}

void MediaPlayer::press(Button button)
{
    emit buttonPressed(button); // the window's handler runs first
    switch (button) {
    case Button::Play:
        play();
        break;
    case Button::Pause:
        pause();
        break;
    case Button::Stop:
        stop();
        break;
    }
}

} // namespace ondix
