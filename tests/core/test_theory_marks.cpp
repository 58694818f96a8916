// The theory marks against textbook optics, computed here from the conditions themselves: dark where
// d sin θ = mλ (slit, rectangle) or where u = k R sin θ is a zero of J1 (circle), principal maxima where
// D sin θ = mλ, missing where such a maximum falls on a zero of a slit; and the marks against the rendered
// picture, whose dark places they must point at.

#include "EngineFixture.h"
#include "engine/TheoryMarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ondix {
namespace {

using test::Render;
using test::SetApertures;
using test::StartState;

constexpr double kWavelength[3] = { 800e-9, 500e-9, 400e-9 };

/// The first four zeros of J1, found by bisection of std::cyl_bessel_j between sign changes.
std::vector<double> BesselJ1Zeros()
{
    std::vector<double> zeros;
    const auto j1 = [](double u) { return std::cyl_bessel_j(1.0, u); };
    for (double a = 1.0; zeros.size() < 4; a += 0.5) {
        double low = a;
        double high = a + 0.5;
        if (j1(low) * j1(high) > 0)
            continue;
        for (int step = 0; step < 60; ++step) {
            const double middle = 0.5 * (low + high);
            (j1(low) * j1(middle) <= 0 ? high : low) = middle;
        }
        zeros.push_back(0.5 * (low + high));
    }
    return zeros;
}

struct Expected {
    MarkFeature feature;
    int order;
    MarkAxis axis;
    double pixels;
};

/// The textbook marks of one light on one axis: sin θ = m λ / size, kept while sin θ < 1 and the point
/// lies within the limit, on the plane 1 m away at 6666 × magnification pixels per metre.
struct Textbook {
    int magnification;
    double limit;
    MarkAxis axis;
    std::vector<Expected> *out;

    bool add(MarkFeature feature, int order, double sine) const
    {
        if (sine >= 1.0)
            return false;
        const double pixels = 6666.0 * magnification * std::tan(std::asin(sine));
        if (pixels > limit)
            return false;
        out->push_back({ feature, order, axis, pixels });
        return true;
    }

    /// Dark fringes of apertures d µm wide.
    void darks(double wavelength, int dMicrons) const
    {
        for (int m = 1; add(MarkFeature::Dark, m, m * wavelength / (dMicrons * 1e-6)); ++m) { }
    }

    /// Principal maxima of apertures D µm apart; missing where the order is a multiple of D / d in whole
    /// micrometres, when the apertures are slits.
    void maxima(double wavelength, int dMicrons, int DMicrons, bool slits) const
    {
        for (int m = 1;; ++m) {
            const bool missing = slits && (m * dMicrons) % DMicrons == 0;
            if (!add(missing ? MarkFeature::Missing : MarkFeature::Bright, m, m * wavelength / (DMicrons * 1e-6)))
                return;
        }
    }

    void lines(double wavelength, int dMicrons, int count, int DMicrons) const
    {
        darks(wavelength, dMicrons);
        if (count > 1)
            maxima(wavelength, dMicrons, DMicrons, true);
    }

