#pragma once

#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "frame/SimulationState.h"

namespace ondix {

/// Fraunhofer pattern of Nhor parallel slits (dhor wide, centres Dhor apart), column by column.
/// Sets PatternCentreX from the raster's width.
void MakeSlitPattern(SimulationState &state, PatternRaster &raster, RandomSource &random);

/// Pattern of an Nhor × Nver array of dhor × dver rectangles. Sets PatternCentreX and PatternCentreY.
void MakeRectanglePattern(SimulationState &state, PatternRaster &raster, RandomSource &random);

/// Airy pattern of an Nhor × Nver array of circles of diameter dhor. Sets the pattern centre and
/// CircleRadius = dhor / 2.
void MakeCirclePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1);

/// Runs the routine of state.ApertureKind (0 slit, 1 circle, 2 rectangle) on a raster handed over black;
/// any other kind draws nothing.
void MakePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1);

} // namespace ondix
