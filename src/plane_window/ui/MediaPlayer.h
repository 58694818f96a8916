#pragma once

#include <QAudioDevice>
#include <QString>
#include <QWidget>

#include <optional>

class QMediaPlayer;
class QAudioOutput;

namespace ondix {

/// A small player for the recorded help: three coloured buttons (Play, Pause, Stop) and one file name.
/// A pressed button is first reported (buttonPressed) and then performed, so a handler connected to the
/// report runs before the player acts.
class MediaPlayer : public QWidget {
    Q_OBJECT
public:
    enum class Button { Play, Pause, Stop };

    explicit MediaPlayer(QWidget *parent);
    ~MediaPlayer() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    /// Opens the named file, closing (and so rewinding) one already open. Returns false with
    /// errorString() set when the file does not exist or cannot be read.
    bool open();
    void close();
    bool isOpen() const { return m_open; }
    QString errorString() const { return m_error; }

    /// The sound output the recordings play on; until it is set, the system's default output at the time
    /// of playing. A null device means there is none.
    void setAudioDevice(const QAudioDevice &device) { m_device = device; }

    /// Plays the open recording; a recording that cannot be played (no sound output, no sound system) is
    /// reported by playbackFailed.
    void play();
    void pause();
    void stop();

signals:
    void buttonPressed(ondix::MediaPlayer::Button button);
    /// The open recording could not be played (a damaged file, no sound device); the text says why.
    void playbackFailed(const QString &reason);

private:
    void press(Button button);
    QMediaPlayer *player();
    /// Why nothing could be heard from the sound output, or an empty string if it can play.
    QString outputProblem(const QAudioDevice &device);

    QString m_fileName;
    QString m_error;
    bool m_open = false;
    bool m_loaded = false; ///< the open recording has been handed to the sound system
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    std::optional<QAudioDevice> m_device;
};

} // namespace ondix
