#pragma once

#include "frame/LightOptions.h"
#include "frame/SimulationState.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ondix::render {

/// The command line was wrong; the message says what and how to fix it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everything ondix-render was asked to do. Parameters left unset keep the value the start-up state or
/// the pattern file gave them.
struct RenderOptions {
    bool help = false;
    std::optional<std::string> patternFile; ///< a .BPE file whose thirteen values are applied first
    std::optional<std::string> output;      ///< the pattern picture: .bmp, .png or .ppm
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

    // Printing and saving.
    std::optional<std::string> pdfFile;
    int printSize = 8;
    std::optional<std::string> patternFileOut;
};

/// Reads the arguments after the program name, GNU style: "--red 100" or "--red=100", and after "--" only
/// the pattern file. Throws UsageError on anything it does not understand,
/// on a number out of range, and when no output was asked for.
RenderOptions ParseRenderOptions(const std::vector<std::string> &arguments);

/// Stores the options' parameters into the state as the controls would hold them: lengths in metres
/// (micrometres / 1 000 000), PixelsPerMetre with the magnification, the section point and graph scale; a
/// colour's graph switch is on exactly when its percentage is above 0.
void ApplyRenderOptions(const RenderOptions &options, SimulationState &state);

/// The light the options choose: the designed one unless an option of the chosen light was given.
LightOptions LightOptionsOf(const RenderOptions &options);

/// The text of --help.
std::string RenderUsage();

} // namespace ondix::render
