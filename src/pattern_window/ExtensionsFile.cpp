/*
 * Writes and reads the settings file kept beside a pattern: a header comment, then one "key =
 * value" line for each setting that differs from its default, then CRC-32 checksums of the
 * pattern, its pictures and any mask. DecodeExtensionSettings splits the text into lines and
 * passes each through applySetting to a reader for its key. Each reader checks the whole value and
 * writes its target only when the value is valid; lines that cannot be used become problems.
 * checkShape then makes the shape consistent. ReadExtensionSettingsFile also finds the mask beside
 * the settings file and drops the shape when the mask's bytes no longer match the saved checksum.
 */
#include "pattern_window/ExtensionsFile.h"

#include "engine/DisplayGamma.h"
#include "engine/shapes/ShapeLibrary.h"
#include "frame/Checksum.h"
#include "engine/imaging/ImageFilter.h"
#include "frame/SafeFile.h"
#include "pattern_window/PatternFile.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace ondix {
namespace {

// How many lines that cannot be used are named one by one; the rest are counted.
constexpr std::size_t kProblemLinesNamed = 5;

// Written first; on reading it is a '#' line and is skipped like any comment.
constexpr std::string_view kHeader = "# Ondix extensions for the pattern file of the same name\n";

// Spaces, tabs and carriage returns go from both ends, so a file with CRLF line ends reads like
// one with LF; a blank line gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

/// A real number in its shortest form that reads back exactly (0.5, 0.35, 12.5).
std::string gammaText(double gamma)
{
    // Used for every real number written to the file, not only gamma; to_chars writes '.' in any
    // locale, and from_chars reads the text back to the same double.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, gamma).ptr;
    return std::string(text, end);
}

bool readSwitch(std::string_view value, bool &target)
{
    // Only lowercase "on" and "off" are taken; "On" or "1" fails and leaves the target as it was.
    if (value != "on" && value != "off")
        return false;
    target = value == "on";
    return true;
}

bool readGamma(std::string_view value, double &target)
{
    double gamma = 0.0;
    // The number must fill the whole value: "0.5x" fails because from_chars stops before the 'x';
    // the range is checked before the target is written.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), gamma);
    if (error != std::errc() || end != value.data() + value.size() || !IsDisplayGammaInRange(gamma))
        return false;
    target = gamma;
    return true;
}

bool readDistance(std::string_view value, double &target)
{
    double metres = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), metres);
    if (error != std::errc() || end != value.data() + value.size() || !BenchSettings::isDistanceInRange(metres))
        return false;
    target = metres;
    return true;
}

bool readFilter(std::string_view value, std::string &target)
{
    // The filter text is kept as written, once ParseFilterText gets a filter from it.
    if (!ParseFilterText(value).filter)
        return false;
    target = std::string(value);
    return true;
}

bool readWavelengths(std::string_view value, std::array<int, 3> &target)
{
    // Fills a local array, so a value that fails part way ("633,532") leaves the target unchanged.
    std::array<int, 3> wavelengths {};
    const char *at = value.data();
    const char *const end = value.data() + value.size();
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        // A comma must come right before the second and third numbers; "633 532 450" fails.
        if (i > 0 && (at == end || *at++ != ','))
            return false;
        // from_chars skips no spaces, so "633, 532,450" fails at the space.
        const auto [next, error] = std::from_chars(at, end, wavelengths[i]);
        if (error != std::errc() || !IsWavelengthInRange(wavelengths[i]))
            return false;
        at = next;
    }
    // Text after the third number, as in "633,532,450,1", makes the value fail.
    if (at != end)
        return false;
    target = wavelengths;
    return true;
}

bool readPercent(std::string_view value, std::int32_t &target)
{
    std::int32_t percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    // Percent 0 and 100 are both allowed.
    if (error != std::errc() || end != value.data() + value.size() || percent < 0 || percent > 100)
        return false;
    target = percent;
    return true;
}

bool readChecksum(std::string_view value, std::optional<std::uint32_t> &target)
{
    std::uint32_t checksum = 0;
    // Exactly eight hex digits, in either case and without "0x"; "ABCD" fails the length test, and
    // eight digits cannot overflow 32 bits.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), checksum, 16);
    if (value.size() != 8 || error != std::errc() || end != value.data() + value.size())
        return false;
    target = checksum;
    return true;
}

std::string checksumText(std::uint32_t checksum)
{
    // Fills from the last digit, four bits at a time, so 0xABCD gives "0000ABCD", the eight digits
    // readChecksum needs.
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(8, '0');
    for (int digit = 7; digit >= 0; --digit, checksum >>= 4)
        text[static_cast<std::size_t>(digit)] = kDigits[checksum & 0xFu];
    return text;
}

