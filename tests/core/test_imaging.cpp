// The image behind a second lens with a filter in the focal plane: the filters' text and refusals, and the images
// against the optics they are there to show (Abbe's theory, dark field, Rayleigh's criterion), every expected
// value worked out here from the aperture or from the Airy pattern, never with the code's formulas.

#include "EngineFixture.h"
#include "engine/ColourRendering.h"
#include "engine/imaging/ImageFormation.h"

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
constexpr double kPi = std::numbers::pi;
constexpr double kMicron = 1e-6;
constexpr double kFocalLength = 1.0;
constexpr double kGreen = 2.0 * kPi / 500e-9;

ImageFilter Filter(const std::string &text)
{
    const FilterParse parse = ParseFilterText(text);
    EXPECT_TRUE(parse.filter) << text << ": " << parse.error;
    return parse.filter ? *parse.filter : ImageFilter {};
}

/// The image-plane position of pixel (i, j): x to the right of and y above the axis.
std::array<double, 2> Position(const ImageGrid &grid, int i, int j)
{
    return { (i - CentreOf(grid.columns)) * grid.pitch, (CentreOf(grid.rows) - j) * grid.pitch };
}

ShapePiece Rectangle(double x, double y, double width, double height)
{
    ShapePiece piece;
    piece.vertices = { { -width / 2, -height / 2 }, { width / 2, -height / 2 }, { width / 2, height / 2 },
        { -width / 2, height / 2 } };
    piece.x = x;
    piece.y = y;
    return piece;
}

ShapePiece Pinhole(double x, double diameter)
{
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Circle;
    piece.diameter = diameter;
    piece.x = x;
    return piece;
}

/// A grating of `slits` strips `width` wide, `period` apart.
ApertureShape Grating(int slits, double width, double period)
{
    ShapePiece strip;
    strip.kind = ShapePiece::Kind::Strip;
    strip.width = width;
    strip.copiesX = slits;
    strip.stepX = period;
    return { { strip }, std::nullopt, std::nullopt, true };
}

TEST(ImageFilterText, ReadsEveryKindAndNamesTheRuleBroken)
{
    EXPECT_EQ(Filter("none").kind, ImageFilter::Kind::None);
    const ImageFilter iris = Filter(" iris : 1.5 ");
    EXPECT_EQ(iris.kind, ImageFilter::Kind::Iris);
    EXPECT_DOUBLE_EQ(iris.radius, 1.5e-3);
    EXPECT_DOUBLE_EQ(Filter("stop:0.2").radius, 0.2e-3);
    const ImageFilter slit = Filter("slit:0.5, 90");
    EXPECT_EQ(slit.kind, ImageFilter::Kind::Slit);
    EXPECT_DOUBLE_EQ(slit.width, 0.5e-3);
    EXPECT_DOUBLE_EQ(slit.angleDegrees, 90.0);
    EXPECT_EQ(Filter("orders:1,-1,+0,1").orders, (std::vector<int> { -1, 0, 1 }));

    const struct {
        const char *text;
        const char *error;
    } refusals[] = {
        { "", "unknown filter" },
        { "pinhole:1", "unknown filter \"pinhole:1\": a filter is none, iris:R" },
        { "iris", "unknown filter" },
        { "iris:0", "iris: R must be a number of mm above 0" },
        { "stop:-1", "stop: R must be" },
        { "iris:nan", "iris: R must be" },
        { "iris:1,2", "iris: give one size" },
        { "slit:1", "slit: give the width W in mm and the angle" },
        { "slit:0,45", "slit: W must be" },
        { "slit:1,x", "slit: ANGLE must be" },
        { "orders:1,,2", "orders: each order must be a whole number" },
        { "orders:1.5", "orders: each order" },
        { "orders:5000", "orders: each order" },
    };
    for (const auto &refusal : refusals) {
        const FilterParse parse = ParseFilterText(refusal.text);
        EXPECT_FALSE(parse.filter) << refusal.text;
        EXPECT_NE(parse.error.find(refusal.error), std::string::npos) << refusal.text << ": " << parse.error;
    }
}

