// The printed page: where the picture and the caption go, what the caption says, and the PDF the
// renderer and "print to file" produce.
#include "PrintedPage.h"

#include "frame/startup/Startup.h"
#include "pattern_window/ui/PrintLayout.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ondix;

namespace {

// Builds a fresh state from the default startup layout on each call, so a test that edits its copy
// leaves the other tests untouched.
SimulationState startUpState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

// Waits at most 30 seconds. A tool that cannot start, times out or exits non-zero gives an empty
// string, so the caller's text checks fail rather than skip.
QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Uses a threshold of grey 128 on the 0–255 scale. Pure red counts as dark, because qGray(255, 0,
// 0) = 255 × 11 / 32 = 87, so ink searches must start below a red picture.
bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void pagePaintsPictureInItsShapeAndCaptionBelow();
    void bigPictureKeepsCaptionClearOfIt();
    void pdfPictureKeepsItsShape();
    void pdfHoldsOnePageWithTheCaption();
    void pdfHoldsThePictureLosslessly();
    void pdfIntoMissingFolderFailsCleanly();
};

// An empty bigArea asks for the normal picture; a non-empty one asks for the big picture fitted
// into that client area. In these rows a normal picture puts the caption right under it, while a
// tall, missing or big picture puts it no higher than the square's side.
void TestPrint::layout_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("printSize");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("bigArea");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<int>("captionTop");
    const QSize normal(337, 297);
    // The normal picture is side = Round(pageWidth / printSize) wide and Round(side × 297 / 337) high.
    QTest::addRow("4800 wide, size 8") << 4800 << 8 << normal << QSize() << QRect(0, 0, 600, 529) << 529;
    // 4800 / 1 = 4800 wide; 4800 × 297 / 337 = 4230.3, which rounds to 4230 high.
    QTest::addRow("size 1 fills the width") << 4800 << 1 << normal << QSize() << QRect(0, 0, 4800, 4230) << 4230;
    // 2480 / 3 = 826.67, which rounds to 827; 827 × 297 / 337 = 728.8, which rounds to 729.
    QTest::addRow("826.67 rounds up") << 2480 << 3 << normal << QSize() << QRect(0, 0, 827, 729) << 729;
    // The rounding is banker's rounding, so 12.5 goes down to 12; then 12 × 297 / 337 = 10.6,
    // which rounds to 11.
    QTest::addRow("12.5 rounds to even") << 100 << 8 << normal << QSize() << QRect(0, 0, 12, 11) << 11;
    // 37.5 goes up to the even 38; 38 × 297 / 337 = 33.49, which rounds to 33.
    QTest::addRow("37.5 rounds to even") << 300 << 8 << normal << QSize() << QRect(0, 0, 38, 33) << 33;
    // 500 / 1 = 500; 500 × 297 / 337 = 440.65, which rounds to 441.
    QTest::addRow("size 0 counts as 1") << 500 << 0 << normal << QSize() << QRect(0, 0, 500, 441) << 441;
    QTest::addRow("a square picture fills the square")
        << 600 << 1 << QSize(100, 100) << QSize() << QRect(0, 0, 600, 600) << 600;
    // The side of 600 limits the height. The width is 600 × 297 / 337 = 529, and the caption sits
    // at the square's 600.
    QTest::addRow("a tall picture from a file stays within the square")
        << 4800 << 8 << QSize(297, 337) << QSize() << QRect(0, 0, 529, 600) << 600;
    QTest::addRow("no picture: the caption where the square ends")
        << 4800 << 8 << QSize() << QSize() << QRect(0, 0, 600, 600) << 600;
    const QSize big(472, 412);
    // The area's 1000 high limits the picture: 1000 × 472 / 412 = 1145.6, which rounds to 1146
    // wide.
    QTest::addRow("big picture, wide client area: as high as the area")
        << 4800 << 8 << big << QSize(1920, 1000) << QRect(0, 0, 1146, 1000) << 1000;
    // The area's 640 wide limits the picture: 640 × 412 / 472 = 558.6, which rounds to 559 high.
    // That is lower than the square's side of 4800 / 8 = 600, so the caption goes to 600.
    QTest::addRow("big picture, tall client area: as wide as the area")
        << 4800 << 8 << big << QSize(640, 1000) << QRect(0, 0, 640, 559) << 600;
    // At size 2 the side is 2400. The area's 442 high limits the picture to 442 × 472 / 412 =
    // 506.4, which rounds to 506 wide, and the caption waits for the square at 2400.
    QTest::addRow("big picture lower than the square")
        << 4800 << 2 << big << QSize(640, 442) << QRect(0, 0, 506, 442) << 2400;
}

