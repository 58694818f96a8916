#pragma once

#include "frame/Extensions.h"
#include "frame/SimulationState.h"

#include <string>
#include <vector>

namespace ondix {

/// One line of the caption printed under a pattern: its text (UTF-8) and the height of its top edge below the
/// bottom of the printed picture, in printer pixels.
struct CaptionLine {
    int offset = 0;
    std::string text;
    friend bool operator==(const CaptionLine &, const CaptionLine &) = default;
};

/// The caption that states how a pattern was made: the title, the aperture kind and the light mix, the counts
/// and the exposure time, the aperture size and the distance of the aperture centres. Lengths are whole
/// micrometres, Round(metres × 1 000 000) (for the circle the radius, Round(dhor × 500 000)). Lines are placed
/// 20, 60, 120, 180 and 240 printer pixels below the picture; an aperture kind outside 0..2 has no size line.
std::vector<CaptionLine> CaptionLines(const SimulationState &state);

/// The extra line under the five that says the picture is shown with a display gamma: "display gamma = 0.5",
/// the gamma in its shortest form with a decimal point, 300 printer pixels below the picture (the next step
/// after the last designed line).
CaptionLine DisplayGammaCaptionLine(double gamma);

/// The lines under the five that name what the printed picture shows beyond the design, one for each aid that
/// is on, 300, 360, 420 printer pixels below the picture: the display gamma (as DisplayGammaCaptionLine says it),
/// the theory marks and the ruler. None when they are off.
std::vector<CaptionLine> ExtensionCaptionLines(const ExtensionSettings &settings);

} // namespace ondix
