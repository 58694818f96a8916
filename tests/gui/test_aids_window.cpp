// The teaching aids of the pattern window: the "View" menu, the aids drawn over the shown picture and graphs
// (never into them), the read-out in mm and mrad, measuring by dragging, and the live pattern.
#include "WindowFixture.h"

#include "engine/AidsOverlay.h"
#include "engine/ColourRendering.h"
#include "engine/Resolution.h"
#include "engine/TheoryMarks.h"
#include "pattern_window/ui/GraphMarks.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace ondix;

namespace {

/// What the core draws for the aids over a picture of the pattern area, as the renderer does.
QImage coreAids(const QImage &picture, const SimulationState &state, const TeachingAids &aids)
{
    PatternRaster raster(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            raster.setPixel(x, y, { std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)) });
        }
    DrawTeachingAids(raster, state, aids, kDesignedResolution);
    QImage drawn(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = raster.pixel(x, y);
            drawn.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return drawn;
}

} // namespace

class TeachingAidsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

    TeachingAidsView &aids() { return w->form3.aids(); }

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

    void everyAidIsOffAtStartAndThePictureIsTheDesignedOne()
    {
        const QList<QAction *> menus = w->form3.MainMenu1->actions();
        QCOMPARE(menus.last(), aids().ViewMenu->menuAction()); // after the designed menus
        for (QAction *item : { aids().TheoryMarksItem, aids().RulerItem, aids().MeasuringItem, aids().FaintLightItem,
                 aids().LivePatternItem })
            QVERIFY2(item->isCheckable() && !item->isChecked(), qPrintable(item->objectName()));
        QVERIFY(!w->model.extensions().anyOn());
        QVERIFY(aids().ReadOut->isHidden());
        makeRedSlit();
        QCOMPARE(w->form3.Image1->shownImage(), w->form3.Image1->image());
        QCOMPARE(w->form3.view().pictureImage(true), w->form3.Image1->image());
    }

    void picturesShowTheCoreAidsOverAnUnchangedPattern_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addRow("marks") << "TheoryMarksItem";
        QTest::addRow("ruler") << "RulerItem";
        QTest::addRow("faint light") << "FaintLightItem";
    }
    void picturesShowTheCoreAidsOverAnUnchangedPattern()
    {
        QFETCH(QString, item);
        makeRedSlit();
        const QImage pattern = w->form3.Image1->image();
        w->form3.findChild<QAction *>(item)->trigger();
        const TeachingAids &on = w->model.extensions().aids;
        QVERIFY(on.anyOn());
        QCOMPARE(w->form3.Image1->image(), pattern); // the pattern itself is untouched
        const QImage expected = coreAids(pattern.copy(0, 0, 336, 297), w->sim.state, on);
        QCOMPARE(w->form3.Image1->shownImage().copy(0, 0, 336, 297), expected);
        QVERIFY(expected != pattern.copy(0, 0, 336, 297));
        w->form3.findChild<QAction *>(item)->trigger(); // off again: the designed picture
        QCOMPARE(w->form3.Image1->shownImage(), pattern);
    }

    void theBigPictureFindsItsMarksAtTheAreasCentre()
    {
        w->form1.ScrollBar7->setValue(100);
        w->form3.RadioButton2->click();
        w->form3.BitBtn14->click();
        aids().TheoryMarksItem->trigger();
        // The big area is 470 × 416 with its centre at (235, 208); the picture shows its first 412 rows.
        const auto marks = ListTheoryMarks(w->sim.state, 470, 416);
        QVERIFY(!marks.empty());
        const int column = 235 + int(std::lround(marks.front().pixels));
        QCOMPARE(QColor(w->form3.Image4->shownImage().pixel(column, 0)), QColor(Qt::red));
    }

    void graphsShowTheMarksAtTheirColumns()
    {
        makeRedSlit();
        w->form3.BitBtn10->click(); // intensity graphs
        QVERIFY(w->form3.Image2->isVisible());
        const QImage graph = w->form3.Image2->image();
        aids().TheoryMarksItem->trigger();
        QCOMPARE(w->form3.Image2->image(), graph);
        const QImage shown = w->form3.Image2->shownImage();
        const auto marks = ListTheoryMarks(w->sim.state, 336, 297);
        const int column = CentreOf(336) + int(std::lround(marks.front().pixels));
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            red += shown.pixel(column, y) == qRgb(255, 0, 0) && graph.pixel(column, y) != qRgb(255, 0, 0);
        QVERIFY2(red > 20, qPrintable(QString::number(red))); // a dotted red line down the graph
    }

    // A red 100 µm circle at magnification 2: its first dark ring (130 pixels) crosses the X graph in columns 38 and
    // 298 and the Y graph in rows 18 and 278. The "1" beside column 38 would lie under "Xmax=…": it moves down the line
    // out of the scale label's way, and no label lies over a scale label or another label.
    void graphMarkLabelsKeepClearOfTheScaleLabels()
    {
        QVERIFY(MakeRedPattern(*w, kCircle, 2));
        GraphPanel &graphs = w->form3.graphs();
        graphs.BitBtn10->click();
        aids().TheoryMarksItem->trigger();
        for (const GraphAxis axis : { GraphAxis::X, GraphAxis::Y }) {
            PictureBox *graph = axis == GraphAxis::X ? graphs.Image2 : graphs.Image3;
            const QRect scale = graphs.scaleLabelArea(axis);
            QVERIFY(!scale.isEmpty());
            QCOMPARE(
                scale, (axis == GraphAxis::X ? graphs.Label13 : graphs.Label14)->geometry().translated(-graph->pos()));
            const std::vector<PlacedLabel> labels = GraphMarkLabels(w->sim.state, axis, graph->image().size(), scale);
            QCOMPARE(labels.size(), std::size_t(2));
            const QImage bare = graph->image();
            const QImage shown = graph->shownImage();
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const AidBox box = labels[i].box;
                const QRect seen(box.left - 1, box.top - 1, box.width() + 2, box.height() + 2); // with its rim
                QVERIFY2(
                    !seen.intersects(scale), qPrintable(QStringLiteral("label at %1, %2").arg(box.left).arg(box.top)));
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    QVERIFY(!box.grown(1).overlaps(labels[j].box.grown(1)));
                int drawn = 0; // the label's digits are where the layout put them
                for (int y = box.top; y < box.bottom; ++y)
                    for (int x = box.left; x < box.right; ++x)
                        drawn += shown.pixel(x, y) == qRgb(255, 0, 0) && bare.pixel(x, y) != qRgb(255, 0, 0);
                QVERIFY(drawn >= 4 * 8); // a "1": 8 font pixels of 2 × 2
            }
        }
    }

    void readOutGivesMillimetresMilliradiansAndIntensity()
    {
        makeRedSlit();
        aids().RulerItem->trigger();
        QVERIFY(aids().ReadOut->isVisible());
        SendMouse(w->form3.Image1, QEvent::MouseMove, QPoint(168 + 20, 148 - 40));
        // 19998 pixels per metre: 20 pixels are 1.00 mm, seen from 1 m under 1.00 mrad.
        const QString position = aids().ReadOut->PointerPosition->text();
        QVERIFY2(position.contains(QStringLiteral("x = 20 px = 1.00 mm, θx = 1.00 mrad")), qPrintable(position));
        QVERIFY2(position.contains(QStringLiteral("y = -40 px = -2.00 mm")), qPrintable(position));
        const QString intensity = aids().ReadOut->PointerIntensity->text();
        QVERIFY2(intensity.contains(QStringLiteral("red 0.")) && intensity.contains(QStringLiteral("blue off")),
            qPrintable(intensity));
        QCOMPARE(w->form3.Label1->text(), QStringLiteral("x= 20")); // the designed read-out goes on as well
    }

    void aDragMeasuresAndAClickStillFreezesThePointer()
    {
        makeRedSlit();
        aids().MeasuringItem->trigger();
        const int mouseMode = w->sim.state.MouseMode;
        SendMouse(w->form3.Image1, QEvent::MouseButtonPress, QPoint(168, 148));
        SendMouse(w->form3.Image1, QEvent::MouseMove, QPoint(208, 178));
        SendMouse(w->form3.Image1, QEvent::MouseButtonRelease, QPoint(208, 178));
        QCOMPARE(w->sim.state.MouseMode, mouseMode); // a drag is no click
        // 50 pixels (40 across, 30 down) are 2.50 mm at 1 m: 2.50 mrad.
        const QString measured = aids().ReadOut->Measurement->text();
        QVERIFY2(measured.contains(QStringLiteral("2.50 mm, 2.50 mrad")), qPrintable(measured));

        SendMouse(w->form3.Image1, QEvent::MouseButtonPress, QPoint(100, 100));
        SendMouse(w->form3.Image1, QEvent::MouseButtonRelease, QPoint(101, 100));
        QCOMPARE(w->sim.state.MouseMode, -mouseMode);
        QCOMPARE(w->sim.state.SectionX, 100 - 168);
    }

    // A new pattern, made by MAKE or by changed settings, clears the measured line, which belonged to the old one,
    // and the read-out gives the new settings' values at the pointer's place.
    void aNewPatternClearsTheMeasurementAndRefreshesTheReadOut_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addRow("MAKE") << false;
        QTest::addRow("live pattern") << true;
    }
    void aNewPatternClearsTheMeasurementAndRefreshesTheReadOut()
    {
        QFETCH(bool, live);
        makeRedSlit();
        aids().MeasuringItem->trigger();
        aids().RulerItem->trigger();
        if (live)
            aids().LivePatternItem->trigger();
        const QImage unmeasured = w->form3.Image1->grab().toImage();
        SendMouse(w->form3.Image1, QEvent::MouseButtonPress, QPoint(168, 148));
        SendMouse(w->form3.Image1, QEvent::MouseMove, QPoint(208, 148));
        SendMouse(w->form3.Image1, QEvent::MouseButtonRelease, QPoint(208, 148));
        QVERIFY(w->form3.Image1->grab().toImage() != unmeasured); // the measured line
        QVERIFY(aids().ReadOut->PointerPosition->text().contains(QStringLiteral("x = 40 px = 2.00 mm")));

        w->form1.ScrollBar9->setValue(6); // twice the magnification: 40 pixels are 1 mm
        if (!live)
            w->form3.BitBtn14->click();
        const QString position = aids().ReadOut->PointerPosition->text();
        QVERIFY2(position.contains(QStringLiteral("x = 40 px = 1.00 mm, θx = 1.00 mrad")), qPrintable(position));
        QVERIFY(aids().ReadOut->Measurement->text().startsWith(QStringLiteral("Measure:")));
        const QImage remade = w->form3.Image1->grab().toImage();
        aids().MeasuringItem->trigger(); // off: nothing measured is drawn any more
        QCOMPARE(w->form3.Image1->grab().toImage(), remade);
    }

    void faintLightTakesTheChosenGamma()
    {
        makeRedSlit();
        WhenModalShown(
            [](QWidget *dialog) {
                auto *input = static_cast<QInputDialog *>(dialog);
                input->setDoubleValue(0.3);
                input->accept();
            },
            "QInputDialog");
        aids().chooseFaintLightGamma();
        QTRY_COMPARE(w->model.extensions().aids.displayGamma, 0.3);
        QVERIFY(aids().FaintLightItem->isChecked());
        aids().FaintLightItem->trigger();
        QCOMPARE(w->model.extensions().aids.displayGamma, 1.0);
        aids().FaintLightItem->trigger(); // on again with the gamma chosen last
        QCOMPARE(w->model.extensions().aids.displayGamma, 0.3);
    }

    void theLivePatternFollowsEveryControl_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("button");
        for (const char *bar : { "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "ScrollBar6",
                 "ScrollBar7", "ScrollBar8", "ScrollBar9", "ScrollBar10", "ScrollBar11" })
            QTest::addRow("%s", bar) << QString::fromLatin1(bar) << QString();
        // The aperture kinds, each after rectangles so that choosing it is a change.
        for (const char *button : { "BitBtn6", "BitBtn8" })
            QTest::addRow("%s", button) << QString() << QString::fromLatin1(button);
    }
    void theLivePatternFollowsEveryControl()
    {
        QFETCH(QString, bar);
        QFETCH(QString, button);
        makeRedSlit();
        w->form1.ScrollBar8->setValue(60);
        w->form1.ScrollBar10->setValue(30);
        if (!button.isEmpty())
            w->form1.BitBtn7->click(); // rectangles
        w->form3.BitBtn14->click();
        aids().LivePatternItem->trigger();
        if (button.isEmpty()) {
            auto *scrollBar = w->form1.findChild<QScrollBar *>(bar);
            QVERIFY(scrollBar);
            scrollBar->setValue(
                scrollBar->value() == scrollBar->minimum() ? scrollBar->minimum() + 1 : scrollBar->minimum());
        } else {
            w->form1.findChild<QPushButton *>(button)->click();
        }
        QVERIFY(w->form3.Image1->isVisible());
        const QImage live = w->form3.Image1->image();
        w->form3.BitBtn14->click(); // what MAKE gives for the new settings (PHOTO: no randomness)
        QCOMPARE(live, w->form3.Image1->image());
    }

    void theLivePatternFollowsThePictureType()
    {
        makeRedSlit();
        aids().LivePatternItem->trigger();
        const QImage photo = w->form3.Image1->image();
        w->form1.Pikasta1->trigger();
        QVERIFY(w->form3.Image1->isVisible());
        QVERIFY(w->form3.Image1->image() != photo);
        aids().LivePatternItem->trigger(); // off: the designed hiding again
        w->form1.Foto1->trigger();
        QVERIFY(w->form3.Image1->isHidden());
    }
};

QTEST_MAIN(TeachingAidsTest)
#include "test_aids_window.moc"
