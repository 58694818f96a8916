// "Save" and "Load" of the pattern window, driven through their dialogs: the files written, the controls of
// the aperture-plane window moved by a loaded file, and what damaged, short or missing files do.
#include "test_files_windows.h"

#include "../core/FullDisk.h"
#include "../core/ReadOnly.h"

#include "frame/Rounding.h"
#include "pattern_window/PatternFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <map>
#include <optional>

using namespace ondix;

namespace {

const QByteArray kStartUpFile = QByteArray::fromHex("03000300000000000000640064"
                                                    "00F401F401010001000000"
                                                    "0100E703");

QByteArray records(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values) {
        bytes.append(char(value & 0xFF));
        bytes.append(char((value >> 8) & 0xFF));
    }
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

// Runs "Save" or "Load" with the file chosen in its dialog.
void chooseInDialog(const QString &path)
{
    AnswerDialog("QFileDialog", [path](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->setOption(QFileDialog::DontConfirmOverwrite); // saving again: the user says yes to replacing
        files->selectFile(path);
        static_cast<QDialog *>(files)->accept(); // QFileDialog::accept checks the name as a user click would
    });
}

void save(FileTestWindows &w, const QString &path)
{
    chooseInDialog(path);
    w.form3.files().BitBtn7Click();
}

void load(FileTestWindows &w, const QString &path)
{
    chooseInDialog(path);
    w.form3.files().BitBtn6Click();
}

QMessageBox *fileError(FileTestWindows &w)
{
    return w.form3.findChild<QMessageBox *>(QStringLiteral("FileErrorBox"));
}

// Answers the question that Save asks before it replaces a picture other pattern files name too, for as long
// as it lives, and keeps the question's text; a Save that asks nothing leaves the text empty.
class SharedPictureAnswer {
public:
    explicit SharedPictureAnswer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QStringLiteral("SharedPictureQuestion"))
                return;
            m_question = box->text();
            box->button(answer)->click();
        });
        m_timer.start(5);
    }
    const QString &question() const { return m_question; }

private:
    QTimer m_timer;
    QString m_question;
};

// What the controls of both windows show: every label's text and every scroll bar's position and visibility,
// but for the file status, which a file command writes.
QStringList controlsOf(FileTestWindows &w)
{
    QStringList shown;
    for (QWidget *window : { static_cast<QWidget *>(&w.form1), static_cast<QWidget *>(&w.form3) }) {
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label != w.form3.Label7 && label->window() == window) // not the labels of a message
                shown << label->objectName() + QLatin1Char('=') + label->text();
        for (const QScrollBar *bar : window->findChildren<QScrollBar *>())
            if (bar->window() == window)
                shown << bar->objectName() + QLatin1Char('=') + QString::number(bar->value())
                        + (bar->isHidden() ? QStringLiteral(" hidden") : QString());
    }
    return shown;
}

// Every file of the folder with its bytes.
std::map<QString, QByteArray> folderBytes(const QString &folder)
{
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = readFile(folder + QLatin1Char('/') + name);
    return files;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    void savingTheStartUpStateWritesTheKnownBytesAndThePicture();
    void namesSharingAPictureAskFirst_data();
    void namesSharingAPictureAskFirst();
    void savingAtBigSizeNamesThePictureWithB();
    void cancellingSaveWritesNothing();
    void dialogsStartInThePatternFolderOfTheSize();
    void loadingTheStartUpFileSetsEveryLabel();
    void loadedSizeOffTheGrid_data();
    void loadedSizeOffTheGrid();
    void loadingADotRectangleOffersTheNoiseFilter();
    void loadTicksTheMenuItemsOfTheFile_data();
    void loadTicksTheMenuItemsOfTheFile();
    void completionListClosesWithTheDialog();
    void fileWithoutEndMarkLoads();
    void pictureMissingAtTheCurrentSizeIsReported();
    void fileThatCannotBeReadChangesNothing();
    void pictureThatIsAPipeIsReported();
    void filesThatAreNoPatternFileChangeNothing_data();
    void filesThatAreNoPatternFileChangeNothing();
    void savingOnAFullDiskKeepsTheOldFiles_data();
    void savingOnAFullDiskKeepsTheOldFiles();
    void savingEndsWithTheOldSetOrTheNewOne_data();
    void savingEndsWithTheOldSetOrTheNewOne();
    void unreadablePictureIsExplained_data();
    void unreadablePictureIsExplained();
    void aidsSettingsTravelBesideThePatternFile();
    void aDamagedSettingsFileIsReportedAndThePatternStillLoads();
    void chosenLightTravelsBesideThePatternFile();
    void messagesStayShort();
    void aSetSavedByTheRendererLoads();
    void aSetMixedByHandIsReported_data();
    void aSetMixedByHandIsReported();
};

void TestFiles::savingTheStartUpStateWritesTheKnownBytesAndThePicture()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QImage picture = testPicture(337, 297);
    w.form3.Image1->setImage(picture);
    w.form3.Image1->show();
    save(w, dir.filePath(QStringLiteral("LU2.BPE")));

    QCOMPARE(readFile(dir.filePath(QStringLiteral("LU2.BPE"))), kStartUpFile);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("v redu"));
    const QImage written(dir.filePath(QStringLiteral("LUM.BMP")), "BMP");
    QCOMPARE(written.size(), QSize(337, 297));
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), picture);
    QVERIFY(!w.form3.Button15->isHidden()); // the colour toggles come back at normal size
}

