#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <cstdint>
#include <cstdlib>

namespace ondix::fuzz {

/// A folder of this run's own for the files a target writes and reads back, removed again when the run ends.
inline const std::filesystem::path &ScratchFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            std::string name = (std::filesystem::temp_directory_path() / "ondix-fuzz-XXXXXX").string();
            path = ::mkdtemp(name.data());
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::filesystem::path &file, const std::uint8_t *data, std::size_t size)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

} // namespace ondix::fuzz
