#pragma once

// Files written so that nothing is lost: the bytes go to a new temporary file beside the target, every write
// and the final flush are checked, and only a complete file is renamed over the target. The temporary file
// has no name while it is written, where the file system allows it (Linux's O_TMPFILE), so an interrupted
// program leaves nothing behind; elsewhere it has a short hidden name that an interrupt removes
// (RemoveTemporariesOnInterrupt). Files read so that
// nothing hangs: only plain files are read, and only as much as is needed.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ondix {

/// What a symbolic link of the target's name stands for.
enum class LinkPolicy {
    WriteThrough, ///< the file the link names is replaced; the link stays (what opening the name would do)
    Replace, ///< the link itself is replaced by the new file
};

/// How writing a file ended, in the two failures a user is told apart.
enum class FileWriteStatus {
    Written,
    CannotCreate, ///< nothing was written: the target is no plain file, is read-only, or its folder refuses
    WriteFailed, ///< the bytes could not all be written (for instance the disk is full)
};

struct FileWriteResult {
    FileWriteStatus status = FileWriteStatus::Written;
    std::string reason; ///< why it failed, in words ("No space left on device"); empty when written
    bool ok() const { return status == FileWriteStatus::Written; }
};

/// A complete copy of the new content, waiting beside its target: without a name, or under a short temporary
/// name (so that a name near the system's limit still fits). Commit puts it in place; otherwise it is removed
/// again, so several files can be prepared and then all committed or none.
class StagedFile {
public:
    StagedFile(const std::filesystem::path &target, std::string_view bytes, LinkPolicy links);
    /// The content made of pieces one after the other (a header and a large body kept elsewhere, say).
    StagedFile(const std::filesystem::path &target, std::span<const std::string_view> pieces, LinkPolicy links);
    ~StagedFile();
    StagedFile(StagedFile &&other) noexcept;
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;
    StagedFile &operator=(StagedFile &&) = delete;

    /// Whether the content is ready, or why not.
    const FileWriteResult &result() const { return m_result; }
    /// Renames the temporary file over the target (after a successful preparation only).
    FileWriteResult commit();

private:
    /// Closes and removes what is not committed, and forgets its name.
    void discard() noexcept;

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; ///< the name the new content has now, if any
    int m_descriptor = -1; ///< the unnamed new content, open until committed
    int m_place = -1; ///< where the temporary name is remembered for an interrupt
    FileWriteResult m_result;
};

/// Writes the bytes as the new content of target, replacing an older plain file only when all of them are
/// safely written. A folder, pipe, device or read-only file of that name is left alone (CannotCreate).
FileWriteResult WriteFileSafely(
    const std::filesystem::path &target, std::string_view bytes, LinkPolicy links = LinkPolicy::WriteThrough);

/// Whether writing to the two names would write one file: two names of one existing file (through links,
/// "." and "..", or a second hard link: the same file on the same device), or, where no file exists yet, the
/// same name in the same folder once its links are followed.
bool NameTheSameFile(const std::filesystem::path &first, const std::filesystem::path &second);

/// What reading the start of a file gave.
struct FileReadResult {
    bool ok = false;
    std::string bytes; ///< at most the number of bytes asked for
    bool longer = false; ///< the file holds more than that
    bool missing = false; ///< no file of that name exists
    std::string reason; ///< why it could not be read, in words
};

/// Reads at most maxBytes from the start of a plain file. A folder, a pipe or a device is refused without
/// waiting on it, so no name can block the program or feed it without end.
FileReadResult ReadPlainFile(const std::filesystem::path &file, std::size_t maxBytes);

} // namespace ondix
