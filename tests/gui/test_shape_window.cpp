// An aperture of any shape in the windows: "Any shape…" at the end of the main window's "Aperture" menu, its
// dialog (the library, a mask, a drawing), the pattern MAKE then makes, the picture of the aperture plane, the
// graphs, "Off" back to the designed apertures, and the shape travelling beside a saved pattern file.
#include "test_files_windows.h"

#include "engine/shapes/ShapeLibrary.h"
#include "pattern_window/ui/PatternFileActions.h"
#include "pattern_window/ui/PointerReadOut.h"
#include "pattern_window/ui/RasterImage.h"
#include "pattern_window/ui/TeachingAidsView.h"
#include "plane_window/ui/AnyShapeDialog.h"
#include "plane_window/ui/ShapePreview.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

using namespace ondix;

namespace {

/// The mean brightness of the picture in a narrow sector (±4°) around the direction `degrees` (counter-clockwise
/// from the right, the picture's y downwards), between two distances from the pattern centre.
double sectorBrightness(const QImage &picture, QPoint centre, double degrees, int inner, int outer)
{
    double sum = 0;
    int count = 0;
    for (int r = inner; r <= outer; ++r)
        for (double a = degrees - 4; a <= degrees + 4; a += 0.5) {
            const double radians = a * std::numbers::pi / 180;
            const QPoint at
                = centre + QPoint(int(std::lround(r * std::cos(radians))), -int(std::lround(r * std::sin(radians))));
            if (!picture.rect().contains(at))
                continue;
            const QRgb pixel = picture.pixel(at);
            sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
            ++count;
        }
    return count == 0 ? 0 : sum / count;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs "Save" or "Load" with the file chosen in its dialog.
void chooseInDialog(const QString &path)
{
    AnswerDialog("QFileDialog", [path](QWidget *dialog) {
        auto *files = static_cast<QFileDialog *>(dialog);
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(path);
        static_cast<QDialog *>(files)->accept();
    });
}

void save(FileTestWindows &w, const QString &path)
{
    chooseInDialog(path);
    w.form3.files().BitBtn7Click();
}

void load(FileTestWindows &w, const QString &path)
{
    delete w.form3.findChild<QMessageBox *>(QStringLiteral("FileErrorBox"));
    chooseInDialog(path);
    w.form3.files().BitBtn6Click();
}

QMessageBox *fileError(FileTestWindows &w)
{
    return w.form3.findChild<QMessageBox *>(QStringLiteral("FileErrorBox"));
}

QImage plane(Windows &w)
{
    return w.form1.Image1->image().copy();
}

} // namespace

class ShapeWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FileTestWindows> w;

    QImage make()
    {
        w->form3.BitBtn14->click();
        return w->form3.Image1->image().copy(0, 0, 336, 297);
    }

