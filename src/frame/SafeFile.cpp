#include "frame/SafeFile.h"

#include "frame/PendingTemporaries.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondix {

namespace {

std::string systemReason(int error)
{
    return error != 0 ? std::strerror(error) : "input/output error";
}

FileWriteResult failure(FileWriteStatus status, std::string reason)
{
    return { status, std::move(reason) };
}

// The file a save of this name replaces: the name itself, or what a symbolic link there names.
std::filesystem::path fileToReplace(const std::filesystem::path &target, LinkPolicy links)
{
    std::error_code error;
    if (links == LinkPolicy::WriteThrough
        && std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
        const auto resolved = std::filesystem::canonical(target, error);
        if (!error)
            return resolved; // a dangling link is replaced itself: there is no file behind it
    }
    return target;
}

// Only a plain file the user may write is replaced: a folder, a pipe or a device of that name is no file
// to save over, and a read-only file is kept as a direct open for writing would keep it.
FileWriteResult checkReplaceable(const std::filesystem::path &file, struct stat &existing, bool &exists)
{
    exists = ::lstat(file.c_str(), &existing) == 0;
    if (!exists)
        return {};
    if (S_ISDIR(existing.st_mode))
        return failure(FileWriteStatus::CannotCreate, "it is a folder");
    if (S_ISLNK(existing.st_mode))
        return {}; // replaced as a link (LinkPolicy::Replace, or a link that leads nowhere)
    if (!S_ISREG(existing.st_mode))
        return failure(FileWriteStatus::CannotCreate, "it is not a plain file (a pipe, a device or a socket)");
    if (::access(file.c_str(), W_OK) != 0)
        return failure(FileWriteStatus::CannotCreate, "it is read-only");
    return {};
}

// A short name keeps the temporary file valid wherever the target's own name is: ".ondix-" and 8 digits.
std::filesystem::path temporaryName(const std::filesystem::path &file)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::uint32_t value = device();
    std::string name = ".ondix-";
    for (int digit = 0; digit < 8; ++digit, value >>= 4)
        name += kDigits[value & 0xF];
    return file.parent_path() / name;
}

// Folder of the file, as a name the system takes ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path &file)
{
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A new file in the target's folder without a name, where the system allows it: nothing of it is seen, and
// nothing is left when the program ends, until it is linked in complete. It is linked in through /proc, so
// without /proc the named way is taken.
int createUnnamed(const std::filesystem::path &file)
{
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(folderOf(file).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Whether open refused O_TMPFILE itself (a file system without it, an old kernel), rather than the folder.
bool unnamedRefused(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A new file under a fresh temporary name, remembered so that an interrupt removes it.
int createNamed(const std::filesystem::path &file, std::filesystem::path &temporary, int &place)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = temporaryName(file);
        place = RememberTemporary(temporary.c_str());
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int error = errno;
        if (descriptor >= 0)
            return descriptor;
        ForgetTemporary(std::exchange(place, -1));
        temporary.clear();
        errno = error;
        if (error != EEXIST)
            return -1;
    }
    return -1;
}

// Gives the unnamed file a fresh temporary name beside its target (remembered in `place`), through /proc or,
// should that have gone meanwhile, the descriptor itself (which the system allows privileged programs).
bool linkUnderTemporaryName(
    int descriptor, const std::filesystem::path &target, std::filesystem::path &temporary, int &place)
{
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = temporaryName(target);
        place = RememberTemporary(temporary.c_str());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0
            || (errno == ENOENT && ::linkat(descriptor, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0))
            return true;
        const int error = errno;
        ForgetTemporary(std::exchange(place, -1));
        temporary.clear();
        errno = error;
        if (error != EEXIST)
            return false;
    }
    return false;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    // A large picture goes to the system in pieces of a few megabytes: each is copied while it is still in the
    // processor's cache, and an interrupted write resumes where it stopped.
    constexpr std::size_t kPiece = std::size_t { 4 } << 20;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), std::min(bytes.size(), kPiece));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and flushes to the disk; any failure (a full disk shows at the write or at the flush) is reported
// with the system's reason.
FileWriteResult fill(int descriptor, std::span<const std::string_view> pieces)
{
    const bool written = std::all_of(
        pieces.begin(), pieces.end(), [&](std::string_view piece) { return writeAll(descriptor, piece); });
    int error = written ? 0 : errno;
    if (written && ::fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    if (!written || error != 0)
        return failure(FileWriteStatus::WriteFailed, systemReason(error));
    return {};
}

} // namespace