TEST(ImageFilterText, PassesWhatEachFilterLetsThrough)
{
    const double mm = 1e-3;
    EXPECT_GT(FocalFilter(Filter("iris:1")).transmission(0.6 * mm, 0.7 * mm, 0.0), 0.0);
    EXPECT_EQ(FocalFilter(Filter("iris:1")).transmission(0.8 * mm, 0.7 * mm, 0.0), 0.0);
    EXPECT_EQ(FocalFilter(Filter("stop:1")).transmission(0.6 * mm, 0.7 * mm, 0.0), 0.0);
    EXPECT_GT(FocalFilter(Filter("stop:1")).transmission(0.8 * mm, 0.7 * mm, 0.0), 0.0);
    // A slit upright (90°) passes the vertical line through the axis, a slit at 45° the diagonal.
    EXPECT_GT(FocalFilter(Filter("slit:0.2,90")).transmission(0.05 * mm, 9 * mm, 0.0), 0.0);
    EXPECT_EQ(FocalFilter(Filter("slit:0.2,90")).transmission(0.15 * mm, 0.0, 0.0), 0.0);
    EXPECT_GT(FocalFilter(Filter("slit:0.2,45")).transmission(5 * mm, 5.05 * mm, 0.0), 0.0);
    EXPECT_EQ(FocalFilter(Filter("slit:0.2,45")).transmission(5 * mm, -5 * mm, 0.0), 0.0);
    EXPECT_GT(FocalFilter(Filter("orders:-1,0,1")).transmission(0.0, 0.0, -1.3), 0.0);
    EXPECT_EQ(FocalFilter(Filter("orders:-1,0,1")).transmission(0.0, 0.0, 1.7), 0.0);
    EXPECT_EQ(FocalFilter(Filter("orders:0")).transmission(0.0, 0.0, std::nan("")), 0.0);
}

/// An open aperture's transmission at the point (x, y).
using Transmission = std::function<double(double x, double y)>;

struct UnfilteredCase {
    const char *name;
    ApertureShape shape;
    Transmission transmission;
    double edgeSpacing; ///< pixels nearer than this to an edge are left out (the band-limited step)
};

/// An off-axis rectangle and circle (the image must be turned through 180°), a designed array of rectangles
/// and an off-centre block of a bitmap mask.
std::vector<UnfilteredCase> UnfilteredCases()
{
    ApertureShape pair;
    pair.pieces = { Rectangle(150 * kMicron, 80 * kMicron, 200 * kMicron, 100 * kMicron),
        Pinhole(-150 * kMicron, 120 * kMicron) };
    pair.pieces[1].y = -60 * kMicron;
    const auto pairOpen = [](double x, double y) {
        const bool rectangle = std::abs(x - 150 * kMicron) < 100 * kMicron && std::abs(y - 80 * kMicron) < 50 * kMicron;
        const bool circle = std::hypot(x + 150 * kMicron, y + 60 * kMicron) < 60 * kMicron;
        return rectangle || circle ? 1.0 : 0.0;
    };

    SimulationState state = test::StartState(100, 0, 0);
    test::SetApertures(state, kRectangle, 2, 1, 100, 200, 3, 1);
    const auto arrayOpen = [](double x, double y) {
        return std::abs(std::abs(x) - 150 * kMicron) < 50 * kMicron && std::abs(y) < 100 * kMicron ? 1.0 : 0.0;
    };

    ShapeMask mask;
    mask.width = 8;
    mask.height = 8;
    mask.widthMetres = 400 * kMicron;
    mask.transmission.assign(64, 0.0);
    for (int row = 1; row < 3; ++row)
        for (int column = 5; column < 8; ++column)
            mask.transmission[static_cast<std::size_t>(row * 8 + column)] = 0.5;
    // Columns 5..7 lie 50..200 µm right of the axis, rows 1..2 50..150 µm above it; amplitude 0.5.
    const auto maskOpen = [](double x, double y) {
        return x > 50 * kMicron && x < 200 * kMicron && y > 50 * kMicron && y < 150 * kMicron ? 0.25 : 0.0;
    };
    return { { "rectangle and circle off the axis", pair, pairOpen, 4.0 },
        { "designed rectangles", DesignedApertureShape(state), arrayOpen, 4.0 },
        { "bitmap mask", ShapeOfMask(mask), maskOpen, 4.0 } };
}

