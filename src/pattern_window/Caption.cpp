#include "pattern_window/Caption.h"

#include "engine/nearfield/Bench.h"
#include "frame/Rounding.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace ondix {

namespace {

std::string micrometres(double metres, double perMetre)
{
    return std::to_string(Round(metres * perMetre));
}

const char *apertureName(std::int32_t kind)
{
    switch (kind) {
    case kSlit:
        return "slit";
    case kCircle:
        return "circle";
    case kRectangle:
        return "rectangle";
    default:
        return "";
    }
}

/// "on slit (aperture), illuminated with20 % red light, 50 % green light, 100 % blue light.", each light
/// followed by its wavelength, " (633 nm)", when the picture was made with chosen wavelengths.
std::string lightLine(const SimulationState &state, const LightOptions &applied)
{
    const bool named = applied.wavelengthNm != LightOptions::kDesignedWavelengthsNm;
    const auto light = [&](int percent, const char *colour, int nanometres) {
        std::string text = std::to_string(percent) + " % " + colour + " light";
        if (named)
            text += " (" + std::to_string(nanometres) + " nm)";
        return text;
    };
    const auto &nm = applied.wavelengthNm;
    return "on " + std::string(apertureName(state.ApertureKind)) + " (aperture), illuminated with"
        + light(state.RedPercent, "red", nm[0]) + ", " + light(state.GreenPercent, "green", nm[1]) + ", "
        + light(state.BluePercent, "blue", nm[2]) + ".";
}

std::vector<CaptionLine> captionLines(const SimulationState &state, const LightOptions &applied)
{
    using std::to_string;
    const std::int32_t kind = state.ApertureKind;
    const std::string dhor = micrometres(state.dhor, 1000000);
    const std::string Dhor = micrometres(state.Dhor, 1000000);
    const std::string Dver = micrometres(state.Dver, 1000000);

    std::vector<CaptionLine> lines;
    lines.push_back({ 20, "diffraction pattern..." });
    lines.push_back({ 60, lightLine(state, applied) });
    // A slit is one row of apertures, so its caption names neither a vertical count nor a vertical spacing.
    if (kind == kSlit)
        lines.push_back({ 120,
            "N hor = " + to_string(state.Nhor) + " (relativni)čas = " + to_string(state.ExposureTime) + " (t0)" });
    else
        lines.push_back({ 120,
            "N hor = " + to_string(state.Nhor) + ", N ver = " + to_string(state.Nver)
                + ", čas = " + to_string(state.ExposureTime) + " (t0)" });
    if (kind == kSlit)
        lines.push_back({ 180, "d hor =" + dhor + "um" });
    else if (kind == kCircle)
        lines.push_back({ 180, "radius =" + micrometres(state.dhor, 500000) + "um" });
    else if (kind == kRectangle)
        lines.push_back({ 180, "d hor =" + dhor + "um, d ver =" + micrometres(state.dver, 1000000) + "um" });
    if (kind == kSlit)
        lines.push_back({ 240, "D hor =" + Dhor + "um" });
    else
        lines.push_back({ 240, "D hor =" + Dhor + "um, D ver =" + Dver + "um" });
    return lines;
}

} // namespace

std::vector<CaptionLine> CaptionLines(const SimulationState &state)
{
    return captionLines(state, LightOptions {});
}

CaptionLine DisplayGammaCaptionLine(double gamma)
{
    // to_chars writes the shortest text that reads back as the same number, with '.' in any locale.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, gamma).ptr;
    return { 300, "display gamma = " + std::string(text, end) };
}

std::string BenchCaptionText(const BenchSettings &bench)
{
    char metres[32];
    const auto end = std::to_chars(metres, metres + sizeof metres, bench.screenDistance).ptr;
    const std::string distance(metres, end);
    if (bench.lens)
        return "screen " + distance + " m away, in the focal plane of a lens of focal length " + distance + " m";
    return "screen " + distance + " m away without a lens: the light that arrives there";
}

std::string ImagingCaptionText(const ImagingSettings &imaging)
{
    const bool filtered = !imaging.filter.empty() && imaging.filter != "none";
    return "image behind a second lens of the same focal length; "
        + (filtered ? "filter " + imaging.filter + " (mm) in the focal plane" : std::string("no filter"));
}

std::string ExposureFactorText(double factor)
{
    char text[64];
    std::snprintf(text, sizeof text, "x %.3g (2^%.2f)", factor, std::log2(factor));
    return text;
}

std::vector<CaptionLine> LightCaptionLines(const LightOptions &options, int offset, double exposureFactor)
{
    std::vector<std::string> texts;
    if (options.whiteLight)
        texts.push_back("white light 380-780 nm, " + std::to_string(options.whiteLightPercent) + " %");
    if (options.trueColour)
        texts.push_back("true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible");
    if (options.physicalBrightness)
        texts.push_back("physical brightness: centre as (N x area)^2 / wavelength^2");
    if (options.fullRange)
        texts.push_back("full range: circles drawn beyond the J1 argument 16.1");
    if (options.autoExposure || options.exposureStops != 0.0)
        texts.push_back(std::string(options.autoExposure ? "auto exposure: " : "exposure ")
            + ExposureFactorText(exposureFactor) + " on top of the exposure time");
    std::vector<CaptionLine> lines;
    for (const std::string &text : texts) {
        lines.push_back({ offset, text });
        offset += 60;
    }
    return lines;
}

std::string ShapeCaptionText(const ShapeSettings &shape)
{
    if (!shape.usesMask())
        return "aperture " + shape.text + " (um) in place of the apertures above";
    return "aperture: the mask " + std::filesystem::path(shape.maskFile).filename().string() + ", "
        + std::to_string(static_cast<long>(std::lround(shape.maskWidthMicrons)))
        + " um wide, in place of the apertures above";
}

std::vector<CaptionLine> ExtensionCaptionLines(
    const SimulationState &state, const ExtensionSettings &settings, double exposureFactor)
{
    const TeachingAids &aids = settings.aids;
    std::vector<std::string> texts;
    if (settings.shape.on)
        texts.push_back(ShapeCaptionText(settings.shape));
    if (aids.showsGamma())
        texts.push_back(DisplayGammaCaptionLine(aids.displayGamma).text);
    if (aids.theoryMarks)
        texts.push_back("theory marks: short ticks and circles dark, long ticks principal maxima, crossed missing");
    if (aids.ruler)
        texts.push_back("ruler: millimetres of the observation plane from the centre");
    std::vector<CaptionLine> lines;
    int offset = 300;
    for (std::string &text : texts) {
        lines.push_back({ offset, std::move(text) });
        offset += 60;
    }
    for (CaptionLine &line :
        LightCaptionLines(AppliedLight(state, settings.light, settings.bench), offset, exposureFactor))
        lines.push_back(std::move(line));
    if (settings.bench.anyOn())
        lines.push_back({ lines.empty() ? offset : lines.back().offset + 60, BenchCaptionText(settings.bench) });
    if (settings.imaging.on)
        lines.push_back({ lines.empty() ? offset : lines.back().offset + 60, ImagingCaptionText(settings.imaging) });
    return lines;
}

std::vector<CaptionLine> PrintedCaption(
    const SimulationState &state, const ExtensionSettings &settings, double exposureFactor)
{
    std::vector<CaptionLine> caption = captionLines(state, AppliedLight(state, settings.light, settings.bench));
    for (CaptionLine &line : ExtensionCaptionLines(state, settings, exposureFactor))
        caption.push_back(std::move(line));
    return caption;
}

} // namespace ondix