void TestFiles::namesSharingAPictureAskFirst_data()
{
    QTest::addColumn<bool>("big");
    QTest::addColumn<bool>("replace");
    QTest::addRow("normal size, No keeps every file") << false << false;
    QTest::addRow("normal size, Yes replaces the picture") << false << true;
    QTest::addRow("big size, No keeps every file") << true << false;
}

// grating3.BPE and grating5.BPE both name gratingM.BMP (gratingB.BMP at big size): the second Save asks before
// it replaces the first one's picture, and No saves nothing at all.
void TestFiles::namesSharingAPictureAskFirst()
{
    QFETCH(bool, big);
    QFETCH(bool, replace);
    QTemporaryDir dir;
    FileTestWindows w;
    if (big)
        w.form3.RadioButton2Click();
    PictureBox *shown = big ? w.form3.Image4 : w.form3.Image1;
    const QSize size = big ? QSize(472, 412) : QSize(337, 297);
    const QString pictureName = big ? QStringLiteral("gratingB.BMP") : QStringLiteral("gratingM.BMP");
    shown->setImage(testPicture(size.width(), size.height()));
    {
        const SharedPictureAnswer no(QMessageBox::No);
        save(w, dir.filePath(QStringLiteral("grating3.BPE")));
        QCOMPARE(no.question(), QString()); // nothing to replace yet: no question
    }
    const auto before = folderBytes(dir.path());

    w.form1.ScrollBar9->setValue(7); // another magnification, and another picture
    QImage other = testPicture(size.width(), size.height());
    other.invertPixels();
    shown->setImage(other);
    {
        const SharedPictureAnswer answer(replace ? QMessageBox::Yes : QMessageBox::No);
        save(w, dir.filePath(QStringLiteral("grating5.BPE")));
        QVERIFY2(answer.question().contains(pictureName) && answer.question().contains(QStringLiteral("grating3.BPE"))
                && answer.question().contains(QStringLiteral("grating5.BPE")),
            qPrintable(answer.question()));
    }
    if (!replace) {
        QCOMPARE(folderBytes(dir.path()), before);
        return;
    }
    QCOMPARE(readFile(dir.filePath(QStringLiteral("grating5.BPE"))).left(1), QByteArray(1, char(7)));
    QCOMPARE(QImage(dir.filePath(pictureName), "BMP").convertToFormat(QImage::Format_RGB32), other);
}

void TestFiles::savingAtBigSizeNamesThePictureWithB()
{
    QTemporaryDir dir;
    FileTestWindows w;
    w.form3.RadioButton2Click();
    w.form3.Image4->setImage(testPicture(472, 412));
    save(w, dir.filePath(QStringLiteral("LU2.BPE")));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("LU2.BPE"))));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("LUB.BMP")), "BMP").size(), QSize(472, 412));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("LUM.BMP"))));
}

void TestFiles::cancellingSaveWritesNothing()
{
    QTemporaryDir dir;
    FileTestWindows w;
    w.sim.state.NormalDir = dir.path().toStdString();
    w.form3.Image1->setImage(testPicture(337, 297));
    AnswerDialog("QFileDialog", [](QWidget *dialog) { static_cast<QFileDialog *>(dialog)->reject(); });
    w.form3.files().BitBtn7Click();
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(w.form3.Label7->text(), QString());
}

void TestFiles::dialogsStartInThePatternFolderOfTheSize()
{
    QTemporaryDir normal;
    QTemporaryDir big;
    FileTestWindows w;
    w.sim.state.NormalDir = normal.path().toStdString();
    w.sim.state.BigDir = big.path().toStdString();
    QString seen;
    const auto cancel = [&seen](QWidget *dialog) {
        seen = static_cast<QFileDialog *>(dialog)->directory().absolutePath();
        static_cast<QDialog *>(dialog)->reject();
    };
    AnswerDialog("QFileDialog", cancel);
    w.form3.files().BitBtn6Click();
    QCOMPARE(seen, QDir(normal.path()).absolutePath());

    w.form3.RadioButton2Click();
    AnswerDialog("QFileDialog", cancel);
    w.form3.files().BitBtn7Click();
    QCOMPARE(seen, QDir(big.path()).absolutePath());

    // A pattern folder that does not exist (below an installed base folder) gives way to the current one.
    w.sim.state.BigDir = normal.filePath(QStringLiteral("no-such-folder")).toStdString();
    AnswerDialog("QFileDialog", cancel);
    w.form3.files().BitBtn6Click();
    QCOMPARE(seen, QDir::current().absolutePath());
}

