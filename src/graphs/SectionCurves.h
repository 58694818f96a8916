#pragma once

#include "engine/J1.h"
#include "frame/SimulationState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ondix {

/// Quantities the graphs can show. The numbers are those GraphKind holds (3 is not used).
enum GraphKindValue : std::int32_t {
    kIntensityGraph = 0,
    kFormFactorGraph = 1,
    kGratingFactorGraph = 2,
    kAverageGraph = 4,
};

/// Colour indices of the per-colour arrays: red 800 nm, green 500 nm, blue 400 nm.
enum ColourIndex : int { kRed = 0, kGreen = 1, kBlue = 2 };

/// The four curves a graph can show, in the order of their table columns: one per colour and the average.
enum class GraphCurve : int { Red = 0, Green = 1, Blue = 2, Average = 3 };

/// The curves the graph of `kind` draws, in drawing order: red, green and blue for the intensity, form
/// factor and grating factor; the average alone for the average kind; none for any other kind. Whether a
/// curve shows at a sample is IsCurveDrawn's to say.
std::span<const GraphCurve> CurvesOf(std::int32_t kind);

/// The colour index a curve's values are computed with; the average's value ignores it (0).
inline int ColourIndexOf(GraphCurve curve)
{
    return curve == GraphCurve::Average ? kRed : static_cast<int>(curve);
}

/// The values at one point of a section line, for red, green and blue.
struct SectionSample {
    int distance = 0; ///< pixels from the centre column (X line) or the centre row (Y line); signed for the slit
    std::array<double, 3> Intensity {}; ///< I_c: aperture factor A times form factor times array amplitude²
    std::array<double, 3> CentreIntensity {}; ///< I0_c: the intensity at the pattern centre, A × (number of apertures)²
    std::array<double, 3> FormFactor {}; ///< F_c: diffraction by one aperture, 1 on the axis
    std::array<double, 3>
        GratingFactor {}; ///< G_c: array interference divided by (number of apertures)², 1 on the axis
};

/// The result of one curve computation: the row through the section point (X line) and the column through
/// it (Y line), sampled outwards from the pattern centre in the order the graphs draw them.
struct SectionCurves {
    bool computed = false; ///< false when ApertureKind is not a known kind: nothing is drawn
    std::int32_t apertureKind = 0; ///< the kind the curves were computed for
    std::int32_t centreX = 0; ///< pattern centre column of the area the curves belong to
    std::int32_t centreY = 0; ///< pattern centre row
    std::vector<SectionSample> XSamples; ///< distances i = 1, 2, … along the row SectionY
    std::vector<SectionSample> YSamples; ///< distances j = 1, 2, … along the column SectionX (rectangle, circle)
    /// A pattern that is not its own mirror image (a shape such as a triangle): the row left of the centre and
    /// the column above it, distances −1, −2, … and as many as XSamples and YSamples. Empty, the lines are
    /// drawn as mirror images of XSamples and YSamples, as for every designed aperture.
    std::vector<SectionSample> XSamplesLeft;
    std::vector<SectionSample> YSamplesUp;
    std::optional<SectionSample> SlitSample; ///< the slit's one sample at i = SectionX (its Y graph is straight)
    bool EndedAtTableLimit = false; ///< the circle's Y line stopped where a J1 argument passed 16.1
};

/// Largest argument of J1 the circle curves evaluate; a line ends at the first point beyond it.
inline constexpr double kJ1ArgumentLimit = 16.1;
/// A section line ends after the first sample at this diffraction angle (radians) or more.
inline constexpr double kSectionAngleLimit = 1.1;

/// The section curves through (SectionX, SectionY) for the state's aperture kind: 0 slit, 1 circle,
/// 2 rectangle; any other kind gives curves with `computed` false. The pattern area (width × height pixels)
/// fixes the centre, Round(width × 0.5), Round(height × 0.5), and the length of the lines; the caller stores
/// that centre into PatternCentreX / PatternCentreY. The circle uses the state's CircleRadius, as the last
/// circle pattern left it. With `fullRange` (the circle picture drawn beyond the J1 table) the circle's lines
/// go on past kJ1ArgumentLimit with J1FullRange, as the picture does; below the limit nothing changes.
SectionCurves ComputeSectionCurves(
    const SimulationState &state, const J1Tables &j1, int areaWidth, int areaHeight, bool fullRange = false);

/// The intensity of each colour (red, green, blue) at a point x pixels right of and y pixels below the pattern
/// centre, relative to the centre's: the form factor times the grating factor. The circle's Airy factor is taken
/// at the point's exact distance, with an accurate J1 beyond the table (it is a read-out, not a picture). No
/// apertures (a count of 0) give 0.
std::array<double, 3> RelativeIntensityAt(const SimulationState &state, double x, double y);

/// The factor s = 100 / GraphScalePercent by which every plotted value is stretched (1 at 100 %, 10 at 10 %).
double GraphScaleFactor(const SimulationState &state);

/// Whether the graph of `kind` draws colour c's curve at this sample: the colour's switch must be on (+1)
/// and, for the intensity, its centre intensity non-zero. For the average pass any c: it is drawn when the
/// three centre intensities do not sum to zero, whatever the switches say.
bool IsCurveDrawn(const SimulationState &state, const SectionSample &sample, std::int32_t kind, int c);

/// The value the graph of `kind` plots for colour c, in units of the graph height (1 at the edge next to
/// the pattern, 0 at the far edge), with s = GraphScaleFactor and P_c the colour's percentage:
///   intensity      I_c × s × P_c × 0.01 / I0_c
///   form factor    F_c × s
///   grating factor G_c × s
///   average        (Σ I_c × P_c × 0.01) × s / Σ I0_c, one value for the three colours (c is ignored).
double PlottedValue(const SimulationState &state, const SectionSample &sample, std::int32_t kind, int c);

/// The percentage P_c of colour c in the state.
std::int32_t ColourPercent(const SimulationState &state, int c);
/// The graph switch (+1 on, −1 off) of colour c in the state.
std::int32_t ColourGraphSwitch(const SimulationState &state, int c);

} // namespace ondix
