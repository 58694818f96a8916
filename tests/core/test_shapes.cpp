// Apertures of any shape: the library's text and its refusals, the far field against the diffraction integral
// summed numerically here (never with the code's formulas), and the pictures against the designed kinds and
// against the optics the shapes are there to show.

#include "EngineFixture.h"
#include "engine/ColourRendering.h"
#include "engine/shapes/ShapeLibrary.h"
#include "engine/shapes/ShapeTheoryMarks.h"
#include "graphs/ShapeSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace ondix {
namespace {

using Complex = std::complex<double>;
using test::SetApertures;
using test::StartState;
constexpr double kPi = std::numbers::pi;
// Shape texts give sizes in micrometres; the tests scale by this to compare in metres.
constexpr double kMicron = 1e-6;

// Parses a shape text and fails the test with the parser's error if the text is refused; it then
// returns an empty shape so the test can go on.
ApertureShape Shape(const std::string &text)
{
    const ShapeParse parse = ParseShapeText(text);
    EXPECT_TRUE(parse.shape) << text << ": " << parse.error;
    return parse.shape ? *parse.shape : ApertureShape {};
}

// ---- The diffraction integral, summed numerically -------------------------------------------------------------

/// The open intervals of x on the line at height y.
using Chords = std::function<std::vector<std::array<double, 2>>(double y)>;

/// ∫∫ e^{−2πi (fx x + fy y)} over the open chords, in rows of height h from `low` to `high`, the aperture's lowest
/// and highest points: along a chord the x integral is exact, down the rows the midpoint rule.
Complex NumericAmplitude(const Chords &chords, double low, double high, double fx, double fy, int rows = 4000)
{
    // Row height of the midpoint rule; with 4000 rows, a 100 µm high aperture is summed in rows of
    // 25 nm.
    const double h = (high - low) / rows;
    const double qx = 2.0 * kPi * fx;
    const double qy = 2.0 * kPi * fy;
    Complex sum;
    for (int n = 0; n < rows; ++n) {
        const double y = low + (n + 0.5) * h;
        Complex row;
        for (const auto &[a, b] : chords(y)) {
            // At fx = 0 the exact chord integral (e^{−iqa} − e^{−iqb}) / (iq) divides by zero;
            // below the threshold it is replaced by its limit, the chord's length times the phase
            // at its middle.
            if (std::abs(qx) * (b - a) < 1e-9)
                row += (b - a) * std::exp(Complex(0.0, -qx * 0.5 * (a + b)));
            else
                row += (std::exp(Complex(0.0, -qx * a)) - std::exp(Complex(0.0, -qx * b))) / Complex(0.0, qx);
        }
        // Each row's x integral takes the phase of the row's middle height and is weighted by the
        // row height h.
        sum += row * std::exp(Complex(0.0, -qy * y)) * h;
    }
    return sum;
}

/// The chord of a convex polygon at height y.
Chords PolygonChords(std::vector<std::array<double, 2>> vertices)
{
    // Each edge that spans height y gives one crossing; for a convex polygon the smallest and
    // largest crossings bound the only chord. Edges wholly above or below y give none, and so do
    // horizontal ones, which would divide by zero. A line through a single corner gives low equal
    // to high and so no chord.
    return [vertices](double y) {
        double low = 1e9, high = -1e9;
        for (std::size_t n = 0; n < vertices.size(); ++n) {
            const auto &a = vertices[n];
            const auto &b = vertices[(n + 1) % vertices.size()];
            if ((a[1] - y) * (b[1] - y) > 0.0 || a[1] == b[1])
                continue;
            const double x = a[0] + (y - a[1]) / (b[1] - a[1]) * (b[0] - a[0]);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        return low < high ? std::vector<std::array<double, 2>> { { low, high } }
                          : std::vector<std::array<double, 2>> {};
    };
}

// Corners lie on a circle of the given radius, counter-clockwise from the angle `first`; with six
// corners and first 0, two corners lie on the x axis and the flat sides at y = ±r√0.75, the bounds
// used for the hexagons below.
std::vector<std::array<double, 2>> RegularPolygon(int corners, double radius, double first)
{
    std::vector<std::array<double, 2>> v;
    for (int n = 0; n < corners; ++n)
        v.push_back(
            { radius * std::cos(first + 2 * kPi * n / corners), radius * std::sin(first + 2 * kPi * n / corners) });
    return v;
}

/// The chords of a ring between two diameters (the inner 0 for a disc).
Chords RingChords(double outer, double inner)
{
    // Half-chord a = √((D/2)² − y²): a line missing the outer circle has no chord, one missing the
    // inner circle has the one chord −a to a, and one crossing the hole has two chords with −b to
    // b removed.
    return [=](double y) {
        std::vector<std::array<double, 2>> out;
        const double r2 = 0.25 * outer * outer - y * y;
        if (r2 <= 0.0)
            return out;
        const double a = std::sqrt(r2);
        const double i2 = 0.25 * inner * inner - y * y;
        if (i2 <= 0.0)
            return std::vector<std::array<double, 2>> { { -a, a } };
        const double b = std::sqrt(i2);
        return std::vector<std::array<double, 2>> { { -a, -b }, { b, a } };
    };
}

/// The chords of a plus sign of two bars W wide and L long.
Chords CrossChords(double w, double l)
{
    // Inside the horizontal bar's height the chord is the full length L; beyond it, up to L/2,
    // only the vertical bar's width W is open, so the centre square is counted once.
    return [=](double y) {
        if (std::abs(y) < 0.5 * w)
            return std::vector<std::array<double, 2>> { { -0.5 * l, 0.5 * l } };
        if (std::abs(y) < 0.5 * l)
            return std::vector<std::array<double, 2>> { { -0.5 * w, 0.5 * w } };
        return std::vector<std::array<double, 2>> {};
    };
}

/// ∫ e^{−2πi fx x} over strips (centre, width), summed in steps of h: the amplitude per metre of height.
Complex NumericStrips(const std::vector<std::array<double, 2>> &strips, double fx, int steps = 20000)
{
    // Each strip gets its own `steps` midpoints, so narrow and wide strips are summed equally
    // finely relative to their width.
    Complex sum;
    for (const auto &[centre, width] : strips) {
        const double h = width / steps;
        for (int n = 0; n < steps; ++n) {
            const double x = centre - 0.5 * width + (n + 0.5) * h;
            sum += std::exp(Complex(0.0, -2.0 * kPi * fx * x)) * h;
        }
    }
    return sum;
}

// ---- The library's text ---------------------------------------------------------------------------------------

TEST(ShapeText, ReadsTheLibrarysShapesWithTheirOpenAreas)
{
    struct Case {
        const char *text;
        double area; // m², or m per metre of height for strips
        bool stripes;
    };
    const double um2 = kMicron * kMicron;
    // Spaces round the name and sizes are accepted. The disc-obstacle and wire areas are a larger
    // open area less the opaque disc or wire. The strip kinds' areas are open widths:
    // slits:2000,2,4 is 2000 slits of 2 µm, 4000 µm in all.
    const Case cases[] = {
        { "circle:100", kPi * 50 * 50 * um2, false },
        { " rectangle : 100 , 50 ", 5000 * um2, false },
        { "hexagon:100", 1.5 * std::sqrt(3.0) * 50 * 50 * um2, false },
        { "triangle:100", std::sqrt(3.0) / 4 * 100 * 100 * um2, false },
        { "annulus:200,100", kPi * (100 * 100 - 50 * 50) * um2, false },
        { "cross:50,200", (2 * 50 * 200 - 50 * 50) * um2, false },
        { "disc-obstacle:100", kPi * (1000 * 1000 - 50 * 50) * um2, false },
        { "square-array:3,50,200", 9 * kPi * 25 * 25 * um2, false },
        { "disorder:20,50", 20 * kPi * 25 * 25 * um2, false },
        { "disorder:20,50,7", 20 * kPi * 25 * 25 * um2, false },
        { "wire:100", (1000 * std::sqrt(kPi) - 100) * kMicron, true },
        { "double-slit:50,100,300", 150 * kMicron, true },
        { "slits:2000,2,4", 4000 * kMicron, true },
        { "slits:1,1,2", 1 * kMicron, true },
    };
    for (const Case &c : cases) {
        const ApertureShape shape = Shape(c.text);
        EXPECT_NEAR(OpenArea(shape), c.area, 1e-9 * c.area) << c.text;
        EXPECT_EQ(IsOneDimensional(shape), c.stripes) << c.text;
    }
}

TEST(ShapeText, RefusalsNameTheSizeAndTheRule)
{
    struct Case {
        const char *text;
        const char *error;
    };
    // Malformed numbers (letters, trailing text, nan, an empty size) get the same range message as
    // sizes out of range; a wrong number of sizes gets the count message; the last two cases match
    // only the start of the library's list.
    const Case cases[] = {
        { "hexagon:4", "hexagon: W must be 5–2000 µm" },
        { "hexagon:2001", "hexagon: W must be 5–2000 µm" },
        { "hexagon:abc", "hexagon: W must be 5–2000 µm" },
        { "hexagon:100x", "hexagon: W must be 5–2000 µm" },
        { "hexagon:nan", "hexagon: W must be 5–2000 µm" },
        { "hexagon:", "hexagon: W must be 5–2000 µm" },
        { "hexagon", "hexagon takes 1 size: W" },
        { "hexagon:100,100", "hexagon takes 1 size: W" },
        { "rectangle:100", "rectangle takes 2 sizes: W, H" },
        { "slits:2001,2,4", "slits: N must be a whole number 1–2000" },
        { "slits:2.5,2,4", "slits: N must be a whole number 1–2000" },
        { "slits:10,5,4", "slits: D must be at least W" },
        { "annulus:100,100", "annulus: INNER must be smaller than OUTER" },
        { "cross:100,100", "cross: L must be larger than W" },
        { "double-slit:100,100,50", "double-slit: D must be at least (W1 + W2) / 2" },
        { "disorder:1000,100", "disorder: N × D² must be at most 1000000 µm²" },
        { "disorder:10,50,1,2", "disorder takes 2 or 3 sizes: N, D, SEED (may be left out)" },
        { "octagon:100", "unknown shape \"octagon\"; the library has: circle, rectangle, hexagon" },
        { "", "no shape named; the library has: circle" },
    };
    for (const Case &c : cases) {
        const ShapeParse parse = ParseShapeText(c.text);
        EXPECT_FALSE(parse.shape) << c.text;
        // Matched as a substring, so the message may say more.
        EXPECT_NE(parse.error.find(c.error), std::string::npos) << c.text << " gave: " << parse.error;
    }
}

TEST(ShapeText, EveryLibraryShapeReadsBackFromItsDefaultsAndTheSeedFixesTheDisorder)
{
    // For each library entry the test checks three things: the defaults lie within their bounds, a
    // description is given, and ShapeText of the defaults parses back.
    for (const ShapeLibraryEntry &entry : ShapeLibrary()) {
        std::vector<double> sizes;
        for (const ShapeParameter &parameter : entry.parameters) {
            EXPECT_LE(parameter.minimum, parameter.defaultValue) << entry.name << " " << parameter.name;
            EXPECT_LE(parameter.defaultValue, parameter.maximum) << entry.name << " " << parameter.name;
            sizes.push_back(parameter.defaultValue);
        }
        EXPECT_FALSE(entry.description.empty()) << entry.name;
        const std::string text = ShapeText(entry.name, sizes);
        EXPECT_TRUE(ParseShapeText(text).shape) << text << ": " << ParseShapeText(text).error;
    }
    // Far-field amplitude at fx = 3000, fy = 1000: the same seed gives the same value and another
    // seed another, while a left-out seed gives the same value as seed 1.
    const auto amplitude = [](const char *text) { return FarFieldAmplitude(Shape(text), 3000.0, 1000.0); };
    EXPECT_EQ(amplitude("disorder:50,40,3"), amplitude("disorder:50,40,3"));
    EXPECT_NE(amplitude("disorder:50,40,3"), amplitude("disorder:50,40,4"));
    EXPECT_EQ(amplitude("disorder:50,40"), amplitude("disorder:50,40,1"));
}

// ---- The far field --------------------------------------------------------------------------------------------

TEST(ShapeFarField, AgreesWithTheDiffractionIntegralSummedOverTheAperture)
{
    struct Case {
        const char *text;
        Chords chords;
        double low, high; // the lowest and highest y of the aperture
    };
    const double r = 50 * kMicron;
    // A triangle of side 100 µm has circumradius 100/√3 µm; its first corner at angle π/2 points
    // up, so y runs from −50/√3 µm to 100/√3 µm.
    const Case cases[] = {
        { "hexagon:100", PolygonChords(RegularPolygon(6, r, 0.0)), -r * std::sqrt(0.75), r * std::sqrt(0.75) },
        { "triangle:100", PolygonChords(RegularPolygon(3, 100 * kMicron / std::sqrt(3.0), 0.5 * kPi)),
            -50e-6 / std::sqrt(3.0), 100e-6 / std::sqrt(3.0) },
        { "rectangle:100,40", PolygonChords({ { { -r, -20e-6 }, { r, -20e-6 }, { r, 20e-6 }, { -r, 20e-6 } } }), -20e-6,
            20e-6 },
        { "circle:100", RingChords(100 * kMicron, 0.0), -r, r },
        { "annulus:100,60", RingChords(100 * kMicron, 60 * kMicron), -r, r },
        { "cross:30,100", CrossChords(30 * kMicron, 100 * kMicron), -r, r },
    };
    // Frequencies from the centre out to the tenth fringe, along the axes, along and across the edges, and at
    // tiny |f| where the edge terms of a polygon would cancel.
    const std::array<double, 2> frequencies[] = { { 0.0, 0.0 }, { 1e-3, 2e-3 }, { 0.5, 0.0 }, { 3000.0, 0.0 },
        { 0.0, 7000.0 }, { 12000.0, 5000.0 }, { 8660.0, 5000.0 }, { -5000.0, 8660.0 }, { 100000.0, 31000.0 } };
    for (const Case &c : cases) {
        const ApertureShape shape = Shape(c.text);
        // The tolerance scales with |F(0)|, the open area, so each shape is held to the same
        // relative 2e-5.
        const double centre = std::abs(NumericAmplitude(c.chords, c.low, c.high, 0.0, 0.0));
        for (const auto &[fx, fy] : frequencies) {
            const Complex expected = NumericAmplitude(c.chords, c.low, c.high, fx, fy);
            const Complex got = FarFieldAmplitude(shape, fx, fy);
            EXPECT_LT(std::abs(got - expected), 2e-5 * centre) << c.text << " at " << fx << ", " << fy;
        }
    }
}

TEST(ShapeFarField, HexagonIsSixFoldSymmetricAndTriangleSymmetricThroughTheCentre)
{
    // The hexagon's intensity must repeat at each turn of π/3; the triangle has no point symmetry
    // of its own, but the intensity of a real aperture is the same at f and −f, and that is
    // checked for it.
    const ApertureShape hexagon = Shape("hexagon:150");
    const ApertureShape triangle = Shape("triangle:150");
    for (double f : { 2000.0, 9000.0, 23000.0 })
        for (double angle : { 0.1, 0.7, 1.3 }) {
            const double fx = f * std::cos(angle), fy = f * std::sin(angle);
            const double intensity = std::norm(FarFieldAmplitude(hexagon, fx, fy));
            for (int turn = 1; turn < 6; ++turn) {
                const double a = angle + turn * kPi / 3;
                EXPECT_NEAR(std::norm(FarFieldAmplitude(hexagon, f * std::cos(a), f * std::sin(a))), intensity,
                    1e-9 * std::norm(FarFieldAmplitude(hexagon, 0, 0)));
            }
            EXPECT_NEAR(std::norm(FarFieldAmplitude(triangle, -fx, -fy)),
                std::norm(FarFieldAmplitude(triangle, fx, fy)), 1e-9 * std::norm(FarFieldAmplitude(triangle, 0, 0)));
        }
}

TEST(ShapeFarField, StripFamiliesAgreeWithTheSumOfTheirSlits)
{
    // Frequencies at the grating's principal maxima m / D, beside them and between them.
    const double d = 10 * kMicron;
    // Seven 3 µm slits from −30 to 30 µm, 10 µm apart: the strips that slits:7,3,10 stands for in
    // this test.
    std::vector<std::array<double, 2>> grating;
    for (int n = 0; n < 7; ++n)
        grating.push_back({ (n - 3) * d, 3 * kMicron });
    // Here m / D is m × 1e5 per metre; 1e5 + 700 lies just beside the first maximum, and 1.5e5 +
    // 11 and 4e4 lie between maxima.
    for (double fx : { 0.0, 1e5, 2e5, 1e5 + 700.0, 3e5, 1.5e5 + 11.0, 4e4 }) {
        // The tolerance is 1e-7 of 21 µm, the grating's open width and so its amplitude at fx = 0.
        EXPECT_LT(
            std::abs(FarFieldAmplitude(Shape("slits:7,3,10"), fx, 0.0) - NumericStrips(grating, fx)), 1e-7 * 21e-6)
            << fx;
        // Strips of 50 µm at −150 µm and 100 µm at +150 µm, 300 µm between centres and 150 µm open
        // in all.
        const std::vector<std::array<double, 2>> pair = { { -150e-6, 50e-6 }, { 150e-6, 100e-6 } };
        EXPECT_LT(std::abs(FarFieldAmplitude(Shape("double-slit:50,100,300"), fx, 0.0) - NumericStrips(pair, fx)),
            1e-6 * 150e-6)
            << fx;
    }
}

TEST(ShapeFarField, WireGivesTheSlitsPatternAwayFromTheCentre)
{
    // Babinet: the wire's amplitude is the beam's minus the slit's, and the beam's light stays near the centre.
    const ApertureShape wire = Shape("wire:80");
    const ApertureShape disc = Shape("disc-obstacle:80");
    for (double fx : { 3000.0, 8000.0, 12345.0, 20000.0, 60000.0 }) {
        // The wire's intensity is compared with an 80 µm strip's at frequencies of 3000 per metre
        // and more, away from the centre.
        EXPECT_NEAR(std::norm(FarFieldAmplitude(wire, fx, 0.0)), std::norm(NumericStrips({ { { 0.0, 80e-6 } } }, fx)),
            1e-6 * 80e-6 * 80e-6)
            << fx;
        // The disc-obstacle's amplitude magnitude must equal that of an open disc of the same 80
        // µm, at (fx, 0.3 fx) off both axes; the 1e-13 floor covers points where the disc's
        // amplitude nears zero.
        const Complex hole = NumericAmplitude(RingChords(80e-6, 0.0), -40e-6, 40e-6, fx, 0.3 * fx);
        EXPECT_NEAR(std::abs(FarFieldAmplitude(disc, fx, 0.3 * fx)), std::abs(hole), 1e-4 * std::abs(hole) + 1e-13)
            << fx;
    }
}

// ---- The pictures ---------------------------------------------------------------------------------------------

PatternRaster ShapePicture(SimulationState &state, const ApertureShape &shape, const LightOptions &options = {},
    int width = test::kNormalWidth, int height = test::kNormalHeight, int threads = 1)
{
    // The state is taken by reference and ApplyWavelengths is called on it first, so callers read
    // the wavenumbers and pattern centre it holds afterwards, as the tests below do.
    ApplyWavelengths(state, options);
    PatternRaster raster(width, height);
    RandomSource random;
    MakeShapePattern(state, raster, random, shape, options, threads);
    return raster;
}

/// The share of pixels whose channels differ by more than `levels`.
double ShareApart(const PatternRaster &a, const PatternRaster &b, int levels)
{
    // Both rasters are read at a's size, so b must be at least as large.
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgb p = a.pixel(x, y), q = b.pixel(x, y);
            // A pixel counts once, however many of its channels differ.
            apart += std::abs(p.r - q.r) > levels || std::abs(p.g - q.g) > levels || std::abs(p.b - q.b) > levels;
        }
    return static_cast<double>(apart) / (a.width() * a.height());
}

/// The share of the pixels of row y from column `first` to `last` whose channels differ by more than `levels`.
double ShareApartOnRow(const PatternRaster &a, const PatternRaster &b, int y, int first, int last, int levels)
{
    int apart = 0;
    for (int x = first; x <= last; ++x) {
        const Rgb p = a.pixel(x, y), q = b.pixel(x, y);
        apart += std::abs(p.r - q.r) > levels || std::abs(p.g - q.g) > levels || std::abs(p.b - q.b) > levels;
    }
    // The share is taken over last − first + 1 pixels, both ends included.
    return static_cast<double>(apart) / (last - first + 1);
}

TEST(ShapePicture, CircleAndRectangleFallOnTheDesignedPictures)
{
    struct Case {
        const char *text;
        int kind;
        int width, height; // µm
        int magnification;
        int exposure;
        bool big;
    };
    const Case cases[] = {
        { "rectangle:100,100", kRectangle, 100, 100, 3, 10, false },
        { "rectangle:60,200", kRectangle, 60, 200, 1, 3, true },
        { "rectangle:300,150", kRectangle, 300, 150, 10, 5, false },
        { "circle:100", kCircle, 100, 100, 3, 10, false },
        { "circle:250", kCircle, 250, 250, 7, 4, true },
        { "circle:40", kCircle, 40, 40, 1, 10, false },
    };
    for (const Case &c : cases) {
        const int w = c.big ? test::kBigWidth : test::kNormalWidth;
        const int h = c.big ? test::kBigHeight : test::kNormalHeight;
        // The designed picture and the shape's start from the same state, so any difference comes
        // from the aperture's path alone.
        SimulationState designed = StartState(100, 100, 100, c.exposure, c.magnification);
        SetApertures(designed, c.kind, 1, 1, c.width, c.height);
        designed.PatternKind = kPhoto;
        const PatternRaster expected = test::Render(designed, w, h);
        SimulationState state = designed;
        const PatternRaster got = ShapePicture(state, Shape(c.text), {}, w, h);
        // Making the shape's picture must leave the pattern centre where the designed kind puts
        // it.
        EXPECT_EQ(state.PatternCentreX, designed.PatternCentreX);
        EXPECT_EQ(state.PatternCentreY, designed.PatternCentreY);
        if (c.kind == kRectangle) {
            // For rectangles, at most 1% of all pixels may differ by more than 2 levels.
            EXPECT_LE(ShareApart(got, expected, 2), 0.01) << c.text;
            continue;
        }
        // The designed single circle is centred on the corner between four pixels, the shape on the pixel
        // (cx, cy): the two are centred alike on the centre row left of the centre, where the designed column
        // cx − 1 − k and the shape's both lie k + 1 from their centres.
        EXPECT_LE(ShareApartOnRow(got, expected, state.PatternCentreY, 0, state.PatternCentreX - 1, 2), 0.01) << c.text;
    }
}

/// The chords of non-overlapping circles.
Chords CirclesChords(const std::vector<ShapePiece> &circles)
{
    // One chord per circle the line crosses; the circles must not overlap, or NumericAmplitude
    // would sum the shared part twice.
    return [circles](double y) {
        std::vector<std::array<double, 2>> out;
        for (const ShapePiece &c : circles) {
            const double h2 = 0.25 * c.diameter * c.diameter - (y - c.y) * (y - c.y);
            if (h2 > 0.0)
                out.push_back({ c.x - std::sqrt(h2), c.x + std::sqrt(h2) });
        }
        return out;
    };
}

TEST(ShapePicture, PixelsShowTheDiffractionIntegralInTheDesignedGeometry)
{
    // Green light alone with the automatic exposure, which makes the centre just full: a pixel's value is
    // Round(255 |F|² / |F(0)|²) with F summed here at fx = sin θ / λ, fy = sin φ / λ, θ and φ the designed pixel
    // angles, y upwards.
    const ApertureShape disorder = Shape("disorder:12,60,5");
    // r is the half-width, 60 µm, of the 120 µm shapes.
    const double r = 60e-6;
    struct Case {
        const char *text;
        Chords chords;
        double low, high;
    };
    // The disorder's chords come from the parsed shape's own circles, so the sum uses the
    // positions that seed 5 gives; ±1 mm is taken as the bounds around them.
    const Case cases[] = {
        { "hexagon:120", PolygonChords(RegularPolygon(6, r, 0.0)), -r * std::sqrt(0.75), r * std::sqrt(0.75) },
        { "triangle:120", PolygonChords(RegularPolygon(3, 120e-6 / std::sqrt(3.0), 0.5 * kPi)), -r / std::sqrt(3.0),
            2 * r / std::sqrt(3.0) },
        { "cross:40,120", CrossChords(40e-6, 120e-6), -r, r },
        { "disorder:12,60,5", CirclesChords(disorder.pieces), -1e-3, 1e-3 },
    };
    for (const Case &c : cases) {
        SimulationState state = StartState(0, 100, 0, 1, 5);
        LightOptions options;
        options.autoExposure = true;
        const ApertureShape shape = Shape(c.text);
        const PatternRaster raster = ShapePicture(state, shape, options, test::kBigWidth, test::kBigHeight, 2);
        const double area = std::abs(NumericAmplitude(c.chords, c.low, c.high, 0.0, 0.0, 20000));
        // scale is pixels per unit of tan θ: a pixel dx from the centre sits at θ = atan(dx /
        // scale), and fx = sin θ / λ; dy grows downwards in the raster, hence −dy for fy.
        const double scale = state.ScreenDistance * state.PixelsPerMetre;
        const double lambda = 2 * kPi / state.WavenumberGreen;
        const int offsets[][2] = { { 0, 0 }, { 7, 0 }, { 0, -9 }, { 13, 21 }, { -40, 17 }, { 55, -3 }, { -71, -48 },
            { 90, 10 }, { -3, 44 } };
        for (const auto &[dx, dy] : offsets) {
            const double fx = std::sin(std::atan(dx / scale)) / lambda;
            const double fy = std::sin(std::atan(-dy / scale)) / lambda;
            // The disorder's 2 mm span gets 40000 rows of 50 nm each, close to the 26 nm rows of
            // the hexagon's 104 µm.
            const int rows = c.high - c.low > 1e-3 ? 40000 : 4000;
            const double relative = std::norm(NumericAmplitude(c.chords, c.low, c.high, fx, fy, rows)) / (area * area);
            // For example, a relative intensity of 0.5 gives lround(127.5) = 128; the picture may
            // differ from that by 1 level.
            const int expected = static_cast<int>(std::lround(255.0 * relative));
            const Rgb got = raster.pixel(state.PatternCentreX + dx, state.PatternCentreY + dy);
            EXPECT_NEAR(got.g, expected, 1) << c.text << " at " << dx << ", " << dy;
            // With green light alone, the red channel must stay 0.
            EXPECT_EQ(got.r, 0);
        }
    }
}

/// A bitmap of `pixels` × `pixels` covering `width` metres, each pixel the share of its 4 × 4 sample points that
/// the chords cover.
ShapeMask MaskOf(const Chords &chords, int pixels, double width)
{
    // Row 0 is the top: y falls from +width/2 as rows go down, and x rises with columns. Each of
    // the 16 sub-points counts when a ≤ x < b for some chord, so an edge pixel gets a grey in
    // sixteenths.
    ShapeMask mask { pixels, pixels, std::vector<double>(static_cast<std::size_t>(pixels) * pixels), width };
    const double side = width / pixels;
    for (int row = 0; row < pixels; ++row)
        for (int column = 0; column < pixels; ++column) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double x = -0.5 * width + (column + (sx + 0.5) / 4) * side;
                    const double y = 0.5 * width - (row + (sy + 0.5) / 4) * side;
                    for (const auto &[a, b] : chords(y))
                        inside += a <= x && x < b;
                }
            mask.transmission[static_cast<std::size_t>(row) * pixels + column] = inside / 16.0;
        }
    return mask;
}

