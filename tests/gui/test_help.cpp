// The text-help window and the shipped help data: every context number the program uses has its own topic,
// links lead to topics that exist, the recordings are there, and a missing help file is reported. The help and
// the spoken texts in other languages keep the designed help's topics and links, and are shown and played in
// place of the designed ones when a language is chosen.
#include "plane_window/ui/MediaPlayer.h"
#include "shared_ui/DataFolder.h"
#include "shared_ui/HelpViewer.h"

#include <QDir>

#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace ondix;

namespace {

// Every data-file check below reads beneath this folder, which the build passes in as a macro; the
// installed-layout checks use DefaultBaseDir() instead.
const QString kData = QStringLiteral(ONDIX_SOURCE_DATA_DIR);
const QString kHelpFile = kData + QStringLiteral("/help/inhelp.html");

// Returns an empty string when the file cannot be opened, so callers treat isEmpty() as "missing"
// rather than looking for an error flag.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Parent folders are made first so a nested path such as sounds/de/dhor.wav can be written into a
// fresh temporary folder. A failed open is recorded as a test failure, but QVERIFY returns only
// from this helper, not from the calling test.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Every match of a pattern in a text, in order.
QStringList allMatches(const QString &pattern, const QString &text)
{
    // Whole matches (captured(0)) are kept in order, so comparing two such lists checks both the
    // count and the sequence of the matches.
    QStringList found;
    for (const QRegularExpressionMatch &match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(0);
    return found;
}

// The languages whose help lies beside the designed help in the data folder.
QStringList helpLanguages()
{
    // Each sub-folder of the help folder is taken as one language code. NoDotAndDotDot keeps "."
    // and ".." out of the list.
    return QDir(kData + QStringLiteral("/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The twelve recording names each language's spoken texts must cover;
// recordingsAreSmallMonoWaves_data lists the same twelve again, so the two lists must change
// together.
const QStringList kRecordings
    = { "tirulia", "appertur", "helptyp", "color", "mag", "time", "dhor", "dver", "mdhor", "mdver", "nhor", "nver" };

// The spoken texts of a language by their recording's name.
QMap<QString, QString> spokenTexts(const QString &code)
{
    // Each line is a recording name, a tab, then the text. section('\t', 1) takes everything after
    // the first tab, so a text may itself hold tabs. If a name repeats, insert keeps the last one.
    // A missing spoken.tsv yields an empty map, because readAll returns an empty string.
    QMap<QString, QString> texts;
    for (const QString &line : readAll(kData + "/help/" + code + "/spoken.tsv").split('\n', Qt::SkipEmptyParts))
        texts.insert(line.section('\t', 0, 0), line.section('\t', 1));
    return texts;
}

} // namespace

// Each slot ending in _data feeds its rows to the test slot of the same name, which runs once per
// row.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void everyContextHasItsOwnTopic_data();
    void everyContextHasItsOwnTopic();
    void linksLeadToTopicsThatExist();
    void followingALinkShowsThatTopic();
    void missingFileOrTopicIsReportedInTheWindow();
    void recordingsAreSmallMonoWaves_data();
    void recordingsAreSmallMonoWaves();
    void defaultBaseDirHoldsTheHelp();
    void everyLanguageKeepsTheTopicsLinksAndTags_data();
    void everyLanguageKeepsTheTopicsLinksAndTags();
    void everyLanguageSpeaksEveryRecording_data();
    void everyLanguageSpeaksEveryRecording();
    void aChosenLanguageShowsItsTopicsAndFallsBackToTheDesigned();
    void aChosenLanguagePlaysItsRecordingsAndFallsBackToTheDesigned();
};

void TestHelp::everyContextHasItsOwnTopic_data()
{
    // Each row is a context number, the exact first line the topic must show, and the phrases that
    // must appear in its plain text.
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("facts"); // what a student must find in the topic
    QTest::addRow("aperture") << 1 << "Aperture: slit, rectangle or circle"
                              << QStringList { "Airy", "infinitely long", "parallel to the axes" };
    QTest::addRow("colours") << 2 << "Colour of the light"
                             << QStringList { "800", "500", "400", "proportional", "infrared", "paints", "PageUp" };
    QTest::addRow("Dhor") << 3 << "Dhor – distance between aperture centres in X"
                          << QStringList { "D sin θ = m λ", "Missing orders", "slits and rectangles", "even order",
                                 "3.3", "lens" };
    QTest::addRow("Dver") << 4 << "Dver – distance between aperture centres in Y"
                          << QStringList { "missing", "not missing" };
    QTest::addRow("dhor") << 5 << "dhor – size of the aperture in X"
                          << QStringList { "d sin θ = m λ", "1.22 λ / d", "84", "twice as wide", "big picture" };
    QTest::addRow("dver") << 6 << "dver – size of the aperture in Y" << QStringList { "rectangle" };
    QTest::addRow("magnification") << 7 << "Magnification" << QStringList { "6666", "0.05", "2 or less" };
    QTest::addRow("contents") << 100 << "Ondix – help contents"
                              << QStringList { "Fraunhofer", "focal plane", "W²/(λz)", "1.25", "1.6", "0.46",
                                     "teaching simplification" };
    QTest::addRow("exposure") << 110 << "Exposure time" << QStringList { "saturates", "film", "3/255" };
    QTest::addRow("pattern type") << 111 << "Pattern type: PHOTO or DOT" << QStringList { "PHOTO", "DOT", "noise" };
    QTest::addRow("Nhor") << 888 << "Nhor – number of apertures in X" << QStringList { "N − 2" };
    QTest::addRow("Nver") << 999 << "Nver – number of apertures in Y" << QStringList { "Dver" };
    QTest::addRow("aids") << 200 << "Teaching aids" << QStringList { "off when Ondix starts", "LU2.BPE.settings" };
    QTest::addRow("marks") << 201 << "Theory marks"
                           << QStringList { "d sin θ = m λ", "3.8317", "slits and rectangles", "not missing" };
    QTest::addRow("ruler") << 202 << "Ruler and read-out"
                           << QStringList { "6.666", "mrad", "I / I(centre)", "read-out panel" };
    QTest::addRow("measuring") << 203 << "Measuring by dragging" << QStringList { "1.6 mm", "800 nm" };
    QTest::addRow("faint light") << 204 << "Faint light" << QStringList { "0.2 to 1", "only the display" };
    QTest::addRow("live") << 205 << "Live pattern" << QStringList { "at once", "DOT", "never modal", "side by side" };
    QTest::addRow("pattern window") << 300 << "The diffraction-pattern window"
                                    << QStringList { "section point", "arrow keys", "Shift", "Enter", "F1", "Escape" };
    QTest::addRow("graphs") << 301 << "Cross-section graphs"
                            << QStringList { "form factor", "grating factor", "product", "lower tenth" };
    QTest::addRow("files and printing") << 302 << "Pattern files and printing"
                                        << QStringList { "Save", "Load", "Print", "1 to 10" };
    QTest::addRow("chosen light") << 1300
                                  << "Chosen light: wavelengths, true colours, white light, brightness, full range"
                                  << QStringList { "380 to 800", "126.6", "CIE 1931", "380 to 780",
                                         "equal power per nanometre", "violet inside and red outside", "(N × A)²",
                                         "four times", "16.1", "off" };
    QTest::addRow("bench") << 210 << "The bench: screen distance, lens or no lens"
                           << QStringList { "focal plane", "Fresnel number", "W²/(λz)", "near field", "0.4", "Talbot",
                                  "2D²/λ", "5.5", "1.6", "0.46", "Worked example" };
    QTest::addRow("any shape") << 1400 << "Any shape: hexagons, rings, a hair, gratings, disorder, masks and drawings"
                               << QStringList { "six spikes, perpendicular to its edges", "Babinet", "W = λ z / Δx",
                                      "70 µm", "narrower as 1/N", "λ/(N D)", "single hole's envelope", "speckle", "Off",
                                      "not defined for a drawn shape" };
    QTest::addRow("sharp pictures") << 1500 << "Sharp pictures: screens, posters and paper"
                                    << QStringList { "same angle", "640 pixels", "1 to 8", "Save picture as", "grain",
                                           "N pixels wide" };
    QTest::addRow("image formation") << 1600 << "Image formation: the second lens, filters and Rayleigh's criterion"
                                     << QStringList { "Abbe", "iris:R", "stop:R", "slit:W,ANGLE", "orders:LIST", "0.61",
                                            "0.67", "73.5", "0.305", "coherent" };
}

// Three checks together pin the topic down. The shown text must begin with its own title, every
// fact must appear, and TopicHtml cut from the raw file must hold exactly one <h1>. The last check
// means the extract cannot run on into the next topic.
void TestHelp::everyContextHasItsOwnTopic()
{
    QFETCH(int, context);
    QFETCH(QString, title);
    QFETCH(QStringList, facts);
    HelpViewer viewer;
    // On failure, errorString() becomes the failure message, so the reason appears in the test
    // log.
    QVERIFY2(viewer.showTopic(kHelpFile, context), qPrintable(viewer.errorString()));
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.topic(), context);
    const QString text = viewer.text();
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0).trimmed(), title); // the topic begins with its own title
    QCOMPARE(HelpViewer::TopicHtml(readAll(kHelpFile), context).count(QStringLiteral("<h1>")), 1); // no other topic
    for (const QString &fact : facts)
        QVERIFY2(text.contains(fact), qPrintable(fact));
}

