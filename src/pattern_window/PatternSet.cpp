#include "pattern_window/PatternSet.h"

#include "frame/Checksum.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include <unistd.h>

namespace ondix {
namespace {

std::string_view bytesOf(const std::array<std::uint8_t, kPatternFileSize> &pattern)
{
    return std::string_view(reinterpret_cast<const char *>(pattern.data()), pattern.size());
}

bool isPlainFile(const std::string &file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// The picture of that size keeps its line in the new settings file when the old settings file vouched for it
// and the new pattern file has the same bytes as the old one, so that saving at one size does not disown the
// picture saved at the other.
std::optional<std::uint32_t> keptPictureLine(
    const ExtensionSettingsRead &old, std::uint32_t patternCrc, const std::string &picture, bool bigSize)
{
    const std::optional<std::uint32_t> &line = old.identity.picture(bigSize);
    if (old.identity.pattern != patternCrc || !line || FileCrc32(picture, kLargestPictureFile) != line)
        return std::nullopt;
    return line;
}

// Whether a file of that name can be made in its folder: the system limits the length of one name (NAME_MAX,
// 255 bytes on most file systems), and a settings file's name is 9 characters longer than its pattern's.
std::optional<std::string> nameTooLong(const std::filesystem::path &file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit < 0)
        limit = NAME_MAX;
    const std::size_t length = file.filename().native().size();
    if (length <= static_cast<std::size_t>(limit))
        return std::nullopt;
    return "its name has " + std::to_string(length) + " characters, and the folder takes at most "
        + std::to_string(limit) + ": choose a shorter name for the pattern";
}

} // namespace

PatternSetNames PatternSetNamesOf(const std::string &patternFile, bool bigSize)
{
    return { patternFile, ExtensionSettingsFileName(patternFile), PictureFileName(patternFile, bigSize) };
}

SetOwner OwnerOfSettings(const ExtensionSettingsRead &settings, std::uint32_t patternCrc)
{
    if (!settings.found || !settings.identity.pattern)
        return SetOwner::Unstated;
    return *settings.identity.pattern == patternCrc ? SetOwner::ThisPattern : SetOwner::OtherPattern;
}

SetOwner OwnerOfPicture(
    const ExtensionSettingsRead &settings, std::uint32_t patternCrc, bool bigSize, std::uint32_t pictureCrc)
{
    const bool named = settings.identity.picture(bigSize) == pictureCrc;
    switch (OwnerOfSettings(settings, patternCrc)) {
    case SetOwner::ThisPattern:
        return named ? SetOwner::ThisPattern : SetOwner::NotThisPattern;
    case SetOwner::OtherPattern:
        return named ? SetOwner::OtherPattern : SetOwner::Unstated;
    case SetOwner::Unstated:
    case SetOwner::NotThisPattern:
        break;
    }
    return SetOwner::Unstated;
}

std::optional<std::uint32_t> FileCrc32(const std::filesystem::path &file, std::size_t maxBytes)
{
    const FileReadResult read = ReadPlainFile(file, maxBytes);
    if (!read.ok || read.longer)
        return std::nullopt;
    return Crc32(read.bytes);
}

std::vector<std::string> PatternsLosingTheirPicture(const std::string &patternFile, bool bigSize)
{
    const PatternSetNames names = PatternSetNamesOf(patternFile, bigSize);
    const std::optional<std::uint32_t> picture = FileCrc32(names.picture, kLargestPictureFile);
    if (!picture)
        return {};
    const PatternFileRead saved = ReadPatternFile(names.pattern);
    if (saved.sound()
        && OwnerOfPicture(ReadExtensionSettingsFile(names.settings), saved.crc32, bigSize, *picture)
            == SetOwner::ThisPattern)
        return {}; // another pattern's picture was replaced by an earlier save of this one already
    return PatternsSharingPicture(patternFile, bigSize);
}

PatternSetWriter::PatternSetWriter(const PatternSetNames &names, bool bigSize,
    const std::array<std::uint8_t, kPatternFileSize> &pattern, const ExtensionSettings &extensions,
    std::optional<std::string_view> picture)
    : m_names(names)
    , m_settingsBefore(isPlainFile(names.settings))
{
    const std::uint32_t patternCrc = PatternFileCrc32(pattern);
    const ExtensionSettingsRead old = ReadExtensionSettingsFile(names.settings);
    SetIdentity identity;
    identity.pattern = patternCrc;
    identity.picture(bigSize)
        = picture ? std::optional(Crc32(*picture)) : keptPictureLine(old, patternCrc, names.picture, bigSize);
    identity.picture(!bigSize) = keptPictureLine(old, patternCrc, PictureFileName(names.pattern, !bigSize), !bigSize);

    m_pattern.emplace(names.pattern, bytesOf(pattern), LinkPolicy::WriteThrough);
    if (!m_pattern->result().ok())
        m_failures.push_back({ names.pattern, m_pattern->result() });
    if (picture) {
        m_picture.emplace(names.picture, *picture, LinkPolicy::WriteThrough);
        if (!m_picture->result().ok())
            m_failures.push_back({ names.picture, m_picture->result() });
    }
    prepareSettings(extensions, identity);
    planSteps(extensions.anyOn());
    if (!m_failures.empty()) { // nothing of the set is written: what was prepared goes again
        m_pattern.reset();
        m_settings.reset();
        m_picture.reset();
    }
}

// A mask is named relative to the settings file where it lies beside it, so that the saved set can be moved.
ExtensionSettings PatternSetWriter::withMaskBeside(const ExtensionSettings &extensions) const
{
    ExtensionSettings written = extensions;
    if (written.shape.usesMask())
        written.shape.maskFile = MaskNameBeside(m_names.settings, written.shape.maskFile);
    return written;
}

// The settings file is written when an extension is on. When every extension is off and no settings file lies
// there yet, it is written too, for the moments of the commit only (see planSteps): without it an interruption
// between the pattern file and the picture would leave a mix that nothing could tell, so a save that cannot
// make it writes nothing. A settings file that the save removes must be one the user may change.
void PatternSetWriter::prepareSettings(const ExtensionSettings &extensions, const SetIdentity &identity)
{
    if (const std::optional<std::string> tooLong = nameTooLong(m_names.settings)) {
        m_failures.push_back({ m_names.settings, { FileWriteStatus::CannotCreate, *tooLong } });
        return;
    }
    if (extensions.anyOn() || !m_settingsBefore) {
        m_settings.emplace(
            m_names.settings, EncodeSettingsFile(withMaskBeside(extensions), identity), LinkPolicy::WriteThrough);
        if (!m_settings->result().ok()) {
            m_failures.push_back({ m_names.settings, m_settings->result() });
            m_settings.reset();
        }
        return;
    }
    if (m_settingsBefore && ::access(m_names.settings.c_str(), W_OK) != 0)
        m_failures.push_back({ m_names.settings,
            { FileWriteStatus::CannotCreate, "it is read-only, and a save with every extension off removes it" } });
}

// The order of the renames. Each rename replaces one file at once, but no order replaces three files at once,
// so the order is chosen such that after an interruption at any moment every file that does not belong to the
// pattern file on disk is recognised by the settings file's identity lines and reported at loading, never
// shown with it:
// - With a settings file there (it names the old pattern file and its pictures): the pattern file first, the
//   moment of the commit; then the picture; then the settings file is replaced or removed. Until the last step
//   the old settings file names the old pattern file, so it is recognised as another pattern's, and so is the
//   old picture it names; nothing of the old set changes before the new pattern file is in place.
// - Without one: the new settings file first, where there was none (the old set loses nothing by it, and until
//   the pattern file follows, the settings file is recognised as another pattern's); then the pattern file,
//   after which the settings file names the new pattern and recognises the old picture as not its own; then the
//   picture. With every extension off, the settings file goes again at the end, so a finished save leaves the
//   designed two files.
void PatternSetWriter::planSteps(bool settingsWanted)
{
    if (m_settingsBefore) {
        m_steps = { Step::Pattern, Step::Picture, settingsWanted ? Step::Settings : Step::RemoveSettings };
        return;
    }
    m_steps = { Step::Settings, Step::Pattern, Step::Picture };
    if (!settingsWanted)
        m_steps.push_back(Step::RemoveSettings);
}

FileWriteResult PatternSetWriter::run(Step step)
{
    switch (step) {
    case Step::Pattern:
        return m_pattern->commit();
    case Step::Picture:
        return m_picture ? m_picture->commit() : FileWriteResult {};
    case Step::Settings:
        return m_settings->commit();
    case Step::RemoveSettings:
        break;
    }
    std::error_code error;
    if (std::filesystem::remove(m_names.settings, error) || !error)
        return {};
    return { FileWriteStatus::WriteFailed, "the old settings file cannot be removed: " + error.message() };
}

const std::string &PatternSetWriter::fileOf(Step step) const
{
    switch (step) {
    case Step::Pattern:
        return m_names.pattern;
    case Step::Picture:
        return m_names.picture;
    case Step::Settings:
    case Step::RemoveSettings:
        break;
    }
    return m_names.settings;
}

void PatternSetWriter::recordDone(Step step, PatternSetCommit &commit) const
{
    SetFileState state = SetFileState::New;
    if (step == Step::RemoveSettings) // a settings file written for the commit only leaves things as they were
        state = m_settingsBefore ? SetFileState::Removed : SetFileState::AsBefore;
    for (SetFileOutcome &outcome : commit.files)
        if (outcome.file == fileOf(step))
            outcome.state = state;
}

PatternSetCommit PatternSetWriter::commit(int stopAfterSteps)
{
    PatternSetCommit commit;
    for (const std::string &file : { m_names.pattern, m_names.picture, m_names.settings })
        commit.files.push_back({ file });
    // A file of the set that is not there and that the save did not touch is not named.
    const auto reported = [&commit]() {
        std::erase_if(commit.files, [](const SetFileOutcome &outcome) {
            std::error_code error;
            return outcome.state == SetFileState::AsBefore && !std::filesystem::exists(outcome.file, error);
        });
        return commit;
    };
    if (!m_failures.empty()) {
        commit.failure = m_failures.front();
        return reported();
    }
    for (std::size_t done = 0; done < m_steps.size(); ++done) {
        if (stopAfterSteps >= 0 && done == static_cast<std::size_t>(stopAfterSteps))
            return reported();
        const Step step = m_steps[done];
        const FileWriteResult result = run(step);
        if (!result.ok()) {
            commit.failure = SetFileFailure { fileOf(step), result };
            // A settings file that came first where there was none goes again when the pattern file could not
            // follow it: the old set is then exactly as it was.
            if (step == Step::Pattern && !m_settingsBefore && m_settings) {
                std::error_code ignored;
                std::filesystem::remove(m_names.settings, ignored);
                recordDone(Step::RemoveSettings, commit);
            }
            return reported();
        }
        recordDone(step, commit);
    }
    return reported();
}

} // namespace ondix
