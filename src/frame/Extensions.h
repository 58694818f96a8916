#pragma once

// What the user switched on beyond the designed program. Everything here is off (at its designed value) when
// the program starts; while it is off, every picture, caption and file is exactly the designed one.

#include "frame/LightOptions.h"

namespace ondix {

/// The teaching aids of the pattern window.
struct TeachingAids {
    bool theoryMarks = false; ///< predicted fringes, rings and maxima drawn over the picture and the graphs
    bool ruler = false; ///< millimetre ticks along the picture's edges, read-out in mm and mrad
    bool measuring = false; ///< a drag over the picture measures a distance and an angle
    double displayGamma = 1.0; ///< faint light shown brighter when below 1; display only
    bool livePattern = false; ///< every change of the settings makes the pattern again at once

    bool showsGamma() const { return displayGamma != 1.0; }
    bool anyOn() const { return theoryMarks || ruler || measuring || showsGamma() || livePattern; }
    friend bool operator==(const TeachingAids &, const TeachingAids &) = default;
};

/// How the printed page gets its picture.
struct PrintOptions {
    /// The picture computed at the printer's resolution (up to 8 times finer) instead of the picture shown
    /// stretched over the page.
    bool printerResolution = false;

    bool IsDesigned() const { return !printerResolution; }
    friend bool operator==(const PrintOptions &, const PrintOptions &) = default;
};

/// Every extension's settings, saved together beside a pattern file.
struct ExtensionSettings {
    TeachingAids aids;
    LightOptions light;
    PrintOptions print;

    bool anyOn() const { return aids.anyOn() || !light.IsDesigned() || !print.IsDesigned(); }
    friend bool operator==(const ExtensionSettings &, const ExtensionSettings &) = default;
};

} // namespace ondix
