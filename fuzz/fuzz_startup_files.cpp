// Feeds arbitrary bytes to start-up as the directory file "slike" and as the scratch file "J1" read back:
// any content must give a base folder or the defaults, the tables or the reason they failed, and never crash,
// hang or reach undefined behaviour.
#include "engine/J1.h"
#include "frame/startup/Startup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A folder of this run's own for the two files, removed again when the run ends.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder()
    {
        char name[] = "/tmp/ondix-fuzz-XXXXXX";
        path = mkdtemp(name);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path &scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path;
}

void writeFile(const std::filesystem::path &file, const std::uint8_t *data, std::size_t size)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::filesystem::path slike = scratchFolder() / "slike";
    writeFile(slike, data, size);
    ondix::SimulationState state;
    ondix::ReadDirectoryFile(state, slike, "fallback");
    ondix::SetPatternDirectories(state);

    const std::filesystem::path j1 = scratchFolder() / "J1";
    writeFile(j1, data, size);
    const ondix::J1TablesResult read = ondix::ReadJ1Tables(j1);
    if (!read.ok())
        return 0;
    return ondix::J1Value(read.tables, 12.3) == ondix::J1Value(read.tables, 12.3) ? 0 : -1;
}