/// The distance from (x, y) to the nearest change of the transmission, searched outwards in small steps.
bool NearAnEdge(const Transmission &open, double x, double y, double reach)
{
    const double here = open(x, y);
    for (int a = 0; a < 16; ++a) {
        const double angle = a * kPi / 8;
        for (double r = reach / 4; r <= reach; r += reach / 4)
            if (open(x + r * std::cos(angle), y + r * std::sin(angle)) != here)
                return true;
    }
    return false;
}

TEST(ImageFormation, UnfilteredImageIsTheApertureTurnedThroughTheAxisToScale)
{
    for (const UnfilteredCase &testCase : UnfilteredCases()) {
        SCOPED_TRACE(testCase.name);
        const ImageGrid grid = ImageGridFor(testCase.shape, 200, 160);
        const ImagingPath path(testCase.shape, grid, 2);
        const std::vector<double> image = path.intensity(ImageFilter {}, kGreen, kFocalLength);
        double power = 0.0;
        double expectedPower = 0.0;
        int compared = 0;
        for (int j = 0; j < grid.rows; ++j)
            for (int i = 0; i < grid.columns; ++i) {
                const auto [x, y] = Position(grid, i, j);
                // Magnification −1: the image point (x, y) shows the aperture's point (−x, −y).
                const double expected = testCase.transmission(-x, -y);
                const double value = image[static_cast<std::size_t>(j * grid.columns + i)];
                power += value;
                expectedPower += expected;
                if (NearAnEdge(testCase.transmission, -x, -y, testCase.edgeSpacing * grid.pitch))
                    continue;
                ++compared;
                EXPECT_NEAR(value, expected, 0.06) << "pixel " << i << ", " << j;
            }
        EXPECT_GT(compared, grid.columns * grid.rows / 2);
        // The light of the open area all arrives, in the band-limited image as in the aperture.
        EXPECT_NEAR(power / expectedPower, 1.0, 0.03);
    }
}

/// The amplitudes of the harmonics 0..4 of the image field's period over the central periods of a row.
std::vector<double> Harmonics(const std::vector<Complex> &row, const ImageGrid &grid, double period, int periods)
{
    const int perPeriod = static_cast<int>(std::lround(period / grid.pitch));
    const int first = CentreOf(grid.columns) - periods * perPeriod / 2;
    std::vector<double> amplitudes;
    for (int harmonic = 0; harmonic <= 4; ++harmonic) {
        Complex sum;
        for (int n = 0; n < periods * perPeriod; ++n) {
            const double x = Position(grid, first + n, 0)[0];
            sum += row[static_cast<std::size_t>(first + n)]
                * std::exp(Complex(0.0, -2.0 * kPi * harmonic * x / period));
        }
        amplitudes.push_back((harmonic == 0 ? 1.0 : 2.0) * std::abs(sum) / (periods * perPeriod));
    }
    return amplitudes;
}

