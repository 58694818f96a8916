// The pattern on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2): computed twice as fine, not pixel-doubled.
#include "WindowFixture.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace ondix;

class SharpPatternTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> w;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        w = std::make_unique<Windows>();
        w->form3.show();
    }
    void cleanup() { w.reset(); }

    void screenHasTwiceTheDevicePixels() { QCOMPARE(w->form3.Image1->devicePixelRatioF(), 2.0); }

    void patternShowsTwiceThePixelsInEachDirection_data()
    {
        QTest::addColumn<int>("aperture");
        QTest::addRow("slit") << int(kSlit);
        QTest::addRow("circle") << int(kCircle);
    }
    void patternShowsTwiceThePixelsInEachDirection()
    {
        QFETCH(int, aperture);
        QVERIFY(MakeRedPattern(*w, aperture));
        PictureBox *picture = w->form3.Image1;
        const QImage kept = picture->image();
        const QImage sharp = picture->shownImageAt(2);
        QCOMPARE(sharp.size(), kept.size() * 2);
        QCOMPARE(sharp, w->form3.view().pictureAtResolution(true, 2));
        // What the screen gets is that picture, pixel for device pixel, not the kept one doubled.
        const QImage screen = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), kept.size() * 2);
        QImage doubled = kept.scaled(kept.size() * 2);
        QVERIFY(screen != doubled.convertToFormat(QImage::Format_RGB32));
        QImage expected = sharp.convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(screen.devicePixelRatio());
        QCOMPARE(screen, expected);
        // The kept picture, which Save and Print use, stays the designed one.
        QCOMPARE(kept.size(), QSize(337, 297));
    }

    // The picture of the apertures in the main window: rectangles are their designed picture enlarged, circles
    // get smooth edges instead of doubled pixels; the kept picture stays the designed one.
    void aperturePictureIsPaintedTwiceAsFine_data()
    {
        QTest::addColumn<bool>("circles");
        QTest::addRow("slits") << false;
        QTest::addRow("circles") << true;
    }
    void aperturePictureIsPaintedTwiceAsFine()
    {
        QFETCH(bool, circles);
        w->form1.ScrollBar7->setValue(100);
        if (circles)
            w->form1.BitBtn8->click();
        PictureBox *picture = w->form1.Image1;
        const QImage kept = picture->image();
        QCOMPARE(kept.size(), QSize(473, 409));
        const QImage fine = picture->shownImageAt(2);
        QCOMPARE(fine.size(), kept.size() * 2);
        const QImage doubled = kept.scaled(kept.size() * 2).convertToFormat(fine.format());
        if (circles)
            QVERIFY(fine != doubled);
        else
            QCOMPARE(fine, doubled);
    }

    // The graphs too: their curves drawn twice as fine, "+ new graph" keeping the earlier curves in the finer
    // picture as in the kept one, and the theory marks drawn over it as finely. The kept graphs stay designed.
    void graphsAreDrawnTwiceAsFine()
    {
        // Magnification 3: the slit's first dark places lie on the X graph.
        QVERIFY(MakeRedPattern(*w, kSlit, 3));
        GraphPanel &graphs = w->form3.graphs();
        graphs.BitBtn10->click();
        PictureBox *graph = graphs.Image2;
        const QImage kept = graph->image();
        QCOMPARE(kept.size(), QSize(337, 133));
        const QImage first = graph->shownImageAt(2);
        QCOMPARE(first.size(), kept.size() * 2);
        QVERIFY(first != kept.scaled(kept.size() * 2));
        QCOMPARE(graph->grab().toImage().size(), kept.size() * 2);

        graphs.RadioButton7->click(); // "+ new graph" below
        graphs.BitBtn11->click();
        const QImage added = graph->shownImageAt(2);
        QCOMPARE(graph->image().size(), QSize(337, 133));
        int keptDark = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                const QRgb before = first.pixel(x, y);
                const QRgb after = added.pixel(x, y);
                // ANDed: no channel gets brighter.
                QVERIFY(qRed(after) <= qRed(before) && qGreen(after) <= qGreen(before) && qBlue(after) <= qBlue(before));
                keptDark += before != qRgb(255, 255, 255) && after == before;
            }
        QVERIFY(keptDark > 100);

        w->form3.aids().TheoryMarksItem->trigger();
        const QImage marked = graph->shownImageAt(2);
        QCOMPARE(marked.size(), added.size());
        QVERIFY(marked != added);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SharpPatternTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sharp_pattern.moc"
