#pragma once

#include "frame/Rounding.h"
#include "frame/SimulationState.h"

namespace ondix {

/// The size of the pattern area a picture is made for, in pixels.
struct PatternArea {
    int width = 0;
    int height = 0;
};

/// The normal pattern area, or the big one: 1.4 times as wide and as high, rounded (470 × 416 for 336 × 297).
inline PatternArea PatternAreaOf(const SimulationState &state, bool big)
{
    if (!big)
        return { state.NormalPatternWidth, state.NormalPatternHeight };
    return { static_cast<int>(Round(state.NormalPatternWidth * 1.4)),
        static_cast<int>(Round(state.NormalPatternHeight * 1.4)) };
}

} // namespace ondix