void TestFiles::loadingTheStartUpFileSetsEveryLabel()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString file = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(file, kStartUpFile);
    const QImage picture = testPicture(337, 297);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("LUM.BMP")), "BMP"));

    // Move the controls away from the start-up values first, so that loading has to bring them back.
    w.form1.ScrollBar9->setValue(7);
    w.form1.ScrollBar11->setValue(9);
    w.form1.ScrollBar7->setValue(40);
    w.form1.ScrollBar3->setValue(2);
    w.form1.ScrollBar5->setValue(3);
    w.form1.BitBtn8Click(); // circle
    load(w, file);

    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    const std::pair<QLabel *, QString> labels[] = {
        { w.form1.Label4, QStringLiteral("magnification = 3") },
        { w.form1.Label13, QStringLiteral("(relativni) čas = 3") },
        { w.form1.Label1, QStringLiteral("0%R") },
        { w.form1.Label2, QStringLiteral("0%G") },
        { w.form1.Label3, QStringLiteral("0%B") },
        { w.form1.Label8, QStringLiteral("dhor = 100 um") },
        { w.form1.Label7, QStringLiteral("dver = 100 um") },
        { w.form1.Label6, QStringLiteral("Dhor = 500 um") },
        { w.form1.Label5, QStringLiteral("Dver = 500 um") },
        { w.form1.Label10, QStringLiteral("Nhor = 1") },
        { w.form1.Label9, QStringLiteral("Nver = 1") },
        { w.form1.Label12, QStringLiteral("reža ") },
        { w.form1.Label11, QStringLiteral("FOTO") },
        { w.form3.Label6, QStringLiteral("FOTO slika") },
    };
    for (const auto &[label, text] : labels)
        QCOMPARE(label->text(), text);

    const SimulationState &s = w.sim.state;
    QCOMPARE(s.Magnification, 3);
    QCOMPARE(double(s.PixelsPerMetre), 19998.0);
    QCOMPARE(s.RedPercent, 0);
    QCOMPARE(s.RedGraphOn, -1);
    QCOMPARE(Round(s.dhor * 1e6), 100);
    QCOMPARE(Round(s.Dhor * 1e6), 500);
    QCOMPARE(s.Nhor, 1);
    QCOMPARE(s.ApertureKind, int(kSlit));
    QCOMPARE(w.form1.ScrollBar9->value(), 3);
    QCOMPARE(w.form1.ScrollBar3->value(), 5);
    QVERIFY(w.form1.ScrollBar1->isHidden()); // one aperture: no spacing control
    QVERIFY(w.form1.ScrollBar6->isHidden()); // slit: no rows
    QVERIFY(!w.form3.Button15->isEnabled());

    QVERIFY(w.form3.Image1->isVisibleTo(&w.form3));
    QVERIFY(w.form3.ListBox1->isHidden());
    QCOMPARE(w.form3.Image1->image().convertToFormat(QImage::Format_RGB32), picture);
    QVERIFY(!fileError(w));
}

void TestFiles::loadedSizeOffTheGrid_data()
{
    QTest::addColumn<int>("barBefore");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("micrometres");
    // 115 µm puts the bar at Round(5.75) = 6: a move to 6 runs the bar's handler, which sets 6 × 20 µm.
    QTest::addRow("bar moves") << 5 << QStringLiteral("dhor = 120 um") << 120;
    // Already at 6, the bar does not move, and the value stays as stored.
    QTest::addRow("bar stays") << 6 << QStringLiteral("dhor = 115 um") << 115;
}

void TestFiles::loadedSizeOffTheGrid()
{
    QFETCH(int, barBefore);
    QFETCH(QString, label);
    QFETCH(int, micrometres);
    QTemporaryDir dir;
    FileTestWindows w;
    w.form1.ScrollBar3->setValue(barBefore);
    const QString file = dir.filePath(QStringLiteral("odd.BPE"));
    writeFile(file, records({ 3, 3, 0, 0, 0, 115, 100, 500, 500, 1, 1, 0, 1, 999 }));
    load(w, file);
    QCOMPARE(w.form1.ScrollBar3->value(), 6);
    QCOMPARE(w.form1.Label8->text(), label);
    QCOMPARE(Round(w.sim.state.dhor * 1e6), micrometres);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY(fileError(w)); // the picture odM.BMP was never written
}

void TestFiles::loadingADotRectangleOffersTheNoiseFilter()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString file = dir.filePath(QStringLiteral("rect.BPE"));
    writeFile(file, records({ 2, 5, 100, 50, 20, 60, 140, 180, 420, 3, 2, 2, 0, 999 }));
    QVERIFY(testPicture(337, 297).save(dir.filePath(QStringLiteral("recM.BMP")), "BMP"));
    load(w, file);
    QCOMPARE(w.form3.Label6->text(), QStringLiteral("PIKAsta slika"));
    QVERIFY(!w.form3.GroupBox1->isHidden());
    QCOMPARE(w.form1.Label12->text(), QStringLiteral("pravokotnik"));
    QCOMPARE(w.form1.Label11->text(), QStringLiteral("PIKAsta"));
    QCOMPARE(w.form1.Label1->text(), QStringLiteral("100%R"));
    QCOMPARE(w.form1.Label6->text(), QStringLiteral("Dhor = 180 um"));
    QCOMPARE(w.form1.Label5->text(), QStringLiteral("Dver = 420 um"));
    QCOMPARE(w.form1.ScrollBar1->value(), 3);
    QCOMPARE(w.form1.ScrollBar2->value(), 3);
    QVERIFY(!w.form1.ScrollBar6->isHidden());
    QVERIFY(w.form3.Button15->isEnabled());
    QCOMPARE(w.form1.Shape1->brushColor(), QColor(255, 0, 0));
    QCOMPARE(w.form1.Shape4->brushColor(), QColor(255, 128, 51)); // 100, 50 and 20 %
    QCOMPARE(w.form1.Shape4->size(), QSize(10, 10)); // magnification 2
}

