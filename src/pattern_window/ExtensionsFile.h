#pragma once

// The settings of the extensions, kept in a small text file beside the pattern file ("LU2.BPE.settings" beside
// "LU2.BPE"): one "key = value" line per extension that is on. The 28-byte pattern file stays as it is, and a
// program that knows nothing of extensions never looks at the settings file.

#include "frame/Extensions.h"
#include "frame/SafeFile.h"

#include <filesystem>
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

/// What a settings text holds: the settings it names (the rest designed) and, in words, each line it could not
/// use. Blank lines and lines starting with '#' are skipped, and keys this program does not know are ignored,
/// so that a file from a later version still loads.
struct ExtensionSettingsDecoded {
    ExtensionSettings settings;
    std::vector<std::string> problems;
};
ExtensionSettingsDecoded DecodeExtensionSettings(std::string_view text);

/// What reading the settings file beside a pattern file gave.
struct ExtensionSettingsRead {
    bool found = false; ///< false: there is no settings file, so every extension was off when the pattern was saved
    ExtensionSettings settings;
    std::vector<std::string> problems; ///< lines that could not be used, or why the file could not be read
};
ExtensionSettingsRead ReadExtensionSettingsFile(const std::filesystem::path &file);

/// Saves the settings safely when an extension is on. When all are off, a settings file left from an earlier
/// save is removed instead, so that loading the pattern again gives what was saved; nothing else of that name
/// (a folder, a pipe) is touched.
FileWriteResult SaveExtensionSettingsFile(const std::filesystem::path &file, const ExtensionSettings &settings);

} // namespace ondix