TEST(ImageFormation, GratingThroughOrdersZeroAndOneIsAPureCosine)
{
    // Abbe: the orders 0 and ±1 alone rebuild t = a0 + 2 a1 cos(2π x / d) with a_m = (w / d) sinc(m w / d).
    const double period = 40 * kMicron;
    const double width = period / 3;
    const ApertureShape grating = Grating(41, width, period);
    const ImageGrid grid { 1024, 3, period / 16 };
    const ImagingPath path(grating, grid, 2);
    const double fill = width / period;
    const double a1 = std::sin(kPi * fill) / kPi;

    const std::vector<double> passed
        = Harmonics(path.field(Filter("orders:-1,0,1"), kGreen, kFocalLength), grid, period, 10);
    EXPECT_NEAR(passed[0], fill, 0.01);
    EXPECT_NEAR(passed[1], 2.0 * a1, 0.01);
    for (int harmonic : { 2, 3, 4 })
        EXPECT_LT(passed[static_cast<std::size_t>(harmonic)], 0.005) << harmonic;

    // The same grating without a filter keeps its higher harmonics, 2 a2 = 2 sin(2π/3) / (2π).
    const std::vector<double> whole = Harmonics(path.field(ImageFilter {}, kGreen, kFocalLength), grid, period, 10);
    EXPECT_NEAR(whole[2], 2.0 * std::sin(2.0 * kPi * fill) / (2.0 * kPi), 0.02);
}

TEST(ImageFormation, HalfOpenGratingWithoutOrderZeroShowsHalfThePeriod)
{
    // A grating half open, half opaque has no even orders but the 0th; without it the field is ±½ and the
    // intensity repeats every half period, dark where the edges are (dark field).
    const double period = 40 * kMicron;
    const ApertureShape grating = Grating(41, period / 2, period);
    // Fine enough that the middle of a slit lies well clear of the band-limited edges.
    const int perPeriod = 64;
    const ImageGrid grid { 4096, 3, period / perPeriod };
    const ImagingPath path(grating, grid, 2);
    // The first orders land at f λ / d = 12.5 mm: a stop of 6 mm takes only the 0th away.
    const auto halfPeriodDifference = [&](const std::vector<double> &image) {
        double difference = 0.0;
        double brightest = 0.0;
        double darkest = 1e9;
        for (int n = CentreOf(grid.columns) - 5 * perPeriod; n < CentreOf(grid.columns) + 5 * perPeriod; ++n) {
            difference = std::max(difference,
                std::abs(image[static_cast<std::size_t>(n)] - image[static_cast<std::size_t>(n + perPeriod / 2)]));
            brightest = std::max(brightest, image[static_cast<std::size_t>(n)]);
            darkest = std::min(darkest, image[static_cast<std::size_t>(n)]);
        }
        return std::array<double, 3> { difference, brightest, darkest };
    };
    const std::vector<double> darkField = path.intensity(Filter("stop:6"), kGreen, kFocalLength);
    const auto [difference, brightest, darkest] = halfPeriodDifference(darkField);
    EXPECT_LT(difference, 0.02 * brightest);
    EXPECT_LT(darkest, 0.5 * brightest);
    // The middle of a slit (on the axis) and of a bar (half a period on) are equally bright, (½)².
    const std::size_t axis = static_cast<std::size_t>(CentreOf(grid.columns));
    EXPECT_NEAR(darkField[axis], 0.25, 0.01);
    EXPECT_NEAR(darkField[axis + perPeriod / 2], 0.25, 0.01);
    // Unfiltered, the bright slits and dark bars do not repeat after half a period.
    EXPECT_GT(halfPeriodDifference(path.intensity(ImageFilter {}, kGreen, kFocalLength))[0], 0.9);
}

/// [2 J1(v) / v]²: the intensity of a point's image through a round pupil, relative to its centre.
double Airy(double v)
{
    return v == 0.0 ? 1.0 : std::pow(2.0 * std::cyl_bessel_j(1.0, v) / v, 2);
}

