// A millimetre ruler drawn into the finished picture, in whole pixels and the built-in digit font, so the
// ruled picture is the same on every machine.

#include "engine/RulerOverlay.h"

#include "engine/ColourRendering.h"
#include "engine/PixelFont.h"
#include "frame/Rounding.h"

#include <cmath>

namespace ondix {
namespace {

constexpr int kLabelGap = 2; ///< pixels between a tick's end and its label
constexpr double kLabelSpacing = 24.0; ///< least pixels between two labels, so that their digits never touch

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

/// Ticks down from the top edge at the columns centre ± n mm.
void drawTopRuler(PatternRaster &raster, int cx, RulerScale scale)
{
    for (int mm = 0;; ++mm) {
        const int offset = static_cast<int>(Round(mm * scale.pixelsPerMillimetre));
        if (offset > cx && offset >= raster.width() - cx)
            break;
        const int length = tickLength(mm);
        for (const int x : { cx - offset, cx + offset }) {
            raster.drawVerticalLine(x, 0, length, kRulerColour);
            if (mm % scale.labelStep == 0)
                DrawNumber(raster, mm, x - NumberWidth(mm) / 2, kTenMillimetreTick + kLabelGap, kRulerColour);
        }
    }
}

/// Ticks in from the left edge at the rows centre ± n mm.
void drawLeftRuler(PatternRaster &raster, int cy, RulerScale scale)
{
    for (int mm = 0;; ++mm) {
        const int offset = static_cast<int>(Round(mm * scale.pixelsPerMillimetre));
        if (offset > cy && offset >= raster.height() - cy)
            break;
        const int length = tickLength(mm);
        for (const int y : { cy - offset, cy + offset }) {
            for (int x = 0; x < length; ++x)
                raster.setPixel(x, y, kRulerColour);
            if (mm % scale.labelStep == 0)
                DrawNumber(raster, mm, kTenMillimetreTick + kLabelGap, y - kDigitHeight / 2, kRulerColour);
        }
    }
}

} // namespace

int RulerLabelStep(double pixelsPerMillimetre)
{
    for (const int step : { 1, 2, 5, 10, 20, 50 })
        if (step * pixelsPerMillimetre >= kLabelSpacing)
            return step;
    return 100;
}

void DrawRuler(PatternRaster &raster, double pixelsPerMetre)
{
    const double pixelsPerMillimetre = pixelsPerMetre / 1000.0;
    if (!(pixelsPerMillimetre >= 1.0) || !std::isfinite(pixelsPerMillimetre))
        return;
    const RulerScale scale { pixelsPerMillimetre, RulerLabelStep(pixelsPerMillimetre) };
    drawTopRuler(raster, CentreOf(raster.width()), scale);
    drawLeftRuler(raster, CentreOf(raster.height()), scale);
}

} // namespace ondix
