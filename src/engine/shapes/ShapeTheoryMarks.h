#pragma once

#include "engine/TheoryMarks.h"
#include "engine/shapes/ApertureShape.h"

#include <vector>

namespace ondix {

/// The theory marks of a shape where textbook optics has them, as ListTheoryMarks lists the designed kinds':
/// a strip or a grating of strips as the slits (a wire too, by Babinet's principle), an upright rectangle or an
/// array of them as the rectangles, a circle or an array of circles as the circles (an opaque disc too), and
/// circles of one diameter at random places by their common rings. Any other shape (polygons, rings, unequal
/// pairs, masks) has none.
std::vector<TheoryMark> ListShapeTheoryMarks(
    const SimulationState &state, const ApertureShape &shape, int pictureWidth, int pictureHeight);

} // namespace ondix
