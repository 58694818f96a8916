#pragma once

#include "engine/PatternRaster.h"
#include "engine/TheoryMarks.h"

#include <vector>

namespace ondix {

/// Length of a dark fringe's tick and of a principal maximum's longer tick, in pixels from the edge.
inline constexpr int kDarkTickLength = 5;
inline constexpr int kMaximumTickLength = 9;

/// Draws the marks over a finished picture, each in the full colour of its light: a mark along x as
/// vertical ticks in the columns centre ± Round(pixels), down from the top edge and up from the bottom edge;
/// along y as horizontal ticks in the rows centre ± Round(pixels), in from the left and right edges; a ring
/// as the one-pixel circle of that radius around the centre. Dark places get short ticks, principal maxima
/// long ones, and a missing maximum an x across its ticks. Each tick and ring is labelled with its order in
/// digits three pixels wide and five high, beside the tick on the picture's side, at the ring's upper right.
/// The centre is the pattern's: CentreOf(width), CentreOf(height). Only the pixels of the marks change.
void DrawTheoryMarks(PatternRaster &raster, const std::vector<TheoryMark> &marks);

} // namespace ondix
