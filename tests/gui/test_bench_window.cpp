// The bench in the windows: "Bench…" at the end of the main window's "Diffraction pattern" menu, its dialog, the
// lens-free picture that MAKE then makes, the read-out of the Fresnel number in the pattern window, and the
// designed picture as long as the bench is the designed one.
#include "WindowFixture.h"

#include "engine/nearfield/Bench.h"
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
        w->model.setLightOptions({});
        setBench(1.0, true);
        QVERIFY(w->form3.bench().isHidden());
        lightStartUpGrating();
        QCOMPARE(make(), coreBench({}));
    }
};

QTEST_MAIN(BenchWindowTest)
#include "test_bench_window.moc"
