// Plotting of the cross-section graphs on their working canvases and pictures.
#include "PixelCount.h"

#include "frame/startup/Startup.h"
#include "graphs/ui/GraphPlotter.h"

#include <QLine>
#include <QTest>

#include <set>

using namespace ondix;

namespace {

// Where the dotted grid of tenths lies in the normal size: round(k × size × 0.1), halves to even.
const std::set<int> kXGridRows { 13, 26, 39, 52, 64, 77, 90, 103, 116 };
const std::set<int> kXGridColumns { 34, 67, 101, 135, 168, 202, 236, 270, 303 };
const std::set<int> kYGridRows { 30, 59, 89, 119, 148, 178, 208, 238, 267 };
const std::set<int> kYGridColumns { 13, 26, 39, 52, 64, 77, 90, 103, 116 };

SimulationState StartState()
{
    SimulationState state;
    InitialiseState(state, StartupLayout {});
    return state;
}

void LightOn(SimulationState &state, int red, int green, int blue)
{
    state.RedPercent = red;
    state.GreenPercent = green;
    state.BluePercent = blue;
    state.RedGraphOn = red > 0 ? 1 : -1;
    state.GreenGraphOn = green > 0 ? 1 : -1;
    state.BlueGraphOn = blue > 0 ? 1 : -1;
}

} // namespace

class TestGraphPlotter : public QObject {
    Q_OBJECT

private:
    J1Tables j1 = J1TablesInMemory();

