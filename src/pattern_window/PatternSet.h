#pragma once

// A saved pattern is a set of files side by side: the 28-byte pattern file, the settings file of the extensions
// and the picture. They are saved together, and loaded together only where they belong together: the settings
// file names the pattern file and the pictures it was saved with, so that a settings file or a picture left by
// another save (an interrupted one, another pattern of a similar name, files copied by hand) is told apart from
// the pattern's own instead of being shown with it.

#include "frame/Extensions.h"
#include "frame/SafeFile.h"
#include "pattern_window/ExtensionsFile.h"
#include "pattern_window/PatternFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondix {

/// The largest picture file read: far more than any picture of a pattern (about 600 kB), far less than the
/// memory a device behind a picture's name could fill.
inline constexpr std::size_t kLargestPictureFile = 64 * 1024 * 1024;

/// The files of one saved pattern.
struct PatternSetNames {
    std::string pattern;
    std::string settings;
    std::string picture; ///< the picture of the size saved
};

/// The set of the pattern file of that name: its settings file and its picture of that size beside it.
PatternSetNames PatternSetNamesOf(const std::string &patternFile, bool bigSize);

/// Whose a settings file or a picture is, as far as the settings file beside the pattern file tells.
enum class SetOwner {
    Unstated, ///< nothing tells: no settings file, or one of an earlier version without the identity lines
    ThisPattern, ///< saved with this pattern file
    NotThisPattern, ///< the pattern's own settings file names another picture of that size, or none
    OtherPattern, ///< saved with another pattern file
};

/// Whose the settings file is, for the pattern file of that CRC-32.
SetOwner OwnerOfSettings(const ExtensionSettingsRead &settings, std::uint32_t patternCrc);

/// Whose the picture of that size and CRC-32 is: ThisPattern or NotThisPattern when the settings file is the
/// pattern's own, OtherPattern when a settings file of another pattern names that very picture, Unstated else.
SetOwner OwnerOfPicture(
    const ExtensionSettingsRead &settings, std::uint32_t patternCrc, bool bigSize, std::uint32_t pictureCrc);

/// The CRC-32 of a plain file of at most maxBytes; none when it cannot be read or is longer.
std::optional<std::uint32_t> FileCrc32(const std::filesystem::path &file, std::size_t maxBytes);

/// The other pattern files whose picture a save under this pattern file's name replaces (PatternsSharingPicture):
/// none when there is no picture of that name yet, or when the pattern file saved there already owns it.
std::vector<std::string> PatternsLosingTheirPicture(const std::string &patternFile, bool bigSize);

/// A file of the set that could not be written, and why.
struct SetFileFailure {
    std::string file;
    FileWriteResult result;
};

/// What a file of the set holds after a save.
enum class SetFileState {
    AsBefore, ///< what it held before the save (or still nothing)
    New, ///< the content of this save
    Removed, ///< gone, because this save has no such file (a settings file when every extension is off)
};

struct SetFileOutcome {
    std::string file;
    SetFileState state = SetFileState::AsBefore;
};

/// How committing a set ended: every file of it with what it holds now and, when a step failed, which and why.
struct PatternSetCommit {
    std::optional<SetFileFailure> failure;
    std::vector<SetFileOutcome> files;
    bool ok() const { return !failure; }
};

/// Saves one set: the pattern file, the settings file (written when an extension is on, removed when every
/// extension is off) and the picture (when there is one). Every new file is written completely beside its place
/// first; only when all are ready does commit() put them in place, in an order after which an interruption at
/// any moment leaves files that load as one saved pattern or are reported as not belonging to it.
class PatternSetWriter {
public:
    /// For commit(): every step.
    static constexpr int kEveryStep = -1;

    /// Prepares the set; picture holds the picture file's bytes, or nothing when there is no picture to save.
    PatternSetWriter(const PatternSetNames &names, bool bigSize,
        const std::array<std::uint8_t, kPatternFileSize> &pattern, const ExtensionSettings &extensions,
        std::optional<std::string_view> picture);

    /// The files that could not be prepared, each with why; empty when the set is ready. Nothing was written
    /// then.
    const std::vector<SetFileFailure> &failures() const { return m_failures; }

    /// Puts the prepared files in place. stopAfterSteps ends it after that many renames or removals, as if the
    /// program had been killed there (for tests of what such an interruption leaves).
    PatternSetCommit commit(int stopAfterSteps = kEveryStep);

private:
    enum class Step { Settings, Pattern, Picture, RemoveSettings };

    ExtensionSettings withMaskBeside(const ExtensionSettings &extensions) const;
    void prepareSettings(const ExtensionSettings &extensions, const SetIdentity &identity);
    void planSteps(bool settingsWanted);
    FileWriteResult run(Step step);
    const std::string &fileOf(Step step) const;
    void recordDone(Step step, PatternSetCommit &commit) const;

    PatternSetNames m_names;
    std::optional<StagedFile> m_pattern;
    std::optional<StagedFile> m_settings;
    std::optional<StagedFile> m_picture;
    bool m_settingsBefore = false; ///< a settings file lies beside the pattern file before the save
    std::vector<Step> m_steps;
    std::vector<SetFileFailure> m_failures;
};

} // namespace ondix
