#pragma once

#include "engine/PatternRaster.h"
#include "frame/Extensions.h"
#include "frame/SimulationState.h"

namespace ondix {

/// Shows a finished picture with the teaching aids that are on, in this order: faint light lifted by the
/// display gamma, the theory marks of the state for the raster's size, the millimetre ruler. With every aid off
/// the picture stays byte for byte as it is.
///
/// The raster is the picture computed at a resolution (1 to 8) and the state the designed picture's, as the
/// window keeps it: the marks and the ruler are placed by the state at that resolution (StateAtResolution) and
/// drawn resolution times larger, so that a finer picture shows them as the designed ones enlarged, at their
/// exact places. At resolution 1 this is the designed picture with its aids.
void DrawTeachingAids(PatternRaster &raster, const SimulationState &state, const TeachingAids &aids, int resolution);

} // namespace ondix