TEST(ImageFormation, PinholesAtTheAiryRadiusShowRayleighsDip)
{
    const double wavelength = 500e-9;
    const double separation = 320 * kMicron;
    // The iris whose Airy radius 3.8317 λ f / (2π R) (the first zero of J1) is the pinholes' separation.
    const double radius = 3.8317059702 * wavelength * kFocalLength / (2.0 * kPi * separation);
    ImageFilter iris;
    iris.kind = ImageFilter::Kind::Iris;
    iris.radius = radius;
    const ImageGrid grid { 1024, 1024, 20 * kMicron };
    const double diameter = 30 * kMicron;
    const auto image = [&](std::vector<ShapePiece> pieces) {
        return ImagingPath(ApertureShape { std::move(pieces), std::nullopt, std::nullopt, false }, grid, 2)
            .intensity(iris, 2.0 * kPi / wavelength, kFocalLength);
    };
    const std::vector<double> left = image({ Pinhole(-separation / 2, diameter) });
    const std::vector<double> right = image({ Pinhole(separation / 2, diameter) });
    const std::size_t middle = static_cast<std::size_t>(CentreOf(grid.rows) * grid.columns + CentreOf(grid.columns));
    const std::size_t atPinhole = middle + 8; // 160 µm right of the axis

    // Two independent (incoherent) points: their intensities add.
    const double v = 2.0 * kPi * radius / (wavelength * kFocalLength);
    const double direct = 2.0 * Airy(v * separation / 2) / (Airy(0.0) + Airy(v * separation));
    EXPECT_NEAR(direct, 0.735, 0.002);
    const double dip = (left[middle] + right[middle]) / (left[atPinhole] + right[atPinhole]);
    EXPECT_NEAR(dip, direct, 0.01);

    // The same two pinholes lit by one coherent wave do not part: between them their amplitudes add in phase,
    // while at each pinhole the other's amplitude is zero.
    const std::vector<double> both = image({ Pinhole(-separation / 2, diameter), Pinhole(separation / 2, diameter) });
    EXPECT_NEAR(both[middle] / both[atPinhole], 4.0 * Airy(v * separation / 2), 0.03);
}

TEST(ImageFormation, GratingPeriodOnlyForGratingsOfSlits)
{
    SimulationState state = test::StartState(100, 0, 0);
    test::SetApertures(state, kSlit, 5, 1, 20, 20, 4);
    EXPECT_NEAR(GratingPeriod(DesignedApertureShape(state)).value_or(0.0), 80 * kMicron, 1e-12);
    test::SetApertures(state, kSlit, 1, 1, 20, 20, 4);
    EXPECT_FALSE(GratingPeriod(DesignedApertureShape(state)));
    test::SetApertures(state, kRectangle, 5, 1, 20, 20, 4);
    EXPECT_FALSE(GratingPeriod(DesignedApertureShape(state)));
}

TEST(ImageFormation, PaintsTheImageByThePatternsColourRules)
{
    SimulationState state = test::StartState(100, 40, 0, 1);
    test::SetApertures(state, kRectangle, 1, 1, 100, 60);
    const ApertureShape shape = DesignedApertureShape(state);
    const ImagingPath path(shape, ImageGridFor(shape, 90, 60), 2);
    PatternRaster raster(90, 60);
    PaintImage(state, path, ImageFilter {}, LightOptions {}, raster);
    // Red at 100 % and exposure 1 just fills its channel; green at 40 % lights 40 % of it.
    const Rgb inside = raster.pixel(CentreOf(90), CentreOf(60));
    EXPECT_EQ(inside.r, 255) << "a full channel";
    EXPECT_NEAR(inside.g, 102, 3);
    EXPECT_EQ(inside.b, 0);
    const Rgb corner = raster.pixel(2, 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);

    LightOptions automatic;
    automatic.autoExposure = true;
    PaintImage(state, path, Filter("stop:0.5"), automatic, raster);
    int brightest = 0;
    for (int j = 0; j < 60; ++j)
        for (int i = 0; i < 90; ++i)
            brightest = std::max<int>(brightest, raster.pixel(i, j).r);
    EXPECT_EQ(brightest, 255);
}

} // namespace
} // namespace ondix
