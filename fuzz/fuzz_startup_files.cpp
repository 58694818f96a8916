// Feeds arbitrary bytes to start-up as the directory file "slike" and as the scratch file "J1" read back:
// any content must give a base folder or the defaults, the tables or the reason they failed, and never crash,
// hang or reach undefined behaviour.
#include "ScratchFolder.h"

#include "engine/J1.h"
#include "frame/startup/Startup.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::filesystem::path slike = ondix::fuzz::ScratchFolder() / "slike";
    ondix::fuzz::WriteFile(slike, data, size);
    ondix::SimulationState state;
    ondix::ReadDirectoryFile(state, slike, "fallback");
    ondix::SetPatternDirectories(state);

    const std::filesystem::path j1 = ondix::fuzz::ScratchFolder() / "J1";
    ondix::fuzz::WriteFile(j1, data, size);
    const ondix::J1TablesResult read = ondix::ReadJ1Tables(j1);
    if (!read.ok())
        return 0;
    return ondix::J1Value(read.tables, 12.3) == ondix::J1Value(read.tables, 12.3) ? 0 : -1;
}
