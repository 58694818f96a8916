#include "graphs/SectionCsv.h"

#include <charconv>
#include <utility>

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
    // One cell per column red, green, blue, average, holding a value where the graph draws that curve.
    std::array<bool, 4> drawn {};
    for (GraphCurve curve : CurvesOf(kind))
        drawn[static_cast<std::size_t>(curve)] = IsCurveDrawn(state, sample, kind, ColourIndexOf(curve));
    for (std::size_t column = 0; column < drawn.size(); ++column) {
        out << ',';
        if (drawn[column])
            WriteNumber(out, PlottedValue(state, sample, kind, ColourIndexOf(static_cast<GraphCurve>(column))));
    }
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
    for (const auto &[line, axis] : { std::pair { &curves.XSamples, 'x' }, std::pair { &curves.XSamplesLeft, 'x' },
             std::pair { &curves.YSamples, 'y' }, std::pair { &curves.YSamplesUp, 'y' } })
        for (const SectionSample &sample : *line)
            WriteRow(out, state, sample, kind, axis);
    if (curves.SlitSample && DrawsSlitYLine(kind))
        WriteRow(out, state, *curves.SlitSample, kind, 'y');
}

} // namespace ondix
