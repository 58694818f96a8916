#pragma once

#include "frame/Extensions.h"
#include "frame/SimulationState.h"

#include <optional>
#include <string>
#include <string_view>

namespace ondix::web {

/// What the web page was asked to show: the settings of its address (?red=100&type=dot) and of its
/// controls, under the renderer's option names without the leading dashes. Settings left unset keep the
/// start-up value, so the same settings give the same picture as ondix-render.
struct PageSettings {
    std::optional<int> apertureKind;
    std::optional<int> nhor, nver;
    std::optional<int> dhorMicrometres, dverMicrometres, DhorMicrometres, DverMicrometres;
    std::optional<int> redPercent, greenPercent, bluePercent;
    std::optional<int> magnification, exposureTime;
    std::optional<int> patternKind;
    bool noiseFilter = false;
    bool bigSize = false;

    // The graphs through the section point.
    std::optional<int> graphKind; ///< 0 intensity, 1 form factor, 2 grating factor, 4 average
    int sectionX = 0;
    int sectionY = 0;
    int graphScalePercent = 100;

    // Display only, over the finished picture.
    std::optional<double> displayGamma;
    bool marks = false;
    bool ruler = false;
};

/// Takes one setting by its name ("red", "noise-filter") and its text ("100", "1"), with the ranges and
/// choices ondix-render accepts; a switch takes 1 (on), 0 (off) or an empty value (on). Returns an empty
/// text when the setting was taken, otherwise what is wrong with it, and leaves the settings unchanged.
std::string SetPageSetting(PageSettings &settings, std::string_view name, std::string_view value);

/// Stores the settings into a state that holds the start-up values, as ondix-render stores its options:
/// lengths in metres (micrometres / 1 000 000), PixelsPerMetre with the magnification, the section point
/// and the graph scale; a colour's graph switch is on exactly when its percentage is above 0.
void ApplyPageSettings(const PageSettings &settings, SimulationState &state);

/// The teaching aids drawn over the finished picture, as ondix-render draws them for its options.
TeachingAids TeachingAidsOf(const PageSettings &settings);

} // namespace ondix::web
