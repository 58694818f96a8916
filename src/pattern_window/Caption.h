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

/// The words of the printed caption, each a pattern in which %1, %2, … stand for the numbers and names put in.
/// The designed words are the defaults; a window or program that speaks another language fills in its own.
struct CaptionWords {
    std::string title = "diffraction pattern...";
    std::string lightLine = "on %1 (aperture), illuminated with";
    std::string light = "%1 % %2 light";
    std::string red = "red";
    std::string green = "green";
    std::string blue = "blue";
    std::string slit = "slit";
    std::string circle = "circle";
    std::string rectangle = "rectangle";
    std::string slitCounts = "N hor = %1 (relativni)čas = %2 (t0)";
    std::string counts = "N hor = %1, N ver = %2, čas = %3 (t0)";
    std::string slitSize = "d hor =%1um";
    std::string radius = "radius =%1um";
    std::string rectangleSize = "d hor =%1um, d ver =%2um";
    std::string slitDistance = "D hor =%1um";
    std::string distances = "D hor =%1um, D ver =%2um";
    std::string displayGamma = "display gamma = %1";
    std::string theoryMarks
        = "theory marks: short ticks and circles dark, long ticks principal maxima, crossed missing";
    std::string ruler = "ruler: millimetres of the observation plane from the centre";
    std::string benchLens = "screen %1 m away, in the focal plane of a lens of focal length %1 m";
    std::string benchNoLens = "screen %1 m away without a lens: the light that arrives there";
    std::string imaging = "image behind a second lens of the same focal length; %1";
    std::string filter = "filter %1 (mm) in the focal plane";
    std::string noFilter = "no filter";
    std::string whiteLight = "white light 380-780 nm, %1 %";
    std::string trueColour = "true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible";
    std::string physicalBrightness = "physical brightness: centre as (N x area)^2 / wavelength^2";
    std::string fullRange = "full range: circles drawn beyond the J1 argument 16.1";
    std::string autoExposure = "auto exposure: %1 on top of the exposure time";
    std::string exposure = "exposure %1 on top of the exposure time";
    std::string shape = "aperture %1 (um) in place of the apertures above";
    std::string mask = "aperture: the mask %1, %2 um wide, in place of the apertures above";
    friend bool operator==(const CaptionWords &, const CaptionWords &) = default;
};

/// A pattern of CaptionWords with %1, %2, … replaced by the values, in order.
std::string FillWords(const std::string &pattern, const std::vector<std::string> &values);

/// The caption that states how a pattern was made: the title, the aperture kind and the light mix, the counts
/// and the exposure time, the aperture size and the distance of the aperture centres. Lengths are whole
/// micrometres, Round(metres × 1 000 000) (for the circle the radius, Round(dhor × 500 000)). Lines are placed
/// 20, 60, 120, 180 and 240 printer pixels below the picture; an aperture kind outside 0..2 has no size line.
std::vector<CaptionLine> CaptionLines(const SimulationState &state, const CaptionWords &words = {});

/// The extra line under the five that says the picture is shown with a display gamma: "display gamma = 0.5",
/// the gamma in its shortest form with a decimal point, 300 printer pixels below the picture (the next step
/// after the last designed line).
CaptionLine DisplayGammaCaptionLine(double gamma, const CaptionWords &words = {});

/// The line that says where the screen of the bench stands and whether a lens is in front of it:
/// "screen 0.5 m away, in the focal plane of a lens of focal length 0.5 m" or "screen 1 m away without a lens:
/// the light that arrives there", the distance in its shortest form.
std::string BenchCaptionText(const BenchSettings &bench, const CaptionWords &words = {});

/// The line that says an image of the aperture was made behind a second lens, and with which filter:
/// "image behind a second lens of the same focal length; filter iris:1.5 (mm) in the focal plane".
std::string ImagingCaptionText(const ImagingSettings &imaging, const CaptionWords &words = {});

/// An exposure factor as the read-out and the caption state it: "x 3.27e+04 (2^15.00)".
std::string ExposureFactorText(double factor);

/// The extra lines that say which chosen light made the picture, one for each option of `applied` that is on
/// (white light, true colours, physical brightness, full range, and the exposure: "auto exposure: x 3.27e+04
/// (2^15.00) on top of the exposure time" with the factor ExposureFactor gave the picture, or "exposure x 4
/// (2^2.00) …" for stops alone), the first `offset` printer pixels below the picture and each next one 60
/// further; none while the light is the designed one. Chosen wavelengths are named in the light line of the
/// caption instead (PrintedCaption).
std::vector<CaptionLine> LightCaptionLines(
    const LightOptions &applied, int offset, double exposureFactor = 1.0, const CaptionWords &words = {});

/// The line that names the aperture of any shape that replaced the designed ones: "aperture hexagon:100 (um) in
/// place of the apertures above", or "aperture: the mask pupil.png, 250 um wide, in place of the apertures above".
std::string ShapeCaptionText(const ShapeSettings &shape, const CaptionWords &words = {});

/// The lines under the five that name what the printed picture shows beyond the design, 300, 360, 420, …
/// printer pixels below the picture: the shape's (ShapeCaptionText) when one is on, one for each aid that is on (the
/// display gamma as DisplayGammaCaptionLine says it, the theory marks, the ruler), then one for each option of the
/// chosen light that the picture of this state really used (LightCaptionLines of AppliedLight: without the lens none of
/// them), then the bench's (BenchCaptionText) when it is not the designed one, then the image's (ImagingCaptionText)
/// when one was made. None when all are off.
std::vector<CaptionLine> ExtensionCaptionLines(const SimulationState &state, const ExtensionSettings &settings,
    double exposureFactor = 1.0, const CaptionWords &words = {});

/// The caption of the printed page, in the window and in the renderer alike: the five designed lines, in which
/// the light line names each light's wavelength when the picture was made with chosen wavelengths
/// ("…illuminated with100 % red light (633 nm), 0 % green light (532 nm), 0 % blue light (450 nm)."), then
/// ExtensionCaptionLines. With every extension off it is CaptionLines(state). `exposureFactor` is the factor
/// the picture was exposed with beyond the exposure time (ExposureFactor), named only when the exposure
/// options are on.
std::vector<CaptionLine> PrintedCaption(const SimulationState &state, const ExtensionSettings &settings,
    double exposureFactor = 1.0, const CaptionWords &words = {});

} // namespace ondix