bool readText(std::string_view value, std::string &target)
{
    if (value.empty())
        return false;
    target = value;
    return true;
}

bool readMaskWidth(std::string_view value, double &target)
{
    double microns = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), microns);
    if (error != std::errc() || end != value.data() + value.size() || !IsMaskWidthInRange(microns))
        return false;
    target = microns;
    return true;
}

bool applyShapeSetting(std::string_view key, std::string_view value, ShapeSettings &shape)
{
    // A shape's text must parse as a shape; a mask's file name is taken as written.
    if (key == "shape" && !ParseShapeText(value).shape)
        return false;
    if (key == "shape" || key == "mask") {
        if (!readText(value, key == "shape" ? shape.text : shape.maskFile))
            return false;
        // Either key switches the shape on; checkShape later rejects a shape and a mask named
        // together.
        shape.on = true;
        return true;
    }
    if (key == "mask-width")
        return readMaskWidth(value, shape.maskWidthMicrons);
    // Any other key that begins with "mask" is accepted and ignored; mask-crc32 never gets here,
    // because applySetting takes it first.
    return true;
}

constexpr std::string_view kPatternChecksum = "pattern-crc32";
constexpr std::string_view kNormalPictureChecksum = "normal-picture-crc32";
constexpr std::string_view kBigPictureChecksum = "big-picture-crc32";
constexpr std::string_view kMaskChecksum = "mask-crc32";

bool applyLightSetting(std::string_view key, std::string_view value, LightOptions &light)
{
    if (key == "wavelengths")
        return readWavelengths(value, light.wavelengthNm);
    if (key == "true-colour")
        return readSwitch(value, light.trueColour);
    // The line can only switch white light on, with its percent; it has no "off" form.
    if (key == "white-light") {
        if (!readPercent(value, light.whiteLightPercent))
            return false;
        light.whiteLight = true;
        return true;
    }
    if (key == "physical-brightness")
        return readSwitch(value, light.physicalBrightness);
    if (key == "full-range")
        return readSwitch(value, light.fullRange);
    if (key == "auto-exposure")
        return readSwitch(value, light.autoExposure);
    if (key == "exposure-stops") {
        // Parsed like the other reals and kept only within IsExposureStopsInRange.
        double stops = 0.0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), stops);
        if (error != std::errc() || end != value.data() + value.size() || !IsExposureStopsInRange(stops))
            return false;
        light.exposureStops = stops;
        return true;
    }
    // Keys not known anywhere end here and are accepted, so they raise no problem.
    return true;
}

/// Stores one known key's value; false when the value is not one the key takes. Unknown keys are accepted.
bool applySetting(std::string_view key, std::string_view value, ExtensionSettingsDecoded &decoded)
{
    // The checksum keys fill the identity rather than the settings.
    if (key == kPatternChecksum)
        return readChecksum(value, decoded.identity.pattern);
    if (key == kNormalPictureChecksum)
        return readChecksum(value, decoded.identity.normalPicture);
    if (key == kBigPictureChecksum)
        return readChecksum(value, decoded.identity.bigPicture);
    if (key == kMaskChecksum)
        return readChecksum(value, decoded.identity.mask);
    ExtensionSettings &settings = decoded.settings;
    TeachingAids &aids = settings.aids;
    if (key == "theory-marks")
        return readSwitch(value, aids.theoryMarks);
    if (key == "ruler")
        return readSwitch(value, aids.ruler);
    if (key == "measuring")
        return readSwitch(value, aids.measuring);
    if (key == "display-gamma")
        return readGamma(value, aids.displayGamma);
    if (key == "live-pattern")
        return readSwitch(value, aids.livePattern);
    if (key == "screen-distance")
        return readDistance(value, settings.bench.screenDistance);
    if (key == "lens")
        return readSwitch(value, settings.bench.lens);
    if (key == "printer-resolution")
        return readSwitch(value, settings.print.printerResolution);
    // The prefix test sends mask, mask-width and any other key beginning with "mask" to the shape.
    if (key == "shape" || key.starts_with("mask"))
        return applyShapeSetting(key, value, settings.shape);
    if (key == "image")
        return readSwitch(value, settings.imaging.on);
    if (key == "filter")
        return readFilter(value, settings.imaging.filter);
    // Every key not matched above falls through to the light settings.
    return applyLightSetting(key, value, settings.light);
}