void TestHelp::linksLeadToTopicsThatExist()
{
    const QString document = readAll(kHelpFile);
    QVERIFY(!document.isEmpty());
    // Every href="#topic-N" in the file is followed: N is captured, and an empty TopicHtml for N
    // means the link leads nowhere.
    int links = 0;
    for (const QRegularExpressionMatch &link :
        QRegularExpression(QStringLiteral("href=\"#topic-(\\d+)\"")).globalMatch(document)) {
        ++links;
        QVERIFY2(!HelpViewer::TopicHtml(document, link.captured(1).toInt()).isEmpty(), qPrintable(link.captured(0)));
    }
    QVERIFY(links >= 11); // the contents lists every other topic
}

// The click is simulated by emitting the browser's anchorClicked signal directly. The viewer must
// react to a "#topic-888" URL by switching its topic, not by letting the browser navigate.
void TestHelp::followingALinkShowsThatTopic()
{
    HelpViewer viewer;
    QVERIFY(viewer.showTopic(kHelpFile, HelpViewer::kContents));
    auto *browser = viewer.findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    QVERIFY(browser);
    emit browser->anchorClicked(QUrl(QStringLiteral("#topic-888")));
    QCOMPARE(viewer.topic(), 888);
    QVERIFY(viewer.text().startsWith(QStringLiteral("Nhor")));
}