TEST(ShapePicture, MaskOfAShapeGivesTheShapesPicture)
{
    // A scalene triangle, the same seen in no mirror: a mask turned or flipped would show it.
    ApertureShape scalene;
    ShapePiece triangle;
    triangle.vertices = { { -60e-6, -30e-6 }, { 70e-6, -50e-6 }, { 10e-6, 80e-6 } };
    // The piece is placed 5 µm right of its vertices, so the chords are built from the vertices
    // moved by the same 5 µm.
    triangle.x = 5e-6;
    scalene.pieces = { triangle };
    std::vector<std::array<double, 2>> moved = triangle.vertices;
    for (auto &v : moved)
        v[0] += 5e-6;
    struct Case {
        const char *name;
        ApertureShape shape;
        Chords chords;
        bool big;
    };
    const Case cases[] = {
        { "triangle:150", Shape("triangle:150"), PolygonChords(RegularPolygon(3, 150e-6 / std::sqrt(3.0), 0.5 * kPi)),
            false },
        { "annulus:150,80", Shape("annulus:150,80"), RingChords(150e-6, 80e-6), true },
        { "scalene", scalene, PolygonChords(moved), false },
    };
    for (const Case &c : cases) {
        const int w = c.big ? test::kBigWidth : test::kNormalWidth;
        const int h = c.big ? test::kBigHeight : test::kNormalHeight;
        SimulationState state = StartState(100, 100, 100, 2, 3);
        const PatternRaster expected = ShapePicture(state, c.shape, {}, w, h);
        // A 400 × 400 mask over 200 µm, half a micrometre a pixel, must give the shape's own
        // picture within 2 levels on 99% of pixels.
        const PatternRaster got = ShapePicture(state, ShapeOfMask(MaskOf(c.chords, 400, 200e-6)), {}, w, h);
        EXPECT_LE(ShareApart(got, expected, 2), 0.01) << c.name;
    }
}

