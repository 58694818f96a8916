// The chosen-light items at the end of the main window's "Light" menu: the "Wavelengths…" dialog and the four
// switches change the light the simulation model holds, outdate the pictures, and the pattern window's MAKE
// paints with that light; with every item as at start the pattern is the designed one.
#include "WindowFixture.h"

#include "engine/Patterns.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using ondix::LightOptions;

class LightMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { w = std::make_unique<Windows>(); }
    void cleanup() { w.reset(); }

    void itemsEndTheLightMenuAndStartOff()
    {
        const QList<QAction *> items = w->form1.Svetloba1->actions();
        QStringList names;
        for (QAction *item : items)
            names << item->objectName();
        QCOMPARE(names,
            QStringList({ "Barve1", "Osvetlitev1", "", "Wavelengths1", "TrueColours1", "WhiteLight1",
                "PhysicalBrightness1", "FullRange1", "AutoExposure1", "ExposureStops1" }));
        for (QAction *item : items.mid(4, 5))
            QVERIFY2(item->isCheckable() && !item->isChecked(), qPrintable(item->objectName()));
        QVERIFY(w->model.lightOptions().IsDesigned());
    }

    void switchesSetTheLightAndOutdateThePictures_data()
    {
        QTest::addColumn<QString>("item");
        // 0 true colours, 1 white light, 2 physical brightness, 3 full range, 4 auto exposure
        QTest::addColumn<int>("option");
        QTest::addRow("true colours") << "TrueColours1" << 0;
        QTest::addRow("white light") << "WhiteLight1" << 1;
        QTest::addRow("physical brightness") << "PhysicalBrightness1" << 2;
        QTest::addRow("full range") << "FullRange1" << 3;
        QTest::addRow("auto exposure") << "AutoExposure1" << 4;
    }

    void switchesSetTheLightAndOutdateThePictures()
    {
        QFETCH(QString, item);
        QFETCH(int, option);
        auto *action = w->form1.findChild<QAction *>(item);
        QVERIFY(action);
        QSignalSpy outdated(&w->model, &ondix::SimulationModel::picturesOutdated);
        action->trigger();
        const LightOptions &light = w->model.lightOptions();
        const bool flags[]
            = { light.trueColour, light.whiteLight, light.physicalBrightness, light.fullRange, light.autoExposure };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(flags[i], i == option);
        QCOMPARE(outdated.count(), 1);
        action->trigger();
        QVERIFY(w->model.lightOptions().IsDesigned());
        QCOMPARE(outdated.count(), 2);
    }

    void switchesFollowTheModel()
    {
        // A light put in force elsewhere (a settings file read back) shows in the menu.
        LightOptions light;
        light.whiteLight = true;
        light.fullRange = true;
        w->model.setLightOptions(light);
        auto *lc = w->form1.lightChoice();
        QVERIFY(lc->WhiteLight1->isChecked() && lc->FullRange1->isChecked());
        QVERIFY(!lc->TrueColours1->isChecked() && !lc->PhysicalBrightness1->isChecked());
        QCOMPARE(w->model.lightOptions(), light); // showing it changed nothing
    }

    void wavelengthsDialogSetsTheStateOrLeavesIt()
    {
        const auto dialog = [](int red, int green, int blue, int white, bool accept) {
            WhenModalShown(
                [=](QWidget *modal) {
                    const auto set = [modal](const char *name, int value) {
                        auto *box = modal->findChild<QSpinBox *>(QString::fromLatin1(name));
                        QVERIFY2(box, name);
                        box->setValue(value);
                    };
                    set("RedWavelength", red);
                    set("GreenWavelength", green);
                    set("BlueWavelength", blue);
                    set("WhiteLightPercent", white);
                    accept ? static_cast<QDialog *>(modal)->accept() : static_cast<QDialog *>(modal)->reject();
                },
                "QDialog");
        };
        QSignalSpy outdated(&w->model, &ondix::SimulationModel::picturesOutdated);
        dialog(633, 532, 450, 40, true);
        w->form1.lightChoice()->Wavelengths1->trigger();
        QCOMPARE(w->model.lightOptions().wavelengthNm, (std::array<int, 3> { 633, 532, 450 }));
        QCOMPARE(w->model.lightOptions().whiteLightPercent, 40);
        QCOMPARE(double(w->sim.state.WavenumberRed), double(ondix::Real6(ondix::WavenumberOfWavelength(633))));
        QCOMPARE(outdated.count(), 1);

        // The range is that of the lights, and Cancel keeps what was there.
        dialog(300, 900, 450, 100, false);
        w->form1.lightChoice()->Wavelengths1->trigger();
        QCOMPARE(w->model.lightOptions().wavelengthNm, (std::array<int, 3> { 633, 532, 450 }));
        QCOMPARE(outdated.count(), 1);
        WhenModalShown(
            [](QWidget *modal) {
                auto *red = modal->findChild<QSpinBox *>(QStringLiteral("RedWavelength"));
                red->setValue(300);
                QCOMPARE(red->value(), 380);
                red->setValue(900);
                QCOMPARE(red->value(), 800);
                static_cast<QDialog *>(modal)->reject();
            },
            "QDialog");
        w->form1.lightChoice()->Wavelengths1->trigger();
    }

    void makeUsesTheChosenLight()
    {
        ondix::SimulationState &state = w->sim.state;
        state.RedPercent = 100;
        state.ExposureTime = 10;
        const auto make = [this] {
            w->form3.show();
            w->form3.findChild<QPushButton *>(QStringLiteral("BitBtn14"))->click();
            return w->form3.Image1->grab().toImage();
        };
        // Nothing chosen: the designed picture, and again after a switch went on and off.
        const QImage designed = make();
        w->form1.lightChoice()->FullRange1->trigger();
        w->form1.lightChoice()->FullRange1->trigger();
        QCOMPARE(make(), designed);
        const QRgb designedCentre = designed.pixel(state.PatternCentreX + 1, state.PatternCentreY);
        QCOMPARE(qRed(designedCentre), 255);
        QCOMPARE(qGreen(designedCentre), 0);

        // True colours: the designed red, 800 nm, cannot be seen.
        w->form1.lightChoice()->TrueColours1->trigger();
        const QImage invisible = make();
        QCOMPARE(invisible.pixel(state.PatternCentreX + 1, state.PatternCentreY) & 0xFFFFFF, 0u);

        // At 633 nm it is painted red with some blue (it lies beyond the screen's red).
        LightOptions laser = w->model.lightOptions();
        laser.wavelengthNm[0] = 633;
        w->model.setLightOptions(laser);
        const QRgb seen = make().pixel(state.PatternCentreX + 1, state.PatternCentreY);
        QVERIFY(qRed(seen) > 200); // at equal power a little darker than light near 555 nm
        QVERIFY(qBlue(seen) > qGreen(seen));
        QVERIFY(!w->form3.Image1->toolTip().contains(QStringLiteral("exposure")));

        QVERIFY(w->form3.ExposureFactorLabel->isHidden());

        // Auto exposure: the factor is named over the picture and in the read-out panel.
        w->form1.lightChoice()->AutoExposure1->trigger();
        make();
        QVERIFY2(w->form3.Image1->toolTip().contains(QStringLiteral("auto exposure: x ")),
            qPrintable(w->form3.Image1->toolTip()));
        QVERIFY(w->form3.ExposureFactorLabel->isVisibleTo(&w->form3));
        QVERIFY2(w->form3.ExposureFactorLabel->text().startsWith(QStringLiteral("auto exposure: x ")),
            qPrintable(w->form3.ExposureFactorLabel->text()));
    }

    // "Exposure stops…" multiplies the exposure by 2^S: two stops more make a faint picture four times as bright
    // (as long as nothing saturates); the read-out names the factor; Cancel changes nothing.
    void exposureStopsBrightenThePictureAndAreNamed()
    {
        ondix::SimulationState &state = w->sim.state;
        state.RedPercent = 10;
        state.ExposureTime = 1;
        const auto stops = [](double value, bool accept) {
            WhenModalShown(
                [=](QWidget *modal) {
                    auto *box = modal->findChild<QDoubleSpinBox *>(QStringLiteral("ExposureStopsBox"));
                    QVERIFY(box);
                    box->setValue(value);
                    accept ? static_cast<QDialog *>(modal)->accept() : static_cast<QDialog *>(modal)->reject();
                },
                "QDialog");
        };
        const auto centreRed = [this, &state] {
            w->form3.show();
            w->form3.findChild<QPushButton *>(QStringLiteral("BitBtn14"))->click();
            return qRed(w->form3.Image1->grab().toImage().pixel(state.PatternCentreX + 1, state.PatternCentreY));
        };
        const int faint = centreRed();
        QVERIFY(faint > 0 && faint < 60);
        stops(2.0, true);
        w->form1.lightChoice()->ExposureStops1->trigger();
        QCOMPARE(w->model.lightOptions().exposureStops, 2.0);
        QVERIFY(std::abs(centreRed() - 4 * faint) <= 2);
        QVERIFY2(w->form3.ExposureFactorLabel->text().contains(QStringLiteral("exposure x 4 (2^2.00)")),
            qPrintable(w->form3.ExposureFactorLabel->text()));
        stops(-5.0, false);
        w->form1.lightChoice()->ExposureStops1->trigger();
        QCOMPARE(w->model.lightOptions().exposureStops, 2.0);
        stops(0.0, true);
        w->form1.lightChoice()->ExposureStops1->trigger();
        QVERIFY(w->model.lightOptions().IsDesigned());
        QCOMPARE(centreRed(), faint);
        QVERIFY(w->form3.ExposureFactorLabel->isHidden());
    }

private:
    std::unique_ptr<Windows> w;
};

QTEST_MAIN(LightMenuTest)
#include "test_light_menu.moc"
