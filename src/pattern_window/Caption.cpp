/*
 * Builds the caption printed under a pattern as a list of lines, each a text and its offset in
 * printer pixels below the picture. Every text comes from a CaptionWords pattern filled in by
 * FillWords. captionLines writes the five designed lines from the state and the light that was
 * applied. ExtensionCaptionLines adds lines for the shape, the aids, the light options, the bench
 * and the imaging, from 300 on and 60 apart. PrintedCaption puts the two lists one after the
 * other.
 */
#include "pattern_window/Caption.h"

#include "engine/nearfield/Bench.h"
#include "frame/Rounding.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace ondix {

namespace {

// Rounds metres × perMetre to a whole number: with 1 000 000, 0.00025 m gives "250"; with 500 000,
// a diameter of 0.0001 m gives the radius "50".
std::string micrometres(double metres, double perMetre)
{
    return std::to_string(Round(metres * perMetre));
}

// Any kind other than the three named ones gives an empty name, so the light line then names no
// aperture.
std::string apertureName(std::int32_t kind, const CaptionWords &words)
{
    switch (kind) {
    case kSlit:
        return words.slit;
    case kCircle:
        return words.circle;
    case kRectangle:
        return words.rectangle;
    default:
        return "";
    }
}

std::string shortest(double number)
{
    // to_chars writes the shortest text that reads back as the same number, with '.' in any locale.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

/// "on slit (aperture), illuminated with20 % red light, 50 % green light, 100 % blue light.", each light
/// followed by its wavelength, " (633 nm)", when the picture was made with chosen wavelengths.
std::string lightLine(const SimulationState &state, const LightOptions &applied, const CaptionWords &words)
{
    // Wavelengths are named only when the applied light differs from the designed three; otherwise
    // each part is just the filled "%1 % %2 light".
    const bool named = applied.wavelengthNm != LightOptions::kDesignedWavelengthsNm;
    const auto light = [&](int percent, const std::string &colour, int nanometres) {
        std::string text = FillWords(words.light, { std::to_string(percent), colour });
        if (named)
            text += " (" + std::to_string(nanometres) + " nm)";
        return text;
    };
    const auto &nm = applied.wavelengthNm;
    // The three parts follow in red, green, blue order, paired with nm[0], nm[1], nm[2], joined by
    // ", " and closed by ".".
    return FillWords(words.lightLine, { apertureName(state.ApertureKind, words) })
        + light(state.RedPercent, words.red, nm[0]) + ", " + light(state.GreenPercent, words.green, nm[1]) + ", "
        + light(state.BluePercent, words.blue, nm[2]) + ".";
}

std::vector<CaptionLine> captionLines(
    const SimulationState &state, const LightOptions &applied, const CaptionWords &words)
{
    using std::to_string;
    // The kind decides the wording of the lines at 120, 180 and 240.
    const std::int32_t kind = state.ApertureKind;
    // Lengths in metres become whole micrometres, so 0.0000124 m and 0.0000116 m both print as
    // "12".
    const std::string dhor = micrometres(state.dhor, 1000000);
    const std::string Dhor = micrometres(state.Dhor, 1000000);
    const std::string Dver = micrometres(state.Dver, 1000000);

    std::vector<CaptionLine> lines;
    // The designed lines sit at the fixed offsets 20, 60, 120, 180 and 240.
    lines.push_back({ 20, words.title });
    lines.push_back({ 60, lightLine(state, applied, words) });
    // A slit is one row of apertures, so its caption names neither a vertical count nor a vertical spacing.
    if (kind == kSlit)
        lines.push_back({ 120, FillWords(words.slitCounts, { to_string(state.Nhor), to_string(state.ExposureTime) }) });
    else
        lines.push_back({ 120,
            FillWords(words.counts, { to_string(state.Nhor), to_string(state.Nver), to_string(state.ExposureTime) }) });
    // Only slit, circle and rectangle get a size line; for the circle, dhor at half scale gives
    // the radius.
    if (kind == kSlit)
        lines.push_back({ 180, FillWords(words.slitSize, { dhor }) });
    else if (kind == kCircle)
        lines.push_back({ 180, FillWords(words.radius, { micrometres(state.dhor, 500000) }) });
    else if (kind == kRectangle)
        lines.push_back({ 180, FillWords(words.rectangleSize, { dhor, micrometres(state.dver, 1000000) }) });
    // Every kind that is not a slit, an unknown one included, gets both distances.
    if (kind == kSlit)
        lines.push_back({ 240, FillWords(words.slitDistance, { Dhor }) });
    else
        lines.push_back({ 240, FillWords(words.distances, { Dhor, Dver }) });
    return lines;
}

} // namespace

// Walks the pattern one character at a time. A '%' followed by a digit 1..9 whose value exists is
// replaced, and both characters are skipped; anything else is copied. For example, "%1 %" with the
// value "50" gives "50 %", and "%3" with two values stays "%3".
std::string FillWords(const std::string &pattern, const std::vector<std::string> &values)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // At the last character, next is '\0', which fails the digit test, so a trailing '%' is
        // copied.
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // The index is used only after the digit test has passed, so it is 0..8 there.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values[index];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::vector<CaptionLine> CaptionLines(const SimulationState &state, const CaptionWords &words)
{
    // The designed light: wavelengths are never named in these lines.
    return captionLines(state, LightOptions {}, words);
}

CaptionLine DisplayGammaCaptionLine(double gamma, const CaptionWords &words)
{
    // 300 is the row after the last designed line.
    return { 300, FillWords(words.displayGamma, { shortest(gamma) }) };
}

std::string BenchCaptionText(const BenchSettings &bench, const CaptionWords &words)
{
    // benchLens uses %1 twice, so the screen distance is also given as the focal length.
    return FillWords(bench.lens ? words.benchLens : words.benchNoLens, { shortest(bench.screenDistance) });
}

std::string ImagingCaptionText(const ImagingSettings &imaging, const CaptionWords &words)
{
    // An empty filter and "none" both count as no filter.
    const bool filtered = !imaging.filter.empty() && imaging.filter != "none";
    return FillWords(words.imaging, { filtered ? FillWords(words.filter, { imaging.filter }) : words.noFilter });
}

std::string ExposureFactorText(double factor)
{
    char text[64];
    // The factor and its base-2 logarithm: 4 gives "x 4 (2^2.00)".
    std::snprintf(text, sizeof text, "x %.3g (2^%.2f)", factor, std::log2(factor));
    return text;
}

std::vector<CaptionLine> LightCaptionLines(
    const LightOptions &options, int offset, double exposureFactor, const CaptionWords &words)
{
    std::vector<std::string> texts;
    if (options.whiteLight)
        texts.push_back(FillWords(words.whiteLight, { std::to_string(options.whiteLightPercent) }));
    if (options.trueColour)
        texts.push_back(words.trueColour);
    if (options.physicalBrightness)
        texts.push_back(words.physicalBrightness);
    if (options.fullRange)
        texts.push_back(words.fullRange);
    // Auto exposure takes the exposure line even when stops are also set; stops alone need a
    // nonzero value.
    if (options.autoExposure || options.exposureStops != 0.0)
        texts.push_back(FillWords(
            options.autoExposure ? words.autoExposure : words.exposure, { ExposureFactorText(exposureFactor) }));
    std::vector<CaptionLine> lines;
    for (const std::string &text : texts) {
        lines.push_back({ offset, text });
        // Each line sits 60 printer pixels below the one before it.
        offset += 60;
    }
    return lines;
}

std::string ShapeCaptionText(const ShapeSettings &shape, const CaptionWords &words)
{
    // A mask names only its file name, without folders, and its width rounded to whole
    // micrometres: 249.6 gives "250".
    if (!shape.usesMask())
        return FillWords(words.shape, { shape.text });
    return FillWords(words.mask,
        { std::filesystem::path(shape.maskFile).filename().string(),
            std::to_string(static_cast<long>(std::lround(shape.maskWidthMicrons))) });
}

std::vector<CaptionLine> ExtensionCaptionLines(
    const SimulationState &state, const ExtensionSettings &settings, double exposureFactor, const CaptionWords &words)
{
    const TeachingAids &aids = settings.aids;
    std::vector<std::string> texts;
    if (settings.shape.on)
        texts.push_back(ShapeCaptionText(settings.shape, words));
    if (aids.showsGamma())
        texts.push_back(DisplayGammaCaptionLine(aids.displayGamma, words).text);
    if (aids.theoryMarks)
        texts.push_back(words.theoryMarks);
    if (aids.ruler)
        texts.push_back(words.ruler);
    std::vector<CaptionLine> lines;
    // The extension lines start right after the designed ones.
    int offset = 300;
    for (std::string &text : texts) {
        lines.push_back({ offset, std::move(text) });
        offset += 60;
    }
    // The light lines go on from where the shape and aid lines stopped.
    for (CaptionLine &line :
        LightCaptionLines(AppliedLight(state, settings.light, settings.bench), offset, exposureFactor, words))
        lines.push_back(std::move(line));
    // Placed 60 below the last line so far, or at offset when there is none yet.
    if (settings.bench.anyOn())
        lines.push_back({ lines.empty() ? offset : lines.back().offset + 60, BenchCaptionText(settings.bench, words) });
    if (settings.imaging.on)
        lines.push_back(
            { lines.empty() ? offset : lines.back().offset + 60, ImagingCaptionText(settings.imaging, words) });
    return lines;
}

std::vector<CaptionLine> PrintedCaption(
    const SimulationState &state, const ExtensionSettings &settings, double exposureFactor, const CaptionWords &words)
{
    // The same AppliedLight feeds the designed light line here and the option lines in
    // ExtensionCaptionLines, so the two agree.
    std::vector<CaptionLine> caption = captionLines(state, AppliedLight(state, settings.light, settings.bench), words);
    for (CaptionLine &line : ExtensionCaptionLines(state, settings, exposureFactor, words))
        caption.push_back(std::move(line));
    return caption;
}

} // namespace ondix