std::string lightLines(const LightOptions &light)
{
    std::string text;
    const auto &nm = light.wavelengthNm;
    // Each option is written only when it differs from its default, under the key
    // applyLightSetting reads back.
    if (nm != LightOptions::kDesignedWavelengthsNm)
        text += "wavelengths = " + std::to_string(nm[0]) + "," + std::to_string(nm[1]) + "," + std::to_string(nm[2])
            + "\n";
    if (light.trueColour)
        text += "true-colour = on\n";
    if (light.whiteLight)
        text += "white-light = " + std::to_string(light.whiteLightPercent) + "\n";
    if (light.physicalBrightness)
        text += "physical-brightness = on\n";
    if (light.fullRange)
        text += "full-range = on\n";
    if (light.autoExposure)
        text += "auto-exposure = on\n";
    if (light.exposureStops != 0.0)
        text += "exposure-stops = " + gammaText(light.exposureStops) + "\n";
    return text;
}

std::string shapeLines(const ShapeSettings &shape)
{
    if (!shape.on)
        return {};
    if (!shape.usesMask())
        return "shape = " + shape.text + "\n";
    // A mask also writes its checksum, so that a later read can tell whether the file's bytes have
    // changed.
    return "mask = " + shape.maskFile + "\nmask-width = " + gammaText(shape.maskWidthMicrons)
        + "\nmask-crc32 = " + checksumText(shape.maskCrc32) + "\n";
}

// A shape is either a text or a mask, and a mask needs its width; what does not make one of them whole is named
// and the designed apertures stay.
void checkShape(ExtensionSettingsDecoded &decoded)
{
    ShapeSettings &shape = decoded.settings.shape;
    // A mask's width belongs to a mask: alone, or beside a shape's text, it describes nothing.
    if (!shape.usesMask())
        shape.maskWidthMicrons = 0;
    if (!shape.on)
        return;
    std::string problem;
    // The checks run in order and only the first one that fails is named. A width still at 0
    // counts as no width.
    if (!shape.text.empty() && !shape.maskFile.empty())
        problem = "the settings name a shape and a mask together";
    else if (!shape.maskFile.empty() && shape.maskWidthMicrons == 0)
        problem = "the mask " + shape.maskFile + " has no mask-width";
    else if (!shape.maskFile.empty() && !decoded.identity.mask)
        problem = "the mask " + shape.maskFile + " has no mask-crc32";
    else if (!shape.maskFile.empty())
        shape.maskCrc32 = *decoded.identity.mask;
    if (!problem.empty()) {
        decoded.problems.push_back(problem + "; the designed apertures are used");
        // A problem resets the whole shape to its defaults, which switches it off.
        shape = {};
    }
}

// The mask named by a settings file lies in the settings file's folder (or below it) unless its name is a full
// path; it is used only when its bytes are still those the pattern was saved with.
void checkMaskFile(const std::filesystem::path &settingsFile, ExtensionSettingsDecoded &decoded)
{
    ShapeSettings &shape = decoded.settings.shape;
    if (!shape.usesMask())
        return;
    // A relative name is resolved against the settings file's folder, and the shape keeps the
    // resolved path.
    shape.maskFile = MaskFilePath(settingsFile, shape.maskFile).string();
    // Reads at most kLargestMaskFile bytes; longer says that the file had more.
    const FileReadResult mask = ReadPlainFile(shape.maskFile, kLargestMaskFile);
    std::string problem;
    if (!mask.ok)
        problem = "the mask " + shape.maskFile + " cannot be read: " + mask.reason;
    else if (mask.longer)
        problem = "the mask " + shape.maskFile + " is larger than any mask (" + std::to_string(kLargestMaskFile)
            + " bytes)";
    else if (const std::uint32_t crc = Crc32(mask.bytes); crc != shape.maskCrc32)
        problem = "the mask " + shape.maskFile + " is not the one the pattern was saved with (its CRC-32 is "
            + checksumText(crc) + ", the settings name " + checksumText(shape.maskCrc32) + ")";
    if (problem.empty())
        return;
    // A mask that cannot be read, that is too large or that has changed turns the shape off, as a
    // problem in checkShape does.
    decoded.problems.push_back(problem + "; the designed apertures are used");
    shape = {};
}

} // namespace

std::filesystem::path MaskFilePath(const std::filesystem::path &settingsFile, const std::string &maskName)
{
    const std::filesystem::path name(maskName);
    // "masks/pupil.png" beside "/p/a.settings" gives "/p/masks/pupil.png"; an absolute name is
    // kept as it is.
    return name.is_absolute() ? name : settingsFile.parent_path() / name;
}

// Gives the name to write for a mask: relative to the settings file's folder when the mask lies
// there or below, so MaskFilePath finds it again.
std::string MaskNameBeside(const std::filesystem::path &settingsFile, const std::string &maskFile)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(settingsFile, error).parent_path();
    const std::filesystem::path mask = std::filesystem::absolute(maskFile, error);
    const std::filesystem::path relative = mask.lexically_relative(folder);
    // On an error from absolute, or a relative path that is empty (as for another root) or begins
    // with "..", the full path is written instead.
    if (error || relative.empty() || *relative.begin() == "..")
        return mask.string();
    return relative.string();
}

