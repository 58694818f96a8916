// Feeds arbitrary bytes to the program as a pattern file would: the records are decoded, applied to a
// freshly started state, the pattern of that state is made at the normal or the big picture size with the
// teaching aids drawn over it, the caption is formed and the state is encoded again. A foreign or damaged file must never crash, hang or reach undefined
// behaviour.
#include "engine/AidsOverlay.h"
#include "engine/Patterns.h"
#include "engine/Resolution.h"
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

    // The noise filter, which the file does not hold, follows the last input byte, and so does the size:
    // the normal picture (336 x 297) or the big one (470 x 416), as the window makes them.
    const std::uint8_t last = size > 0 ? data[size - 1] : 0;
    state.NoiseFilter = last & 1;
    const bool big = (last & 2) != 0;
    ondix::PatternRaster raster(big ? 470 : 336, big ? 416 : 297);
    ondix::RandomSource random;
    ondix::MakePattern(state, raster, random, j1);
    // The teaching aids drawn over it: the marks and the ruler of a foreign state, faint light lifted.
    ondix::TeachingAids aids;
    aids.theoryMarks = aids.ruler = true;
    aids.displayGamma = (last & 4) != 0 ? 0.2 : 1.0;
    ondix::DrawTeachingAids(raster, state, aids, ondix::kDesignedResolution);

    const auto caption = ondix::CaptionLines(state);
    const auto bytes = ondix::EncodePatternFile(state);
    return caption.empty() || bytes.size() != ondix::kPatternFileSize ? -1 : 0;
}
