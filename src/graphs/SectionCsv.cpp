#include "graphs/SectionCsv.h"

#include <charconv>

namespace ondix {
namespace {

// Numbers as "%.17g" gives them in the C locale, whatever locale the program runs in: a decimal comma
// would split a cell in two.
void WriteNumber(std::ostream &out, double value)
{
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    out.write(text, error == std::errc() ? end - text : 0);
}

void WriteNumber(std::ostream &out, int value)
{
    char text[16];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    out.write(text, error == std::errc() ? end - text : 0);
}

void WriteRow(
    std::ostream &out, const SimulationState &state, const SectionSample &sample, std::int32_t kind, char axis)
{
    out << axis << ',';
    WriteNumber(out, sample.distance);
    for (int c = 0; c < 3; ++c) {
        out << ',';
        if (kind != kAverageGraph && IsCurveDrawn(state, sample, kind, c))
            WriteNumber(out, PlottedValue(state, sample, kind, c));
    }
    out << ',';
    if (kind == kAverageGraph && IsCurveDrawn(state, sample, kind, 0))
        WriteNumber(out, PlottedValue(state, sample, kind, 0));
    out << '\n';
}

} // namespace

bool DrawsSlitYLine(std::int32_t kind)
{
    return kind == kIntensityGraph || kind == kAverageGraph;
}

void WriteSectionCsv(std::ostream &out, const SimulationState &state, const SectionCurves &curves, std::int32_t kind)
{
    out << "axis,distance,red,green,blue,average\n";
    for (const SectionSample &sample : curves.XSamples)
        WriteRow(out, state, sample, kind, 'x');
    for (const SectionSample &sample : curves.YSamples)
        WriteRow(out, state, sample, kind, 'y');
    if (curves.SlitSample && DrawsSlitYLine(kind))
        WriteRow(out, state, *curves.SlitSample, kind, 'y');
}

} // namespace ondix
