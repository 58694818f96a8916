#pragma once

#include "engine/PatternRaster.h"
#include "frame/Extensions.h"
#include "frame/SimulationState.h"

namespace ondix {

/// Shows a finished picture with the teaching aids that are on, in this order: faint light lifted by the
/// display gamma, the theory marks of the state for the raster's size, the millimetre ruler. With every aid off
/// the picture stays byte for byte as it is.
void DrawTeachingAids(PatternRaster &raster, const SimulationState &state, const TeachingAids &aids);

} // namespace ondix
