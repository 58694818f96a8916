#pragma once

#include <filesystem>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondix::test {

/// Makes a file or a folder read-only while it lives, for root too: a read-only bind mount of it over itself
/// where mounting is permitted (as root), else its permission bits, which root would ignore. applies() tells
/// whether writing is really refused now; a test skips where it is not.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path)
        : m_path(std::move(path))
    {
        if (::mount(m_path.c_str(), m_path.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            m_mounted = ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
            if (m_mounted)
                return;
            ::umount2(m_path.c_str(), MNT_DETACH);
        }
        struct stat status { };
        if (::stat(m_path.c_str(), &status) == 0) {
            m_mode = status.st_mode & 07777;
            ::chmod(m_path.c_str(), m_mode & ~0222);
        }
    }
    ~ReadOnly()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
        else
            ::chmod(m_path.c_str(), m_mode);
    }
    ReadOnly(const ReadOnly &) = delete;
    ReadOnly &operator=(const ReadOnly &) = delete;

    bool applies() const { return ::access(m_path.c_str(), W_OK) != 0; }

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
    mode_t m_mode = 0;
};

} // namespace ondix::test