void TestFiles::loadTicksTheMenuItemsOfTheFile_data()
{
    QTest::addColumn<int>("aperture");
    QTest::addColumn<int>("pattern");
    for (const int aperture : { kSlit, kCircle, kRectangle })
        for (const int pattern : { kDot, kPhoto })
            QTest::addRow("%s, %s",
                aperture == kSlit         ? "slit"
                    : aperture == kCircle ? "circle"
                                          : "rectangle",
                pattern == kDot ? "dot" : "photo")
                << aperture << pattern;
}

// The main window's menus tick the aperture and the picture type of the loaded file, whatever was ticked before.
void TestFiles::loadTicksTheMenuItemsOfTheFile()
{
    QFETCH(int, aperture);
    QFETCH(int, pattern);
    QTemporaryDir dir;
    FileTestWindows w;
    // The main window starts at another aperture and the other picture type.
    QAction *apertureBefore[] = { w.form1.Krog1, w.form1.Pravokotnik1, w.form1.Reza1 };
    apertureBefore[aperture]->trigger();
    (pattern == kDot ? w.form1.Foto1 : w.form1.Pikasta1)->trigger();
    const QString file = dir.filePath(QStringLiteral("kind.BPE"));
    writeFile(file, records({ 3, 3, 100, 0, 0, 100, 100, 500, 500, 2, 2, aperture, pattern, 999 }));
    QVERIFY(testPicture(337, 297).save(dir.filePath(QStringLiteral("kinM.BMP")), "BMP"));
    load(w, file);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QCOMPARE(w.form1.Reza1->isChecked(), aperture == kSlit);
    QCOMPARE(w.form1.Krog1->isChecked(), aperture == kCircle);
    QCOMPARE(w.form1.Pravokotnik1->isChecked(), aperture == kRectangle);
    QCOMPARE(w.form1.Pikasta1->isChecked(), pattern == kDot);
    QCOMPARE(w.form1.Foto1->isChecked(), pattern == kPhoto);
}

// Enter chooses the file while the file name's completion list is open: the list goes with the dialog.
void TestFiles::completionListClosesWithTheDialog()
{
    QTemporaryDir dir;
    FileTestWindows w;
    w.form3.show();
    writeFile(dir.filePath(QStringLiteral("comp.BPE")), kStartUpFile);
    QVERIFY(testPicture(337, 297).save(dir.filePath(QStringLiteral("comM.BMP")), "BMP"));
    QWidget *list = nullptr;
    AnswerDialog("QFileDialog", [&](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->setDirectory(dir.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("co"));
        QCompleter *completer = name->completer();
        QTRY_VERIFY(completer->completionCount() > 0); // the folder is read in the background
        completer->complete();
        name->setText(QStringLiteral("comp.BPE"));
        list = completer->popup();
        QVERIFY(list->isVisible());
        QTimer::singleShot(2000, dialog, [dialog] { static_cast<QDialog *>(dialog)->reject(); }); // never hang
        QTest::keyClick(name, Qt::Key_Return);
    });
    w.form3.files().BitBtn6Click();
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY(list);
    QVERIFY(!list->isVisible());
}

void TestFiles::fileWithoutEndMarkLoads()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString file = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(file, kStartUpFile.left(26));
    QVERIFY(testPicture(337, 297).save(dir.filePath(QStringLiteral("LUM.BMP")), "BMP"));
    load(w, file);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY(!fileError(w));
}

void TestFiles::pictureMissingAtTheCurrentSizeIsReported()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString file = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(file, records({ 4, 3, 0, 0, 0, 100, 100, 500, 500, 1, 1, 0, 1, 999 }));
    QVERIFY(testPicture(337, 297).save(dir.filePath(QStringLiteral("LUM.BMP")), "BMP")); // normal size only
    w.form3.RadioButton2Click();
    load(w, file);
    QCOMPARE(w.sim.state.Magnification, 4); // the parameters were applied before the picture was looked for
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY(fileError(w));
    QVERIFY(fileError(w)->text().contains(QStringLiteral("LUB.BMP")));
    QVERIFY(w.form3.Image4->isEmpty());
}

void TestFiles::fileThatCannotBeReadChangesNothing()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString pipe = dir.filePath(QStringLiteral("pipe.BPE"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0); // reading it would wait for ever
    const SimulationState before = w.sim.state;
    load(w, pipe);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("napaka!"));
    QVERIFY(fileError(w));
    QCOMPARE(w.sim.state.Magnification, before.Magnification);
    QCOMPARE(w.form1.Label4->text(), QStringLiteral("magnification=3"));

    // The next Load in the same window reads the file chosen then, not the one that failed.
    delete fileError(w);
    const QString good = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(good, records({ 5, 3, 0, 0, 0, 100, 100, 500, 500, 1, 1, 0, 1, 999 }));
    load(w, good);
    QCOMPARE(w.sim.state.Magnification, 5);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
}