    AnyShapeDialog *openDialog()
    {
        w->form1.AnyShapeAction->trigger();
        auto *dialog = w->form1.findChild<AnyShapeDialog *>(QStringLiteral("AnyShapeDialog"));
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    void closeDialogs() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    /// The core's picture of the shape for the windows' state, from the same random sequence.
    QImage coreShape(const std::string &text)
    {
        SimulationState state = w->sim.state;
        RandomSource random = w->sim.random;
        PatternRaster raster(336, 297);
        MakeShapePattern(state, raster, random, *ParseShapeText(text).shape, w->model.lightOptions());
        return ToImage(raster).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        w = std::make_unique<FileTestWindows>();
        w->form1.show();
        w->form3.show();
        w->form1.ScrollBar7->setValue(100); // red
        w->form1.ScrollBar8->setValue(60); // green
        w->form1.ScrollBar11->setValue(10); // the longest exposure
    }
    void cleanup() { w.reset(); }

    void anyShapeEndsTheApertureMenuAndStartsOff()
    {
        QCOMPARE(w->form1.Odprtina1->actions().last(), w->form1.AnyShapeAction);
        QCOMPARE(w->form1.AnyShapeAction->text(), QStringLiteral("Any shape…"));
        QVERIFY(!w->form1.AnyShapeAction->isChecked());
        QVERIFY(!w->model.extensions().shape.on);
        QVERIFY(!w->model.apertureShape());
    }

    // A hexagon chosen in the dialog: the aperture plane shows it centred, MAKE draws its pattern with six spikes
    // perpendicular to its edges; "Off" gives back the designed pictures byte for byte.
    void hexagonFromTheDialogMakesSixSpikesAndOffGivesTheDesignedBack()
    {
        const QImage designedPattern = make();
        const QImage designedPlane = plane(*w);
        AnyShapeDialog *dialog = openDialog();
        QVERIFY(dialog);
        dialog->chooseLibraryShape(QStringLiteral("hexagon"));
        QCOMPARE(dialog->sizeFields().size(), std::size_t(1));
        dialog->sizeFields()[0]->setValue(1000);
        QCOMPARE(dialog->ShapeText->text(), QStringLiteral("hexagon:1000"));
        dialog->accept();
        QVERIFY(!dialog->isVisible());
        closeDialogs();
        QCOMPARE(w->model.extensions().shape, (ShapeSettings { true, "hexagon:1000", {}, 0, 0 }));
        QVERIFY(w->form1.AnyShapeAction->isChecked());
        QVERIFY(!w->form3.Image1->isVisible()); // the designed pattern no longer matches

        // 1000 µm across the corners is 200 pixels of the aperture plane (5 µm each), 173 between its level edges,
        // centred on it; the designed slit is gone.
        const QImage shapePlane = plane(*w);
        const QPoint middle(shapePlane.width() / 2, shapePlane.height() / 2);
        for (const QPoint inside : { QPoint(0, 0), QPoint(95, 0), QPoint(0, 83) })
            QVERIFY(qRed(shapePlane.pixel(middle + inside)) > 200);
        for (const QPoint outside : { QPoint(105, 0), QPoint(0, 90), QPoint(95, 20) })
            QCOMPARE(qRed(shapePlane.pixel(middle + outside)), 0);
        QCOMPARE(qRed(shapePlane.pixel(10, 200)), 0);

        const QImage pattern = make();
        QCOMPARE(pattern, coreShape("hexagon:1000"));
        // The hexagon's corners point left and right: its edges are level and at ±60°, its spikes upright and at
        // ±30° from the level, every 60°; between them the pattern is darker.
        const QPoint centre(168, 148);
        std::array<double, 6> spikes {};
        for (int k = 0; k < 6; ++k)
            spikes[std::size_t(k)] = sectorBrightness(pattern, centre, 30 + 60 * k, 45, 140);
        const auto [dimmest, brightest] = std::minmax_element(spikes.begin(), spikes.end());
        QVERIFY2(*dimmest > 0.85 * *brightest, qPrintable(QStringLiteral("%1 %2").arg(*dimmest).arg(*brightest)));
        for (int k = 0; k < 6; ++k)
            QVERIFY(sectorBrightness(pattern, centre, 60 * k, 45, 140) < 0.3 * *dimmest);

        dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->ShapeList->currentItem()->text(), QStringLiteral("hexagon")); // opens on the shape in force
        dialog->ShapeOffButton->click();
        closeDialogs();
        QVERIFY(!w->model.extensions().shape.on);
        QVERIFY(!w->form1.AnyShapeAction->isChecked());
        QCOMPARE(plane(*w), designedPlane);
        QCOMPARE(make(), designedPattern);
    }

    void sizesOutsideTheRulesKeepTheDialogOpenAndCancelChangesNothing()
    {
        AnyShapeDialog *dialog = openDialog();
        QVERIFY(dialog);
        dialog->chooseLibraryShape(QStringLiteral("annulus"));
        dialog->sizeFields()[0]->setValue(100); // OUTER
        dialog->sizeFields()[1]->setValue(150); // INNER
        QVERIFY(dialog->ShapeMessage->text().contains(QStringLiteral("INNER must be smaller than OUTER")));
        dialog->accept();
        QVERIFY(dialog->isVisible());
        QVERIFY(!w->model.extensions().shape.on);
        dialog->sizeFields()[1]->setValue(50);
        dialog->reject();
        closeDialogs();
        QVERIFY(!w->model.extensions().shape.on);
    }

    // Polygons clicked corner by corner and circles dragged on the grid; OK keeps the drawing as a mask picture.
    void aDrawingBecomesAMaskOfTheAperture()
    {
        QTemporaryDir dir;
        AnyShapeDialog *dialog = openDialog();
        QVERIFY(dialog);
        dialog->ShapeSources->setCurrentIndex(2);
        ShapePreview *preview = dialog->Preview;
        const auto at = [preview](double x, double y) { return preview->pointOf(QPointF(x, y)).toPoint(); };
        for (const QPoint corner : { at(-100, -60), at(100, -60), at(0, 110) })
            SendMouse(preview, QEvent::MouseButtonPress, corner);
        SendMouse(preview, QEvent::MouseButtonDblClick, at(0, 110));
        QCOMPARE(preview->drawing().polygons.size(), std::size_t(1));
        QCOMPARE(preview->drawing().polygons[0][2], QPointF(0, 110)); // on the 10 µm grid
        dialog->DrawCircle->setChecked(true);
        SendMouse(preview, QEvent::MouseButtonPress, at(0, 0));
        SendMouse(preview, QEvent::MouseButtonRelease, at(30, 0));
        QCOMPARE(preview->drawing().circles.size(), std::size_t(1));
        QCOMPARE(preview->drawing().circles[0].diameter, 60.0);
        dialog->UndoDrawing->click();
        QVERIFY(preview->drawing().circles.empty());
        QCOMPARE(preview->drawing().polygons.size(), std::size_t(1));

        const QString mask = dir.filePath(QStringLiteral("drawn.png"));
        QCOMPARE(dialog->saveDrawingAs(mask), QString());
        dialog->accept();
        closeDialogs();
        const ShapeSettings &shape = w->model.extensions().shape;
        QVERIFY(shape.usesMask());
        QCOMPARE(QString::fromStdString(shape.maskFile), mask);
        QCOMPARE(shape.maskWidthMicrons, ShapePreview::kDrawingFieldMicrons);
        const QImage picture(mask);
        QCOMPARE(picture.size(), QSize(800, 800));
        QCOMPARE(qGray(picture.pixel(400, 400)), 255); // the triangle is open, around it the screen is opaque
        QCOMPARE(qGray(picture.pixel(100, 100)), 0);
        QVERIFY(make().pixel(168, 148) != qRgb(0, 0, 0));
    }