StagedFile::StagedFile(const std::filesystem::path &target, std::string_view bytes, LinkPolicy links)
    : StagedFile(target, std::span(&bytes, 1), links)
{
}

StagedFile::StagedFile(const std::filesystem::path &target, std::span<const std::string_view> pieces, LinkPolicy links)
    : m_target(fileToReplace(target, links))
{
    struct stat existing { };
    bool exists = false;
    m_result = checkReplaceable(m_target, existing, exists);
    if (!m_result.ok())
        return;
    m_descriptor = createUnnamed(m_target);
    if (m_descriptor < 0 && unnamedRefused(errno))
        m_descriptor = createNamed(m_target, m_temporary, m_place);
    if (m_descriptor < 0) {
        m_result = failure(FileWriteStatus::CannotCreate, systemReason(errno));
        return;
    }
    // A file that is replaced keeps its permissions; a new one gets those the user's umask allows.
    if (exists && S_ISREG(existing.st_mode))
        (void)::fchmod(m_descriptor, existing.st_mode & 07777);
    m_result = fill(m_descriptor, pieces);
    // A named file is complete once closed; an unnamed one stays open, as only its descriptor can link it in.
    if (m_result.ok() && !m_temporary.empty() && ::close(std::exchange(m_descriptor, -1)) != 0 && errno != EINTR)
        m_result = failure(FileWriteStatus::WriteFailed, systemReason(errno));
    if (!m_result.ok())
        discard();
}

StagedFile::~StagedFile()
{
    discard();
}

StagedFile::StagedFile(StagedFile &&other) noexcept
    : m_target(std::move(other.m_target))
    , m_temporary(std::exchange(other.m_temporary, {}))
    , m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_place(std::exchange(other.m_place, -1))
    , m_result(std::move(other.m_result))
{
}

void StagedFile::discard() noexcept
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    ForgetTemporary(std::exchange(m_place, -1));
}

FileWriteResult StagedFile::commit()
{
    if (!m_result.ok() || (m_descriptor < 0 && m_temporary.empty()))
        return m_result;
    // An existing target can only be replaced by a rename, so the unnamed file first gets a temporary name.
    if (m_descriptor >= 0 && !linkUnderTemporaryName(m_descriptor, m_target, m_temporary, m_place))
        m_result = failure(FileWriteStatus::WriteFailed, systemReason(errno));
    else if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        m_result = failure(FileWriteStatus::WriteFailed, systemReason(errno));
    else
        m_temporary.clear(); // it is the target now
    discard();
    return m_result;
}

FileWriteResult WriteFileSafely(const std::filesystem::path &target, std::string_view bytes, LinkPolicy links)
{
    StagedFile staged(target, bytes, links);
    return staged.commit();
}

bool NameTheSameFile(const std::filesystem::path &first, const std::filesystem::path &second)
{
    struct stat one { };
    struct stat other { };
    if (::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0)
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    // Where a folder on the way cannot be looked into, the names are compared as written.
    const auto place = [](const std::filesystem::path &name) {
        std::error_code error;
        const std::filesystem::path written = std::filesystem::absolute(name, error).lexically_normal();
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(written, error);
        return error ? written : resolved;
    };
    return place(first) == place(second);
}

FileReadResult ReadPlainFile(const std::filesystem::path &file, std::size_t maxBytes)
{
    FileReadResult result;
    struct stat status { };
    if (::stat(file.c_str(), &status) != 0) {
        result.missing = errno == ENOENT;
        result.reason = systemReason(errno);
        return result;
    }
    if (S_ISDIR(status.st_mode)) {
        result.reason = "it is a folder";
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.reason = "it is not a plain file (a pipe, a device or a socket)";
        return result;
    }
    // Non-blocking, and checked again once open: the name may have changed in between.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.reason = descriptor < 0 ? systemReason(errno) : "it is not a plain file";
        if (descriptor >= 0)
            ::close(descriptor);
        return result;
    }
    // Room for the file as large as it is now and a byte more, which tells a longer file; the room grows, up to
    // the limit, for a file that grows while it is read. (Room for the limit itself would cost a picture's
    // reading tens of megabytes.)
    const std::size_t limit = maxBytes + 1;
    result.bytes.resize(std::min(limit, static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 1));
    std::size_t filled = 0;
    while (filled < limit) {
        if (filled == result.bytes.size())
            result.bytes.resize(std::min(limit, 2 * filled));
        const ssize_t got = ::read(descriptor, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.reason = systemReason(errno);
            ::close(descriptor);
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    result.longer = filled > maxBytes;
    result.bytes.resize(std::min(filled, maxBytes));
    result.ok = true;
    return result;
}

} // namespace ondix
