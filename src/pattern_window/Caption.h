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

/// The line that says where the screen of the bench stands and whether a lens is in front of it:
/// "screen 0.5 m away, in the focal plane of a lens of focal length 0.5 m" or "screen 1 m away without a lens:
/// the light that arrives there", the distance in its shortest form.
std::string BenchCaptionText(const BenchSettings &bench);

/// The line that says an image of the aperture was made behind a second lens, and with which filter:
/// "image behind a second lens of the same focal length; filter iris:1.5 (mm) in the focal plane".
std::string ImagingCaptionText(const ImagingSettings &imaging);

/// An exposure factor as the read-out and the caption state it: "x 3.27e+04 (2^15.00)".
std::string ExposureFactorText(double factor);

/// The extra lines that say which chosen light made the picture, one for each option of `applied` that is on
/// (white light, true colours, physical brightness, full range, and the exposure: "auto exposure: x 3.27e+04
/// (2^15.00) on top of the exposure time" with the factor ExposureFactor gave the picture, or "exposure x 4
/// (2^2.00) …" for stops alone), the first `offset` printer pixels below the picture and each next one 60
/// further; none while the light is the designed one. Chosen wavelengths are named in the light line of the
/// caption instead (PrintedCaption).
std::vector<CaptionLine> LightCaptionLines(const LightOptions &applied, int offset, double exposureFactor = 1.0);

/// The line that names the aperture of any shape that replaced the designed ones: "aperture hexagon:100 (um) in
/// place of the apertures above", or "aperture: the mask pupil.png, 250 um wide, in place of the apertures above".
std::string ShapeCaptionText(const ShapeSettings &shape);

/// The lines under the five that name what the printed picture shows beyond the design, 300, 360, 420, …
/// printer pixels below the picture: the shape's (ShapeCaptionText) when one is on, one for each aid that is on (the
/// display gamma as DisplayGammaCaptionLine says it, the theory marks, the ruler), then one for each option of the
/// chosen light that the picture of this state really used (LightCaptionLines of AppliedLight: without the lens none of
/// them), then the bench's (BenchCaptionText) when it is not the designed one, then the image's (ImagingCaptionText)
/// when one was made. None when all are off.
std::vector<CaptionLine> ExtensionCaptionLines(
    const SimulationState &state, const ExtensionSettings &settings, double exposureFactor = 1.0);

/// The caption of the printed page, in the window and in the renderer alike: the five designed lines, in which
/// the light line names each light's wavelength when the picture was made with chosen wavelengths
/// ("…illuminated with100 % red light (633 nm), 0 % green light (532 nm), 0 % blue light (450 nm)."), then
/// ExtensionCaptionLines. With every extension off it is CaptionLines(state). `exposureFactor` is the factor
/// the picture was exposed with beyond the exposure time (ExposureFactor), named only when the exposure
/// options are on.
std::vector<CaptionLine> PrintedCaption(
    const SimulationState &state, const ExtensionSettings &settings, double exposureFactor = 1.0);

} // namespace ondix