    void rings(double wavelength, int dMicrons) const
    {
        int ring = 1;
        for (double u : BesselJ1Zeros()) {
            // u = k R sin θ with k = 2π / λ and R = d / 2.
            if (!add(MarkFeature::Dark, ring++, u * wavelength / (std::numbers::pi * dMicrons * 1e-6)))
                return;
        }
    }
};

struct ApertureCase {
    const char *name;
    int kind, nhor, nver, dhor, dver, factorX, factorY, magnification;
    bool big;
};

std::vector<Expected> TextbookMarks(const ApertureCase &c, int light)
{
    const int cx = c.big ? 235 : 168;
    const int cy = c.big ? 208 : 148;
    std::vector<Expected> marks;
    const double wavelength = kWavelength[light];
    const Textbook x { c.magnification, double(cx), MarkAxis::X, &marks };
    const Textbook y { c.magnification, double(cy), MarkAxis::Y, &marks };
    if (c.kind == kCircle) {
        // Arrays of circles keep every order: none sits on an Airy zero.
        if (c.nhor > 1)
            x.maxima(wavelength, c.dhor, c.dhor * c.factorX, false);
        if (c.nver > 1)
            y.maxima(wavelength, c.dhor, c.dhor * c.factorY, false);
        Textbook { c.magnification, std::hypot(cx, cy), MarkAxis::Radial, &marks }.rings(wavelength, c.dhor);
        return marks;
    }
    x.lines(wavelength, c.dhor, c.nhor, c.dhor * c.factorX);
    if (c.kind == kRectangle)
        y.lines(wavelength, c.dver, c.nver, c.dver * c.factorY);
    return marks;
}

SimulationState StateOf(const ApertureCase &c, int light)
{
    SimulationState state
        = StartState(light == 0 ? 100 : 0, light == 1 ? 100 : 0, light == 2 ? 100 : 0, 3, c.magnification);
    SetApertures(state, c.kind, c.nhor, c.nver, c.dhor, c.dver, c.factorX, c.factorY);
    return state;
}

const ApertureCase kApertures[] = {
    { "single slit", kSlit, 1, 1, 100, 100, 5, 5, 3, false },
    { "narrow slit, magnification 1", kSlit, 1, 1, 20, 20, 5, 5, 1, false },
    { "grating D = 2d", kSlit, 3, 1, 100, 100, 2, 5, 3, false },
    { "grating D = 3d, big", kSlit, 5, 1, 60, 60, 3, 5, 2, true },
    { "grating D = 5d", kSlit, 2, 1, 100, 100, 5, 5, 3, false },
    { "rectangle", kRectangle, 1, 1, 100, 60, 5, 5, 3, false },
    { "rectangle array", kRectangle, 2, 3, 80, 40, 2, 4, 3, true },
    { "circle", kCircle, 1, 1, 100, 100, 5, 5, 3, false },
    { "circle, magnification 1", kCircle, 1, 1, 40, 40, 5, 5, 1, true },
    { "circle array", kCircle, 3, 3, 100, 100, 3, 3, 3, false },
};

std::string Describe(const TheoryMark &mark)
{
    return std::string(NameOf(mark.feature)) + " " + NameOf(mark.axis) + std::to_string(mark.order) + " at "
        + std::to_string(mark.pixels);
}

TEST(TheoryMarks, PositionsFollowTheTextbookConditions)
{
    for (const ApertureCase &c : kApertures) {
        for (int light = 0; light < 3; ++light) {
            SCOPED_TRACE(std::string(c.name) + ", light " + std::to_string(light));
            const SimulationState state = StateOf(c, light);
            const std::vector<TheoryMark> marks = ListTheoryMarks(
                state, c.big ? test::kBigWidth : test::kNormalWidth, c.big ? test::kBigHeight : test::kNormalHeight);
            const std::vector<Expected> expected = TextbookMarks(c, light);
            ASSERT_EQ(marks.size(), expected.size());
            // Both lists run x, then y, then the rings, each by order.
            for (std::size_t i = 0; i < marks.size(); ++i) {
                SCOPED_TRACE(Describe(marks[i]));
                EXPECT_EQ(marks[i].light, static_cast<Light>(light));
                EXPECT_NEAR(marks[i].wavelengthNm, kWavelength[light] * 1e9, 1e-6);
                EXPECT_EQ(marks[i].feature, expected[i].feature);
                EXPECT_EQ(marks[i].order, expected[i].order);
                EXPECT_EQ(marks[i].axis, expected[i].axis);
                // The program's four-decimal Airy zeros are within 2e-6 of the true ones.
                EXPECT_NEAR(marks[i].pixels, expected[i].pixels, 1e-3);
                EXPECT_NEAR(marks[i].millimetres, marks[i].pixels / (6666.0 * c.magnification) * 1000.0, 1e-9);
            }
        }
    }
}

std::vector<TheoryMark> MarksOf(const std::vector<TheoryMark> &marks, MarkAxis axis, MarkFeature feature)
{
    std::vector<TheoryMark> chosen;
    for (const TheoryMark &mark : marks) {
        if (mark.axis == axis && mark.feature == feature)
            chosen.push_back(mark);
    }
    return chosen;
}

std::vector<int> OrdersOf(const std::vector<TheoryMark> &marks)
{
    std::vector<int> orders;
    for (const TheoryMark &mark : marks)
        orders.push_back(mark.order);
    return orders;
}

TEST(TheoryMarks, EvenOrdersOfASlitGratingWithDEqualTwoDAreMissing)
{
    // Blue, magnification 1: orders 1 to 12 of D = 200 µm fit in the normal picture (order m 13.3 m px out).
    SimulationState state = StartState(0, 0, 100, 3, 1);
    SetApertures(state, kSlit, 4, 1, 100, 100, 2);
    const auto marks = ListTheoryMarks(state, test::kNormalWidth, test::kNormalHeight);
    EXPECT_EQ(OrdersOf(MarksOf(marks, MarkAxis::X, MarkFeature::Missing)), (std::vector<int> { 2, 4, 6, 8, 10, 12 }));
    EXPECT_EQ(OrdersOf(MarksOf(marks, MarkAxis::X, MarkFeature::Bright)), (std::vector<int> { 1, 3, 5, 7, 9, 11 }));
    // Each missing order sits on a dark fringe of the slit: order 2m on fringe m.
    const auto dark = MarksOf(marks, MarkAxis::X, MarkFeature::Dark);
    const auto missing = MarksOf(marks, MarkAxis::X, MarkFeature::Missing);
    for (std::size_t i = 0; i < missing.size(); ++i)
        EXPECT_NEAR(missing[i].pixels, dark[i].pixels, 1e-9);
}

TEST(TheoryMarks, CircleArraysKeepEveryOrder)
{
    // 3 × 3 circles at D = 3d: order 3 sits at u = π, not on an Airy zero, and stays bright.
    SimulationState state = StartState(0, 0, 100, 3, 1);
    SetApertures(state, kCircle, 3, 3, 100, 100, 3, 3);
    const auto marks = ListTheoryMarks(state, test::kNormalWidth, test::kNormalHeight);
    EXPECT_TRUE(MarksOf(marks, MarkAxis::X, MarkFeature::Missing).empty());
    EXPECT_TRUE(MarksOf(marks, MarkAxis::Y, MarkFeature::Missing).empty());
    const auto bright = MarksOf(marks, MarkAxis::X, MarkFeature::Bright);
    ASSERT_GE(bright.size(), 6u);
    EXPECT_EQ(bright[2].order, 3);
    // The picture is lower than wide: y lists the first of the same orders.
    const auto across = OrdersOf(bright);
    const auto down = OrdersOf(MarksOf(marks, MarkAxis::Y, MarkFeature::Bright));
    EXPECT_EQ(down, std::vector<int>(across.begin(), across.begin() + static_cast<std::ptrdiff_t>(down.size())));
}

TEST(TheoryMarks, OnlyLitColoursInsideThePictureAreListed)
{
    // Red 100 µm slit: the first dark fringe near 160 px lies inside both pictures, the second (320 px)
    // in neither.
    SimulationState state = StartState(100, 0, 0);
    SetApertures(state, kSlit, 1, 1, 100, 100);
    for (const bool big : { false, true }) {
        const auto marks = ListTheoryMarks(
            state, big ? test::kBigWidth : test::kNormalWidth, big ? test::kBigHeight : test::kNormalHeight);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(marks[0].pixels, 160.0, 0.1);
        EXPECT_NEAR(marks[0].millimetres, 8.0, 0.01);
    }

    // Red 100 µm circle: the first ring (195 px) is beyond the normal half-width but within the
    // centre-to-corner distance (224 px), so it is listed.
    SetApertures(state, kCircle, 1, 1, 100, 100);
    const auto rings = ListTheoryMarks(state, test::kNormalWidth, test::kNormalHeight);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0].pixels, 195.2, 0.1);

    // A colour at 0 % gives no marks.
    state.RedPercent = 0;
    EXPECT_TRUE(ListTheoryMarks(state, test::kNormalWidth, test::kNormalHeight).empty());
}

