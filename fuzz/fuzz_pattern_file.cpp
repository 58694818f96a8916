// Feeds arbitrary bytes to the program as a pattern file would: the records are decoded, applied to a
// freshly started state, the pattern of that state is made with the ruler drawn over it, the caption and the
// theory marks' table are formed and the state is encoded again. A foreign or damaged file must never crash, hang or
// reach undefined behaviour.
#include "SmallPicture.h"

#include "frame/startup/Startup.h"
#include "pattern_window/PatternFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ondix::SimulationState state;
    ondix::InitialiseState(state, ondix::StartupLayout {});
    const auto records = ondix::DecodePatternRecords(std::span(data, size));
    for (std::size_t i = 0; i < records.size(); ++i)
        ondix::ApplyPatternRecord(state, static_cast<int>(i), records[i]);

    // The noise filter, which the file does not hold, follows the last input byte, and so do the picture (normal
    // or big) and the aids drawn over it: the ruler of a foreign state, faint light lifted or not. (Its theory
    // marks are fuzzed with the settings file that switches them on, fuzz_settings_file: laying out their labels
    // takes many times longer than the small picture, and this target is to try millions of files.) The byte
    // before it, past the thirteen values of a 28-byte file, says how much smaller than in the window the picture
    // is (SmallerBy).
    const std::uint8_t last = size > 0 ? data[size - 1] : 0;
    const std::uint8_t smaller = size > 1 ? data[size - 2] : 0;
    state.NoiseFilter = last & 1;
    ondix::ExtensionSettings extensions;
    extensions.aids.ruler = (last & 8) != 0;
    extensions.aids.displayGamma = (last & 4) != 0 ? 0.2 : 1.0;
    ondix::fuzz::DrawAsTheRendererDoes(
        state, extensions, (last & 2) != 0, ondix::fuzz::SmallerBy(smaller), ondix::kDesignedResolution);

    const auto bytes = ondix::EncodePatternFile(state);
    return bytes.size() != ondix::kPatternFileSize ? -1 : 0;
}
