// The image behind a second lens in the pattern window: off at start with the designed window untouched, its
// filter drawn over the pattern and dragged by its edge, the image following.
#include "WindowFixture.h"

#include "engine/ColourRendering.h"
#include "pattern_window/ui/FilterOverlay.h"
#include "pattern_window/ui/ImageWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

#include <memory>

using namespace ondix;

class ImageWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

    ImagingView &imaging() { return w->form3.imaging(); }

    /// The picture's pixel of the focal plane's point (mm, 0) right of the axis.
    QPoint pixelRightOfAxis(double millimetres) const
    {
        return { CentreOf(336) + static_cast<int>(std::lround(millimetres * 1e-3 * w->sim.state.PixelsPerMetre)),
            CentreOf(297) };
    }

    /// Waits for the image of the filter in force.
    static QImage shownImage(ImageWindow &window)
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!window.isPainting(), 20000); }();
        return window.ImageBox->image();
    }

    /// The sum of the red channel over a picture.
    static long redSum(const QImage &image)
    {
        long sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qRed(image.pixel(x, y));
        return sum;
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        w = std::make_unique<Windows>();
        w->form3.show();
    }
    void cleanup() { w.reset(); }

    void theImageIsOffAtStartAndTheWindowAsDesigned()
    {
        QVERIFY(imaging().ImageItem->isCheckable() && !imaging().ImageItem->isChecked());
        QCOMPARE(w->form3.aids().ViewMenu->actions().last(), imaging().ImageItem); // at the end of the menu
        QVERIFY(MakeRedPattern(*w, kSlit, 3));
        QVERIFY(!w->model.extensions().anyOn());
        QVERIFY(!imaging().imageWindow());
        QVERIFY(w->form3.findChildren<FilterOverlay *>().isEmpty());
        QCOMPARE(w->form3.Image1->shownImage(), w->form3.Image1->image());
        const QImage designed = w->form3.grab().toImage();

        imaging().ImageItem->trigger();
        QVERIFY(imaging().imageWindow()->isVisible());
        imaging().ImageItem->trigger(); // off again
        QVERIFY(!imaging().imageWindow()->isVisible());
        QVERIFY(!w->model.extensions().anyOn());
        QCOMPARE(w->form3.grab().toImage(), designed);
    }

    void draggingTheIrisEdgeResizesTheFilterAndTheImageFollows()
    {
        QVERIFY(MakeRedPattern(*w, kSlit, 3));
        w->sim.state.ExposureTime = 1; // the open slit's image just fills the red channel
        imaging().ImageItem->trigger();
        ImageWindow &window = *imaging().imageWindow();
        const QImage open = shownImage(window);
        window.setFilterText("iris:8", true);
        const QImage wide = shownImage(window);
        QVERIFY(!wide.isNull());

        auto *overlay = w->form3.Image1->findChild<FilterOverlay *>();
        QVERIFY(overlay && overlay->isVisible());
        const QImage drawn = w->form3.Image1->grab().toImage();
        // The iris's yellow edge over the red pattern, which has no green.
        QVERIFY(qGreen(drawn.pixel(pixelRightOfAxis(8.0))) > 100);
        QCOMPARE(qGreen(drawn.pixel(pixelRightOfAxis(6.0))), 0);

        QTest::mousePress(overlay, Qt::LeftButton, {}, pixelRightOfAxis(8.0));
        QTest::mouseMove(overlay, pixelRightOfAxis(6.0));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, pixelRightOfAxis(4.0));
        QCOMPARE(window.filterText(), std::string("iris:4"));
        QCOMPARE(window.FilterTextLabel->text(), QStringLiteral("iris:4"));
        QCOMPARE(window.FilterKindBox->currentIndex(), 1);
        QCOMPARE(w->model.extensions().imaging.filter, std::string("iris:4")); // into the settings file
        // The image's field of view, 150 µm, samples the pattern every 5.3 mm in red light: the iris of 8 mm passes
        // the samples at 0 and ±5.3 mm, the one of 4 mm only that at 0, and less light reaches the image.
        const QImage narrow = shownImage(window);
        QVERIFY(redSum(narrow) < redSum(wide));
        QVERIFY(redSum(wide) < redSum(open));

        // A press away from the edge is the picture's: the section point, as designed.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, pixelRightOfAxis(1.0));
        QCOMPARE(window.filterText(), std::string("iris:4"));
    }
};

QTEST_MAIN(ImageWindowTest)
#include "test_image_window.moc"
