// "Print", "Size of printing " and Escape in the pattern window: the pages printed per copy, the picture
// chosen, aborting a job, and what cancelling the print dialog leaves.
#include "test_files_windows.h"

#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ondix;

namespace {

void toPdf(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(300);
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
    void escapeAbortsTheJobAndTheCopiesNotBegun();
    void escapeWhileNothingPrintsDoesNothing();
    void cancellingThePrintDialogHidesThePrintSize();
    void sizeOfPrintingFocusesTheVisibleBar();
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
    QSignalSpy pages(&w.form3, &TForm3::printPageDrawn);
    QVERIFY(w.form3.PrintCopies(printer, 2));
    QCOMPARE(pages.count(), 2);
    QVERIFY(!w.form3.isPrinting());

    const QString text = pdfText(dir.filePath(QStringLiteral("page.pdf")));
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY(text.contains(QStringLiteral("N hor = 3 (relativni)čas = 3 (t0)")));
    QVERIFY(text.contains(QStringLiteral("d hor =100um")));
    QVERIFY(text.contains(QStringLiteral("D hor =500um")));
}

void TestPrintCommands::escapeAbortsTheJobAndTheCopiesNotBegun()
{
    QTemporaryDir dir;
    FileTestWindows w;
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, dir.filePath(QStringLiteral("page.pdf")));
    int pages = 0;
    bool printingSeen = false;
    bool secondDialog = false;
    connect(&w.form3, &TForm3::printPageDrawn, this, [&] {
        ++pages;
        printingSeen = w.form3.isPrinting();
        // A second "Print" while the page goes out is ignored: it must not open the dialog.
        AnswerDialog("QPrintDialog", [&](QWidget *dialog) {
            secondDialog = true;
            static_cast<QDialog *>(dialog)->reject();
        });
        w.form3.BitBtn8Click();
        QTest::keyClick(&w.form3, Qt::Key_Escape);
    });
    QVERIFY(!w.form3.PrintCopies(printer, 3));
    QVERIFY(printingSeen);
    QVERIFY(!secondDialog);
    QCOMPARE(pages, 1);
    auto *box = w.form3.findChild<QMessageBox *>(QStringLiteral("PrintAbortedBox"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Printing aborted on request! "));
    QVERIFY(!w.form3.isPrinting());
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
    w.form3.BitBtn8Click();
    QVERIFY(w.form3.ScrollBar1->isHidden());
    QVERIFY(!w.form3.Button15->isHidden());
    QVERIFY(!w.form3.Label10->isHidden());
}

void TestPrintCommands::sizeOfPrintingFocusesTheVisibleBar()
{
    FileTestWindows w;
    w.form3.show();
    QApplication::setActiveWindow(&w.form3);
    w.form3.Velikosttiska1Click(); // hidden bar: nothing to focus
    QVERIFY(!w.form3.ScrollBar1->hasFocus());
    w.form3.BitBtn3Click();
    w.form3.Velikosttiska1Click();
    QTRY_VERIFY(w.form3.ScrollBar1->hasFocus());
    const int before = w.form3.ScrollBar1->value();
    QTest::keyClick(w.form3.ScrollBar1, Qt::Key_Left);
    QCOMPARE(qAbs(w.form3.ScrollBar1->value() - before), 1); // one step per arrow key
}

QTEST_MAIN(TestPrintCommands)
#include "test_print_commands.moc"
