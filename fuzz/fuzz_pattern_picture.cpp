// Feeds arbitrary bytes to "Load" as a pattern file followed by its picture: the first 26 bytes are the
// thirteen records, applied to a started state with its caption formed, the rest is the BMP file, decoded
// through Qt's image reader after the check for a bitmap cut short. A foreign or damaged pair must give a
// picture or a reason, and never crash, hang or reach undefined behaviour.
#include "frame/startup/Startup.h"
#include "pattern_window/Caption.h"
#include "pattern_window/PatternFile.h"
#include "pattern_window/pictures/PictureFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::size_t recordBytes = std::min<std::size_t>(size, 2 * ondix::kPatternRecordCount);
    ondix::SimulationState state;
    ondix::InitialiseState(state, ondix::StartupLayout {});
    const auto records = ondix::DecodePatternRecords(std::span(data, recordBytes));
    for (std::size_t i = 0; i < records.size(); ++i)
        ondix::ApplyPatternRecord(state, static_cast<int>(i), records[i]);
    const auto caption = ondix::CaptionLines(state);

    const QByteArray bitmap(
        reinterpret_cast<const char *>(data + recordBytes), static_cast<qsizetype>(size - recordBytes));
    const ondix::PictureRead picture = ondix::DecodeBitmap(bitmap);
    return caption.empty() || (picture.image.isNull() && picture.error.isEmpty()) ? -1 : 0;
}
