// The text-help window and the shipped help data: every context number the program uses has its own topic,
// links lead to topics that exist, the recordings are there, and a missing help file is reported.
#include "shared_ui/DataFolder.h"
#include "shared_ui/HelpViewer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace ondix;

namespace {

const QString kData = QStringLiteral(ONDIX_SOURCE_DATA_DIR);
const QString kHelpFile = kData + QStringLiteral("/help/inhelp.html");

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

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
};

void TestHelp::everyContextHasItsOwnTopic_data()
{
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
                                     << QStringList { "Abbe", "iris:R", "stop:R", "slit:W,ANGLE", "orders:LIST",
                                            "0.61", "0.67", "73.5", "0.305", "coherent" };
}

void TestHelp::everyContextHasItsOwnTopic()
{
    QFETCH(int, context);
    QFETCH(QString, title);
    QFETCH(QStringList, facts);
    HelpViewer viewer;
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
    int links = 0;
    for (const QRegularExpressionMatch &link :
        QRegularExpression(QStringLiteral("href=\"#topic-(\\d+)\"")).globalMatch(document)) {
        ++links;
        QVERIFY2(!HelpViewer::TopicHtml(document, link.captured(1).toInt()).isEmpty(), qPrintable(link.captured(0)));
    }
    QVERIFY(links >= 11); // the contents lists every other topic
}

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

void TestHelp::recordingsAreSmallMonoWaves()
{
    QFETCH(QString, name);
    QFile file(kData + QStringLiteral("/sounds/") + name + QStringLiteral(".wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(36);
    QCOMPARE(header.left(4), QByteArray("RIFF"));
    QCOMPARE(header.mid(8, 8), QByteArray("WAVEfmt "));
    auto word = [&](int at) { return quint8(header[at]) | quint8(header[at + 1]) << 8; };
    QCOMPARE(word(20), 1); // PCM
    QCOMPARE(word(22), 1); // mono
    QCOMPARE(word(24), 16000); // samples per second
    QVERIFY(file.size() > 32000); // at least a second of speech
    QVERIFY(file.size() < 1'000'000); // under half a minute
}

void TestHelp::defaultBaseDirHoldsTheHelp()
{
    QVERIFY(QFile::exists(HelpViewer::HelpFileIn(DefaultBaseDir())));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
