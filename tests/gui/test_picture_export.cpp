// "Save picture as…": the picture shown, with the aids that are on, at a chosen resolution as a PNG file.
#include "WindowFixture.h"

#include "engine/ColourRendering.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ondix;

class PictureExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

    PictureExport &exporter() { return w->form3.pictureExport(); }
    QImage atResolution(int resolution) { return w->form3.view().pictureAtResolution(true, resolution); }

    /// A red 100 µm slit at magnification 3, made at normal size.
    void makeRedSlit() { QVERIFY(MakeRedPattern(*w, kSlit, 3)); }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        w = std::make_unique<Windows>();
        w->form3.show();
    }
    void cleanup() { w.reset(); }

    void itemEndsTheFileMenu()
    {
        const QList<QAction *> items = w->form3.Datoteka1->actions();
        QCOMPARE(items.at(items.size() - 2), exporter().SavePictureAs1);
        QCOMPARE(items.last(), exporter().PrinterResolution1);
        QVERIFY(exporter().PrinterResolution1->isCheckable() && !exporter().PrinterResolution1->isChecked());
        QCOMPARE(exporter().SavePictureAs1->objectName(), QStringLiteral("SavePictureAs1"));
    }

    void resolutionOneIsThePictureShownWithItsAids_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addRow("no aid") << QString();
        QTest::addRow("marks") << "TheoryMarksItem";
        QTest::addRow("ruler") << "RulerItem";
        QTest::addRow("faint light") << "FaintLightItem";
    }
    void resolutionOneIsThePictureShownWithItsAids()
    {
        QFETCH(QString, item);
        if (!item.isEmpty())
            w->form3.findChild<QAction *>(item)->trigger();
        makeRedSlit();
        QCOMPARE(atResolution(1), w->form3.view().pictureImage(true));
        // At resolution 2 the aids are drawn on the finer picture, so it differs from the bare one exactly when an
        // aid is on.
        const QImage withAids = atResolution(2);
        QCOMPARE(withAids.size(), w->form3.Image1->image().size() * 2);
        if (!item.isEmpty()) {
            w->form3.findChild<QAction *>(item)->trigger();
            QVERIFY(atResolution(2) != withAids);
        }
    }

    // On the finer picture the marks are drawn at its resolution: the red slit's first dark columns (designed
    // 8 and 328, 159.99 pixels from the centre) as bands of four columns around 4 x 8 and 4 x 328, to the bottom
    // edge, for a poster, a sharp screen and the printer alike.
    void marksOnAFinerPictureAreAsWideAsItsResolution()
    {
        w->form3.findChild<QAction *>("TheoryMarksItem")->trigger();
        makeRedSlit();
        const QImage shown = w->form3.view().pictureImage(true);
        const QImage fine = atResolution(4);
        const int bottom = fine.height() - 1;
        const QRgb red = qRgb(255, 0, 0);
        QList<int> marked;
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, shown.height() - 1) == red)
                marked.append(x);
        QCOMPARE(marked, QList<int>({ 8, 328 }));
        for (const int x : marked) {
            for (int column = 4 * x - 2; column < 4 * x + 2; ++column)
                QCOMPARE(fine.pixel(column, bottom), red);
            QVERIFY(fine.pixel(4 * x - 3, bottom) != red);
            QVERIFY(fine.pixel(4 * x + 2, bottom) != red);
        }
    }

    // Twice the pixels per metre is exact: every second column from the centre shows the angle of a designed
    // column in its colour, and the columns between are new detail. Negative turns the finer picture negative too.
    void photoIsComputedAgainAtTheFinerResolution()
    {
        makeRedSlit();
        const QImage shown = w->form3.view().pictureImage(true);
        const QImage fine = atResolution(2);
        QCOMPARE(fine.size(), shown.size() * 2);
        for (int i = 0; i < 168; ++i) {
            QCOMPARE(fine.pixel(336 + 2 * i, 7), shown.pixel(168 + i, 3));
            QCOMPARE(fine.pixel(336 - 2 * i, 7), shown.pixel(168 - i, 3));
        }
        // The columns between show shades the designed picture has no column for.
        QSet<int> shownShades, fineShades;
        for (int x = 0; x < 336; ++x)
            shownShades.insert(qRed(shown.pixel(x, 3)));
        for (int x = 0; x < 672; ++x)
            fineShades.insert(qRed(fine.pixel(x, 7)));
        QVERIFY2(fineShades.size() > shownShades.size() + 20,
            qPrintable(QStringLiteral("%1 shades, designed %2").arg(fineShades.size()).arg(shownShades.size())));

        w->form3.BitBtn4->click();
        QImage negative = atResolution(2);
        negative.invertPixels();
        QCOMPARE(negative, fine);
    }

    void dotPictureKeepsItsGrainAsBlocks()
    {
        w->form1.ScrollBar7->setValue(100);
        w->form1.BitBtn10Click(); // DOT
        w->form3.BitBtn14->click();
        const QImage shown = w->form3.view().pictureImage(true);
        const QImage fine = atResolution(3);
        QCOMPARE(fine.size(), shown.size() * 3);
        for (int y = 0; y < fine.height(); y += 5)
            for (int x = 0; x < fine.width(); x += 7)
                QCOMPARE(fine.pixel(x, y), shown.pixel(x / 3, y / 3));
    }

    void dialogsChooseTheResolutionAndTheFile()
    {
        makeRedSlit();
        QTemporaryDir dir;
        const QString path = dir.filePath("poster"); // the extension is added
        WhenModalShown(
            [path](QWidget *modal) {
                auto *input = qobject_cast<QInputDialog *>(modal);
                QVERIFY(input);
                QCOMPARE(input->intMinimum(), 1);
                QCOMPARE(input->intMaximum(), 8);
                input->setIntValue(2);
                WhenModalShown(
                    [path](QWidget *files) {
                        auto *dialog = static_cast<QFileDialog *>(files);
                        dialog->selectFile(path);
                        static_cast<QDialog *>(dialog)->accept();
                    },
                    "QFileDialog");
                input->accept();
            },
            "QInputDialog");
        exporter().SavePictureAs1->trigger();
        QTRY_VERIFY(QFile::exists(path + ".png"));
        const QImage written(path + ".png");
        QCOMPARE(written.size(), w->form3.Image1->image().size() * 2);
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), atResolution(2));
    }

    void withoutAPictureNothingIsAskedAndNothingWritten()
    {
        bool told = false;
        WhenModalShown(
            [&told](QWidget *box) {
                told = true;
                static_cast<QMessageBox *>(box)->accept();
            },
            "QMessageBox");
        exporter().SavePictureAs1->trigger();
        QVERIFY(told);
    }

    void unwritablePlaceIsReportedAndKeepsTheOldFile()
    {
        makeRedSlit();
        QTemporaryDir dir;
        QString error;
        QVERIFY(!exporter().saveShownPicture(2, dir.filePath("missing/folder/p.png"), &error));
        QVERIFY(!error.isEmpty());
        // A folder of that name is refused and stays a folder.
        QVERIFY(QDir(dir.path()).mkdir("taken.png"));
        QVERIFY(!exporter().saveShownPicture(1, dir.filePath("taken.png"), &error));
        QVERIFY(QFileInfo(dir.filePath("taken.png")).isDir());
    }
};

QTEST_MAIN(PictureExportTest)
#include "test_picture_export.moc"
