// A millimetre ruler drawn into the finished picture, in whole pixels and the built-in digit font, so the
// ruled picture is the same on every machine.

#include "engine/RulerOverlay.h"

#include "engine/AidPixels.h"
#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "frame/Rounding.h"

#include <cmath>

namespace ondix {
namespace {

constexpr int kLabelGap = 2; ///< designed pixels between a tick's end and its label
constexpr double kLabelSpacing = 24.0; ///< least designed pixels between two labels, so that their digits never touch

int tickLength(int millimetres)
{
    if (millimetres % 10 == 0)
        return kTenMillimetreTick;
    return millimetres % 5 == 0 ? kFiveMillimetreTick : kMillimetreTick;
}

struct RulerScale {
    double pixelsPerMillimetre;
    int labelStep;
    AidPixels pixels;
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
void drawTopRuler(PatternRaster &raster, int cx, const RulerScale &scale)
{
    const AidPixels pixels = scale.pixels;
    const int labelTop = pixels.scaled(kTenMillimetreTick + kLabelGap);
    for (int mm = 0;; ++mm) {
        const int offset = static_cast<int>(Round(mm * scale.pixelsPerMillimetre));
        if (!reachesRaster(offset, cx, raster.width(), pixels))
            break;
        const int length = pixels.scaled(tickLength(mm));
        for (const int x : { cx - offset, cx + offset }) {
            const int left = pixels.bandStart(x);
            raster.fillRectangle(left, 0, left + pixels.size, length, kRulerColour);
            if (mm % scale.labelStep == 0)
                DrawNumber(raster, mm, left - pixels.scaled(NumberWidth(mm) / 2), labelTop, kRulerColour, pixels.size);
        }
    }
}

/// Ticks in from the left edge at the rows centre ± n mm.
void drawLeftRuler(PatternRaster &raster, int cy, const RulerScale &scale)
{
    const AidPixels pixels = scale.pixels;
    const int labelLeft = pixels.scaled(kTenMillimetreTick + kLabelGap);
    for (int mm = 0;; ++mm) {
        const int offset = static_cast<int>(Round(mm * scale.pixelsPerMillimetre));
        if (!reachesRaster(offset, cy, raster.height(), pixels))
            break;
        const int length = pixels.scaled(tickLength(mm));
        for (const int y : { cy - offset, cy + offset }) {
            const int top = pixels.bandStart(y);
            raster.fillRectangle(0, top, length, top + pixels.size, kRulerColour);
            if (mm % scale.labelStep == 0)
                DrawNumber(raster, mm, labelLeft, top - pixels.scaled(kDigitHeight / 2), kRulerColour, pixels.size);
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

void DrawRuler(PatternRaster &raster, double pixelsPerMetre, int resolution)
{
    const double pixelsPerMillimetre = pixelsPerMetre / 1000.0;
    // Fewer than one designed pixel per millimetre would run the ticks into one another.
    if (resolution < 1 || !(pixelsPerMillimetre >= resolution) || !std::isfinite(pixelsPerMillimetre))
        return;
    const RulerScale scale { pixelsPerMillimetre, RulerLabelStep(pixelsPerMillimetre, resolution), { resolution } };
    drawTopRuler(raster, CentreOf(raster.width()), scale);
    drawLeftRuler(raster, CentreOf(raster.height()), scale);
}

} // namespace ondix
