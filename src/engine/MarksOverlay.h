#pragma once

#include "engine/AidSketch.h"
#include "engine/PatternRaster.h"
#include "engine/TheoryMarks.h"

#include <vector>

namespace ondix {

/// Length of a dark fringe's tick and of a principal maximum's longer tick, in designed pixels from the edge.
inline constexpr int kDarkTickLength = 5;
inline constexpr int kMaximumTickLength = 9;

/// Adds the marks to a sketch of the aids over a finished picture, each in the full colour of its light: a mark
/// along x as vertical ticks in the columns centre ± Round(pixels), down from the top edge and up from the bottom
/// edge; along y as horizontal ticks in the rows centre ± Round(pixels), in from the left and right edges; a ring as
/// the one-pixel circle of that radius around the centre. Dark places get short ticks, principal maxima long ones,
/// and a missing maximum an x across its ticks. Each tick is labelled with its order just inside its end, centred
/// on it (or further in where that place is taken), each ring at its upper right just outside it (or at another
/// corner); lower orders get their places first. The centre is the pattern's: CentreOf(width), CentreOf(height).
///
/// On a picture computed at a resolution above 1 the marks' distances are those of the finer raster (listed for
/// its state and size), and every designed pixel of a tick, ring, cross or digit is drawn as a resolution ×
/// resolution block (AidPixels): ticks and rings resolution pixels wide around their exact places, tick lengths,
/// gaps and digits resolution times larger. At resolution 1 the marks are as designed.
void SketchTheoryMarks(AidSketch &sketch, const std::vector<TheoryMark> &marks);

/// The marks alone painted over a finished picture (SketchTheoryMarks, AidSketch::paint): only the pixels of the
/// marks and their halos change.
void DrawTheoryMarks(PatternRaster &raster, const std::vector<TheoryMark> &marks, int resolution);

} // namespace ondix