void TestFiles::pictureThatIsAPipeIsReported()
{
    // A pipe in place of the picture is reported too, after the settings were applied.
    QTemporaryDir dir;
    FileTestWindows w;
    const QString file = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(file, kStartUpFile);
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("LUM.BMP"))).constData(), 0600), 0);
    load(w, file);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY(fileError(w));
    QVERIFY(fileError(w)->text().contains(QStringLiteral("LUM.BMP")));
    QVERIFY(w.form3.Image1->isEmpty());
}

void TestFiles::filesThatAreNoPatternFileChangeNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("why");
    QTest::addRow("three records and a half")
        << records({ 6, 8, 30 }) + QByteArray(1, '\x05') << QStringLiteral("it holds 7 bytes");
    QTest::addRow("a text of 27 bytes") << QByteArray("slit 100 um, 3 x 3, red 50\n")
                                        << QStringLiteral("it holds 27 bytes");
    QTest::addRow("a text of 26 bytes") << QByteArray("magnification 3, red 100 \n")
                                        << QStringLiteral("its magnification is 24941");
    QTest::addRow("a byte too many") << kStartUpFile + QByteArray(1, '\0')
                                     << QStringLiteral("it holds more than 28 bytes");
    QTest::addRow("a picture") << QByteArray("BM").append(200, '\x7F') << QStringLiteral("it holds more than 28 bytes");
    QTest::addRow("binary of 28 bytes") << QByteArray::fromHex("8e1f5c2a9b3d0e7f11c4a6d2e8f0b3954c7e2a1d6f9b0c3e")
            + QByteArray::fromHex("5a7c9e1b")
                                        << QStringLiteral("it ends in 7070 where a pattern file has its end mark 999");
    // Values no control sets, such as a renderer of old wrote: taken as stored, they left the controls wrong.
    QTest::addRow("zero sizes, DOT circle")
        << records({ 3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 999 }) << QStringLiteral("its dhor (um) is 0");
    QTest::addRow("huge sizes") << records({ 10, 3, 100, 100, 100, 65535, 100, 500, 500, 1, 1, 2, 0, 999 })
                                << QStringLiteral("its dhor (um) is 65535");
    QTest::addRow("seven apertures") << records({ 3, 3, 0, 0, 0, 100, 100, 500, 500, 7, 1, 0, 1, 999 })
                                     << QStringLiteral("its Nhor is 7, and the program sets 1 to 5");
    QTest::addRow("unknown kinds") << records({ 3, 3, 0, 0, 0, 100, 100, 500, 500, 1, 1, 65535, 0xAB07, 999 })
                                   << QStringLiteral("its aperture kind is 65535");
}

// Load reads and checks the whole file first: a file that is no pattern file applies nothing, shows no picture,
// and says why in the status and a message.
void TestFiles::filesThatAreNoPatternFileChangeNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, why);
    QTemporaryDir dir;
    FileTestWindows w;
    w.form1.ScrollBar9->setValue(7); // away from the start-up values, so that any value applied would show
    w.form1.ScrollBar7->setValue(40);
    w.form1.BitBtn8Click(); // circle
    const QString path = dir.filePath(QStringLiteral("odd.BPE"));
    writeFile(path, file);
    QVERIFY(testPicture(337, 297).save(dir.filePath(QStringLiteral("odM.BMP")), "BMP"));
    const auto before = EncodePatternFile(w.sim.state);
    const QStringList controlsBefore = controlsOf(w);
    load(w, path);
    QCOMPARE(EncodePatternFile(w.sim.state), before);
    QCOMPARE(controlsOf(w), controlsBefore);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("napaka!"));
    QVERIFY(fileError(w));
    QVERIFY2(fileError(w)->text().contains(QStringLiteral("is not a pattern file: ") + why),
        qPrintable(fileError(w)->text()));
    QVERIFY(w.form3.Image1->isEmpty()); // its picture is not shown either
}

void TestFiles::savingOnAFullDiskKeepsTheOldFiles_data()
{
    QTest::addColumn<bool>("big");
    QTest::addColumn<QString>("pictureName");
    QTest::addRow("normal size") << false << QStringLiteral("LUM.BMP");
    QTest::addRow("big size") << true << QStringLiteral("LUB.BMP");
}

void TestFiles::savingOnAFullDiskKeepsTheOldFiles()
{
    QFETCH(bool, big);
    QFETCH(QString, pictureName);
    QTemporaryDir dir;
    const test::FullDisk disk(QFile::encodeName(dir.filePath(QStringLiteral("disk"))).toStdString());
    if (!disk.mounted())
        QSKIP(disk.why().c_str());
    const QString folder = QString::fromStdString(disk.folder().string());
    writeFile(folder + QStringLiteral("/LU2.BPE"), "old pattern");
    writeFile(folder + QLatin1Char('/') + pictureName, "old picture");
    FileTestWindows w;
    if (big)
        w.form3.RadioButton2Click();
    (big ? w.form3.Image4 : w.form3.Image1)->setImage(testPicture(big ? 472 : 337, big ? 412 : 297));
    disk.fill();
    AnswerDialog("QFileDialog", [folder](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->setOption(QFileDialog::DontConfirmOverwrite); // the user has said yes to replacing the old file
        files->selectFile(folder + QStringLiteral("/LU2.BPE"));
        static_cast<QDialog *>(files)->accept();
    });
    w.form3.files().BitBtn7Click();

    QCOMPARE(w.form3.Label7->text(), QStringLiteral("pisanje napaka"));
    QCOMPARE(readFile(folder + QStringLiteral("/LU2.BPE")), QByteArray("old pattern"));
    QCOMPARE(readFile(folder + QLatin1Char('/') + pictureName), QByteArray("old picture"));
    QVERIFY(fileError(w));
    QVERIFY2(fileError(w)->text().contains(QStringLiteral("LU2.BPE cannot be written: No space left on device")),
        qPrintable(fileError(w)->text()));
    QVERIFY2(fileError(w)->text().contains(pictureName + QStringLiteral(" cannot be written: No space left on device")),
        qPrintable(fileError(w)->text()));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3); // the two old files and the filler
}

