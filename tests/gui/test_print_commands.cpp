// "Print", "Size of printing " and Escape in the pattern window: the pages printed per copy, the picture
// chosen, aborting a job, and what cancelling the print dialog leaves.
#include "PrintedPage.h"
#include "test_files_windows.h"

#include "pattern_window/PatternFile.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <utility>

using namespace ondix;

namespace {

void toPdf(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(300);
}

/// The width in pixels of each picture the PDF holds, as pdfimages lists them; empty without the tool.
QList<int> pdfImageWidths(const QString &file)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, { QStringLiteral("-list"), file });
    process.waitForFinished(30000);
    QList<int> widths;
    // Two heading lines, then "page num type width height …" per picture.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 4)
            widths.append(fields.at(3).toInt());
    }
    return widths;
}

QString pdfText(const QString &file)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, { QStringLiteral("-layout"), file, QStringLiteral("-") });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPrintCommands : public QObject {
    Q_OBJECT
private slots:
    void everyCopyIsAJobWithPictureAndCaption();
    void thePageShowsTheAidsAndNamesThem();
    void printerResolutionComputesAFinerPicture_data();
    void printerResolutionComputesAFinerPicture();
    void printedPictureKeepsItsShape_data();
    void printedPictureKeepsItsShape();
    void escapeAbortsTheJobAndTheCopiesNotBegun();
    void escapeWhileNothingPrintsDoesNothing();
    void cancellingThePrintDialogHidesThePrintSize();
    void sizeOfPrintingFocusesTheVisibleBar();
    void printSizeMovesByOneInTheTrack();
    void fileGroupCollapsesAtTheEnd_data();
    void fileGroupCollapsesAtTheEnd();
    void printerSetupChoosesThePrinter();
    void graphGroupAfterTheCommand_data();
    void graphGroupAfterTheCommand();
};

void TestPrintCommands::everyCopyIsAJobWithPictureAndCaption()
{
    QTemporaryDir dir;
    FileTestWindows w;
    w.sim.state.Nhor = 3;
    QImage picture(337, 297, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    w.form3.Image1->setImage(picture);
    w.form3.Image1->show();
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath(QStringLiteral("page.pdf")));
    QSignalSpy pages(&w.form3.print(), &PrintActions::printPageDrawn);
    QVERIFY(w.form3.print().PrintCopies(printer, 2));
    QCOMPARE(pages.count(), 2);
    QVERIFY(!w.form3.print().isPrinting());

    const QString text = pdfText(dir.filePath(QStringLiteral("page.pdf")));
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY(text.contains(QStringLiteral("N hor = 3 (relativni)čas = 3 (t0)")));
    QVERIFY(text.contains(QStringLiteral("d hor =100um")));
    QVERIFY(text.contains(QStringLiteral("D hor =500um")));
}

// With faint light and the ruler on, the page holds the picture as shown and one line more for each.
void TestPrintCommands::thePageShowsTheAidsAndNamesThem()
{
    QTemporaryDir dir;
    FileTestWindows w;
    QImage picture(337, 297, QImage::Format_RGB32);
    picture.fill(qRgb(64, 0, 0));
    w.form3.Image1->setImage(picture);
    w.form3.Image1->show();
    TeachingAids aids;
    aids.ruler = true;
    aids.displayGamma = 0.5;
    aids.measuring = true; // nothing of it on paper
    w.model.setTeachingAids(aids);
    QCOMPARE(QColor(w.form3.view().pictureImage(true).pixel(100, 100)), QColor(qRgb(128, 0, 0))); // 255 (64/255)^0.5
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath(QStringLiteral("page.pdf")));
    QVERIFY(w.form3.print().PrintCopies(printer, 1));
    const QString text = pdfText(dir.filePath(QStringLiteral("page.pdf")));
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    const qsizetype designed = text.indexOf(QStringLiteral("D hor =500um"));
    const qsizetype gamma = text.indexOf(QStringLiteral("display gamma = 0.5"));
    const qsizetype ruler = text.indexOf(QStringLiteral("ruler: millimetres"));
    QVERIFY2(designed >= 0 && gamma > designed && ruler > gamma, qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("theory marks")));
}

void TestPrintCommands::printerResolutionComputesAFinerPicture_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("printSize");
    QTest::addColumn<int>("pictureWidth");
    // The printed square is Round(printable width / print size) printer pixels: at 300 dpi on A4 about 2362 / 8
    // = 295 (fewer than the picture's 337, so nothing finer is needed) and 2362 / 2 = 1181 (4 × 337 covers it).
    QTest::addRow("off") << false << 2 << 337;
    QTest::addRow("on, designed print size") << true << 8 << 337;
    QTest::addRow("on, print size 2") << true << 2 << 4 * 337;
}