TEST(ShapePicture, GreyMaskPixelsShowTheSumOverTheMasksPixels)
{
    // A mask of random greys, wider than high, each pixel a square transmitting its grey: with the automatic
    // exposure (the centre is the brightest) and 13 stops more, a picture pixel shows
    // 255 × 2^13 |Σ t e^{−i q·r} sinc sinc|² / |Σ t|², saturated.
    const int width = 97, height = 64;
    // The mask's pixels are square, of side 300 µm / 97, so its 64 rows span about 198 µm.
    const double metres = 300e-6, side = metres / width;
    ShapeMask mask { width, height, {}, metres };
    std::uint32_t seed = 12345;
    for (int n = 0; n < width * height; ++n) {
        // A linear congruential step from a fixed seed keeps the greys the same on each run; bits
        // 8 to 15 give a level 0–255, scaled to a transmission 0–1.
        seed = seed * 1664525u + 1013904223u;
        mask.transmission.push_back((seed >> 8) % 256 / 255.0);
    }
    SimulationState state = StartState(0, 100, 0, 1, 2);
    LightOptions options;
    options.autoExposure = true;
    options.exposureStops = 13.0;
    const PatternRaster raster = ShapePicture(state, ShapeOfMask(mask), options, test::kBigWidth, test::kBigHeight, 2);
    const double scale = state.ScreenDistance * state.PixelsPerMetre;
    const double k = state.WavenumberGreen;
    const auto amplitude = [&](double qx, double qy) {
        Complex sum;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                // Pixel centres are measured from the mask's centre, x to the right and y upwards,
                // with row 0 at the top.
                const double x = (column - 0.5 * (width - 1)) * side;
                const double y = (0.5 * (height - 1) - row) * side;
                sum += mask.transmission[static_cast<std::size_t>(row) * width + column]
                    * std::exp(Complex(0.0, -(qx * x + qy * y)));
            }
        const auto sinc = [](double u) { return u == 0.0 ? 1.0 : std::sin(u) / u; };
        // Each pixel is a uniformly open square, whose own transform is sinc(qx s/2) sinc(qy s/2),
        // the same factor for every pixel.
        return sum * sinc(0.5 * qx * side) * sinc(0.5 * qy * side);
    };
    const double centre = std::norm(amplitude(0.0, 0.0));
    const int offsets[][2] = { { 0, 0 }, { -80, 7 }, { 93, -40 }, { -60, -72 }, { 100, 150 }, { -230, 200 },
        { 200, -190 }, { 3, 120 }, { 150, 1 }, { -181, -99 } };
    for (const auto &[dx, dy] : offsets) {
        const double qx = k * std::sin(std::atan(dx / scale));
        const double qy = k * std::sin(std::atan(-dy / scale));
        // The 13 stops multiply by 2^13 = 8192, so any point above 1/8192 of the centre's
        // intensity saturates at 255; a point at 1e-5 of the centre gives lround(20.9) = 21.
        const int expected
            = static_cast<int>(std::lround(std::min(255.0 * 8192.0 * std::norm(amplitude(qx, qy)) / centre, 255.0)));
        EXPECT_NEAR(raster.pixel(state.PatternCentreX + dx, state.PatternCentreY + dy).g, expected, 1)
            << dx << ", " << dy;
    }
}

