#pragma once

// The renderer's options without Qt: their record, the reading of one option's value with its range or
// choices, and what the options make of the state. The command line (ondix-render) and the web page's address
// both read their settings through these, so that the same values give the same picture. Nothing here throws:
// a refusal comes back as the text that says what is wrong.

#include "frame/Extensions.h"
#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ondix::render {

/// Everything ondix-render was asked to do. Parameters left unset keep the value the start-up state or
/// the pattern file gave them.
struct RenderOptions {
    bool help = false;
    std::optional<std::string> patternFile; ///< a .BPE file whose thirteen values are applied first
    bool noSettings = false; ///< the settings file beside the pattern file is left out
    std::optional<std::string> output; ///< the pattern picture: .bmp, .png or .ppm
    bool bigSize = false;
    int resolution = 1; ///< the picture computed that many times wider and higher, 1 to 8

    std::optional<int> apertureKind;
    std::optional<int> nhor, nver;
    std::optional<int> dhorMicrometres, dverMicrometres, DhorMicrometres, DverMicrometres;
    std::optional<int> redPercent, greenPercent, bluePercent;
    std::optional<int> magnification, exposureTime;
    std::optional<int> patternKind;
    bool noiseFilter = false;

    // Cross-section graphs through the section point.
    std::optional<int> graphKind; ///< 0 intensity, 1 form factor, 2 grating factor, 4 average
    int sectionX = 0;
    int sectionY = 0;
    int graphScalePercent = 100;
    std::optional<std::string> csvFile;
    std::optional<std::string> graphsPrefix;

    // Display only: faint light shown brighter, every channel through Round(255 × (c / 255)^gamma).
    std::optional<double> displayGamma;
    bool marks = false; ///< the theory marks of every lit colour drawn over the picture
    bool ruler = false; ///< a millimetre ruler along the picture's top and left edges

    // The bench: the screen's distance in metres (0.05 to 100) and whether a lens of that focal length is in.
    std::optional<double> screenDistance;
    bool noLens = false;

    // Where theory puts the fringes, for the picture size in use.
    std::optional<std::string> marksCsvFile;

    // Chosen light; off unless asked for, which leaves every output as designed.
    std::optional<std::array<int, 3>> wavelengthsNm; ///< red, green, blue, whole nanometres 380..800
    bool trueColour = false;
    std::optional<int> whiteLightPercent; ///< white light replacing the three lights, 0..100 %
    bool physicalBrightness = false;
    bool fullRange = false;
    bool autoExposure = false; ///< the brightest pixel exposed to full
    std::optional<double> exposureStops; ///< a further exposure factor 2^S, S from −30 to 30

    // An aperture of any shape in place of the designed ones: a shape of the library by its text
    // ("hexagon:100"), or a bitmap mask (white open, black opaque) over that many micrometres of the plane.
    std::optional<std::string> shapeText;
    std::optional<std::string> maskFile;
    std::optional<double> maskWidthMicrons;
    // The image of the aperture behind a second lens, and the filter between the lenses ("iris:1.5").
    std::optional<std::string> imageFile; ///< .bmp, .png or .ppm
    std::optional<std::string> filterText;

    // Printing and saving.
    std::optional<std::string> pdfFile;
    int printSize = 8;
    std::optional<std::string> patternFileOut;

    friend bool operator==(const RenderOptions &, const RenderOptions &) = default;
};

/// Reads one option's value into the options. `shownName` is the option as its reader gave it ("--red" on
/// the command line, "red" in the page's address) and begins every refusal. Returns an empty text when the
/// value was taken, otherwise what is wrong with it, and then leaves the options as they were.
using OptionValueReader
    = std::function<std::string(std::string_view shownName, std::string_view text, RenderOptions &options)>;

/// The options that take a value, by their name without dashes ("o", "red", "aperture"), in the order of
/// their names.
const std::map<std::string, OptionValueReader, std::less<>> &OptionsWithValue();

/// The switches, which take no value, by their name without dashes ("big", "noise-filter").
const std::map<std::string, bool RenderOptions::*, std::less<>> &OptionSwitches();

/// Stores the options' parameters into the state as the controls would hold them: lengths in metres
/// (micrometres / 1 000 000), PixelsPerMetre with the magnification, the section point and graph scale; a
/// colour's graph switch is on exactly when its percentage is above 0.
void ApplyRenderOptions(const RenderOptions &options, SimulationState &state);

/// The light the options choose: the designed one unless an option of the chosen light was given.
LightOptions LightOptionsOf(const RenderOptions &options);

/// The aperture's shape the options choose: off unless --shape or --mask was given. The mask's checksum is
/// left at 0; whoever reads the mask's file fills it in.
ShapeSettings ShapeSettingsOf(const RenderOptions &options);

/// The teaching aids drawn over the finished picture: the gamma (1, as computed, unless given), the theory
/// marks and the ruler.
TeachingAids TeachingAidsOf(const RenderOptions &options);

} // namespace ondix::render
