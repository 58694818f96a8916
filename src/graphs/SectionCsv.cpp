#include "graphs/SectionCsv.h"

#include <cstdio>

namespace ondix {
namespace {

void WriteNumber(std::ostream &out, double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    out << text;
}

void WriteRow(
    std::ostream &out, const SimulationState &state, const SectionSample &sample, std::int32_t kind, char axis)
{
    out << axis << ',' << sample.distance;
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
    for (const SectionSample &sample : curves.XSamples)
        WriteRow(out, state, sample, kind, 'x');
    for (const SectionSample &sample : curves.YSamples)
        WriteRow(out, state, sample, kind, 'y');
    if (curves.SlitSample && DrawsSlitYLine(kind))
        WriteRow(out, state, *curves.SlitSample, kind, 'y');
}

} // namespace ondix
