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
    return lines;
}

} // namespace ondix
