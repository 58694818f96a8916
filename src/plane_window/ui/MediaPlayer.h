#pragma once

#include <QAudioDevice>
#include <QString>
#include <QWidget>

#include <optional>

class QMediaPlayer;
class QAudioOutput;

namespace ondix {

/// A small player for the recorded help: three coloured buttons (Play, Pause, Stop) and one file name.
/// In a chosen language it plays that language's recording, sounds/<code>/NAME beside the designed one.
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
    /// Plays the recordings in a language (a code such as "de"); an empty code, the default, plays the
    /// designed ones. A recording the language lacks is played as designed, and notice() says so.
    void setLanguage(const QString &code) { m_language = code; }
    QString language() const { return m_language; }
    /// The recording open() chose: the language's or the designed one.
    QString sourceFile() const { return m_source; }
    /// Empty, or why the open recording is the designed one instead of the chosen language's.
    QString notice() const { return m_notice; }
    /// The recording of a language, beside the designed one.
    static QString LanguageRecording(const QString &designedFile, const QString &code);

    /// Opens the named file (in the chosen language), closing (and so rewinding) one already open. Returns false with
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

    /// The language's recording when it can be read, otherwise the designed one (with the notice set).
    QString chooseSource();

    QString m_fileName;
    QString m_language;
    QString m_source;
    QString m_notice;
    QString m_error;
    bool m_open = false;
    bool m_loaded = false; ///< the open recording has been handed to the sound system
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    std::optional<QAudioDevice> m_device;
};

} // namespace ondix
