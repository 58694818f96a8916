#pragma once

#include "frame/SimulationState.h"

#include <ostream>
#include <vector>

namespace ondix {

/// What the theory predicts at a mark.
enum class MarkFeature {
    Dark, ///< a zero of the single-aperture pattern: a dark fringe or ring
    Bright, ///< a principal maximum of the array
    Missing, ///< a principal maximum that falls on a zero of the single-aperture pattern and vanishes
};

/// The direction in which a mark's distance is measured from the pattern centre.
enum class MarkAxis {
    X, ///< along the row through the centre
    Y, ///< along the column through the centre
    Radial, ///< a ring around the centre
};

/// One predicted feature of one colour.
struct TheoryMark {
    Light light = Light::Red;
    double wavelengthNm = 0.0; ///< 2π / k of the light, in nanometres
    MarkFeature feature = MarkFeature::Dark;
    int order = 0; ///< m = 1, 2, … (for a ring: its number counted from the centre)
    MarkAxis axis = MarkAxis::X;
    double pixels = 0.0; ///< distance from the centre on the observation plane, in pixels
    double millimetres = 0.0; ///< the same distance in millimetres
};

/// The first zeros u of J1, where the Airy pattern u = k R sin θ of a circle is dark.
inline constexpr double kAiryZeros[] = { 3.8317, 7.0156, 10.1735, 13.3237 };

/// The dark fringes and rings and the principal maxima that textbook optics predicts for every lit
/// colour (percentage above 0), in the order red, green, blue; within a colour x, then y, then the rings; along
/// an axis the dark places by order, then the maxima by order. A feature at sin θ = s lies ScreenDistance ×
/// PixelsPerMetre × tan(asin s) pixels from the centre, the scale the engine draws with; it is listed when s < 1 and it
/// lies inside the picture of the given size: at most the centre's column (x), row (y) or its distance to a corner
/// (rings) away.
std::vector<TheoryMark> ListTheoryMarks(const SimulationState &state, int pictureWidth, int pictureHeight);

/// The marks as a table with the header colour,wavelength_nm,feature,order,axis,pixels,millimetres, one row
/// per mark; the distances with six decimals, every number with a decimal point in any locale.
void WriteTheoryMarksCsv(std::ostream &out, const std::vector<TheoryMark> &marks);

/// "red", "green" or "blue"; "dark", "bright" or "missing"; "x", "y" or "r".
const char *NameOf(Light light);
const char *NameOf(MarkFeature feature);
const char *NameOf(MarkAxis axis);

} // namespace ondix
