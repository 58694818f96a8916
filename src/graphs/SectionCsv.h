#pragma once

#include "graphs/SectionCurves.h"

#include <ostream>

namespace ondix {

/// Writes the section curves as comma-separated values with the header
/// `axis,distance,red,green,blue,average` and one row per sample in drawing order: the X samples (axis `x`,
/// distance i, then the left half's at −i where it is not a mirror image), then the Y samples (axis `y`,
/// distance j, then the upper half's at −j), or for the slit its single sample (axis `y`,
/// distance SectionX) when the graph of `kind` draws the slit's Y line (intensity and average). Each cell
/// holds the value the graph plots (PlottedValue) with 17 significant digits; a cell is empty where that
/// curve is not drawn: a colour whose switch is off or whose centre intensity is zero, the colours for the
/// average kind, the average for the other kinds.
void WriteSectionCsv(std::ostream &out, const SimulationState &state, const SectionCurves &curves, std::int32_t kind);

/// Whether the graph of `kind` draws the slit's straight Y line.
bool DrawsSlitYLine(std::int32_t kind);

} // namespace ondix
