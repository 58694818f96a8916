#pragma once

// The theory marks over the cross-section graphs: where each mark of the pattern crosses a graph's section line.

#include "engine/AidSketch.h"
#include "frame/SimulationState.h"
#include "graphs/ui/GraphPlotter.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace ondix {

/// The labels of the orders beside the marks' lines on a graph of the given size, in the graph's own pixels: each
/// beside its line near the edge next to the pattern, or further along the line where that place is taken; lower
/// orders first, none over another, over a missing order's cross or over `keepClear` (the graph's scale label).
std::vector<PlacedLabel> GraphMarkLabels(
    const SimulationState &state, GraphAxis axis, QSize graphSize, const QRect &keepClear = {});

/// The graph picture with a line across it where each theory mark of the normal pattern area crosses the
/// section line, in its light's curve colour: dotted for dark places, solid for principal maxima, dashed and
/// crossed for missing ones, with its order beside the line (GraphMarkLabels) in the digits of the pictures' marks,
/// on a rim of the graph's white ground. A picture `resolution` times finer than the graph (for a screen with that
/// many device pixels per logical one) gets the same marks, that much finer.
QImage GraphWithTheoryMarks(
    const QImage &graph, const SimulationState &state, GraphAxis axis, int resolution = 1, const QRect &keepClear = {});

} // namespace ondix
