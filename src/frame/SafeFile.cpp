#include "frame/SafeFile.h"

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

int createTemporary(const std::filesystem::path &file, std::filesystem::path &temporary)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = temporaryName(file);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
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

// Writes, flushes to the disk and closes; any failure (a full disk shows at the write or at the flush)
// is reported with the system's reason.
FileWriteResult fillAndClose(int descriptor, std::span<const std::string_view> pieces)
{
    const bool written
        = std::all_of(pieces.begin(), pieces.end(), [&](std::string_view piece) { return writeAll(descriptor, piece); });
    int error = written ? 0 : errno;
    if (written && ::fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR)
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

StagedFile::StagedFile(
    const std::filesystem::path &target, std::span<const std::string_view> pieces, LinkPolicy links)
    : m_target(fileToReplace(target, links))
{
    struct stat existing { };
    bool exists = false;
    m_result = checkReplaceable(m_target, existing, exists);
    if (!m_result.ok())
        return;
    const int descriptor = createTemporary(m_target, m_temporary);
    if (descriptor < 0) {
        m_result = failure(FileWriteStatus::CannotCreate, systemReason(errno));
        m_temporary.clear();
        return;
    }
    // A file that is replaced keeps its permissions; a new one gets those the user's umask allows.
    if (exists && S_ISREG(existing.st_mode))
        (void)::fchmod(descriptor, existing.st_mode & 07777);
    m_result = fillAndClose(descriptor, pieces);
    if (!m_result.ok()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

StagedFile::~StagedFile()
{
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

StagedFile::StagedFile(StagedFile &&other) noexcept
    : m_target(std::move(other.m_target))
    , m_temporary(std::exchange(other.m_temporary, {}))
    , m_result(std::move(other.m_result))
{
}

FileWriteResult StagedFile::commit()
{
    if (!m_result.ok() || m_temporary.empty())
        return m_result;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_result = failure(FileWriteStatus::WriteFailed, systemReason(errno));
        ::unlink(m_temporary.c_str());
    }
    m_temporary.clear();
    return m_result;
}

FileWriteResult WriteFileSafely(const std::filesystem::path &target, std::string_view bytes, LinkPolicy links)
{
    StagedFile staged(target, bytes, links);
    return staged.commit();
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