// Three kinds of failure are covered: a file that does not exist, a folder in place of a file, and
// an unknown topic number. Even on failure the window must be visible and show the reason in its
// text.
void TestHelp::missingFileOrTopicIsReportedInTheWindow()
{
    QTemporaryDir dir;
    HelpViewer viewer;
    const QString missing = dir.filePath(QStringLiteral("inhelp.html"));
    QVERIFY(!viewer.showTopic(missing, 5));
    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.errorString().contains(missing));
    QVERIFY(viewer.text().contains(missing));

    QVERIFY(!viewer.showTopic(dir.path(), 5)); // a folder is no help file
    QVERIFY(viewer.errorString().contains(QStringLiteral("not a regular file")));

    QVERIFY(!viewer.showTopic(kHelpFile, 4711));
    QVERIFY(viewer.errorString().contains(QStringLiteral("4711")));
    // A later successful call must clear the error left by the failed ones.
    QVERIFY(viewer.showTopic(kHelpFile, 7)); // and it recovers
    QVERIFY(viewer.errorString().isEmpty());
}

void TestHelp::recordingsAreSmallMonoWaves_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
        { "tirulia", "appertur", "helptyp", "color", "mag", "time", "dhor", "dver", "mdhor", "mdver", "nhor", "nver" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The WAV header is read by fixed byte offsets: "RIFF" at 0 and "WAVEfmt " at 8. The 16-bit words
// at 20, 22 and 24 are the format tag, the channel count and the low half of the 32-bit sample
// rate.
void TestHelp::recordingsAreSmallMonoWaves()
{
    QFETCH(QString, name);
    QFile file(kData + QStringLiteral("/sounds/") + name + QStringLiteral(".wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(36);
    QCOMPARE(header.left(4), QByteArray("RIFF"));
    QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
    // Builds a little-endian 16-bit value from two bytes. For example, 16000 is stored as 0x80
    // then 0x3E, giving 0x80 | 0x3E << 8 = 0x3E80 = 16000. The quint8 casts keep bytes at or above
    // 0x80 from sign-extending.
    auto word = [&](int at) { return quint8(header[at]) | quint8(header[at + 1]) << 8; };
    QCOMPARE(word(20), 1); // PCM
    QCOMPARE(word(22), 1); // mono
    QCOMPARE(word(24), 16000); // samples per second
    QVERIFY(file.size() > 32000); // at least a second of speech
    QVERIFY(file.size() < 1'000'000); // under half a minute
}

void TestHelp::defaultBaseDirHoldsTheHelp()
{
    // Checks the installed layout: the help file must be found where HelpViewer::HelpFileIn looks
    // under the default base folder.
    QVERIFY(QFile::exists(HelpViewer::HelpFileIn(DefaultBaseDir())));
}

void TestHelp::everyLanguageKeepsTheTopicsLinksAndTags_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : helpLanguages())
        QTest::newRow(qPrintable(code)) << code;
    // Requiring "de" keeps this test from passing with zero rows when the help folder has no
    // languages.
    QVERIFY(helpLanguages().contains(QStringLiteral("de")));
}

void TestHelp::everyLanguageKeepsTheTopicsLinksAndTags()
{
    QFETCH(QString, code);
    // The designed help is read from the source data, while the translation is read from the
    // installed layout under DefaultBaseDir(). A translation that exists only in the source tree
    // therefore fails here.
    const QString designed = readAll(kHelpFile);
    // As the build lays it out: English is the designed help, which is written in English.
    const QString translated = readAll(DefaultBaseDir() + "/help/" + code + "/inhelp.html");
    QVERIFY2(!translated.isEmpty(), "the language's help is missing");
    const QString marker = QStringLiteral("<!--topic:\\d+-->");
    // Topic markers, links and the sequence of tag names must match the designed help one for one.
    // Only the text between tags may differ.
    QCOMPARE(allMatches(marker, translated), allMatches(marker, designed));
    const QString link = QStringLiteral("href=\"#topic-\\d+\"");
    QCOMPARE(allMatches(link, translated), allMatches(link, designed));
    const QString tag = QStringLiteral("</?[a-zA-Z0-9]+");
    QCOMPARE(allMatches(tag, translated), allMatches(tag, designed));
    // English is the designed help itself; every other language translates every topic.
    if (code == QLatin1String("en"))
        return;
    for (const QString &topic : allMatches(marker, designed)) {
        // The context number is cut out of the marker. "<!--topic:888-->" after mid(10) is
        // "888-->", and chopped(3) leaves "888".
        const int context = topic.mid(10).chopped(3).toInt();
        // A topic whose HTML is identical to the designed one counts as untranslated.
        QVERIFY2(HelpViewer::TopicHtml(translated, context) != HelpViewer::TopicHtml(designed, context),
            qPrintable(topic + " is not translated"));
    }
}

void TestHelp::everyLanguageSpeaksEveryRecording_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : helpLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestHelp::everyLanguageSpeaksEveryRecording()
{
    QFETCH(QString, code);
    const QMap<QString, QString> texts = spokenTexts(code);
    // QMap keys come out sorted, so this list comparison checks that the language names the same
    // recordings as English, no more and no fewer.
    QCOMPARE(QStringList(texts.keys()), QStringList(spokenTexts("en").keys()));
    QCOMPARE(QSet<QString>(texts.keyBegin(), texts.keyEnd()), QSet<QString>(kRecordings.begin(), kRecordings.end()));
    for (const QString &name : kRecordings) {
        // Each text must be longer than 40 characters. Outside English, each text must also differ
        // from the English one, so a copied English line fails.
        QVERIFY2(texts[name].size() > 40, qPrintable(name));
        QVERIFY2(code == QLatin1String("en") || texts[name] != spokenTexts("en")[name], qPrintable(name));
    }
}

void TestHelp::aChosenLanguageShowsItsTopicsAndFallsBackToTheDesigned()
{
    HelpViewer viewer;
    viewer.setLanguage(QStringLiteral("de"));
    // German is read from the installed help, found through HelpFileIn on the default base folder,
    // and shows with an empty status.
    QVERIFY(viewer.showTopic(HelpViewer::HelpFileIn(DefaultBaseDir()), 888)); // as installed
    QVERIFY(viewer.text().startsWith(QStringLiteral("Nhor – Anzahl der Öffnungen in X")));
    QVERIFY(viewer.statusText().isEmpty());

    // A language whose help lacks a topic, or has no help at all: the designed topic, and a status says why.
    QTemporaryDir dir;
    const QString designedFile = dir.filePath(QStringLiteral("inhelp.html"));
    QVERIFY(QFile::copy(kHelpFile, designedFile));
    // LanguageHelpFile gives the path where the "xx" help must lie next to the copied designed
    // file. The file written there holds only topic 7, so topic 888 must fall back.
    writeFile(HelpViewer::LanguageHelpFile(designedFile, QStringLiteral("xx")),
        "<body><!--topic:7--><h1>Xx seven</h1></body>");
    viewer.setLanguage(QStringLiteral("xx"));
    QVERIFY(viewer.showTopic(designedFile, 7));
    QCOMPARE(viewer.text(), QStringLiteral("Xx seven"));
    QVERIFY(viewer.showTopic(designedFile, 888));
    // Topic 888 is missing from the "xx" help, so the designed English topic is shown. The status
    // line names the language in quotes, and the HelpStatus label becomes visible.
    QVERIFY(viewer.text().startsWith(QStringLiteral("Nhor – number of apertures in X")));
    QVERIFY(viewer.statusText().contains(QStringLiteral("\"xx\"")));
    QVERIFY(viewer.findChild<QLabel *>(QStringLiteral("HelpStatus"))->isVisibleTo(&viewer));
    viewer.setLanguage(QStringLiteral("yy"));
    // setLanguage alone redraws the current topic, with no new showTopic call, and updates the
    // status to the new language.
    QVERIFY(viewer.text().startsWith(QStringLiteral("Nhor – number of apertures in X"))); // shown again at once
    QVERIFY(viewer.statusText().contains(QStringLiteral("\"yy\"")));

    // No language: the designed help with nothing below it.
    viewer.setLanguage({});
    QVERIFY(viewer.showTopic(designedFile, 7));
    QVERIFY(viewer.text().startsWith(QStringLiteral("Magnification")));
    QVERIFY(!viewer.findChild<QLabel *>(QStringLiteral("HelpStatus"))->isVisibleTo(&viewer));
}

void TestHelp::aChosenLanguagePlaysItsRecordingsAndFallsBackToTheDesigned()
{
    QTemporaryDir dir;
    const QString designed = dir.filePath(QStringLiteral("dhor.wav"));
    // The language recording lies in sounds/<code>/ beside the designed recording, under the same
    // file name.
    const QString german = MediaPlayer::LanguageRecording(designed, QStringLiteral("de"));
    QCOMPARE(german, dir.filePath(QStringLiteral("sounds/de/dhor.wav")));
    // The recordings hold only the four bytes "RIFF". The test checks which file the player picks,
    // not what it plays.
    writeFile(designed, "RIFF");
    writeFile(german, "RIFF");
    writeFile(dir.filePath(QStringLiteral("mag.wav")), "RIFF");
    QWidget window;
    MediaPlayer player(&window);
    player.setLanguage(QStringLiteral("de"));
    player.setFileName(designed);
    QVERIFY(player.open());
    QCOMPARE(player.sourceFile(), german);
    QVERIFY(player.notice().isEmpty());

    // mag.wav has no German copy, so the player uses the designed file itself. Its notice names
    // the language in quotes.
    player.setFileName(dir.filePath(QStringLiteral("mag.wav"))); // no German recording of it
    QVERIFY(player.open());
    QCOMPARE(player.sourceFile(), player.fileName());
    QVERIFY(player.notice().contains(QStringLiteral("\"de\"")));

    // With the language cleared, even dhor.wav, which has a German copy, plays from the designed
    // file, and the notice is empty.
    player.setLanguage({});
    player.setFileName(designed);
    QVERIFY(player.open());
    QCOMPARE(player.sourceFile(), designed);
    QVERIFY(player.notice().isEmpty());
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