    // The graphs and the ruler's read-out show the shape's intensity; the form and grating factors belong to
    // arrays of equal apertures, and the graph area says so.
    void graphsAndReadOutShowTheIntensityAndTheFactorsAreSaidNotDefined()
    {
        QCOMPARE(w->model.setShape({ true, "triangle:200", {}, 0, 0 }), QString());
        make();
        w->form3.graphs().BitBtn11Click(); // "Form f."
        QVERIFY(w->form3.Image2->isVisible());
        QVERIFY(w->form3.Image2->toolTip().contains(QStringLiteral("not defined")));
        w->form3.graphs().BitBtn10Click(); // "Intens.."
        QVERIFY(w->form3.Image2->toolTip().isEmpty());
        const QImage graph = w->form3.Image2->image();
        int red = 0;
        for (int x = 0; x < graph.width(); ++x)
            for (int y = 0; y < graph.height(); ++y)
                red += qRed(graph.pixel(x, y)) > 200 && qGreen(graph.pixel(x, y)) < 60 ? 1 : 0;
        QVERIFY(red > 100); // the red curve

        w->form3.aids().RulerItem->trigger();
        SendMouse(w->form3.Image1, QEvent::MouseMove, QPoint(168 + 30, 148));
        const double expected = ShapeRelativeIntensity(
            w->sim.state, *ParseShapeText("triangle:200").shape, double(w->sim.state.WavenumberRed), 30, 0);
        const QString intensity = w->form3.aids().ReadOut->PointerIntensity->text();
        QVERIFY2(intensity.contains(QStringLiteral("red %1,").arg(expected, 0, 'f', 3)), qPrintable(intensity));
    }

    void aShapeTravelsBesideThePatternFileAndAChangedMaskIsReported()
    {
        QTemporaryDir dir;
        const QString pattern = dir.filePath(QStringLiteral("HEX.BPE"));
        QCOMPARE(w->model.setShape({ true, "hexagon:250", {}, 0, 0 }), QString());
        make();
        save(*w, pattern);
        QVERIFY(readFile(pattern + QStringLiteral(".settings")).contains("shape = hexagon:250\n"));
        w->model.setShape({});
        load(*w, pattern);
        QCOMPARE(w->model.extensions().shape, (ShapeSettings { true, "hexagon:250", {}, 0, 0 }));
        QVERIFY(w->form1.AnyShapeAction->isChecked());

        const QString mask = dir.filePath(QStringLiteral("pupil.png"));
        QImage square(50, 50, QImage::Format_Grayscale8);
        square.fill(Qt::white);
        QVERIFY(square.save(mask));
        QCOMPARE(w->model.setShape({ true, {}, mask.toStdString(), 200, 0 }), QString());
        const QString maskPattern = dir.filePath(QStringLiteral("MASK.BPE"));
        save(*w, maskPattern);
        QVERIFY(readFile(maskPattern + QStringLiteral(".settings")).contains("mask = pupil.png\nmask-width = 200\n"));
        w->model.setShape({});
        load(*w, maskPattern);
        QVERIFY(w->model.extensions().shape.usesMask());
        QVERIFY(!fileError(*w));

        square.fill(Qt::gray);
        QVERIFY(square.save(mask));
        w->model.setShape({});
        load(*w, maskPattern);
        QVERIFY(fileError(*w));
        QVERIFY2(fileError(*w)->text().contains(QStringLiteral("not the one the pattern was saved with")),
            qPrintable(fileError(*w)->text()));
        QVERIFY(!w->model.extensions().shape.on);
    }
};

QTEST_MAIN(ShapeWindowTest)
#include "test_shape_window.moc"