    SectionCurves curvesFor(SimulationState &state)
    {
        SectionCurves curves = ComputeSectionCurves(state, j1, 336, 297);
        state.PatternCentreX = curves.centreX;
        state.PatternCentreY = curves.centreY;
        return curves;
    }

private slots:
    // With every colour switched off only the grid is drawn: dotted purple lines (3 on, 3 off) exactly on
    // the tenths of both canvases, and nothing anywhere else.
    void gridOnlyWhenNoColourIsOn()
    {
        SimulationState state = StartState();
        state.ApertureKind = kRectangle;
        GraphPlotter plotter;
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        struct Grid {
            GraphAxis axis;
            const std::set<int> &rows;
            const std::set<int> &columns;
        };
        for (const Grid &grid :
            { Grid { GraphAxis::X, kXGridRows, kXGridColumns }, Grid { GraphAxis::Y, kYGridRows, kYGridColumns } }) {
            const QImage &image = plotter.canvas(grid.axis).image();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    const bool onRow = grid.rows.count(y) != 0;
                    const bool onColumn = grid.columns.count(x) != 0;
                    // The gaps of a dotted line leave what lies below it.
                    const bool dot = (onRow && x % 6 < 3) || (onColumn && y % 6 < 3);
                    QCOMPARE(pixel, dot ? graph_colours::kPurple : graph_colours::kSilver);
                }
            }
        }
    }

    // A circle of 160 µm at magnification 1 ends its Y line at the J1 table limit: the curves stop there
    // and no grid is drawn.
    void noGridWhenTheCircleEndsAtTheTableLimit()
    {
        SimulationState state = StartState();
        LightOn(state, 100, 0, 0);
        state.ApertureKind = kCircle;
        state.dhor = 160e-6;
        state.dver = 160e-6;
        state.CircleRadius = 80e-6;
        state.PixelsPerMetre = PixelsPerMetreFor(1);
        const SectionCurves curves = curvesFor(state);
        QVERIFY(curves.EndedAtTableLimit);
        GraphPlotter plotter;
        plotter.drawCurves(state, curves, kIntensityGraph);
        QCOMPARE(Count(plotter.canvas(GraphAxis::X).image(), graph_colours::kPurple), 0);
        QCOMPARE(Count(plotter.canvas(GraphAxis::Y).image(), graph_colours::kPurple), 0);
        QVERIFY(Count(plotter.canvas(GraphAxis::X).image(), graph_colours::kRed) > 0);
        // 85 samples each side of the centre column: nothing red beyond column 168 ± 85.
        const QImage &x = plotter.canvas(GraphAxis::X).image();
        for (int y = 0; y < x.height(); ++y) {
            QVERIFY(x.pixel(168 - 86, y) != graph_colours::kRed);
            QVERIFY(x.pixel(168 + 86, y) != graph_colours::kRed);
        }
    }

    // The curve is mirrored about the centre column and starts with one flat pixel on the centre column at
    // the height of its first value; a single slit at 45 % red gives 0.45 there, row round(0.55 × 129) = 71.
    void curveIsMirroredAndStartsFlatOnTheCentre()
    {
        SimulationState state = StartState();
        LightOn(state, 45, 0, 0);
        state.ApertureKind = kSlit;
        GraphPlotter plotter;
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        const QImage &image = plotter.canvas(GraphAxis::X).image();
        QCOMPARE(image.pixel(168, 71), graph_colours::kRed);
        QCOMPARE(image.pixel(167, 71), graph_colours::kRed);
        QCOMPARE(image.pixel(169, 71), graph_colours::kRed);
        int red = 0;
        for (int k = 1; k <= 167; ++k) {
            if (kXGridColumns.count(168 - k) || kXGridColumns.count(168 + k))
                continue;
            for (int y = 0; y < image.height(); ++y) {
                if (kXGridRows.count(y))
                    continue;
                QCOMPARE(
                    image.pixel(168 - k, y) == graph_colours::kRed, image.pixel(168 + k, y) == graph_colours::kRed);
                red += image.pixel(168 - k, y) == graph_colours::kRed;
            }
        }
        QVERIFY(red > 100);
        // Half-way to the first dark column of a 100 µm slit in red light (d sin θ = λ / 2, 80 pixels out)
        // the slit factor is (sin(π/2) / (π/2))² = 0.405: 0.45 × 0.405 = 0.182 lies in row
        // round(0.818 × 129) = 105.
        QCOMPARE(image.pixel(168 - 80, 105), graph_colours::kRed);
        QCOMPARE(image.pixel(168 + 80, 105), graph_colours::kRed);
    }

    // The styled pens run their pattern along the whole curve. A single slit's form factor is its intensity
    // at 100 %: the dashed curve covers part of the solid one. Its grating factor is 1 everywhere, a flat
    // dash-dot line along the top row: 9 pixels on, 6 off, 3 on, 6 off, counted outwards from the centre.
    void penStylesRunAlongTheCurve()
    {
        SimulationState state = StartState();
        LightOn(state, 100, 0, 0);
        state.ApertureKind = kSlit;
        const SectionCurves curves = curvesFor(state);
        GraphPlotter solid;
        solid.drawCurves(state, curves, kIntensityGraph);
        GraphPlotter dashed;
        dashed.drawCurves(state, curves, kFormFactorGraph);
        const QImage &solidImage = solid.canvas(GraphAxis::X).image();
        const QImage &dashedImage = dashed.canvas(GraphAxis::X).image();
        for (int y = 0; y < solidImage.height(); ++y)
            for (int x = 0; x < solidImage.width(); ++x)
                if (dashedImage.pixel(x, y) == graph_colours::kRed)
                    QCOMPARE(solidImage.pixel(x, y), graph_colours::kRed);
        QVERIFY(Count(dashedImage, graph_colours::kRed) < 0.9 * Count(solidImage, graph_colours::kRed));
        QVERIFY(Count(dashedImage, graph_colours::kRed) > 0.5 * Count(solidImage, graph_colours::kRed));

        GraphPlotter dashDot;
        dashDot.drawCurves(state, curves, kGratingFactorGraph);
        const QImage &image = dashDot.canvas(GraphAxis::X).image();
        for (int i = 1; i <= 167; ++i) {
            const int step = (i - 1) % 24;
            const bool on = step < 9 || (step >= 15 && step < 18);
            for (int x : { 168 - i + 1, 168 + i - 1 }) {
                if (!kXGridColumns.count(x))
                    QCOMPARE(image.pixel(x, 0) == graph_colours::kRed, on);
            }
        }
    }

    // Bold lines: the curves are two pixels wide (about twice the pixels of the thin curve), the grid stays
    // one pixel wide, and the Y graph's pen is not touched.
    void boldCurvesThinGrid()
    {
        SimulationState state = StartState();
        LightOn(state, 0, 0, 55);
        state.ApertureKind = kRectangle;
        GraphPlotter thin;
        thin.drawCurves(state, curvesFor(state), kIntensityGraph);
        state.BoldXGraph = -1;
        GraphPlotter bold;
        bold.setBold(GraphAxis::X, true);
        bold.drawCurves(state, curvesFor(state), kIntensityGraph);
        const QImage &image = bold.canvas(GraphAxis::X).image();
        const int thinBlue = Count(thin.canvas(GraphAxis::X).image(), graph_colours::kBlue);
        QVERIFY2(Count(image, graph_colours::kBlue) > 1.7 * thinBlue, "bold curve not twice as heavy");
        for (int y : kXGridRows) {
            QCOMPARE(image.pixel(1, y), graph_colours::kPurple);
            QVERIFY(image.pixel(1, y - 1) != graph_colours::kPurple);
            QVERIFY(image.pixel(1, y + 1) != graph_colours::kPurple);
        }
        QCOMPARE(bold.canvas(GraphAxis::X).pen().width, 2);
        QCOMPARE(bold.canvas(GraphAxis::Y).pen().width, 1);
        QCOMPARE(thin.canvas(GraphAxis::X).pen().width, 1);
    }

    // The slit's Y graph is a straight vertical line for the intensity and empty for the form factor.
    void slitYGraph()
    {
        SimulationState state = StartState();
        LightOn(state, 35, 0, 0);
        state.ApertureKind = kSlit;
        state.SectionX = 0;
        GraphPlotter plotter;
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        const QImage &y = plotter.canvas(GraphAxis::Y).image();
        // 35 % of the centre intensity: x = round(0.65 × 129) = 84, drawn from the bottom up to row 1 (a line
        // leaves out its end point); the dotted grid rows cross it.
        for (int row = 1; row < y.height(); ++row) {
            if (!kYGridRows.count(row))
                QCOMPARE(y.pixel(84, row), graph_colours::kRed);
        }
        QVERIFY(y.pixel(84, 0) != graph_colours::kRed);
        QCOMPARE(Count(y, graph_colours::kRed), 296 - 9);

        plotter.clearToBackground();
        plotter.drawCurves(state, curvesFor(state), kFormFactorGraph);
        QCOMPARE(Count(plotter.canvas(GraphAxis::Y).image(), graph_colours::kRed), 0);
    }

    // The Y graph steps along the rows, mirrored about the centre row 148, with the value across the canvas
    // width. A rectangle 200 µm high cut along the centre column at 45 % red: next to the centre the
    // value is 0.45 × 0.99949 (column round(0.5502 × 129) = 71); 40 rows out, where dver sin φ = λ / 2, it
    // is 0.45 × (sin(π/2) / (π/2))² = 0.1823 (column round(0.8177 × 129) = 105), at rows 148 ∓ 40.
    void yGraphIsMirroredAboutTheCentreRow()
    {
        SimulationState state = StartState();
        LightOn(state, 45, 0, 0);
        state.ApertureKind = kRectangle;
        state.dver = 200e-6;
        state.Dver = 400e-6;
        GraphPlotter plotter;
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        const QImage &image = plotter.canvas(GraphAxis::Y).image();
        QCOMPARE(image.pixel(71, 148), graph_colours::kRed);
        QCOMPARE(image.pixel(105, 148 - 40), graph_colours::kRed);
        QCOMPARE(image.pixel(105, 148 + 40), graph_colours::kRed);
        int red = 0;
        for (int m = 1; m <= 148; ++m) {
            if (kYGridRows.count(148 - m) || kYGridRows.count(148 + m))
                continue;
            for (int x = 0; x < image.width(); ++x) {
                if (kYGridColumns.count(x))
                    continue;
                QCOMPARE(
                    image.pixel(x, 148 - m) == graph_colours::kRed, image.pixel(x, 148 + m) == graph_colours::kRed);
                red += image.pixel(x, 148 - m) == graph_colours::kRed;
            }
        }
        QVERIFY(red > 100);
    }

    // The slit's straight Y line keeps a solid pen even after an earlier graph's grid left the Y pen dotted,
    // and takes the bold width: columns 83 and 84 (the pixel and its left neighbour) all the way down, broken
    // only where a dot of a grid row lies on column 84.
    void slitYLineIsSolidAfterAnEarlierGrid()
    {
        SimulationState state = StartState();
        LightOn(state, 35, 0, 0);
        state.ApertureKind = kRectangle;
        GraphPlotter plotter;
        plotter.drawCurves(state, curvesFor(state), kFormFactorGraph);
        QCOMPARE(plotter.canvas(GraphAxis::Y).pen().style, PenStyle::Dot);
        state.BoldYGraph = -1;
        plotter.setBold(GraphAxis::Y, true);
        state.ApertureKind = kSlit;
        plotter.clearToBackground();
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        const QImage &y = plotter.canvas(GraphAxis::Y).image();
        for (int row = 0; row < y.height(); ++row) {
            QCOMPARE(y.pixel(83, row), graph_colours::kRed);
            QCOMPARE(y.pixel(84, row), kYGridRows.count(row) ? graph_colours::kPurple : graph_colours::kRed);
        }
        QCOMPARE(Count(y, graph_colours::kRed), 2 * 297 - 9);
    }

    // Over the silver background of a second graph, the first graph's red becomes (192, 0, 0); the purple
    // grid keeps its colour; pixels of the second graph's own curve show through.
    void addModeAndsThePictures()
    {
        SimulationState state = StartState();
        LightOn(state, 100, 0, 0);
        state.ApertureKind = kRectangle;
        GraphPlotter plotter;
        QImage picture;
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        plotter.copyInto(GraphAxis::X, picture, false, GraphPlotter::kXPictureSize);
        QCOMPARE(picture.size(), QSize(337, 133));
        const QImage first = picture;

        state.RedGraphOn = -1;
        state.GreenPercent = 100;
        state.GreenGraphOn = 1;
        plotter.clearToBackground();
        plotter.drawCurves(state, curvesFor(state), kFormFactorGraph);
        const QImage second = plotter.canvas(GraphAxis::X).image();
        plotter.copyInto(GraphAxis::X, picture, true, GraphPlotter::kXPictureSize);

        int darkRed = 0;
        for (int y = 0; y < 129; ++y) {
            for (int x = 0; x < 337; ++x) {
                if (first.pixel(x, y) == graph_colours::kRed && second.pixel(x, y) == graph_colours::kSilver) {
                    QCOMPARE(picture.pixel(x, y), qRgb(192, 0, 0));
                    ++darkRed;
                }
                if (first.pixel(x, y) == graph_colours::kSilver && second.pixel(x, y) == graph_colours::kGreen)
                    QCOMPARE(picture.pixel(x, y), qRgb(0, 128, 0));
            }
        }
        QVERIFY(darkRed > 100);
        QCOMPARE(picture.pixel(0, 13), graph_colours::kPurple);
        // Beyond the canvas the picture is white and stays white.
        for (int x = 0; x < 337; x += 17)
            QCOMPARE(picture.pixel(x, 131), graph_colours::kWhite);
    }

    // Painting the canvases white and copying them replaces the pictures whatever the add mode; a graph
    // added afterwards shows just its own curves (apart from the white canvas's outline at the edges).
    void whiteCanvasBlanksThePictures()
    {
        SimulationState state = StartState();
        LightOn(state, 100, 100, 0);
        state.ApertureKind = kCircle;
        GraphPlotter plotter;
        QImage picture;
        plotter.drawCurves(state, curvesFor(state), kIntensityGraph);
        plotter.copyInto(GraphAxis::Y, picture, false, GraphPlotter::kYPictureSize);
        plotter.clearWhite();
        plotter.copyInto(GraphAxis::Y, picture, false, GraphPlotter::kYPictureSize);
        for (int y = 1; y < picture.height(); ++y)
            for (int x = 1; x < picture.width(); ++x)
                QCOMPARE(picture.pixel(x, y), graph_colours::kWhite);

        plotter.clearToBackground();
        plotter.drawCurves(state, curvesFor(state), kGratingFactorGraph);
        plotter.copyInto(GraphAxis::Y, picture, true, GraphPlotter::kYPictureSize);
        const QImage &canvas = plotter.canvas(GraphAxis::Y).image();
        for (int y = 1; y < picture.height(); ++y)
            for (int x = 1; x < picture.width(); ++x)
                QCOMPARE(picture.pixel(x, y), canvas.pixel(x, y));
    }

    // A value far outside the graph (a huge or infinite coordinate) is clipped at once.
    void hugeCoordinatesAreClipped()
    {
        GraphCanvas canvas(QSize(20, 10));
        canvas.pen().colour = graph_colours::kBlack;
        canvas.line(5, -(1LL << 62), 6, 1LL << 62);
        canvas.line(-(1LL << 62), 3, 1LL << 62, 3);
        QCOMPARE(Count(canvas.image(), graph_colours::kBlack), 10 + 19);
    }

    // For a screen with three device pixels per logical one: a line along an axis drawn on the canvas three
    // times finer covers exactly the pixels of the same line drawn at scale 1, enlarged; its dashes and its
    // bold width included, also where it runs off the canvas.
    void aFinerCanvasDrawsAxisLinesAsTheirEnlargement_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<QLine>("line");
        const QLine lines[] = { QLine(2, 4, 17, 4), QLine(18, 6, -3, 6), QLine(7, 1, 7, 9), QLine(0, 12, 0, 0) };
        for (PenStyle style : { PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot })
            for (int width : { 1, 2 })
                for (const QLine &line : lines)
                    QTest::addRow("style %d width %d (%d,%d)-(%d,%d)", int(style), width, line.x1(), line.y1(),
                        line.x2(), line.y2())
                        << int(style) << width << line;
    }
    void aFinerCanvasDrawsAxisLinesAsTheirEnlargement()
    {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(QLine, line);
        constexpr int kScale = 3;
        GraphCanvas designed(QSize(20, 10));
        GraphCanvas fine(QSize(20, 10), kScale);
        for (GraphCanvas *canvas : { &designed, &fine })
            canvas->pen() = GraphPen { graph_colours::kRed, PenStyle(style), width };
        designed.line(line.x1(), line.y1(), line.x2(), line.y2());
        fine.line(kScale * line.x1(), kScale * line.y1(), kScale * line.x2(), kScale * line.y2());
        QCOMPARE(fine.image(), designed.image().scaled(designed.image().size() * kScale));
    }

    void scaleLabels_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("magnification");
        QTest::addColumn<QString>("text");
        // centre / (6666 × magnification) metres on the plane 1 m behind the apertures.
        QTest::addRow("X normal, magnification 3") << 0 << 168 << 3 << QStringLiteral("Xmax=8.4mm");
        QTest::addRow("Y normal, magnification 3") << 1 << 148 << 3 << QStringLiteral("Ymax=7.4mm");
        QTest::addRow("X normal, magnification 1") << 0 << 168 << 1 << QStringLiteral("Xmax=25.2mm");
        QTest::addRow("X big, magnification 10") << 0 << 235 << 10 << QStringLiteral("Xmax=3.5mm");
    }

    void scaleLabels()
    {
        QFETCH(int, axis);
        QFETCH(int, centre);
        QFETCH(int, magnification);
        QFETCH(QString, text);
        QCOMPARE(
            ScaleLabelText(axis == 0 ? GraphAxis::X : GraphAxis::Y, centre, PixelsPerMetreFor(magnification)), text);
    }

    // The renderer's pictures: the sizes of the window's pictures, white below the X canvas.
    void renderedPictures()
    {
        SimulationState state = StartState();
        LightOn(state, 100, 100, 100);
        state.ApertureKind = kRectangle;
        state.PatternCentreX = 235; // left by a big pattern; the graph command sets it again
        const GraphPictures pictures = RenderGraphPictures(state, j1, kAverageGraph);
        QCOMPARE(state.PatternCentreX, 168);
        QCOMPARE(state.GraphKind, int(kAverageGraph));
        QCOMPARE(pictures.x.size(), QSize(337, 133));
        QCOMPARE(pictures.y.size(), QSize(129, 297));
        QCOMPARE(pictures.x.pixel(167, 0), graph_colours::kBlack);
        QVERIFY(Count(pictures.y, graph_colours::kBlack) > 100);
        for (int x = 0; x < 337; ++x)
            QCOMPARE(pictures.x.pixel(x, 132), graph_colours::kWhite);
    }
};

QTEST_GUILESS_MAIN(TestGraphPlotter)
#include "test_graph_plotter.moc"
