#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace ondix::test {

/// A small file system of its own (tmpfs) mounted on an empty folder, that a test fills to the last byte to
/// see what writers do on a full disk. Mounting needs root (as in CI); where it is not permitted, mounted()
/// is false and why() says so, and the test skips.
class FullDisk {
public:
    explicit FullDisk(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
        std::filesystem::create_directories(m_folder);
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=2m,mode=0777") != 0)
            m_why = std::string("a small tmpfs cannot be mounted here (") + std::strerror(errno)
                + "); run the tests as root to check writers on a full disk";
    }
    ~FullDisk()
    {
        if (mounted())
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mounted() const { return m_why.empty(); }
    const std::string &why() const { return m_why; }
    const std::filesystem::path &folder() const { return m_folder; }

    /// Takes up every free byte, so that the next write of any size fails with "No space left on device".
    void fill() const
    {
        const int descriptor = ::open((m_folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        static const char block[4096] = {};
        for (std::size_t size = sizeof block; size > 0; size /= 2)
            while (::write(descriptor, block, size) == static_cast<ssize_t>(size)) { }
        ::close(descriptor);
    }

    /// Frees the space again.
    void empty() const { std::filesystem::remove(m_folder / ".filler"); }

private:
    std::filesystem::path m_folder;
    std::string m_why;
};

} // namespace ondix::test