void TestFiles::savingEndsWithTheOldSetOrTheNewOne_data()
{
    QTest::addColumn<bool>("aidBefore"); // the old set has a settings file
    QTest::addColumn<bool>("aidAfter"); // the new set has one
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("newSet");
    QTest::addColumn<QString>("status");
    const QString written = QStringLiteral("v redu");
    const QString cannotCreate = QStringLiteral("pisanje-napaka");
    QTest::addRow("nothing in the way, an aid on") << false << true << QString() << true << written;
    QTest::addRow("nothing in the way, every aid off") << true << false << QString() << true << written;
    QTest::addRow("read-only pattern file")
        << true << true << QStringLiteral("pattern read-only") << false << cannotCreate;
    QTest::addRow("read-only settings file")
        << true << true << QStringLiteral("settings read-only") << false << cannotCreate;
    QTest::addRow("read-only settings file, every aid off")
        << true << false << QStringLiteral("settings read-only") << false << cannotCreate;
    QTest::addRow("read-only folder") << false << true << QStringLiteral("folder read-only") << false << cannotCreate;
    QTest::addRow("picture is a pipe") << false << false << QStringLiteral("picture pipe") << false << cannotCreate;
    QTest::addRow("settings file is a folder, an aid on")
        << false << true << QStringLiteral("settings folder") << false << cannotCreate;
    // Even with every aid off the settings file is written while the files are put in place, so that an
    // interruption between them leaves files that tell they do not belong together.
    QTest::addRow("settings file is a folder, every aid off")
        << false << false << QStringLiteral("settings folder") << false << cannotCreate;
}

// Whatever stands in the way, a Save ends with the old set of files byte for byte, or with exactly the files the
// same Save writes into an empty folder: never a new pattern file beside an old settings file or picture.
void TestFiles::savingEndsWithTheOldSetOrTheNewOne()
{
    QFETCH(bool, aidBefore);
    QFETCH(bool, aidAfter);
    QFETCH(QString, obstacle);
    QFETCH(bool, newSet);
    QFETCH(QString, status);
    QTemporaryDir dir;
    QTemporaryDir reference;
    FileTestWindows w;
    TeachingAids ruler;
    ruler.ruler = true;
    w.model.setTeachingAids(aidBefore ? ruler : TeachingAids {});
    w.form3.Image1->setImage(testPicture(337, 297));
    const QString pattern = dir.filePath(QStringLiteral("LU2.BPE"));
    save(w, pattern);

    w.form1.ScrollBar9->setValue(7);
    QImage other = testPicture(337, 297);
    other.invertPixels();
    w.form3.Image1->setImage(other);
    TeachingAids marks;
    marks.theoryMarks = true;
    marks.displayGamma = 0.5;
    w.model.setTeachingAids(aidAfter ? marks : TeachingAids {});
    save(w, reference.filePath(QStringLiteral("LU2.BPE"))); // the new set, where nothing stands in the way

    std::optional<test::ReadOnly> readOnly;
    if (obstacle == QStringLiteral("pattern read-only"))
        readOnly.emplace(QFile::encodeName(pattern).toStdString());
    if (obstacle == QStringLiteral("settings read-only"))
        readOnly.emplace(QFile::encodeName(pattern + QStringLiteral(".settings")).toStdString());
    if (obstacle == QStringLiteral("folder read-only"))
        readOnly.emplace(QFile::encodeName(dir.path()).toStdString());
    if (readOnly && !readOnly->applies())
        QSKIP("files cannot be made read-only here");
    if (obstacle == QStringLiteral("picture pipe")) {
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("LUM.BMP"))));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("LUM.BMP"))).constData(), 0600), 0);
    }
    if (obstacle == QStringLiteral("settings folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LU2.BPE.settings")));
    const auto before = folderBytes(dir.path());
    save(w, pattern);

    QCOMPARE(w.form3.Label7->text(), status);
    QCOMPARE(folderBytes(dir.path()), newSet ? folderBytes(reference.path()) : before);
    QCOMPARE(!fileError(w), newSet);
    if (!newSet)
        QVERIFY2(fileError(w)->text().contains(QStringLiteral("Nothing was saved: every file is as it was.")),
            qPrintable(fileError(w)->text()));
}