void TestPrintCommands::printerResolutionComputesAFinerPicture()
{
    QFETCH(bool, on);
    QFETCH(int, printSize);
    QFETCH(int, pictureWidth);
    QTemporaryDir dir;
    FileTestWindows w;
    w.form3.show();
    w.form1.ScrollBar7->setValue(100);
    w.form3.BitBtn14->click();
    QVERIFY(w.form3.Image1->isVisible());
    if (on)
        w.form3.pictureExport().PrinterResolution1->trigger();
    QCOMPARE(w.model.extensions().print.printerResolution, on);
    w.form3.print().ScrollBar1->setValue(printSize);
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath(QStringLiteral("page.pdf")));
    const QImage printed = w.form3.print().printedPicture(printer, true, QSize(), printSize);
    QCOMPARE(printed.width(), pictureWidth);
    QCOMPARE(printed, w.form3.view().pictureAtResolution(true, pictureWidth / 337));
    QVERIFY(w.form3.print().PrintCopies(printer, 1));
    const QList<int> widths = pdfImageWidths(dir.filePath(QStringLiteral("page.pdf")));
    if (widths.isEmpty())
        QSKIP("pdfimages is not installed");
    QCOMPARE(widths, QList<int> { pictureWidth });
}

void TestPrintCommands::printedPictureKeepsItsShape_data()
{
    QTest::addColumn<bool>("big");
    QTest::addColumn<bool>("printerResolution");
    QTest::addColumn<int>("printSize");
    QTest::addRow("normal, size 8") << false << false << 8;
    QTest::addRow("normal, size 3") << false << false << 3;
    QTest::addRow("normal at printer resolution, size 2") << false << true << 2;
    QTest::addRow("big") << true << false << 8;
}

// A circle's rings come out round on paper: the picture printed through "Print" keeps the shape it has on the
// screen (a normal one at the width the print size gives), with the caption lines at their designed distances
// below it.
void TestPrintCommands::printedPictureKeepsItsShape()
{
    QFETCH(bool, big);
    QFETCH(bool, printerResolution);
    QFETCH(int, printSize);
    QTemporaryDir dir;
    FileTestWindows w;
    w.form3.show();
    if (big)
        w.form3.RadioButton2->click();
    w.form1.ScrollBar7->setValue(100);
    w.form1.BitBtn8->click(); // circle
    w.form3.BitBtn14->click();
    if (printerResolution)
        w.form3.pictureExport().PrinterResolution1->trigger();
    w.form3.print().ScrollBar1->setValue(printSize);
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    toPdf(printer, pdf);
    QVERIFY(w.form3.print().PrintCopies(printer, 1));
    const std::optional<PrintedPage> page = ReadPrintedPage(pdf);
    if (!page)
        QSKIP("poppler-utils (pdftoppm, pdftotext) are not installed");

    const QSize shown = w.form3.view().pictureImage(!big).size();
    const double shape = static_cast<double>(shown.height()) / shown.width();
    const QRect printed = page->picture;
    QVERIFY2(qAbs(static_cast<double>(printed.height()) / printed.width() - shape) < 0.01,
        qPrintable(QStringLiteral("%1 × %2").arg(printed.width()).arg(printed.height())));
    const int pageWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    if (big) { // as large as the window's client area lets it be
        const QSize area = w.form3.client->size();
        QVERIFY(printed.width() <= area.width() + 1 && printed.height() <= area.height() + 1);
        QVERIFY(qAbs(printed.width() - area.width()) <= 1 || qAbs(printed.height() - area.height()) <= 1);
    } else {
        QVERIFY2(qAbs(printed.width() - qRound(static_cast<double>(pageWidth) / printSize)) <= 1,
            qPrintable(QString::number(printed.width())));
    }
    const QList<int> offsets = LinesBelowPicture(*page);
    QCOMPARE(offsets.size(), 5);
    const int designed[] = { 20, 60, 120, 180, 240 };
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qAbs(offsets[i] - designed[i]) <= 3, qPrintable(QString::number(offsets[i])));
}

