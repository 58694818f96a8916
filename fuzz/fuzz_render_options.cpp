// Feeds arbitrary command lines to ondix-render's option parser (the bytes split at NUL into arguments):
// each must be accepted and applied to a started state, or refused with a UsageError, and never crash or
// reach undefined behaviour.
#include "frame/startup/Startup.h"
#include "render/RenderOptions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    try {
        const ondix::render::RenderOptions options = ondix::render::ParseRenderOptions(arguments);
        ondix::SimulationState state;
        ondix::InitialiseState(state, ondix::StartupLayout {});
        ondix::render::ApplyRenderOptions(options, state);
    } catch (const ondix::render::UsageError &) {
    }
    return 0;
}