// Works as ShapePicture does, but MakePattern draws the state's designed aperture kind with the
// test's tables.
PatternRaster DesignedPicture(SimulationState &state, const LightOptions &options, int width, int height)
{
    ApplyWavelengths(state, options);
    PatternRaster raster(width, height);
    RandomSource random;
    MakePattern(state, raster, random, test::Tables(), options);
    return raster;
}

TEST(ShapePicture, EveryLightOptionPaintsAsOnTheDesignedKinds)
{
    // The chosen light's whole path (lights, brightness rules, gamut, automatic exposure) against the designed
    // rectangle and slit drawn with the same options: the library's rectangle and a single slit, and a grating
    // of three slits, whose brightness rule differs from the designed slits' but not with automatic exposure.
    LightOptions white;
    // There are four light options: white light two stops down, true colours at 633, 532 and 450
    // nm, physical brightness three stops up, and automatic exposure with true colours.
    white.whiteLight = true;
    white.exposureStops = -2.0;
    LightOptions trueColours;
    trueColours.trueColour = true;
    trueColours.wavelengthNm = { 633, 532, 450 };
    LightOptions physical;
    physical.physicalBrightness = true;
    physical.exposureStops = 3.0;
    LightOptions automatic;
    automatic.autoExposure = true;
    automatic.trueColour = true;
    struct Case {
        const char *name;
        const char *text;
        int kind, count, width, height;
        LightOptions options;
    };
    const Case cases[] = {
        { "white", "rectangle:80,150", kRectangle, 1, 80, 150, white },
        { "true colours", "rectangle:200,100", kRectangle, 1, 200, 100, trueColours },
        { "physical", "rectangle:120,120", kRectangle, 1, 120, 120, physical },
        { "automatic", "rectangle:50,300", kRectangle, 1, 50, 300, automatic },
        { "slit, white", "slits:1,100,500", kSlit, 1, 100, 100, white },
        { "slit, physical", "slits:1,60,500", kSlit, 1, 60, 60, physical },
        { "three slits, automatic", "slits:3,60,300", kSlit, 3, 60, 60, automatic },
    };
    for (const Case &c : cases) {
        // The designed state gets the case's aperture kind, count and sizes; the shape's state
        // starts alike and takes its aperture from the text.
        SimulationState designed = StartState(100, 80, 60, 4, 4);
        SetApertures(designed, c.kind, c.count, 1, c.width, c.height);
        designed.PatternKind = kPhoto;
        const PatternRaster expected = DesignedPicture(designed, c.options, test::kBigWidth, test::kBigHeight);
        SimulationState state = StartState(100, 80, 60, 4, 4);
        const PatternRaster got = ShapePicture(state, Shape(c.text), c.options, test::kBigWidth, test::kBigHeight);
        EXPECT_LE(ShareApart(got, expected, 2), 0.01) << c.name;
    }
}