void TestFiles::unreadablePictureIsExplained_data()
{
    QTest::addColumn<bool>("big");
    QTest::addColumn<QString>("why");
    QTest::addRow("saved at normal size, loaded at big size")
        << true << QStringLiteral("The big picture %1/LUB.BMP is missing: this pattern was saved at normal size");
    QTest::addRow("cut short") << false << QStringLiteral("damaged: the file ends before its last row");
    QTest::addRow("a folder") << false << QStringLiteral("it is a folder");
    QTest::addRow("no bitmap") << false << QStringLiteral("damaged or is no Windows bitmap");
}

void TestFiles::unreadablePictureIsExplained()
{
    QFETCH(bool, big);
    QFETCH(QString, why);
    QTemporaryDir dir;
    FileTestWindows w;
    const QString file = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(file, kStartUpFile);
    const QString normalPicture = dir.filePath(QStringLiteral("LUM.BMP"));
    QBuffer bitmap;
    QVERIFY(bitmap.open(QIODevice::WriteOnly));
    QVERIFY(testPicture(337, 297).save(&bitmap, "BMP"));
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    if (row == QStringLiteral("cut short"))
        writeFile(normalPicture, bitmap.data().left(bitmap.data().size() / 2));
    else if (row == QStringLiteral("a folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LUM.BMP")));
    else if (row == QStringLiteral("no bitmap"))
        writeFile(normalPicture, "BM but nothing a bitmap holds");
    else
        writeFile(normalPicture, bitmap.data());
    if (big)
        w.form3.RadioButton2Click();
    load(w, file);

    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK")); // the settings were read and applied
    QVERIFY(fileError(w));
    const QString text = fileError(w)->text();
    QVERIFY2(text.contains(why.contains(QStringLiteral("%1")) ? why.arg(dir.path()) : why), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
    QVERIFY((big ? w.form3.Image4 : w.form3.Image1)->isEmpty()); // the previous (empty) picture stays
}

// The aids on at saving come back with the pattern; saved with every aid off, the pattern leaves no settings file
// and loading it switches the aids off, so the designed program is what comes back.
void TestFiles::aidsSettingsTravelBesideThePatternFile()
{
    QTemporaryDir dir;
    FileTestWindows w;
    ondix::TeachingAids aids;
    aids.ruler = true;
    aids.displayGamma = 0.4;
    w.model.setTeachingAids(aids);
    const QString pattern = dir.filePath(QStringLiteral("LU2.BPE"));
    const QString settings = pattern + QStringLiteral(".settings");
    save(w, pattern);
    QCOMPARE(readFile(pattern), kStartUpFile); // the pattern file stays as designed
    QCOMPARE(readFile(settings),
        QByteArray("# Ondix extensions for the pattern file of the same name\n"
                   "ruler = on\ndisplay-gamma = 0.4\n"
                   "pattern-crc32 = 492B7BA6\n")); // CRC-32 of the 28 bytes, no picture

    w.model.setTeachingAids({});
    load(w, pattern);
    QCOMPARE(w.model.extensions().aids, aids);
    QVERIFY(w.form3.aids().RulerItem->isChecked() && w.form3.aids().FaintLightItem->isChecked());

    w.model.setTeachingAids({});
    save(w, pattern);
    QVERIFY(!QFile::exists(settings));
    w.model.setTeachingAids(aids);
    load(w, pattern);
    QVERIFY(!w.model.extensions().anyOn());
    QVERIFY(!w.form3.aids().RulerItem->isChecked());
}

void TestFiles::aDamagedSettingsFileIsReportedAndThePatternStillLoads()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString pattern = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(pattern, kStartUpFile);
    writeFile(pattern + QStringLiteral(".settings"), "ruler = maybe\ntheory-marks = on\n");
    load(w, pattern);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY(w.model.extensions().aids.theoryMarks);
    QVERIFY(!w.model.extensions().aids.ruler);
    QMessageBox *box = fileError(w);
    QVERIFY(box);
    QVERIFY2(box->text().contains(QStringLiteral("line 1 (ruler = maybe)")), qPrintable(box->text()));
}

// The chosen light comes back with the pattern, its wavelengths in the state for the engine and the graphs.
void TestFiles::chosenLightTravelsBesideThePatternFile()
{
    QTemporaryDir dir;
    FileTestWindows w;
    ondix::LightOptions laser;
    laser.wavelengthNm = { 633, 532, 450 };
    laser.trueColour = true;
    w.model.setLightOptions(laser);
    const QString pattern = dir.filePath(QStringLiteral("LASER.BPE"));
    save(w, pattern);
    QVERIFY(readFile(pattern + QStringLiteral(".settings")).contains("wavelengths = 633,532,450\ntrue-colour = on\n"));

    w.model.setLightOptions({});
    QCOMPARE(double(w.sim.state.WavenumberRed), ondix::WavenumberOfWavelength(800));
    load(w, pattern);
    QCOMPARE(w.model.lightOptions(), laser);
    QCOMPARE(double(w.sim.state.WavenumberRed), ondix::WavenumberOfWavelength(633));
}

