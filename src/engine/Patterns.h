#pragma once

#include "engine/J1.h"
#include "engine/PatternRaster.h"
#include "engine/RandomSource.h"
#include "engine/RowBlocks.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

namespace ondix {

// The routines below split the rows of a PHOTO picture between up to `threads` threads; the picture is the
// same for any number. A DOT picture is always drawn on one thread: its dots come from the one random sequence
// in the designed order, and each dot mixes with what the dots before it left.

/// Fraunhofer pattern of Nhor parallel slits (dhor wide, centres Dhor apart): the colour of each column once,
/// then written row by row. Sets PatternCentreX from the raster's width.
void MakeSlitPattern(SimulationState &state, PatternRaster &raster, RandomSource &random, int threads = AllCores());

/// Pattern of an Nhor × Nver array of dhor × dver rectangles. Sets PatternCentreX and PatternCentreY.
void MakeRectanglePattern(
    SimulationState &state, PatternRaster &raster, RandomSource &random, int threads = AllCores());

/// Airy pattern of an Nhor × Nver array of circles of diameter dhor. Sets the pattern centre and
/// CircleRadius = dhor / 2.
void MakeCirclePattern(
    SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1, int threads = AllCores());

/// Runs the routine of state.ApertureKind (0 slit, 1 circle, 2 rectangle) on a raster handed over black;
/// any other kind draws nothing.
///
/// Settings that no control produces, which only a damaged or foreign pattern file brings, give a defined
/// picture in bounded time: a size or centre distance of 0 makes the affected pixels dark (their intensity
/// is not a number); a magnification of 0 leaves only the centre column or pixel computed; a picture type
/// other than PHOTO (1) or DOT (0) paints nothing; counts of 0 give a dark picture and large counts simply
/// enter the formulas; percentages and exposures up to 65535 saturate the channels, and their background
/// noise, up to 4.3e10 dots per light, fills the whole noise area with the noise colours in the usual
/// order (the last light with noise ends on top), after which the pattern's dots mix over it.
void MakePattern(
    SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1, int threads = AllCores());

/// The same picture with the light chosen in `options`; the wavelengths are those the state carries
/// (ApplyWavelengths puts the chosen ones there). While options.PaintsAsDesigned() this is the designed
/// routine above. Otherwise the lights of PictureLights are summed in each channel, with the brightness of
/// CentreIntensity times ExposureFactor and, with full range, circles drawn over the whole picture; with true
/// colours or white light the sum is brought into the gamut, then saturated and sRGB-encoded. DOT pictures
/// scatter dots by the summed channels.
void MakePattern(SimulationState &state, PatternRaster &raster, RandomSource &random, const J1Tables &j1,
    const LightOptions &options, int threads = AllCores());

} // namespace ondix
