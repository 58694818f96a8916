// The bench in the windows: "Bench…" at the end of the main window's "Diffraction pattern" menu, its dialog, the
// lens-free picture that MAKE then makes, the read-out of the Fresnel number in the pattern window, and the
// designed picture as long as the bench is the designed one.
#include "WindowFixture.h"

#include "engine/nearfield/Bench.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/ui/RasterImage.h"
#include "plane_window/ui/BenchDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace ondix;

class BenchWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

    /// The start-up grating: 5 red slits of 100 µm at 500 µm, magnification 3.
    void lightStartUpGrating()
    {
        w->form1.ScrollBar5->setValue(5);
        w->form1.ScrollBar7->setValue(20);
    }

    QImage make()
    {
        w->form3.BitBtn14->click();
        return w->form3.Image1->image().copy(0, 0, 336, 297);
    }

    /// What the core makes for the windows' state on the bench, from the same random sequence.
    QImage coreBench(const BenchSettings &bench)
    {
        SimulationState state = w->sim.state;
        RandomSource random = w->sim.random;
        PatternRaster raster(336, 297);
        MakeBenchPattern(state, raster, random, w->sim.j1, w->model.lightOptions(), bench);
        return ToImage(raster).convertToFormat(QImage::Format_RGB32);
    }

    /// Opens the dialog from the menu, sets it and presses OK (or Cancel).
    void setBench(double distance, bool lens, bool ok = true)
    {
        QAction *item = w->form1.findChild<QAction *>(QStringLiteral("BenchItem"));
        QVERIFY(item);
        item->trigger();
        auto *dialog = w->form1.findChild<BenchDialog *>(QStringLiteral("BenchDialog"));
        QVERIFY(dialog && dialog->isVisible());
        dialog->BenchDistance->setValue(distance);
        dialog->BenchLens->setChecked(lens);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Applies the settings of a pattern file as "Load" does, value by value through the model.
    void loadPattern(const SimulationState &settings)
    {
        const auto bytes = EncodePatternFile(settings);
        const auto records = DecodePatternRecords(std::span(bytes));
        for (std::size_t index = 0; index < records.size(); ++index)
            w->model.applyPatternRecord(static_cast<int>(index), records[index]);
        w->model.finishPatternFile();
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        w = std::make_unique<Windows>();
        w->form1.show();
        w->form3.show();
    }
    void cleanup() { w.reset(); }

    void benchItemEndsTheDiffractionPatternMenuAndStartsDesigned()
    {
        const QList<QAction *> items = w->form1.Uklon1->actions();
        QCOMPARE(items.last()->objectName(), QStringLiteral("BenchItem"));
        QCOMPARE(w->model.extensions().bench, BenchSettings {});
        QVERIFY(w->form3.bench().isHidden());
        lightStartUpGrating();
        QCOMPARE(make(), coreBench({}));
        // OK on the untouched dialog changes nothing, not even the shown picture.
        setBench(1.0, true);
        QVERIFY(w->form3.Image1->isVisible());
        QVERIFY(w->form3.bench().isHidden());
    }

    void dialogSetsTheBenchAndOutdatesThePicture_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("lens");
        QTest::addColumn<bool>("nearFieldNote");
        QTest::addRow("no lens at 1 m: near field") << 1.0 << false << true;
        QTest::addRow("no lens at 100 m: far field") << 100.0 << false << false;
        QTest::addRow("lens at 0.5 m") << 0.5 << true << false;
    }
    void dialogSetsTheBenchAndOutdatesThePicture()
    {
        QFETCH(double, distance);
        QFETCH(bool, lens);
        QFETCH(bool, nearFieldNote);
        lightStartUpGrating();
        make();
        setBench(distance, lens);
        QCOMPARE(w->model.extensions().bench, (BenchSettings { distance, lens }));
        QVERIFY(!w->form3.Image1->isVisible()); // the old picture no longer shows the screen
        QVERIFY(w->form3.bench().isVisible());
        QVERIFY(w->form3.bench().FresnelNumberLabel->text().contains(QStringLiteral("(red)")));
        QCOMPARE(w->form3.bench().NearFieldNote->isVisible(), nearFieldNote);
        QCOMPARE(w->form3.bench().GraphsNote->isVisible(), !lens);

        const QImage expected = coreBench({ distance, lens });
        QCOMPARE(make(), expected);
        QVERIFY(!QGuiApplication::overrideCursor()); // the busy cursor is gone once the picture is made
    }

    void cancelKeepsTheBenchAndTheDesignedBenchHidesTheReadOut()
    {
        setBench(0.3, false, false);
        QCOMPARE(w->model.extensions().bench, BenchSettings {});
        setBench(1.0, false);
        QVERIFY(w->form3.bench().isVisible());
        QCOMPARE(w->form3.bench().BenchSetting->text(),
            QStringLiteral("screen 1 m away without a lens: the light that arrives there"));
        QVERIFY(!w->form3.bench().GraphsNote->text().contains(QStringLiteral("white light")));
        LightOptions white;
        white.whiteLight = true;
        w->model.setLightOptions(white); // the lens-free picture does not follow it, and says so
        QVERIFY(w->form3.bench().GraphsNote->text().contains(QStringLiteral("white light")));
        LightOptions fullRange;
        fullRange.fullRange = true;
        w->model.setLightOptions(fullRange); // computed over the whole picture without a lens anyway
        QVERIFY(w->form3.bench().GraphsNote->text().contains(QStringLiteral("full range changes nothing")));
        w->model.setLightOptions({});
        setBench(1.0, true);
        QVERIFY(w->form3.bench().isHidden());
        lightStartUpGrating();
        QCOMPARE(make(), coreBench({}));
    }

    void settingsBeyondTheLensFreePictureAreSaidInsteadOfABlackPicture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("nhor");
        QTest::addColumn<int>("nver");
        QTest::addColumn<int>("pitchMicrometres");
        QTest::addColumn<QString>("says");
        QTest::addRow("84 x 5 circles") << int(kCircle) << 84 << 5 << 100
                                        << QStringLiteral("at most 400 holes, not 420");
        QTest::addRow("2000 slits 1 mm apart")
            << int(kSlit) << 2000 << 1 << 1000 << QStringLiteral("cannot compute apertures that reach this far");
        QTest::addRow("80 x 5 circles") << int(kCircle) << 80 << 5 << 100 << QString();
    }
    void settingsBeyondTheLensFreePictureAreSaidInsteadOfABlackPicture()
    {
        QFETCH(int, kind);
        QFETCH(int, nhor);
        QFETCH(int, nver);
        QFETCH(int, pitchMicrometres);
        QFETCH(QString, says);
        lightStartUpGrating();
        setBench(1.0, false);
        SimulationState settings = w->sim.state;
        settings.ApertureKind = kind;
        settings.Nhor = nhor;
        settings.Nver = nver;
        settings.dhor = settings.dver = 30e-6;
        settings.Dhor = settings.Dver = pitchMicrometres * 1e-6;
        loadPattern(settings);
        QCOMPARE(w->sim.state.Nhor * w->sim.state.Nver, nhor * nver);
        const QLabel *note = w->form3.bench().BenchLimitNote;
        QCOMPARE(note->isVisible(), !says.isEmpty());
        QCOMPARE(w->form3.bench().NearFieldNote->isVisible(), says.isEmpty());
        QVERIFY2(note->text().contains(says), qPrintable(note->text()));
        setBench(1.0, true); // the lens computes any number of apertures
        QVERIFY(w->form3.bench().isHidden());
    }
};

QTEST_MAIN(BenchWindowTest)
#include "test_bench_window.moc"
