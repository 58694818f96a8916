// The line over a black pattern: shown exactly while every light is at 0 %, over the pattern area only, and
// never part of a picture that is saved or printed.
#include "test_files_windows.h"

#include "pattern_window/PatternFile.h"
#include "pattern_window/pictures/PictureFile.h"
#include "pattern_window/ui/DarkHint.h"

#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ondix;

namespace {

QLabel *darkHint(Windows &w)
{
    return w.form3.findChild<QLabel *>(QStringLiteral("DarkHint"));
}

bool isAllBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) || qGreen(image.pixel(x, y)) || qBlue(image.pixel(x, y)))
                return false;
    return !image.isNull();
}

// Runs "Save" or "Load" with the file chosen in its dialog.
void chooseInDialog(const QString &path)
{
    AnswerDialog("QFileDialog", [path](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->selectFile(path);
        static_cast<QDialog *>(files)->accept();
    });
}

void load(FileTestWindows &w, const QString &path)
{
    chooseInDialog(path);
    w.form3.files().BitBtn6Click();
}

} // namespace

class TestDarkHint : public QObject {
    Q_OBJECT
private slots:
    void followsTheLight();
    void liesOverThePatternAreaAndLetsThePointerThrough();
    void staysOutOfTheSavedAndPrintedPicture();
};

// Each way a light changes, in the order a lesson might take them; the line is there exactly while the
// light the pattern is made with is all at 0 %.
void TestDarkHint::followsTheLight()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString redPattern = dir.filePath(QStringLiteral("red.BPE"));
    SimulationState red = w.sim.state;
    red.RedPercent = 100;
    QVERIFY(WritePatternFile(redPattern.toStdString(), red) == PatternWriteStatus::Written);
    w.form3.show();
    QLabel *hint = darkHint(w);
    QVERIFY(hint);
    QCOMPARE(hint->text(), QStringLiteral("All lights are at 0 %: raise red, green or blue in the Light panel"));
    QCOMPARE(hint->accessibleName(), hint->text());
    struct Step {
        const char *what;
        std::function<void()> change;
        bool shown;
    };
    const LightOptions white = [] {
        LightOptions options;
        options.whiteLight = true;
        return options;
    }();
    const Step steps[] = {
        { "start-up", [] {}, true },
        { "red 1 %", [&] { w.form1.ScrollBar7->setValue(1); }, false },
        { "green too", [&] { w.form1.ScrollBar8->setValue(30); }, false },
        { "red back to 0", [&] { w.form1.ScrollBar7->setValue(0); }, false },
        { "green back to 0", [&] { w.form1.ScrollBar8->setValue(0); }, true },
        { "blue 10 %", [&] { w.form1.ScrollBar10->setValue(10); }, false },
        { "blue back to 0", [&] { w.form1.ScrollBar10->setValue(0); }, true },
        { "white light replaces the three", [&] { w.model.setLightOptions(white); }, false },
        { "without the lens the three are used",
            [&] {
                ExtensionSettings settings = w.model.extensions();
                settings.bench.lens = false;
                w.model.setExtensions(settings);
            },
            true },
        { "designed light again", [&] { w.model.setExtensions({}); }, true },
        { "a pattern file with red light", [&] { load(w, redPattern); }, false },
    };
    for (const Step &step : steps) {
        step.change();
        QVERIFY2(hint->isVisible() == step.shown, step.what);
    }
}

void TestDarkHint::liesOverThePatternAreaAndLetsThePointerThrough()
{
    FileTestWindows w;
    w.form3.show();
    w.form3.BitBtn14->click(); // the black start-up pattern
    QLabel *hint = darkHint(w);
    QVERIFY(hint->isVisible());
    const QRect area = w.form3.ListBox1->geometry();
    QVERIFY(area.contains(hint->geometry()));
    QCOMPARE(hint->width(), area.width());
    // A click where the line lies still fixes the section point on the picture under it.
    const QPoint middle = hint->geometry().center();
    QCOMPARE(hint->parentWidget()->childAt(middle), w.form3.Image1);

    // White text on a dark band, over the black picture.
    const QImage shown = hint->parentWidget()->grab(hint->geometry()).toImage();
    int white = 0;
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            white += grey > 200;
            dark += grey < 60;
        }
    QVERIFY(white > 100);
    QVERIFY(dark > shown.width() * shown.height() / 2);

    w.form3.RadioButton2->click(); // big size: the band follows the larger area
    const QRect big = w.form3.ListBox1->geometry();
    QVERIFY(big.width() > area.width());
    QVERIFY(big.contains(hint->geometry()));
    QCOMPARE(hint->width(), big.width());
}

void TestDarkHint::staysOutOfTheSavedAndPrintedPicture()
{
    QTemporaryDir dir;
    FileTestWindows w;
    w.form3.show();
    w.form3.BitBtn14->click();
    QVERIFY(darkHint(w)->isVisible());

    const std::string pattern = dir.filePath(QStringLiteral("dark.BPE")).toStdString();
    chooseInDialog(QString::fromStdString(pattern));
    w.form3.files().BitBtn7Click();
    const PictureRead saved = ReadBitmapFile(QString::fromStdString(PictureFileName(pattern, false)));
    QVERIFY2(isAllBlack(saved.image), qPrintable(saved.error));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    QVERIFY(isAllBlack(w.form3.print().printedPicture(printer, true, QSize(), 8)));
}

QTEST_MAIN(TestDarkHint)
#include "test_dark_hint.moc"
