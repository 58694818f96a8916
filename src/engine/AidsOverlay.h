#pragma once

#include "engine/AidSketch.h"
#include "engine/PatternRaster.h"
#include "frame/Extensions.h"
#include "frame/SimulationState.h"

namespace ondix {

/// The theory marks of the state and the millimetre ruler, those of them that are on, sketched for a width × height
/// picture computed at a resolution, the ruler over the marks: what DrawTeachingAids paints, with the places of
/// their labels.
AidSketch SketchTeachingAids(
    const SimulationState &state, const TeachingAids &aids, int width, int height, int resolution);

/// Shows a finished picture with the teaching aids that are on, in this order: faint light lifted by the
/// display gamma, then the theory marks of the state for the raster's size and the millimetre ruler, each in a halo
/// that keeps it visible on any ground, their labels placed so that none covers another. With every aid off the
/// picture stays byte for byte as it is.
///
/// The raster is the picture computed at a resolution (1 to 8) and the state the designed picture's, as the
/// window keeps it: the marks and the ruler are placed by the state at that resolution (StateAtResolution) and
/// drawn resolution times larger, so that a finer picture shows them as the designed ones enlarged, at their
/// exact places. At resolution 1 this is the designed picture with its aids.
void DrawTeachingAids(PatternRaster &raster, const SimulationState &state, const TeachingAids &aids, int resolution);

} // namespace ondix