bool IsMaskWidthInRange(double microns)
{
    // Both limits are included.
    return microns >= kNarrowestMaskMicrons && microns <= kWidestMaskMicrons;
}

std::string ExtensionSettingsFileName(const std::string &chosen)
{
    // The pattern file's name with ".settings" added.
    return PatternFileName(chosen) + ".settings";
}

std::string EncodeExtensionSettings(const ExtensionSettings &settings)
{
    const TeachingAids &aids = settings.aids;
    std::string text(kHeader);
    if (aids.theoryMarks)
        text += "theory-marks = on\n";
    if (aids.ruler)
        text += "ruler = on\n";
    if (aids.measuring)
        text += "measuring = on\n";
    if (aids.showsGamma())
        text += "display-gamma = " + gammaText(aids.displayGamma) + "\n";
    if (aids.livePattern)
        text += "live-pattern = on\n";
    // A screen distance of 1.0 and the lens on are the defaults and are not written.
    if (settings.bench.screenDistance != 1.0)
        text += "screen-distance = " + gammaText(settings.bench.screenDistance) + "\n";
    if (!settings.bench.lens)
        text += "lens = off\n";
    if (settings.print.printerResolution)
        text += "printer-resolution = on\n";
    if (settings.imaging.on)
        text += "image = on\n";
    if (!settings.imaging.filter.empty())
        text += "filter = " + settings.imaging.filter + "\n";
    // The light and shape lines come last; the shape lines carry the mask checksum.
    return text + lightLines(settings.light) + shapeLines(settings.shape);
}

std::string EncodeSettingsFile(const ExtensionSettings &settings, const SetIdentity &identity)
{
    std::string text = EncodeExtensionSettings(settings);
    // Only checksums that are present get a line; the mask's comes from shapeLines.
    const auto line = [&text](std::string_view key, const std::optional<std::uint32_t> &checksum) {
        if (checksum)
            text += std::string(key) + " = " + checksumText(*checksum) + "\n";
    };
    line(kPatternChecksum, identity.pattern);
    line(kNormalPictureChecksum, identity.normalPicture);
    line(kBigPictureChecksum, identity.bigPicture);
    return text;
}

ExtensionSettingsDecoded DecodeExtensionSettings(std::string_view text)
{
    ExtensionSettingsDecoded decoded;
    // Counts blank and comment lines too, so the numbers in problems match the lines of the file.
    int number = 0;
    std::size_t unusable = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without '\n' is still read, and then the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value
            = equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(equals + 1));
        // A line without '=', or whose value its key rejects, is unusable. Because of the &&, the
        // counter grows only for such lines, and only the first five are named, each with up to 60
        // characters of the line.
        if ((equals == std::string_view::npos || !applySetting(key, value, decoded))
            && ++unusable <= kProblemLinesNamed)
            decoded.problems.push_back("line " + std::to_string(number) + " (" + std::string(line.substr(0, 60))
                + ") is not a setting this program can use; it is ignored");
    }
    // A file of thousands of such lines (not a settings file at all) gives a message that still fits a screen.
    if (unusable > kProblemLinesNamed)
        decoded.problems.push_back(
            "and " + std::to_string(unusable - kProblemLinesNamed) + " more lines that cannot be used are ignored");
    // Runs after every line, because shape, mask, mask-width and mask-crc32 may come in any order.
    checkShape(decoded);
    return decoded;
}

ExtensionSettingsRead ReadExtensionSettingsFile(const std::filesystem::path &file)
{
    ExtensionSettingsRead read;
    const FileReadResult bytes = ReadPlainFile(file, kExtensionSettingsMaxBytes);
    // A missing file is no problem: found stays false and the settings stay at their defaults.
    if (bytes.missing)
        return read;
    read.found = true;
    if (!bytes.ok) {
        read.problems.push_back("it cannot be read: " + bytes.reason);
        return read;
    }
    // A file that is too long is dropped as a whole, and none of its lines are decoded.
    if (bytes.longer) {
        read.problems.push_back("it is longer than any settings file (" + std::to_string(kExtensionSettingsMaxBytes)
            + " bytes) and is not used");
        return read;
    }
    ExtensionSettingsDecoded decoded = DecodeExtensionSettings(bytes.bytes);
    // The mask is checked after decoding, because finding it needs the settings file's folder.
    checkMaskFile(file, decoded);
    read.settings = decoded.settings;
    read.identity = decoded.identity;
    read.problems = std::move(decoded.problems);
    return read;
}

} // namespace ondix
