#pragma once

#include "engine/AidSketch.h"
#include "engine/PatternRaster.h"

namespace ondix {

/// The ruler's colour: white, apart from every colour a theory mark can have.
inline constexpr Rgb kRulerColour { 255, 255, 255 };

/// Lengths of the ruler's ticks in designed pixels from the edge: every millimetre, every fifth and every tenth.
inline constexpr int kMillimetreTick = 2;
inline constexpr int kFiveMillimetreTick = 4;
inline constexpr int kTenMillimetreTick = 6;

/// The millimetres between two labels of the ruler at a scale of the raster computed at a resolution: the smallest
/// of 1, 2, 5, 10, 20, 50 and 100 that keeps labels at least 24 designed pixels (24 × resolution pixels) apart.
int RulerLabelStep(double pixelsPerMillimetre, int resolution);

/// Adds a millimetre ruler of the observation plane to a sketch of the aids over a finished picture: ticks down from
/// the top edge in the columns centre ± Round(n × pixels per millimetre) and in from the left edge in the rows
/// centre ± Round(n × pixels per millimetre), n = 0, 1, 2, …, longer every fifth and tenth millimetre, each label
/// step labelled with its distance from the centre in millimetres (without a sign) just inside the tick, or further
/// in where that place is taken. The ruler's labels get their places before the marks'. The centre is the
/// pattern's: CentreOf(width), CentreOf(height). A scale below one designed pixel per millimetre (only a damaged
/// pattern file brings one) adds nothing.
///
/// On a picture computed at a resolution above 1, pixelsPerMetre is the finer raster's, and every designed pixel
/// of a tick or digit is drawn as a resolution × resolution block (AidPixels): ticks resolution pixels wide around
/// their exact places, tick lengths, gaps, digits and the least label spacing resolution times larger, the same
/// millimetres labelled as on the designed picture. At resolution 1 the ruler is as designed.
void SketchRuler(AidSketch &sketch, double pixelsPerMetre);

/// The ruler alone painted over a finished picture (SketchRuler, AidSketch::paint): only the pixels of the ruler and
/// its halo change. Below resolution 1 it is not drawn.
void DrawRuler(PatternRaster &raster, double pixelsPerMetre, int resolution);

} // namespace ondix
