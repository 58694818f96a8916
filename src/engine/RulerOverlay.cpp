// A millimetre ruler drawn into the finished picture, in whole pixels and the built-in digit font, so the
// ruled picture is the same on every machine.

#include "engine/RulerOverlay.h"

#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "frame/Rounding.h"

#include <cmath>

namespace ondix {
namespace {

constexpr int kLabelGap = 2; ///< designed pixels between a tick's end and its label
constexpr double kLabelSpacing = 24.0; ///< least designed pixels between two labels, so that their digits never touch
constexpr int kRulerLabelRank = 0; ///< before every mark's order

int tickLength(int millimetres)
{
    if (millimetres % 10 == 0)
        return kTenMillimetreTick;
    return millimetres % 5 == 0 ? kFiveMillimetreTick : kMillimetreTick;
}

struct RulerScale {
    double pixelsPerMillimetre;
    int labelStep;
};

/// Whether either of the two ticks offset pixels from the centre still has a pixel in the raster: the band of the
/// one before the centre ends after the first column or the band of the one after it begins before the end.
bool reachesRaster(int offset, int centre, int size, AidPixels pixels)
{
    const int nearSide = pixels.bandStart(centre - offset) + pixels.size;
    const int farSide = pixels.bandStart(centre + offset);
    return nearSide > 0 || farSide < size;
}

/// Ticks down from the top edge at the columns centre ± n mm.
void addTopRuler(AidSketch &sketch, int cx, const RulerScale &scale)
{
    const AidPixels pixels = sketch.pixels();
    const int labelTop = pixels.scaled(kTenMillimetreTick + kLabelGap);
    for (int mm = 0;; ++mm) {
        const int offset = static_cast<int>(Round(mm * scale.pixelsPerMillimetre));
        if (!reachesRaster(offset, cx, sketch.width(), pixels))
            break;
        const int length = pixels.scaled(tickLength(mm));
        for (const int x : EitherSide(cx, offset)) {
            const int left = pixels.bandStart(x);
            sketch.addBox({ left, 0, left + pixels.size, length }, kRulerColour);
            if (mm % scale.labelStep == 0) {
                const AidBox label = sketch.labelBox(mm, left - pixels.scaled(NumberWidth(mm) / 2), labelTop);
                sketch.addLabel(sketch.edgeLabel(mm, kRulerColour, kRulerLabelRank, label, Inward::Down));
            }
        }
    }
}

/// Ticks in from the left edge at the rows centre ± n mm.
void addLeftRuler(AidSketch &sketch, int cy, const RulerScale &scale)
{
    const AidPixels pixels = sketch.pixels();
    const int labelLeft = pixels.scaled(kTenMillimetreTick + kLabelGap);
    for (int mm = 0;; ++mm) {
        const int offset = static_cast<int>(Round(mm * scale.pixelsPerMillimetre));
        if (!reachesRaster(offset, cy, sketch.height(), pixels))
            break;
        const int length = pixels.scaled(tickLength(mm));
        for (const int y : EitherSide(cy, offset)) {
            const int top = pixels.bandStart(y);
            sketch.addBox({ 0, top, length, top + pixels.size }, kRulerColour);
            if (mm % scale.labelStep == 0) {
                const AidBox label = sketch.labelBox(mm, labelLeft, top - pixels.scaled(kDigitHeight / 2));
                sketch.addLabel(sketch.edgeLabel(mm, kRulerColour, kRulerLabelRank, label, Inward::Right));
            }
        }
    }
}

} // namespace

int RulerLabelStep(double pixelsPerMillimetre, int resolution)
{
    for (const int step : { 1, 2, 5, 10, 20, 50 })
        if (step * pixelsPerMillimetre >= kLabelSpacing * resolution)
            return step;
    return 100;
}

void SketchRuler(AidSketch &sketch, double pixelsPerMetre)
{
    const int resolution = sketch.pixels().size;
    const double pixelsPerMillimetre = pixelsPerMetre / 1000.0;
    // Fewer than one designed pixel per millimetre would run the ticks into one another.
    if (resolution < 1 || !(pixelsPerMillimetre >= resolution) || !std::isfinite(pixelsPerMillimetre))
        return;
    const RulerScale scale { pixelsPerMillimetre, RulerLabelStep(pixelsPerMillimetre, resolution) };
    addTopRuler(sketch, CentreOf(sketch.width()), scale);
    addLeftRuler(sketch, CentreOf(sketch.height()), scale);
}

void DrawRuler(PatternRaster &raster, double pixelsPerMetre, int resolution)
{
    AidSketch sketch(raster.width(), raster.height(), resolution);
    SketchRuler(sketch, pixelsPerMetre);
    sketch.paint(raster);
}

} // namespace ondix