TEST(TheoryMarks, OnlyAnglesWithASineBelowOneAreListed)
{
    // A scale so small that every angle fits: a 2 µm slit in red has sin θ = 0.4 and 0.8, then none.
    SimulationState state = StartState(100, 0, 0);
    SetApertures(state, kSlit, 1, 1, 2, 2);
    state.PixelsPerMetre = 1.0;
    const auto marks = ListTheoryMarks(state, test::kNormalWidth, test::kNormalHeight);
    EXPECT_EQ(OrdersOf(marks), (std::vector<int> { 1, 2 }));
}

TEST(TheoryMarks, SizesNoControlMakesGiveABoundedList)
{
    SimulationState state = StartState(100, 100, 100);
    SetApertures(state, kRectangle, 5, 5, 65535, 0);
    EXPECT_LE(ListTheoryMarks(state, test::kBigWidth, test::kBigHeight).size(), 3u * 2u * 10000u);
    SetApertures(state, kSlit, 2, 1, 100, 100);
    state.Magnification = 0;
    state.PixelsPerMetre = 0.0;
    EXPECT_TRUE(ListTheoryMarks(state, test::kNormalWidth, test::kNormalHeight).empty());
}

/// One channel from the centre outwards along the row (x) or column (y) through the centre.
std::vector<int> Profile(const PatternRaster &raster, const SimulationState &state, MarkAxis axis, int light)
{
    std::vector<int> profile;
    for (int n = 0;; ++n) {
        const int x = state.PatternCentreX + (axis == MarkAxis::Y ? 0 : n);
        const int y = state.PatternCentreY + (axis == MarkAxis::Y ? n : 0);
        if (!raster.contains(x, y))
            return profile;
        const Rgb p = raster.pixel(x, y);
        profile.push_back(light == 0 ? p.r : light == 1 ? p.g : p.b);
    }
}