// The key is posted while the page goes out and must be handled before the page is finished: the event loop
// runs while printing. (A print that blocked the loop would leave the key waiting until the page was out.)
void TestPrintCommands::escapeAbortsTheJobAndTheCopiesNotBegun()
{
    QTemporaryDir dir;
    FileTestWindows w;
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath(QStringLiteral("page.pdf")));
    std::atomic<int> pages = 0;
    std::atomic<bool> abortedWhilePrinting = false;
    bool printingSeen = false;
    bool secondDialog = false;
    QKeyEvent *escape = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); // made on this thread
    connect(
        &w.form3.print(), &PrintActions::printPageDrawn, &w.form3,
        [&] {
            ++pages;
            // A second "Print" while the page goes out is ignored: it must not open the dialog (one that opened
            // is closed at once, so the test cannot hang).
            QMetaObject::invokeMethod(&w.form3, [&] {
                printingSeen = w.form3.print().isPrinting();
                QTimer::singleShot(0, &w.form3, [&] {
                    if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                        secondDialog = true;
                        dialog->reject();
                    }
                });
                w.form3.print().BitBtn8Click();
            });
            if (QKeyEvent *key = std::exchange(escape, nullptr))
                QCoreApplication::postEvent(&w.form3, key);
            QDeadlineTimer deadline(5000);
            while (!w.form3.print().isPrintAborted() && !deadline.hasExpired())
                QThread::msleep(5);
            abortedWhilePrinting = w.form3.print().isPrintAborted();
        },
        Qt::DirectConnection); // on the printing thread, which waits here while the window takes the key
    QVERIFY(!w.form3.print().PrintCopies(printer, 3));
    delete escape; // left only if no page was drawn
    QVERIFY(abortedWhilePrinting);
    QVERIFY(printingSeen);
    QVERIFY(!secondDialog);
    QCOMPARE(pages, 1);
    auto *box = w.form3.findChild<QMessageBox *>(QStringLiteral("PrintAbortedBox"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Printing aborted on request! "));
    QVERIFY(!w.form3.print().isPrinting());
}

void TestPrintCommands::escapeWhileNothingPrintsDoesNothing()
{
    FileTestWindows w;
    w.form3.show();
    QTest::keyClick(&w.form3, Qt::Key_Escape);
    QVERIFY(!w.form3.findChild<QMessageBox *>(QStringLiteral("PrintAbortedBox")));
    QVERIFY(w.form3.isVisible()); // Escape belongs to printing; it does not close the window
}

void TestPrintCommands::cancellingThePrintDialogHidesThePrintSize()
{
    FileTestWindows w;
    w.form3.BitBtn3Click(); // "Print/File" shows the file group with the print size bar
    QVERIFY(!w.form3.ScrollBar1->isHidden());
    QVERIFY(w.form3.Button15->isHidden());
    AnswerDialog("QPrintDialog", [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    w.form3.print().BitBtn8Click();
    QVERIFY(w.form3.ScrollBar1->isHidden());
    QVERIFY(!w.form3.Button15->isHidden());
    QVERIFY(!w.form3.Label10->isHidden());
}

void TestPrintCommands::sizeOfPrintingFocusesTheVisibleBar()
{
    FileTestWindows w;
    w.form3.show();
    QApplication::setActiveWindow(&w.form3);
    w.form3.print().Velikosttiska1Click(); // hidden bar: nothing to focus
    QVERIFY(!w.form3.ScrollBar1->hasFocus());
    w.form3.BitBtn3Click();
    w.form3.print().Velikosttiska1Click();
    QTRY_VERIFY(w.form3.ScrollBar1->hasFocus());
    const int before = w.form3.ScrollBar1->value();
    QTest::keyClick(w.form3.ScrollBar1, Qt::Key_Left);
    QCOMPARE(qAbs(w.form3.ScrollBar1->value() - before), 1); // one step per arrow key
}

// A click in the track left or right of the thumb moves the print size by one, as an arrow key does.
void TestPrintCommands::printSizeMovesByOneInTheTrack()
{
    FileTestWindows w;
    w.form3.show();
    w.form3.BitBtn3Click();
    QScrollBar *bar = w.form3.ScrollBar1;
    QCOMPARE(bar->pageStep(), 1);
    const int middle = bar->height() / 2;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->height() + 4, middle)); // just right of the left arrow
    QCOMPARE(bar->value(), 7);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - bar->height() - 4, middle));
    QCOMPARE(bar->value(), 8);
}

void TestPrintCommands::fileGroupCollapsesAtTheEnd_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("done");
    for (const char *command : { "Print", "Prn. setup", "Load", "Save" })
        for (const bool done : { false, true })
            QTest::addRow("%s, %s", command, done ? "done" : "cancelled") << QString::fromLatin1(command) << done;
}

