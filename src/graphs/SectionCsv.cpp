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
