#pragma once

// What the user switched on beyond the designed program. Everything here is off (at its designed value) when
// the program starts; while it is off, every picture, caption and file is exactly the designed one.

#include "frame/LightOptions.h"

#include <cstdint>
#include <string>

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

/// The bench behind the apertures: how far away the screen stands and whether a lens of that focal length
/// sits in front of it. With the lens the screen shows the far-field pattern at that scale; without it, the
/// light that really arrives at that distance (the near field when the screen is close).
struct BenchSettings {
    static constexpr double kNearestScreen = 0.05; ///< metres
    static constexpr double kFarthestScreen = 100.0; ///< metres
    double screenDistance = 1.0; ///< metres, from the apertures to the screen (the lens's focal length)
    bool lens = true;

    bool isDesigned() const { return screenDistance == 1.0 && lens; }
    bool anyOn() const { return !isDesigned(); }
    /// Whether a distance is one the bench can be set to.
    static bool isDistanceInRange(double metres) { return metres >= kNearestScreen && metres <= kFarthestScreen; }
    friend bool operator==(const BenchSettings &, const BenchSettings &) = default;
};

/// How the printed page gets its picture.
struct PrintOptions {
    /// The picture computed at the printer's resolution (up to 8 times finer) instead of the picture shown
    /// stretched over the page.
    bool printerResolution = false;

    bool IsDesigned() const { return !printerResolution; }
    friend bool operator==(const PrintOptions &, const PrintOptions &) = default;
};

/// An aperture of any shape in place of the designed slits, rectangles and circles: a shape of the library
/// written as its text ("hexagon:100", sizes in micrometres) or a drawn one in the same words, or a bitmap mask
/// (white open, black opaque, grey partly transmitting) named by its file and laid over maskWidthMicrons of the
/// aperture plane. The mask's CRC-32 tells whether the file is still the one the pattern was made with.
struct ShapeSettings {
    bool on = false;
    std::string text; ///< the shape's text; empty when a mask is used
    std::string maskFile; ///< the mask's file; empty when a shape's text is used
    double maskWidthMicrons = 0;
    std::uint32_t maskCrc32 = 0;

    bool usesMask() const { return on && !maskFile.empty(); }
    friend bool operator==(const ShapeSettings &, const ShapeSettings &) = default;
};

/// The image of the aperture behind a second lens, and the filter between the lenses as its text ("iris:1.5",
/// sizes in mm of the focal plane; "none" or empty for no filter).
struct ImagingSettings {
    bool on = false;
    std::string filter;
    friend bool operator==(const ImagingSettings &, const ImagingSettings &) = default;
};

/// Every extension's settings, saved together beside a pattern file.
struct ExtensionSettings {
    TeachingAids aids;
    LightOptions light;
    BenchSettings bench;
    PrintOptions print;
    ShapeSettings shape;
    ImagingSettings imaging;

    bool anyOn() const
    {
        return aids.anyOn() || !light.IsDesigned() || bench.anyOn() || !print.IsDesigned() || shape.on
            || imaging.on;
    }
    friend bool operator==(const ExtensionSettings &, const ExtensionSettings &) = default;
};

} // namespace ondix
