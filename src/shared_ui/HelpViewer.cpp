/*
 * Shows one topic at a time from an HTML help file whose topics begin with comments of the form
 * <!--topic:N-->. showTopic stores the file and topic. When a language is set, it first tries the
 * same topic in help/CODE/inhelp.html beside that file; otherwise it cuts the topic out of the
 * file itself, or shows an error page. Controls carry a help context number as a dynamic property,
 * taken from the nearest ancestor that sets one. Topic links stay inside the viewer, and web links
 * go to the desktop's browser.
 */
#include "shared_ui/HelpViewer.h"

#include "frame/startup/Startup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace ondix {

namespace {

// Each topic starts with this prefix, which also ends the topic before it.
const QString kTopicMarker = QStringLiteral("<!--topic:");
const char *const kHelpContextProperty = "helpContext";

/// The text of a help file, or an empty string with `problem` set when it cannot be read.
QString readHelpDocument(const QString &helpFile, QString &problem)
{
    QFile file(helpFile);
    // A path that does not exist passes this test, and open() below then fails with the system's
    // reason.
    if (QFileInfo(helpFile).exists() && !QFileInfo(helpFile).isFile()) {
        // A folder, a pipe or a device: reading it could block for ever.
        problem = HelpViewer::tr("The help file \"%1\" is not a regular file.").arg(helpFile);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = HelpViewer::tr("The help file \"%1\" cannot be opened: %2.").arg(helpFile, file.errorString());
        return {};
    }
    // Help files are small; a limit keeps a wrong file (a device, a huge foreign file) from stalling us.
    return QString::fromUtf8(file.read(4 * 1024 * 1024));
}

} // namespace

void SetHelpContext(QWidget *control, int context)
{
    // HelpContextOf reads 0 as no context, so setting 0 leaves the control to its parents.
    control->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget *control)
{
    // The search walks up from the control to its top-level window and stops at the first nonzero
    // context. A button without one, inside a group set to 12, gets 12.
    for (const QWidget *widget = control; widget; widget = widget->parentWidget())
        if (const int context = widget->property(kHelpContextProperty).toInt(); context != 0)
            return context;
    return 0;
}

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Ondix help"));
    resize(620, 520);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    // The browser does not follow links itself; followLink decides which ones stay in the viewer
    // and which open outside.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    auto *contents = new QPushButton(tr("Contents"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(m_helpFile, kContents); });
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Says when the chosen language's help lacks the topic; hidden while there is nothing to say.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("HelpStatus"));
    m_status->setWordWrap(true);
    m_status->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
}

QString HelpViewer::HelpFileIn(const QString &baseDir)
{
    return QString::fromStdString(JoinDirectory(baseDir.toStdString(), "inhelp.html"));
}

QString HelpViewer::TopicHtml(const QString &document, int context)
{
    // The closing "-->" keeps apart topics whose numbers share a prefix: for context 1,
    // <!--topic:1--> does not match <!--topic:12-->.
    const QString marker = kTopicMarker + QString::number(context) + QStringLiteral("-->");
    const qsizetype start = document.indexOf(marker);
    if (start < 0)
        return {};
    // A topic runs to the next marker, else to </body> in any letter case, else to the end of the
    // text. The cut keeps its own marker as an invisible comment inside a fresh html body.
    qsizetype end = document.indexOf(kTopicMarker, start + marker.size());
    if (end < 0)
        end = document.indexOf(QStringLiteral("</body>"), start, Qt::CaseInsensitive);
    if (end < 0)
        end = document.size();
    return QStringLiteral("<html><body>") + document.mid(start, end - start) + QStringLiteral("</body></html>");
}

// File and topic are stored before anything is read, so Contents and a language change show the
// same topic again even after a failure.
bool HelpViewer::showTopic(const QString &helpFile, int context)
{
    m_helpFile = helpFile;
    m_topic = context;
    show();
    raise();
    activateWindow();

    // A translated topic takes precedence. An empty result, from a missing file or a missing topic
    // alike, falls through to the designed help.
    if (const QString translated = translatedTopic(context); !translated.isEmpty()) {
        m_error.clear();
        m_browser->setHtml(translated);
        return true;
    }
    QString problem;
    const QString document = readHelpDocument(helpFile, problem);
    if (!problem.isEmpty()) {
        showError(problem);
        return false;
    }
    const QString topic = TopicHtml(document, context);
    if (topic.isEmpty()) {
        showError(tr("The help file \"%1\" has no topic %2.").arg(helpFile).arg(context));
        return false;
    }
    m_error.clear();
    m_browser->setHtml(topic);
    return true;
}

QString HelpViewer::LanguageHelpFile(const QString &designedFile, const QString &code)
{
    // The translated file sits under the designed file's folder: base/inhelp.html with code de
    // gives base/help/de/inhelp.html.
    return QFileInfo(designedFile).dir().filePath(QStringLiteral("help/%1/inhelp.html").arg(code));
}

void HelpViewer::setLanguage(const QString &code)
{
    m_language = code;
    // The topic is shown again at once only when the window is open and has shown a topic before;
    // otherwise the language applies from the next showTopic.
    if (isVisible() && !m_helpFile.isEmpty())
        showTopic(m_helpFile, m_topic);
}

QString HelpViewer::statusText() const
{
    return m_status->text();
}

QString HelpViewer::translatedTopic(int context)
{
    // The note from the previous topic is cleared first, so it shows only for the topic now asked
    // for.
    m_status->clear();
    m_status->hide();
    if (m_language.isEmpty())
        return {};
    QString problem;
    // A read problem in the translated file is not shown: an unreadable file yields no topic, and
    // the note below says so.
    const QString topic = TopicHtml(readHelpDocument(LanguageHelpFile(m_helpFile, m_language), problem), context);
    if (topic.isEmpty()) {
        m_status->setText(
            tr("This topic has no help in the language \"%1\": the designed help is shown.").arg(m_language));
        m_status->show();
    }
    return topic;
}

bool HelpViewer::event(QEvent *event)
{
    // Help is read beside whatever window is open modally (the pattern window, a dialog): when one blocks
    // this window, it becomes a transient window of the modal one and so stays usable.
    if (event->type() == QEvent::WindowBlocked && windowHandle()) {
        QWidget *modal = QApplication::activeModalWidget();
        // The check skips the viewer itself and any modal widget that has no native window.
        if (modal && modal != this && modal->windowHandle())
            windowHandle()->setTransientParent(modal->windowHandle());
    }
    return QWidget::event(event);
}

void HelpViewer::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes the window; with a modifier the key goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpViewer::text() const
{
    return m_browser->toPlainText();
}

void HelpViewer::followLink(const QUrl &url)
{
    // A topic link is a fragment with no path, such as "#topic-7", which shows topic 7 of the
    // current help file.
    static const QRegularExpression topicLink(QStringLiteral("^topic-(\\d+)$"));
    const QRegularExpressionMatch match = topicLink.match(url.fragment());
    // Links of any other kind, such as a relative file link or mailto, are ignored.
    if (url.path().isEmpty() && match.hasMatch())
        showTopic(m_helpFile, match.captured(1).toInt());
    else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void HelpViewer::showError(const QString &message)
{
    m_error = message;
    // The message is HTML-escaped so a file name containing < or & is shown as written.
    m_browser->setHtml(tr("<h2>Help is not available</h2><p>%1</p>"
                          "<p>The help belongs in the program's base folder; it is named in the file "
                          "\"slike\" in the current folder, or is the installed data folder.</p>")
                           .arg(message.toHtmlEscaped()));
}

} // namespace ondix