// Every file command ends with "Print/File" shown over the file group, whether its dialog was cancelled or
// the command was carried out.
void TestPrintCommands::fileGroupCollapsesAtTheEnd()
{
    QFETCH(QString, command);
    QFETCH(bool, done);
    QTemporaryDir dir;
    FileTestWindows w;
    TForm3 &p = w.form3;
    p.show();
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    toPdf(*p.print().printer(), pdf);
    const QString saved = dir.filePath(QStringLiteral("saved.BPE"));
    QVERIFY(WritePatternFile(saved.toStdString(), w.sim.state) == PatternWriteStatus::Written);
    const QString chosen = command == QLatin1String("Load") ? saved : dir.filePath(QStringLiteral("new.BPE"));

    const QMap<QString, QPushButton *> buttons { { QStringLiteral("Print"), p.BitBtn8 },
        { QStringLiteral("Prn. setup"), p.BitBtn9 }, { QStringLiteral("Load"), p.BitBtn6 },
        { QStringLiteral("Save"), p.BitBtn7 } };
    p.BitBtn3->click(); // "Print/File" opens the file group
    QVERIFY(p.BitBtn3->isHidden());
    const bool printing = command.startsWith(QLatin1Char('P'));
    bool answered = false;
    AnswerDialog(printing ? "QPrintDialog" : "QFileDialog", [&](QWidget *dialog) {
        answered = true;
        if (auto *files = qobject_cast<QFileDialog *>(dialog))
            files->selectFile(chosen);
        if (done)
            static_cast<QDialog *>(dialog)->accept();
        else
            static_cast<QDialog *>(dialog)->reject();
    });
    buttons.value(command)->click();
    QVERIFY(answered);
    QVERIFY(!p.BitBtn3->isHidden());
    QCOMPARE(p.Panel1->childAt(p.BitBtn3->geometry().center()), p.BitBtn3); // it lies over the group
    if (command == QLatin1String("Print")) {
        QVERIFY(p.ScrollBar1->isHidden());
        QCOMPARE(QFile::exists(pdf), done);
    }
}

// "Prn. setup" is the printer chooser with the printer's own settings behind it; it confirms, it does not print.
void TestPrintCommands::printerSetupChoosesThePrinter()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    toPdf(*w.form3.print().printer(), pdf);
    bool chooser = false;
    QString confirm;
    AnswerDialog("QPrintDialog", [&](QWidget *dialog) {
        chooser = dialog->windowTitle() == QLatin1String("Printer setup")
            && dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            confirm = buttons->button(QDialogButtonBox::Ok)->text();
        static_cast<QDialog *>(dialog)->accept();
    });
    w.form3.BitBtn9->click();
    QVERIFY(chooser);
    QCOMPARE(confirm, QStringLiteral("OK"));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(w.form3.print().printer()->outputFileName(), pdf); // the choice is kept for "Print"
}

void TestPrintCommands::graphGroupAfterTheCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("big");
    for (const char *command : { "Print", "Prn. setup", "Load", "Save", "Negative" })
        for (const bool big : { false, true })
            QTest::addRow("%s, %s", command, big ? "big" : "normal") << QString::fromLatin1(command) << big;
}

// The file, print and Negative commands close the graph-kind buttons under "Type of graph", which is shown
// at normal size only; the file and print commands that end at normal size bring the colour switches back.
void TestPrintCommands::graphGroupAfterTheCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, big);
    FileTestWindows w;
    TForm3 &p = w.form3;
    p.show();
    if (big)
        p.RadioButton2->click();
    p.BitBtn14->click(); // MAKE
    if (!big)
        p.BitBtn5->click(); // the kind buttons open
    p.BitBtn3->click(); // the file group opens: the colour switches go
    QVERIFY(p.Button15->isHidden());

    const QMap<QString, QPushButton *> buttons { { QStringLiteral("Print"), p.BitBtn8 },
        { QStringLiteral("Prn. setup"), p.BitBtn9 }, { QStringLiteral("Load"), p.BitBtn6 },
        { QStringLiteral("Save"), p.BitBtn7 }, { QStringLiteral("Negative"), p.BitBtn4 } };
    const bool printing = command.startsWith(QLatin1Char('P'));
    if (command != QLatin1String("Negative"))
        AnswerDialog(printing ? "QPrintDialog" : "QFileDialog",
            [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    buttons.value(command)->click();
    for (QPushButton *kind : { p.BitBtn10, p.BitBtn11, p.BitBtn12, p.Button18 })
        QVERIFY(kind->isHidden());
    QCOMPARE(p.BitBtn5->isHidden(), big);
    if (printing || command == QLatin1String("Save"))
        QCOMPARE(p.Button15->isHidden(), big);
}

QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