TEST(ShapePicture, EveryLibraryShapePaintsPhotoOnAnyThreadsAndDots)
{
    for (const ShapeLibraryEntry &entry : ShapeLibrary()) {
        std::vector<double> sizes;
        for (const ShapeParameter &parameter : entry.parameters)
            sizes.push_back(parameter.defaultValue);
        const ApertureShape shape = Shape(ShapeText(entry.name, sizes));
        SimulationState state = StartState(100, 100, 100, 3, 3);
        state.PatternKind = kPhoto;
        // The same shape drawn on one thread and on two must give identical bytes.
        const PatternRaster one = ShapePicture(state, shape, {}, test::kNormalWidth, test::kNormalHeight, 1);
        const PatternRaster two = ShapePicture(state, shape, {}, test::kNormalWidth, test::kNormalHeight, 2);
        EXPECT_EQ(one.bytes(), two.bytes()) << entry.name;
        // The centre is lit, and the picture is the same through the centre.
        const int cx = state.PatternCentreX, cy = state.PatternCentreY;
        EXPECT_GT(one.pixel(cx, cy).g, 0) << entry.name;
        // Each point and its mirror through the centre must match exactly, as the intensity of an
        // aperture is the same at f and −f.
        for (const auto &[dx, dy] : { std::pair { 17, 5 }, std::pair { -40, 33 }, std::pair { 3, -90 } })
            EXPECT_EQ(one.pixel(cx + dx, cy + dy), one.pixel(cx - dx, cy - dy)) << entry.name;

        // DOT: the same dots on any threads, and dots where the PHOTO picture is bright.
        state.PatternKind = kDot;
        // Dots are checked with the noise filter at 1: they must be identical on one and two
        // threads, and more than 10 of the 49 pixels round the centre must be lit.
        state.NoiseFilter = 1;
        const PatternRaster dots = ShapePicture(state, shape, {}, test::kNormalWidth, test::kNormalHeight, 2);
        EXPECT_EQ(dots.bytes(), ShapePicture(state, shape, {}, test::kNormalWidth, test::kNormalHeight, 1).bytes())
            << entry.name;
        int lit = 0;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                lit += dots.pixel(x, y) != Rgb { 0, 0, 0 };
        EXPECT_GT(lit, 10) << entry.name;
    }
}

