/*
 * Sketches the theory marks and ruler that are on for a picture at a resolution, then paints them
 * over the raster after the display gamma; with neither on, no sketch is made.
 */
#include "engine/AidsOverlay.h"

#include "engine/DisplayGamma.h"
#include "engine/MarksOverlay.h"
#include "engine/Resolution.h"
#include "engine/RulerOverlay.h"
#include "engine/TheoryMarks.h"

namespace ondix {

AidSketch SketchTeachingAids(
    const SimulationState &state, const TeachingAids &aids, int width, int height, int resolution)
{
    AidSketch sketch(width, height, resolution);
    // Marks and ruler are placed by the state at this resolution, matching the finer picture.
    const SimulationState fine = StateAtResolution(state, resolution);
    if (aids.theoryMarks)
        SketchTheoryMarks(sketch, ListTheoryMarks(fine, width, height));
    // Sketched after the marks, so the ruler paints over them.
    if (aids.ruler)
        SketchRuler(sketch, fine.PixelsPerMetre);
    return sketch;
}

void DrawTeachingAids(PatternRaster &raster, const SimulationState &state, const TeachingAids &aids, int resolution)
{
    if (aids.showsGamma())
        ApplyDisplayGamma(raster, aids.displayGamma);
    // Painting after the gamma keeps the aids' own colours unchanged by it.
    if (aids.theoryMarks || aids.ruler)
        SketchTeachingAids(state, aids, raster.width(), raster.height(), resolution).paint(raster);
}

} // namespace ondix
