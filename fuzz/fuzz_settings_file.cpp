// Feeds arbitrary bytes to "Load" as a pattern file and the extensions' settings file beside it, written to disk
// and read back as the window and the renderer read them: the first 28 bytes are the pattern file, the rest (if
// any) its settings file. The pattern is then drawn with the settings on a small picture. A damaged, foreign or
// oversized pair must give settings or the reasons why not, and never crash, hang or reach undefined behaviour.
#include "ScratchFolder.h"
#include "SmallPicture.h"

#include "frame/Checksum.h"
#include "frame/startup/Startup.h"
#include "pattern_window/ExtensionsFile.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/PatternSet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::filesystem::path pattern = ondix::fuzz::ScratchFolder() / "P.BPE";
    const std::filesystem::path settings = ondix::ExtensionSettingsFileName(pattern.string());
    const std::size_t patternBytes = std::min(size, ondix::kPatternFileSize);
    ondix::fuzz::WriteFile(pattern, data, patternBytes);
    std::error_code ignored;
    std::filesystem::remove(settings, ignored);
    if (size > patternBytes)
        ondix::fuzz::WriteFile(settings, data + patternBytes, size - patternBytes);

    ondix::SimulationState state;
    ondix::InitialiseState(state, ondix::StartupLayout {});
    const ondix::PatternFileRead read = ondix::ReadPatternFile(pattern);
    for (std::size_t i = 0; i < read.records.size(); ++i)
        ondix::ApplyPatternRecord(state, static_cast<int>(i), read.records[i]);
    // As "Load" takes the settings: only those saved with this pattern file, the chosen wavelengths into the state.
    const ondix::ExtensionSettingsRead extensions = ondix::ReadExtensionSettingsFile(settings);
    const std::uint32_t patternCrc = ondix::Crc32(std::string_view(reinterpret_cast<const char *>(data), patternBytes));
    const ondix::ExtensionSettings taken
        = ondix::OwnerOfSettings(extensions, patternCrc) == ondix::SetOwner::OtherPattern ? ondix::ExtensionSettings {}
                                                                                          : extensions.settings;
    ondix::ApplyWavelengths(state, taken.light);
    const std::uint8_t last = size > 0 ? data[size - 1] : 0;
    ondix::fuzz::DrawAsTheRendererDoes(state, taken, false, ondix::fuzz::SmallerBy(last), ondix::kDesignedResolution);
    return 0;
}
