// Where textbook optics puts the dark and bright places of the pattern, for drawing them over the picture
// and listing them: the zeros of the single aperture (d sin θ = mλ, or the zeros of J1 for a circle) and the
// principal maxima of an array (D sin θ = mλ).

#include "engine/TheoryMarks.h"

#include "engine/ColourRendering.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace ondix {
namespace {

// No control makes more than about a hundred orders fit in a picture (400 nm at D = 800 µm and
// magnification 1 puts them 3.3 pixels apart); only sizes from a damaged pattern file could ask for
// millions, so each series stops here.
constexpr int kMostOrders = 10000;

/// One series of marks of one colour along one axis, m = 1, 2, … outwards.
struct Series {
    Light light;
    double wavelength; ///< metres
    MarkAxis axis;
    double limit; ///< the farthest listed distance from the centre, pixels
};

class MarkList {
public:
    MarkList(const SimulationState &state, std::vector<TheoryMark> &marks)
        : m_state(state)
        , m_marks(marks)
    {
    }

    /// Adds the mark at sin θ = sine unless it lies outside the picture or has no angle; false when it,
    /// and so every later order of its series, is not listed.
    bool add(const Series &series, MarkFeature feature, int order, double sine)
    {
        if (!(sine < 1.0) || !(sine > 0.0))
            return false;
        const double pixels = m_state.ScreenDistance * m_state.PixelsPerMetre * std::tan(std::asin(sine));
        if (!(pixels <= series.limit))
            return false;
        const double millimetres = pixels / m_state.PixelsPerMetre * 1000.0;
        m_marks.push_back({ series.light, series.wavelength * 1e9, feature, order, series.axis, pixels, millimetres });
        return true;
    }

private:
    const SimulationState &m_state;
    std::vector<TheoryMark> &m_marks;
};

// Whether m·d/D is a whole number. The controls make D an exact multiple of d in whole micrometres, but
// each length is stored rounded to a 40-bit significand on its own, so the computed ratio can miss the
// integer by a few parts in 10^12. A relative tolerance of 1e-9 absorbs that rounding, while a ratio of whole
// micrometres that is truly not whole misses every integer by at least 1/D (D in µm, at most 65535), far
// more than 1e-9 of any ratio the listed orders reach.
bool IsWholeRatio(int order, double d, double D)
{
    const double ratio = order * d / D;
    const double nearest = std::round(ratio);
    return nearest >= 1.0 && std::abs(ratio - nearest) <= 1e-9 * ratio;
}

/// Dark fringes of apertures of width d along one axis.
void addSlitZeros(MarkList &list, const Series &series, double d)
{
    for (int m = 1; m <= kMostOrders && list.add(series, MarkFeature::Dark, m, m * series.wavelength / d); ++m) { }
}

/// Principal maxima of an array of centre distance D; with apertures of width d (slits and rectangles)
/// an order on a zero of the single aperture is missing.
void addPrincipalMaxima(MarkList &list, const Series &series, double D, double d, bool ordersCanVanish)
{
    for (int m = 1; m <= kMostOrders; ++m) {
        const bool missing = ordersCanVanish && IsWholeRatio(m, d, D);
        if (!list.add(series, missing ? MarkFeature::Missing : MarkFeature::Bright, m, m * series.wavelength / D))
            return;
    }
}

/// Dark rings of a circle of diameter d: u = k R sin θ at the zeros of J1.
void addAiryRings(MarkList &list, const Series &series, double d)
{
    int ring = 1;
    for (const double u : kAiryZeros) {
        if (!list.add(series, MarkFeature::Dark, ring++, u * series.wavelength / (std::numbers::pi * d)))
            return;
    }
}

/// The marks along one axis of a slit or rectangle array: width d, Count apertures at distance D.
void addLineAxis(MarkList &list, const Series &series, double d, std::int32_t count, double D)
{
    addSlitZeros(list, series, d);
    if (count > 1)
        addPrincipalMaxima(list, series, D, d, true);
}

void addColour(MarkList &list, const SimulationState &state, Light light, int cx, int cy)
{
    const double wavelength = 2.0 * std::numbers::pi / Wavenumber(state, light);
    const Series x { light, wavelength, MarkAxis::X, static_cast<double>(cx) };
    const Series y { light, wavelength, MarkAxis::Y, static_cast<double>(cy) };
    switch (state.ApertureKind) {
    case kSlit:
        addLineAxis(list, x, state.dhor, state.Nhor, state.Dhor);
        break;
    case kRectangle:
        addLineAxis(list, x, state.dhor, state.Nhor, state.Dhor);
        addLineAxis(list, y, state.dver, state.Nver, state.Dver);
        break;
    case kCircle:
        if (state.Nhor > 1)
            addPrincipalMaxima(list, x, state.Dhor, state.dhor, false);
        if (state.Nver > 1)
            addPrincipalMaxima(list, y, state.Dver, state.dhor, false);
        addAiryRings(list, { light, wavelength, MarkAxis::Radial, std::hypot(cx, cy) }, state.dhor);
        break;
    default:
        break;
    }
}

// A number written the same whatever locale the program runs in: a decimal comma would split a cell in two.
void writeNumber(std::ostream &out, double value, std::chars_format format, int precision)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, format, precision);
    out.write(text, error == std::errc() ? end - text : 0);
}

} // namespace

std::vector<TheoryMark> ListTheoryMarks(const SimulationState &state, int pictureWidth, int pictureHeight)
{
    std::vector<TheoryMark> marks;
    // A scale of 0 (magnification 0 from a damaged pattern file) puts every angle on the centre.
    if (!(state.PixelsPerMetre > 0.0) || !(state.ScreenDistance > 0.0))
        return marks;
    MarkList list(state, marks);
    for (const Light light : kLights) {
        if (Percent(state, light) > 0)
            addColour(list, state, light, CentreOf(pictureWidth), CentreOf(pictureHeight));
    }
    return marks;
}

void WriteTheoryMarksCsv(std::ostream &out, const std::vector<TheoryMark> &marks)
{
    out << "colour,wavelength_nm,feature,order,axis,pixels,millimetres\n";
    for (const TheoryMark &mark : marks) {
        out << NameOf(mark.light) << ',';
        // Six digits give 800, 500 and 400 nm, without the last-place noise of the stored wavenumber.
        writeNumber(out, mark.wavelengthNm, std::chars_format::general, 6);
        out << ',' << NameOf(mark.feature) << ',' << mark.order << ',' << NameOf(mark.axis) << ',';
        writeNumber(out, mark.pixels, std::chars_format::fixed, 6);
        out << ',';
        writeNumber(out, mark.millimetres, std::chars_format::fixed, 6);
        out << '\n';
    }
}

const char *NameOf(Light light)
{
    switch (light) {
    case Light::Red:
        return "red";
    case Light::Green:
        return "green";
    case Light::Blue:
        break;
    }
    return "blue";
}

const char *NameOf(MarkFeature feature)
{
    switch (feature) {
    case MarkFeature::Dark:
        return "dark";
    case MarkFeature::Bright:
        return "bright";
    case MarkFeature::Missing:
        break;
    }
    return "missing";
}

const char *NameOf(MarkAxis axis)
{
    switch (axis) {
    case MarkAxis::X:
        return "x";
    case MarkAxis::Y:
        return "y";
    case MarkAxis::Radial:
        break;
    }
    return "r";
}

} // namespace ondix