/// The local minimum of the profile nearest to `at`, as the centre of its run of equal values.
double NearestMinimum(const std::vector<int> &profile, double at)
{
    double nearest = -1000.0;
    for (std::size_t first = 1; first < profile.size();) {
        std::size_t last = first;
        while (last + 1 < profile.size() && profile[last + 1] == profile[first])
            ++last;
        const bool minimum
            = profile[first - 1] > profile[first] && last + 1 < profile.size() && profile[last + 1] > profile[first];
        const double centre = 0.5 * static_cast<double>(first + last);
        if (minimum && std::abs(centre - at) < std::abs(nearest - at))
            nearest = centre;
        first = last + 1;
    }
    return nearest;
}

/// Whether the picture shows something to compare at `at`: a pixel there whose run of equal values ends
/// before the profile does (8 bits lose the faint outer rings in a dark run up to the edge).
bool Visible(const std::vector<int> &profile, double at)
{
    auto n = static_cast<std::size_t>(std::lround(at));
    if (n >= profile.size())
        return false;
    const int value = profile[n];
    while (n < profile.size() && profile[n] == value)
        ++n;
    return n < profile.size();
}

TEST(TheoryMarks, DarkMarksFallOnTheMinimaOfTheRenderedPicture)
{
    const ApertureCase cases[] = {
        { "slit", kSlit, 1, 1, 100, 100, 5, 5, 3, false },
        { "narrow slit", kSlit, 1, 1, 80, 80, 5, 5, 3, true },
        { "rectangle", kRectangle, 1, 1, 120, 70, 5, 5, 3, true },
        { "circle", kCircle, 1, 1, 160, 160, 5, 5, 3, true },
    };
    for (const ApertureCase &c : cases) {
        for (int light = 0; light < 3; ++light) {
            SCOPED_TRACE(std::string(c.name) + ", light " + std::to_string(light));
            SimulationState state = StateOf(c, light);
            state.ExposureTime = 10;
            const int width = c.big ? test::kBigWidth : test::kNormalWidth;
            const int height = c.big ? test::kBigHeight : test::kNormalHeight;
            const PatternRaster raster = Render(state, width, height);
            int checked = 0;
            for (const TheoryMark &mark : ListTheoryMarks(state, width, height)) {
                // Circles are painted only while the blue u = k R sin θ stays within 16.1.
                const double blueU = 2 * std::numbers::pi / 400e-9 * c.dhor * 0.5e-6
                    * std::sin(std::atan(mark.pixels / (6666.0 * c.magnification)));
                if (mark.feature != MarkFeature::Dark || blueU > 16.0)
                    continue;
                SCOPED_TRACE(Describe(mark));
                const auto profile = Profile(raster, state, mark.axis, light);
                if (!Visible(profile, mark.pixels))
                    continue;
                EXPECT_NEAR(NearestMinimum(profile, mark.pixels), mark.pixels, 1.0);
                ++checked;
            }
            EXPECT_GT(checked, 0);
        }
    }
}

} // namespace
} // namespace ondix
