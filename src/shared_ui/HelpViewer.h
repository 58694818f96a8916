#pragma once

// The text-help window: shows one topic of the program's HTML help file, chosen by its context number,
// like a help viewer opened at a topic. The help file holds every topic; each begins with the marker
// <!--topic:N--> and links to another topic as #topic-N. The help in another language lies beside the designed
// help file as help/<code>/inhelp.html, with the same topics.

#include <QString>
#include <QWidget>

class QLabel;
class QTextBrowser;

namespace ondix {

/// Gives a control the help topic that F1 opens while it (or a control inside it) has the keyboard.
void SetHelpContext(QWidget *control, int context);
/// The help topic of a control: its own, or that of the nearest control it lies in that has one; 0 if none.
int HelpContextOf(const QWidget *control);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);

    /// Context number of the contents topic.
    static constexpr int kContents = 100;

    /// Shows the window with the topic of the context number from the help file. A missing or unreadable
    /// file, or a file without that topic, is reported in the window itself (errorString()); returns
    /// whether the topic was found.
    bool showTopic(const QString &helpFile, int context);

    QString helpFile() const { return m_helpFile; }
    int topic() const { return m_topic; }
    /// The report of the last showTopic that failed; empty after a success.
    QString errorString() const { return m_error; }
    /// The text of the shown topic, as a reader sees it.
    QString text() const;

    /// Shows the help in a language (a code such as "de"); an empty code, the default, shows the designed
    /// help. A topic the language's help lacks, or a language without help, shows the designed topic with a
    /// short status below it (statusText()). The topic on show is shown again in the new language.
    void setLanguage(const QString &code);
    QString language() const { return m_language; }
    /// The status below the topic: empty, or why the designed help is shown instead of the chosen language's.
    QString statusText() const;

    /// The HTML of one topic of a help document, or an empty string if it has no such topic.
    static QString TopicHtml(const QString &document, int context);

    /// The help file that the program ships, found in a base folder.
    static QString HelpFileIn(const QString &baseDir);
    /// The help file of a language, beside the designed help file.
    static QString LanguageHelpFile(const QString &designedFile, const QString &code);

protected:
    bool event(QEvent *event) override;
    /// Escape closes the help window, as its "Close" button does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followLink(const QUrl &url);
    void showError(const QString &message);
    /// The topic from the chosen language's help, or an empty string (with the status saying so) when the
    /// designed topic is to be shown.
    QString translatedTopic(int context);

    QTextBrowser *m_browser = nullptr;
    QLabel *m_status = nullptr;
    QString m_language;
    QString m_helpFile;
    int m_topic = 0;
    QString m_error;
};

} // namespace ondix
