#include "engine/AidsOverlay.h"

#include "engine/DisplayGamma.h"
#include "engine/MarksOverlay.h"
#include "engine/Resolution.h"
#include "engine/RulerOverlay.h"
#include "engine/TheoryMarks.h"

namespace ondix {

void DrawTeachingAids(PatternRaster &raster, const SimulationState &state, const TeachingAids &aids, int resolution)
{
    if (aids.showsGamma())
        ApplyDisplayGamma(raster, aids.displayGamma);
    const SimulationState fine = StateAtResolution(state, resolution);
    if (aids.theoryMarks)
        DrawTheoryMarks(raster, ListTheoryMarks(fine, raster.width(), raster.height()), resolution);
    if (aids.ruler)
        DrawRuler(raster, fine.PixelsPerMetre, resolution);
}

} // namespace ondix