void TestPrint::layout()
{
    QFETCH(int, pageWidth);
    QFETCH(int, printSize);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, bigArea);
    QFETCH(QRect, picture);
    QFETCH(int, captionTop);
    const PageLayout page = LayOutPage(pageWidth, printSize, pictureSize, bigArea);
    QCOMPARE(page.picture, picture);
    QCOMPARE(page.captionTop, captionTop);
}

void TestPrint::pagePaintsPictureInItsShapeAndCaptionBelow()
{
    // A 337 × 297 picture on an 800-pixel page at size 8 becomes 100 × 88, enlarged alike both ways.
    QImage page(800, 500, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(337, 297, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const PageLayout layout = LayOutPage(page.width(), 8, picture.size());
    {
        QPainter painter(&page);
        PaintPatternPage(painter, layout, picture, CaptionLines(startUpState()));
    }
    // These four pixels bracket the 100 × 88 picture: its last pixel inside, the first column to
    // its right and the first row below it.
    QCOMPARE(page.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(99, 87), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(100, 50), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(50, 88), qRgb(255, 255, 255));

    // Text rows: nothing between the picture and the first line's top at 108, ink at each line's top + a little.
    auto inkInRows = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (isDark(page.pixel(x, y)))
                    return true;
        return false;
    };
    // The ink search starts at row 88, just under the red picture, which would itself count as
    // dark. The 20 blank rows match the first line's designed offset.
    QVERIFY(!inkInRows(88, 108));
    // Each offset is a caption line's designed top. The band checks the 12 rows under it for any
    // dark pixel.
    for (int offset : { 20, 60, 120, 180, 240 })
        QVERIFY2(inkInRows(88 + offset, 88 + offset + 12), qPrintable(QString::number(offset)));
    QVERIFY(!inkInRows(88 + 240 + 20, page.height())); // five lines and no more
}

// At size 8 on an 800-wide page the square is only 100, so the 442-high picture alone sets the
// caption top. The 20 rows under it must stay free of ink.
void TestPrint::bigPictureKeepsCaptionClearOfIt()
{
    QImage page(800, 900, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(472, 412, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const PageLayout layout = LayOutPage(page.width(), 8, picture.size(), QSize(640, 442));
    {
        QPainter painter(&page);
        PaintPatternPage(painter, layout, picture, CaptionLines(startUpState()));
    }
    QVERIFY(isDark(page.pixel(505, 441))); // 442 high, so Round(442 × 472 / 412) = 506 wide
    // Column 506 is the first one past the rounded width, so it must be background.
    QVERIFY(!isDark(page.pixel(506, 441)));
    for (int y = 442; y < 442 + 20; ++y)
        for (int x = 0; x < page.width(); ++x)
            QVERIFY(!isDark(page.pixel(x, y)));
}

// The page the renderer writes, read back as a reader sees it: the picture keeps the 337 × 297 shape at the
// width the print size gives, and every caption line lies its designed distance below the picture.
void TestPrint::pdfPictureKeepsItsShape()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QImage picture(337, 297, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(PrintPatternToPdf(picture, startUpState(), 4, pdf));
    // An empty result is taken to mean the poppler tools are absent, and the test skips.
    const std::optional<PrintedPage> page = ReadPrintedPage(pdf);
    if (!page)
        QSKIP("poppler-utils (pdftoppm, pdftotext) are not installed");
    // 190 mm inside the margins at 300 per inch is 2244 pixels: 561 wide at size 4, Round(494.4) high.
    QVERIFY2(qAbs(page->picture.width() - 561) <= 1, qPrintable(QString::number(page->picture.width())));
    // The ±1 tolerance allows for the rasterised edges of the PDF page.
    QVERIFY2(qAbs(page->picture.height() - 494) <= 1, qPrintable(QString::number(page->picture.height())));
    const QList<int> offsets = LinesBelowPicture(*page);
    QCOMPARE(offsets.size(), 5);
    const int designed[] = { 20, 60, 120, 180, 240 };
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(offsets[i] - designed[i]) <= 3, qPrintable(QString::number(offsets[i])));
}

// A file with the same name is written first, so success here shows the renderer replaces an
// existing file rather than refusing it.
void TestPrint::pdfHoldsOnePageWithTheCaption()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) are not installed");

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pattern.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file of the same name");
    old.close();

    // Each field changed here appears in the expected caption: the circle, 100 % red, N hor = 2
    // and N ver = 3.
    SimulationState state = startUpState();
    state.ApertureKind = kCircle;
    state.Nhor = 2;
    state.Nver = 3;
    state.RedPercent = 100;
    QImage picture(337, 297, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QString error;
    QVERIFY2(PrintPatternToPdf(picture, state, 8, pdf, &error), qPrintable(error));

    const QString info = runTool(pdfinfo, { pdf });
    // The trailing \n anchors the count, so a page count such as 10 would not match.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title:\\s+diffraction pattern\\n"))));
    QVERIFY(info.contains(QStringLiteral("(A4)")));

    // -layout keeps each caption line on its own text line. Trimming, followed by removeAll, drops
    // lines that held only spaces.
    const QStringList lines = runTool(pdftotext, { QStringLiteral("-layout"), pdf, QStringLiteral("-") })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList caption;
    for (const QString &line : lines)
        caption << line.trimmed();
    caption.removeAll(QString());
    const QStringList expected = {
        QStringLiteral("diffraction pattern..."),
        QStringLiteral("on circle (aperture), illuminated with100 % red light, 0 % green light, 0 % blue light."),
        QStringLiteral("N hor = 2, N ver = 3, čas = 3 (t0)"),
        QStringLiteral("radius =50um"),
        QStringLiteral("D hor =500um, D ver =500um"),
    };
    // The expected text keeps the caption's exact spacing, including the missing space in
    // "with100" and "=50um".
    QCOMPARE(caption, expected);

    // The first line's top lies 20 pixels (at 300 per inch) below the picture, below the top margin of 10 mm:
    // the page is 190 mm wide inside its margins, 2244 pixels, so side = Round(280.5) = 280, the picture is
    // Round(280 × 297 / 337) = 247 high and the top is at 28.35 + 267 × 72 / 300 = 92.4 points.
    const QString boxes = runTool(pdftotext, { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    // The -bbox output gives each word a box in points from the page top. This takes yMin of the
    // first word "diffraction", the start of the caption.
    const QRegularExpressionMatch first
        = QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>diffraction<")).match(boxes);
    QVERIFY(first.hasMatch());
    QVERIFY2(qAbs(first.captured(1).toDouble() - 92.4) < 3.0, qPrintable(first.captured(1)));
}

// A picture with fine, many-coloured detail, as a pattern has: a lossy (JPEG) copy would change its pixels.
void TestPrint::pdfHoldsThePictureLosslessly()
{
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty())
        QSKIP("poppler-utils (pdfimages) are not installed");
    QImage picture(337, 297, QImage::Format_RGB32);
    // Every channel varies from pixel to pixel, so any lossy encoding or resampling alters at
    // least some pixels.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13 + x) % 256, ((x ^ y) * 5) % 256));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pattern.pdf"));
    QVERIFY(PrintPatternToPdf(picture, startUpState(), 8, pdf));

    QProcess process;
    // pdfimages writes the first embedded image as picture-000.png. After converting it to RGB32,
    // the comparison needs every pixel to be equal.
    process.start(pdfimages, { QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("picture")) });
    QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
    const QImage stored(dir.filePath(QStringLiteral("picture-000.png")));
    QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), picture);
}

// "plain" is an ordinary file, so "plain/x.pdf" cannot be created. The call must return false with
// a message and leave no other file in the directory.
void TestPrint::pdfIntoMissingFolderFailsCleanly()
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QString error;
    QVERIFY(!PrintPatternToPdf(QImage(), startUpState(), 8, dir.filePath(QStringLiteral("plain/x.pdf")), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plain") });
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
