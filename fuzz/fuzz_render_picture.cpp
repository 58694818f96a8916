// Feeds arbitrary settings to the renderer's drawing: the bytes, split at NUL, are options ("--red=100",
// "resolution=4", "no-lens"), each read by the option readers the command line and the web page share, applied
// to a started state and drawn as ondix-render draws them (resolution, bench, chosen light, aids) on a small
// picture, with the section curves and their table. No combination may crash, hang or reach undefined behaviour.
#include "SmallPicture.h"

#include "frame/startup/Startup.h"
#include "graphs/SectionCsv.h"
#include "render/options/Options.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

namespace {

using ondix::render::RenderOptions;

// One option: its name without dashes, and after an "=" its value; unknown names and refused values are left out,
// as the page leaves them out of a picture.
void readOption(std::string_view argument, RenderOptions &options)
{
    argument.remove_prefix(std::min(argument.find_first_not_of('-'), argument.size()));
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (const auto reader = ondix::render::OptionsWithValue().find(name);
        reader != ondix::render::OptionsWithValue().end() && equals != std::string_view::npos)
        (void)reader->second(name, argument.substr(equals + 1), options);
    else if (const auto field = ondix::render::OptionSwitches().find(name);
             field != ondix::render::OptionSwitches().end())
        options.*(field->second) = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    RenderOptions options;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        readOption(text.substr(start, end - start), options);
        start = end + 1;
    }
    ondix::SimulationState state;
    ondix::InitialiseState(state, ondix::StartupLayout {});
    ondix::render::ApplyRenderOptions(options, state);
    ondix::ExtensionSettings extensions;
    extensions.aids = ondix::render::TeachingAidsOf(options);
    extensions.light = ondix::render::LightOptionsOf(options);
    extensions.bench = { options.screenDistance.value_or(1.0), !options.noLens };
    // The length of the input says how much smaller than in the window the picture is.
    ondix::fuzz::DrawAsTheRendererDoes(state, extensions, options.bigSize,
        ondix::fuzz::SmallerBy(static_cast<std::uint8_t>(size)), options.resolution);

    if (options.graphKind) {
        static const ondix::J1Tables j1 = ondix::J1TablesInMemory();
        const ondix::SectionCurves curves
            = ondix::ComputeSectionCurves(state, j1, state.NormalPatternWidth, state.NormalPatternHeight);
        std::ostringstream table;
        ondix::WriteSectionCsv(table, state, curves, *options.graphKind);
    }
    return 0;
}
