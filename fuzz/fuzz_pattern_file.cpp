// Feeds arbitrary bytes to the program as a pattern file would: the records are decoded, applied to a
// freshly started state, the pattern of that state is made on a small raster, the caption is formed and the
// state is encoded again. A foreign or damaged file must never crash, hang or reach undefined behaviour.
#include "engine/Patterns.h"
#include "frame/startup/Startup.h"
#include "pattern_window/Caption.h"
#include "pattern_window/PatternFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ondix::J1Tables j1 = ondix::J1TablesInMemory();

    ondix::SimulationState state;
    ondix::InitialiseState(state, ondix::StartupLayout {});
    const auto records = ondix::DecodePatternRecords(std::span(data, size));
    for (std::size_t i = 0; i < records.size(); ++i)
        ondix::ApplyPatternRecord(state, static_cast<int>(i), records[i]);

    // A small raster of the normal picture's proportions keeps each run short; the noise filter, which the
    // file does not hold, follows the last input byte.
    state.NoiseFilter = size > 0 ? data[size - 1] & 1 : 0;
    ondix::PatternRaster raster(34, 30);
    ondix::RandomSource random;
    ondix::MakePattern(state, raster, random, j1);

    const auto caption = ondix::CaptionLines(state);
    const auto bytes = ondix::EncodePatternFile(state);
    return caption.empty() || bytes.size() != ondix::kPatternFileSize ? -1 : 0;
}