// A settings file of thousands of lines it cannot use names the first few and counts the rest, in a message
// that fits on the screen; a name too long for its settings file saves nothing and says so.
void TestFiles::messagesStayShort()
{
    QTemporaryDir dir;
    FileTestWindows w;
    const QString pattern = dir.filePath(QStringLiteral("LU2.BPE"));
    writeFile(pattern, kStartUpFile);
    writeFile(pattern + QStringLiteral(".settings"), QByteArray("no setting here\n").repeated(1000));
    load(w, pattern);
    QVERIFY(fileError(w));
    const QString text = fileError(w)->text();
    QVERIFY2(text.contains(QStringLiteral("line 5 (no setting here)"))
            && text.contains(QStringLiteral("and 995 more lines that cannot be used are ignored"))
            && !text.contains(QStringLiteral("line 6 ")),
        qPrintable(text));
    QVERIFY(fileError(w)->sizeHint().height() < 600);
    delete fileError(w);

    TeachingAids ruler;
    ruler.ruler = true;
    w.model.setTeachingAids(ruler);
    w.form3.Image1->setImage(testPicture(337, 297));
    save(w, dir.filePath(QString(246, QLatin1Char('p')) + QStringLiteral(".BPE"))); // ".settings" makes it 259
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("pisanje-napaka"));
    QVERIFY(fileError(w));
    QVERIFY2(fileError(w)->text().contains(QStringLiteral("choose a shorter name for the pattern")),
        qPrintable(fileError(w)->text()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // LU2.BPE and its settings
}

// ondix-render --save-bpe writes the set as "Save" does: the window loads its settings, its aids and its picture.
void TestFiles::aSetSavedByTheRendererLoads()
{
    QTemporaryDir dir;
    const QString pattern = dir.filePath(QStringLiteral("LU2.BPE"));
    QProcess renderer;
    renderer.start(QStringLiteral(ONDIX_RENDER_EXECUTABLE),
        { QStringLiteral("--aperture"), QStringLiteral("circle"), QStringLiteral("--red"), QStringLiteral("100"),
            QStringLiteral("--ruler"), QStringLiteral("--gamma"), QStringLiteral("0.5"), QStringLiteral("--save-bpe"),
            pattern });
    QVERIFY(renderer.waitForFinished(60000));
    QCOMPARE(renderer.exitCode(), 0);
    FileTestWindows w;
    load(w, pattern);
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QVERIFY2(!fileError(w), qPrintable(fileError(w) ? fileError(w)->text() : QString()));
    QCOMPARE(w.form1.Label12->text(), QStringLiteral("krog"));
    QVERIFY(w.model.extensions().aids.ruler);
    QCOMPARE(w.model.extensions().aids.displayGamma, 0.5);
    QCOMPARE(w.form3.Image1->image().convertToFormat(QImage::Format_RGB32),
        QImage(dir.filePath(QStringLiteral("LUM.BMP")), "BMP").convertToFormat(QImage::Format_RGB32));
}

void TestFiles::aSetMixedByHandIsReported_data()
{
    QTest::addColumn<QString>("from"); // the file of the other pattern
    QTest::addColumn<QString>("to"); // this pattern's file it is copied over
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("aidsKept");
    QTest::addColumn<bool>("pictureShown");
    QTest::addRow("settings file of another pattern")
        << QStringLiteral("LX2.BPE.settings") << QStringLiteral("LU2.BPE.settings")
        << QStringLiteral("The settings file %1/LU2.BPE.settings was saved with another pattern file, not with "
                          "%1/LU2.BPE")
        << false << true;
    QTest::addRow("picture of another pattern")
        << QStringLiteral("LXM.BMP") << QStringLiteral("LUM.BMP")
        << QStringLiteral("The picture %1/LUM.BMP was not saved with %1/LU2.BPE") << true << false;
}

// Files of two saves put together by hand: what does not belong to the loaded pattern file is reported and
// not used, and the rest of the pattern loads.
void TestFiles::aSetMixedByHandIsReported()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, why);
    QFETCH(bool, aidsKept);
    QFETCH(bool, pictureShown);
    QTemporaryDir dir;
    FileTestWindows w;
    TeachingAids ruler;
    ruler.ruler = true;
    w.model.setTeachingAids(ruler);
    const QImage picture = testPicture(337, 297);
    w.form3.Image1->setImage(picture);
    save(w, dir.filePath(QStringLiteral("LU2.BPE")));
    TeachingAids marks;
    marks.theoryMarks = true;
    w.model.setTeachingAids(marks);
    w.form1.ScrollBar9->setValue(7);
    QImage other = picture;
    other.invertPixels();
    w.form3.Image1->setImage(other);
    save(w, dir.filePath(QStringLiteral("LX2.BPE")));
    QVERIFY(QFile::remove(dir.filePath(to)));
    QVERIFY(QFile::copy(dir.filePath(from), dir.filePath(to)));
    w.form3.Image1->setImage({});
    w.model.setTeachingAids({});

    load(w, dir.filePath(QStringLiteral("LU2.BPE")));
    QCOMPARE(w.form3.Label7->text(), QStringLiteral("operacija OK"));
    QCOMPARE(w.sim.state.Magnification, 3); // the pattern file's own settings
    QCOMPARE(w.model.extensions().aids, aidsKept ? ruler : TeachingAids {});
    QCOMPARE(w.form3.Image1->isEmpty(), !pictureShown);
    QVERIFY(fileError(w));
    QVERIFY2(fileError(w)->text().contains(why.arg(dir.path())), qPrintable(fileError(w)->text()));
}

QTEST_MAIN(TestFiles)
#include "test_files.moc"
