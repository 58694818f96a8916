#pragma once

// The settings of the extensions, kept in a small text file beside the pattern file ("LU2.BPE.settings" beside
// "LU2.BPE"): one "key = value" line per extension that is on, and lines that name the pattern file and the
// pictures it was saved with. The 28-byte pattern file stays as it is, and a program that knows nothing of
// extensions never looks at the settings file.

#include "frame/Extensions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondix {

/// The longest settings file read: far more than every key at once needs.
inline constexpr std::size_t kExtensionSettingsMaxBytes = 16 * 1024;

/// The largest mask file read: a picture of 4096 × 4096 grey pixels, uncompressed, with room to spare.
inline constexpr std::size_t kLargestMaskFile = 64 * 1024 * 1024;
/// The widths a mask may cover on the aperture plane, in micrometres: from a few pixels of the aperture-plane
/// picture to 5 cm.
inline constexpr double kNarrowestMaskMicrons = 1.0;
inline constexpr double kWidestMaskMicrons = 50000.0;
bool IsMaskWidthInRange(double microns);

/// Where the mask named in a settings file lies: a name that is not a full path is taken in the settings file's
/// folder.
std::filesystem::path MaskFilePath(const std::filesystem::path &settingsFile, const std::string &maskName);
/// The name a settings file gives its mask: relative to the settings file's folder when the mask lies in it or
/// below it, so that the folder can be moved as a whole; the full path otherwise.
std::string MaskNameBeside(const std::filesystem::path &settingsFile, const std::string &maskFile);

/// The settings file's name for the name chosen in the dialog: the pattern file's name with ".settings" added.
std::string ExtensionSettingsFileName(const std::string &chosen);

/// The text of the settings file: a comment line, then one line for each extension that is on, in a fixed order:
/// the aids (theory-marks, ruler, measuring, display-gamma, live-pattern), then the chosen light (wavelengths =
/// R,G,B in nm, true-colour, white-light = percent, physical-brightness, full-range), then the aperture's shape
/// ("shape = hexagon:100", or "mask = NAME", "mask-width = UM" and "mask-crc32 = HEX").
std::string EncodeExtensionSettings(const ExtensionSettings &settings);

/// Which files a settings file was saved with, so that a settings file or a picture of another save is told
/// apart from the one saved with the pattern file: the CRC-32 of the 28-byte pattern file, and of the picture
/// file of each size that belongs to that pattern ("pattern-crc32", "normal-picture-crc32",
/// "big-picture-crc32", eight hexadecimal digits each). Settings files of earlier versions have none of them.
struct SetIdentity {
    std::optional<std::uint32_t> pattern;
    std::optional<std::uint32_t> normalPicture;
    std::optional<std::uint32_t> bigPicture;
    std::optional<std::uint32_t> mask; ///< the mask's, from its line "mask-crc32" among the shape's lines

    std::optional<std::uint32_t> &picture(bool big) { return big ? bigPicture : normalPicture; }
    const std::optional<std::uint32_t> &picture(bool big) const { return big ? bigPicture : normalPicture; }
    friend bool operator==(const SetIdentity &, const SetIdentity &) = default;
};

/// The settings file's text: the settings' lines, then the lines of the identity.
std::string EncodeSettingsFile(const ExtensionSettings &settings, const SetIdentity &identity);

/// What a settings text holds: the settings it names (the rest designed), the identity of the files it was saved
/// with and, in words, the first five lines it could not use and how many more there are. Blank lines and lines
/// starting with '#' are skipped, and keys this program does not know are ignored, so that a file from a later version
/// still loads.
struct ExtensionSettingsDecoded {
    ExtensionSettings settings;
    SetIdentity identity;
    std::vector<std::string> problems;
};
ExtensionSettingsDecoded DecodeExtensionSettings(std::string_view text);

/// What reading the settings file beside a pattern file gave.
struct ExtensionSettingsRead {
    bool found = false; ///< false: there is no settings file, so every extension was off when the pattern was saved
    ExtensionSettings settings;
    SetIdentity identity;
    std::vector<std::string> problems; ///< lines that could not be used, or why the file could not be read
};
/// A mask the file names is looked for beside it (MaskFilePath) and used only when its CRC-32 is the one named;
/// otherwise that is a problem and the designed apertures are used.
ExtensionSettingsRead ReadExtensionSettingsFile(const std::filesystem::path &file);

} // namespace ondix
