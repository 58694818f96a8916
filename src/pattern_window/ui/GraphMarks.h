#pragma once

// The theory marks over the cross-section graphs: where each mark of the pattern crosses a graph's section line.

#include "frame/SimulationState.h"
#include "graphs/ui/GraphPlotter.h"

#include <QImage>

namespace ondix {

/// The graph picture with a line across it where each theory mark of the normal pattern area crosses the
/// section line, in its light's curve colour: dotted for dark places, solid for principal maxima, dashed and
/// crossed for missing ones, with its order beside the line. A picture `resolution` times finer than the
/// graph (for a screen with that many device pixels per logical one) gets the same marks, that much finer.
QImage GraphWithTheoryMarks(const QImage &graph, const SimulationState &state, GraphAxis axis, int resolution = 1);

} // namespace ondix