TEST(ShapePicture, ShapesAndSettingsNoControlMakesGiveADefinedPicture)
{
    // A shape without light, a polygon of two corners, an opaque piece alone, a mask whose pixels do not match its
    // size, and the settings of a damaged pattern file (no magnification): a picture, dark where nothing is lit.
    ApertureShape nothing;
    // The cases are a mask of 10 × 10 pixels given only 7 transmissions, and magnification 0
    // through PixelsPerMetre; each must still give a picture. Only the Photo picture is checked,
    // and it must be black 5 pixels right of the centre.
    ApertureShape line;
    line.pieces.push_back(ShapePiece { ShapePiece::Kind::Polygon, false, { { 0.0, 0.0 }, { 1e-4, 1e-4 } } });
    ApertureShape shadow;
    shadow.pieces.push_back(ShapePiece { ShapePiece::Kind::Circle, true, {}, 0.0, 0.0, 1e-4 });
    ApertureShape broken = ShapeOfMask(ShapeMask { 10, 10, std::vector<double>(7, 1.0), 1e-4 });
    for (const ApertureShape *shape : { &nothing, &line, &shadow, &broken })
        for (int magnification : { 3, 0 })
            for (std::uint8_t kind : { kPhoto, kDot }) {
                SimulationState state = StartState(100, 100, 100, 3, 3);
                state.PixelsPerMetre = magnification * 6666.0;
                state.PatternKind = kind;
                const PatternRaster raster = ShapePicture(state, *shape);
                if (kind == kPhoto)
                    EXPECT_EQ(raster.pixel(state.PatternCentreX + 5, state.PatternCentreY), (Rgb { 0, 0, 0 }));
            }
    SimulationState state = StartState(100, 100, 100);
    EXPECT_TRUE(std::isnan(ShapeRelativeIntensity(state, nothing, state.WavenumberGreen, 3.0, 4.0)));
}

