#include "pattern_window/Caption.h"

#include "frame/Rounding.h"

#include <charconv>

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

} // namespace

std::vector<CaptionLine> CaptionLines(const SimulationState &state)
{
    using std::to_string;
    const std::int32_t kind = state.ApertureKind;
    const std::string dhor = micrometres(state.dhor, 1000000);
    const std::string Dhor = micrometres(state.Dhor, 1000000);
    const std::string Dver = micrometres(state.Dver, 1000000);

    std::vector<CaptionLine> lines;
    lines.push_back({ 20, "diffraction pattern..." });
    lines.push_back({ 60,
        "on " + std::string(apertureName(kind)) + " (aperture), illuminated with" + to_string(state.RedPercent)
            + " % red light, " + to_string(state.GreenPercent) + " % green light, " + to_string(state.BluePercent)
            + " % blue light." });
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

std::vector<CaptionLine> LightCaptionLines(const LightOptions &options, int offset)
{
    std::vector<std::string> texts;
    const auto nm
        = [&](int light) { return std::to_string(options.wavelengthNm[static_cast<std::size_t>(light)]) + " nm"; };
    if (options.whiteLight)
        texts.push_back("white light 380-780 nm, " + std::to_string(options.whiteLightPercent) + " %");
    else if (options.wavelengthNm != LightOptions::kDesignedWavelengthsNm)
        texts.push_back("wavelengths: red " + nm(0) + ", green " + nm(1) + ", blue " + nm(2));
    if (options.trueColour)
        texts.push_back("true colours (CIE 1931 2 deg); light outside 380-780 nm is invisible");
    if (options.physicalBrightness)
        texts.push_back("physical brightness: centre as (N x area)^2 / wavelength^2");
    if (options.fullRange)
        texts.push_back("full range: circles drawn beyond the J1 argument 16.1");
    std::vector<CaptionLine> lines;
    for (const std::string &text : texts) {
        lines.push_back({ offset, text });
        offset += 60;
    }
    return lines;
}

std::vector<CaptionLine> ExtensionCaptionLines(const ExtensionSettings &settings)
{
    const TeachingAids &aids = settings.aids;
    std::vector<std::string> texts;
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
    for (CaptionLine &line : LightCaptionLines(settings.light, offset))
        lines.push_back(std::move(line));
    if (settings.bench.anyOn())
        lines.push_back({ lines.empty() ? offset : lines.back().offset + 60, BenchCaptionText(settings.bench) });
    return lines;
}

} // namespace ondix
