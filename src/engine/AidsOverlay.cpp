#include "engine/AidsOverlay.h"

#include "engine/DisplayGamma.h"
#include "engine/MarksOverlay.h"
#include "engine/RulerOverlay.h"
#include "engine/TheoryMarks.h"

namespace ondix {

void DrawTeachingAids(PatternRaster &raster, const SimulationState &state, const TeachingAids &aids)
{
    if (aids.showsGamma())
        ApplyDisplayGamma(raster, aids.displayGamma);
    if (aids.theoryMarks)
        DrawTheoryMarks(raster, ListTheoryMarks(state, raster.width(), raster.height()));
    if (aids.ruler)
        DrawRuler(raster, state.PixelsPerMetre);
}

} // namespace ondix