TEST(ShapePicture, DarkRingsAndFringesSitWhereTheDesignedKindsPutThem)
{
    // The screen is put at 1 m, so scale equals the pixels per metre.
    SimulationState state = StartState(0, 100, 0, 3, 3);
    state.ScreenDistance = 1.0;
    const double scale = state.ScreenDistance * state.PixelsPerMetre;
    const double k = state.WavenumberGreen;
    // circle:100: J1 zeros at u = 3.8317, 7.0156; rectangle:100,50: sin zeros at α = π, 2π
    const ApertureShape circle = Shape("circle:100");
    const ApertureShape rectangle = Shape("rectangle:100,50");
    for (double u : { 3.8317059702, 7.0155866698 }) {
        // For a circle of radius a = 50 µm the dark ring lies where k a sin θ = u; its pixel
        // distance is scale × tan θ, tested along x and along y.
        const double pixels = scale * std::tan(std::asin(u / (k * 50e-6)));
        EXPECT_LT(ShapeRelativeIntensity(state, circle, k, pixels, 0.0), 1e-14) << u;
        EXPECT_LT(ShapeRelativeIntensity(state, circle, k, 0.0, -pixels), 1e-14) << u;
    }
    for (int m : { 1, 2 }) {
        // A rectangle's fringes are zero where k W sin θ / 2 = m π, that is sin θ = 2 π m / (k W),
        // with W = 100 µm across and 50 µm up; the other coordinate, 3 or 5 pixels, does not
        // matter since the intensity is a product of the two axes' factors.
        const double across = scale * std::tan(std::asin(2 * kPi * m / (k * 100e-6)));
        const double up = scale * std::tan(std::asin(2 * kPi * m / (k * 50e-6)));
        EXPECT_LT(ShapeRelativeIntensity(state, rectangle, k, across, 3.0), 1e-14) << m;
        EXPECT_LT(ShapeRelativeIntensity(state, rectangle, k, 5.0, up), 1e-14) << m;
    }
}

TEST(ShapePicture, GratingMaximaAndTheirWidthFollowTheSlitCount)
{
    // slits:N,W,D: principal maxima at sin θ = m λ / D, the central peak's first zero at λ / (N D).
    SimulationState state = StartState(0, 100, 0, 3, 10);
    const double scale = state.ScreenDistance * state.PixelsPerMetre;
    const double lambda = 2 * kPi / state.WavenumberGreen;
    // The cases are 10, 200 and 2000 slits, 20 µm wide and 50 µm apart; the first zero lies at sin
    // θ = λ / (N × 50 µm).
    for (int n : { 10, 200, 2000 }) {
        const std::string text = "slits:" + std::to_string(n) + ",20,50";
        const ApertureShape shape = Shape(text);
        const auto at = [&](double sine) {
            return ShapeRelativeIntensity(state, shape, state.WavenumberGreen, scale * std::tan(std::asin(sine)), 0.0);
        };
        const double firstZero = lambda / (n * 50e-6);
        EXPECT_LT(at(firstZero), 1e-9) << text;
        EXPECT_GT(at(0.5 * firstZero), 0.3) << text;
        // The summed slits, as the test sums them, at the first principal maximum.
        std::vector<std::array<double, 2>> slits;
        for (int s = 0; s < n; ++s)
            slits.push_back({ (s - 0.5 * (n - 1)) * 50e-6, 20e-6 });
        const double sine = lambda / 50e-6;
        const double expected
            = std::norm(NumericStrips(slits, sine / lambda, 1000)) / std::norm(NumericStrips(slits, 0.0, 1000));
        EXPECT_NEAR(at(sine), expected, 1e-6) << text;
        // Moving by 0.5 / N of sin θ goes half-way from the maximum to the first zero beside it,
        // at sin θ (1 + 1 / N), so the intensity there must be lower.
        EXPECT_GT(at(sine), at(sine * (1 + 0.5 / n))) << text;
    }
    // In the picture, exposed so that nothing saturates, the brightest column off the central peak is the first
    // order's.
    LightOptions options;
    options.exposureStops = -7.0;
    const PatternRaster raster = ShapePicture(state, Shape("slits:500,200,500"), options);
    const int cx = state.PatternCentreX;
    // The search starts at column 5, which leaves out the central peak for 500 slits 500 µm apart;
    // the first order must sit at scale × tan(asin(λ / 500 µm)), within half a pixel.
    int brightest = 5;
    for (int i = 5; i < cx; ++i)
        if (raster.pixel(cx + i, 100).g > raster.pixel(cx + brightest, 100).g)
            brightest = i;
    EXPECT_NEAR(brightest, scale * std::tan(std::asin(lambda / 500e-6)), 0.5);
}

// ---- Theory marks ---------------------------------------------------------------------------------------------

