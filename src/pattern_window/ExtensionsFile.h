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

/// The settings file's name for the name chosen in the dialog: the pattern file's name with ".settings" added.
std::string ExtensionSettingsFileName(const std::string &chosen);

/// The text of the settings file: a comment line, then one line for each extension that is on, in a fixed order:
/// the aids (theory-marks, ruler, measuring, display-gamma, live-pattern), then the chosen light (wavelengths =
/// R,G,B in nm, true-colour, white-light = percent, physical-brightness, full-range).
std::string EncodeExtensionSettings(const ExtensionSettings &settings);

/// Which files a settings file was saved with, so that a settings file or a picture of another save is told
/// apart from the one saved with the pattern file: the CRC-32 of the 28-byte pattern file, and of the picture
/// file of each size that belongs to that pattern ("pattern-crc32", "normal-picture-crc32",
/// "big-picture-crc32", eight hexadecimal digits each). Settings files of earlier versions have none of them.
struct SetIdentity {
    std::optional<std::uint32_t> pattern;
    std::optional<std::uint32_t> normalPicture;
    std::optional<std::uint32_t> bigPicture;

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
ExtensionSettingsRead ReadExtensionSettingsFile(const std::filesystem::path &file);

} // namespace ondix
