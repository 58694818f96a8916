// What one window changes reaches the other through the model: the pattern window's pictures, light
// controls, picture type and scale follow the aperture-plane window, and a pattern file applied in the
// pattern window moves the aperture-plane window's controls.
#include "WindowFixture.h"

#include "shared_ui/WindowStyle.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace ondix;

class TestWindowModel : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Windows> w;

    void showAllPictures()
    {
        for (QWidget *picture : Widgets { w->form3.Image1, w->form3.Image4, w->form3.Image2, w->form3.Image3 })
            picture->show();
    }

private slots:
    void init() { w = std::make_unique<Windows>(); }
    void cleanup() { w.reset(); }

    void everySettingHidesThePatternPictures_data()
    {
        QTest::addColumn<QString>("bar");
        for (const char *bar : { "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "ScrollBar6",
                 "ScrollBar7", "ScrollBar8", "ScrollBar9", "ScrollBar10", "ScrollBar11" })
            QTest::addRow("%s", bar) << QString::fromLatin1(bar);
    }
    void everySettingHidesThePatternPictures()
    {
        QFETCH(QString, bar);
        showAllPictures();
        auto *scrollBar = w->form1.findChild<QScrollBar *>(bar);
        QVERIFY(scrollBar);
        scrollBar->setValue(scrollBar->value() == scrollBar->minimum() ? scrollBar->maximum() : scrollBar->minimum());
        for (QWidget *picture : Widgets { w->form3.Image1, w->form3.Image4, w->form3.Image2, w->form3.Image3 })
            QVERIFY2(picture->isHidden(), qPrintable(picture->objectName()));
    }

    void lightBarsSwitchTheGraphControls()
    {
        TForm3 &p = w->form3;
        w->form1.ScrollBar8->setValue(40);
        QCOMPARE(GroundColour(p.Label9), colours::kGreen);
        QVERIFY(p.Button16->isEnabled() && p.Zelena1->isEnabled());
        QCOMPARE(w->sim.state.GreenGraphOn, 1);
        w->form1.ScrollBar8->setValue(0);
        QCOMPARE(GroundColour(p.Label9), QColor(Qt::black));
        QVERIFY(!p.Button16->isEnabled() && !p.Zelena1->isEnabled());
        QCOMPARE(w->sim.state.GreenGraphOn, -1);
    }

    void magnificationSetsThePatternScale()
    {
        w->form1.ScrollBar9->setValue(5); // 33330 pixels per metre: 168 and 148 pixels are 5.04 and 4.44 mm
        QCOMPARE(w->form3.Label13->text(), QStringLiteral("a=5.0mm"));
        QCOMPARE(w->form3.Label14->text(), QStringLiteral("b=4.4mm"));
    }

    void pictureTypeReachesThePatternWindow()
    {
        TForm3 &p = w->form3;
        w->form1.BitBtn7Click(); // rectangle
        showAllPictures();
        w->form1.BitBtn10Click(); // DOT
        QCOMPARE(p.Label6->text(), QStringLiteral("DOT diff.patt."));
        QVERIFY(p.Image1->isHidden() && p.Image4->isHidden());
        QVERIFY(!p.Image2->isHidden()); // the graphs stay
        QVERIFY(!p.GroupBox1->isHidden());
        w->form1.BitBtn11Click(); // PHOTO
        QCOMPARE(p.Label6->text(), QStringLiteral("PHOTO patt."));
        QVERIFY(p.GroupBox1->isHidden());
    }

    // The loader's light records mark the graph switch but leave the menu item as the bar left it.
    void appliedLightRecordsMarkTheGraphControls()
    {
        TForm3 &p = w->form3;
        p.Rdea1->setEnabled(false);
        w->form1.ScrollBar7->blockSignals(true);
        w->form1.ScrollBar7->setValue(60); // the bar already stands where the file puts it
        w->form1.ScrollBar7->blockSignals(false);
        p.files().ApplyPatternRecords({ 3, 3, 60 });
        QCOMPARE(w->form1.Label1->text(), QStringLiteral("60%R"));
        QCOMPARE(GroundColour(p.Label8), colours::kRed);
        QVERIFY(p.Button15->isEnabled());
        QVERIFY(!p.Rdea1->isEnabled());
        QCOMPARE(w->sim.state.RedGraphOn, 1);
    }
};

QTEST_MAIN(TestWindowModel)
#include "test_window_model.moc"