bool SameMarks(const std::vector<TheoryMark> &a, const std::vector<TheoryMark> &b)
{
    // The lists must have the same count and, in order, the same light, feature, order and axis,
    // with positions equal within 1e-9 pixels.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](const TheoryMark &x, const TheoryMark &y) {
               return x.light == y.light && x.feature == y.feature && x.order == y.order && x.axis == y.axis
                   && std::abs(x.pixels - y.pixels) < 1e-9;
           });
}

TEST(ShapeTheoryMarks, ShapesOfTheDesignedKindsHaveTheirMarksAndOthersNone)
{
    struct Case {
        const char *text;
        // The fields are the designed kind, the slit or circle counts across and down, and sizes
        // and spacing in µm; kind −1 marks a shape that must get no marks.
        int kind, nhor, nver, width, height, distance; // µm; -1: no marks
    };
    // wire:80 is matched with a single 80 µm slit, disc-obstacle:120 with a 120 µm circle,
    // square-array:4,50,200 with 4 × 4 circles 200 µm apart, and disorder:40,70 with one 70 µm
    // circle.
    const Case cases[] = {
        { "slits:5,20,100", kSlit, 5, 1, 20, 20, 100 },
        { "slits:1000,20,400", kSlit, 1000, 1, 20, 20, 400 },
        { "wire:80", kSlit, 1, 1, 80, 80, 0 },
        { "rectangle:60,150", kRectangle, 1, 1, 60, 150, 0 },
        { "circle:120", kCircle, 1, 1, 120, 120, 0 },
        { "disc-obstacle:120", kCircle, 1, 1, 120, 120, 0 },
        { "square-array:4,50,200", kCircle, 4, 4, 50, 50, 200 },
        { "disorder:40,70", kCircle, 1, 1, 70, 70, 0 },
        { "hexagon:100", -1, 0, 0, 0, 0, 0 },
        { "annulus:200,100", -1, 0, 0, 0, 0, 0 },
        { "cross:50,200", -1, 0, 0, 0, 0, 0 },
        { "double-slit:50,100,300", -1, 0, 0, 0, 0, 0 },
    };
    for (const Case &c : cases) {
        SimulationState state = StartState(100, 100, 100, 3, 3);
        const std::vector<TheoryMark> got
            = ListShapeTheoryMarks(state, Shape(c.text), test::kNormalWidth, test::kNormalHeight);
        if (c.kind < 0) {
            EXPECT_TRUE(got.empty()) << c.text;
            continue;
        }
        SimulationState designed = state;
        SetApertures(designed, c.kind, c.nhor, c.nver, c.width, c.height);
        // Spacing goes in metres, the same both ways, and is 0 for the single apertures.
        designed.Dhor = designed.Dver = c.distance * kMicron;
        const std::vector<TheoryMark> expected = ListTheoryMarks(designed, test::kNormalWidth, test::kNormalHeight);
        EXPECT_FALSE(expected.empty()) << c.text;
        EXPECT_TRUE(SameMarks(got, expected)) << c.text;
    }
}

// ---- Section curves -------------------------------------------------------------------------------------------

TEST(ShapeSection, BothHalvesOfAnAsymmetricSectionAreThePatternItself)
{
    // A right triangle has no mirror symmetry: off the centre row and column its pattern on the left differs
    // from that on the right (and above from below), so each half of a section is its own.
    const std::vector<std::array<double, 2>> corners = { { { -40e-6, -30e-6 }, { 60e-6, -30e-6 }, { -40e-6, 50e-6 } } };
    ApertureShape triangle;
    triangle.pieces.push_back(ShapePiece { .kind = ShapePiece::Kind::Polygon, .vertices = corners });
    SimulationState state = StartState(0, 100, 0, 1, 5);
    // The section's row and column are off the centre, where the triangle's halves differ.
    state.SectionX = 11;
    state.SectionY = -14;
    const SectionCurves curves = ComputeShapeSectionCurves(state, triangle, test::kNormalWidth, test::kNormalHeight);
    // For this shape, the curves must carry a left and an upward half as long as the right and
    // downward ones.
    ASSERT_EQ(curves.XSamplesLeft.size(), curves.XSamples.size());
    ASSERT_EQ(curves.YSamplesUp.size(), curves.YSamples.size());
    const Chords chords = PolygonChords(corners);
    // The triangle's open area, |F(0)|, normalises the integral's intensities to the centre.
    const double area = std::abs(NumericAmplitude(chords, -30e-6, 50e-6, 0.0, 0.0));
    const double scale = state.ScreenDistance * state.PixelsPerMetre;
    const double lambda = 2 * kPi / state.WavenumberGreen;
    const auto relative = [&](int dx, int dy) {
        const double fx = std::sin(std::atan(dx / scale)) / lambda;
        const double fy = std::sin(std::atan(-dy / scale)) / lambda;
        return std::norm(NumericAmplitude(chords, -30e-6, 50e-6, fx, fy)) / (area * area);
    };
    double largestDifference = 0.0;
    for (int n : { 3, 9, 17, 30 }) {
        // Sample n − 1 is at distance n; for n = 3 it is sample 2.
        const std::size_t at = static_cast<std::size_t>(n - 1);
        // Rightward x samples lie at (n, SectionY) and leftward ones at (−n, SectionY); downward y
        // samples lie at (SectionX, n) and upward ones at (SectionX, −n). Each is compared with
        // the integral's relative intensity.
        const std::array<std::array<double, 2>, 4> sides
            = { { { curves.XSamples[at].Intensity[kGreen], relative(n, state.SectionY) },
                { curves.XSamplesLeft[at].Intensity[kGreen], relative(-n, state.SectionY) },
                { curves.YSamples[at].Intensity[kGreen], relative(state.SectionX, n) },
                { curves.YSamplesUp[at].Intensity[kGreen], relative(state.SectionX, -n) } } };
        for (const auto &[got, expected] : sides)
            EXPECT_NEAR(got, expected, 1e-4) << "at distance " << n;
        EXPECT_EQ(curves.XSamplesLeft[at].distance, -n);
        largestDifference = std::max(largestDifference, std::abs(sides[0][1] - sides[1][1]));
    }
    EXPECT_GT(largestDifference, 0.01) << "the two halves of the row must differ for this test to show anything";
    // For the mirror-symmetric hexagon, the left half must stay empty.
    EXPECT_TRUE(ComputeShapeSectionCurves(state, Shape("hexagon:100"), test::kNormalWidth, test::kNormalHeight)
                    .XSamplesLeft.empty());
}

} // namespace
} // namespace ondix
