#include "plane_window/ApertureLayout.h"

#include "frame/Rounding.h"

#include <algorithm>

namespace ondix {

namespace {

// Slits leave this many pixels of the screen above and below them.
constexpr int kSlitMargin = 5;

int toPixels(double metres)
{
    return static_cast<int>(Round(metres * kAperturePixelsPerMetre));
}

/// How many of `count` apertures `step` pixels apart start inside `extent` pixels: those beyond are clipped
/// away entirely, so an array from a damaged pattern file (thousands of apertures, or a distance of 0) still
/// lays out at once.
int visibleCount(int count, int step, int extent)
{
    if (count <= 0)
        return 0;
    if (step <= 0)
        return 1;
    return static_cast<int>(std::min<std::int64_t>(count, extent / step + 1));
}

bool reachesBeyond(int count, int step, int size, int extent)
{
    return static_cast<std::int64_t>(count - 1) * step + size > extent;
}

void addAperture(ApertureLayout &layout, std::int64_t x, std::int64_t y, std::int64_t right, std::int64_t bottom)
{
    if (right > x && bottom > y)
        layout.apertures.push_back(PixelBox { x, y, right, bottom });
}

} // namespace

int PercentColour(int percent)
{
    // p × 2.55 = p × 255 / 100, rounded to the nearest integer with a tie going to the even neighbour; in
    // integers, because the double product 50 × 2.55 falls just below 127.5.
    const std::int64_t scaled = static_cast<std::int64_t>(percent) * 255;
    std::int64_t quotient = scaled / 100;
    std::int64_t remainder = scaled % 100;
    if (remainder < 0) {
        remainder += 100;
        quotient -= 1;
    }
    if (remainder > 50 || (remainder == 50 && quotient % 2 != 0))
        quotient += 1;
    return static_cast<int>(std::clamp<std::int64_t>(quotient, 0, 255));
}

ApertureLayout LayOutApertures(const SimulationState &state, int pictureWidth, int pictureHeight)
{
    ApertureLayout layout;
    layout.red = PercentColour(state.RedPercent);
    layout.green = PercentColour(state.GreenPercent);
    layout.blue = PercentColour(state.BluePercent);
    const int a = toPixels(state.Dhor);
    const int b = toPixels(state.Dver);
    const int w = toPixels(state.dhor);
    const int h = toPixels(state.dver);

    switch (state.ApertureKind) {
    case kSlit: {
        const int columns = visibleCount(state.Nhor, a, pictureWidth);
        for (int i = 0; i < columns; ++i) {
            const std::int64_t x = static_cast<std::int64_t>(i) * a;
            addAperture(layout, x, kSlitMargin, x + w, pictureHeight - kSlitMargin);
        }
        layout.beyondY = false;
        layout.beyondX = reachesBeyond(state.Nhor, a, w, pictureWidth);
        break;
    }
    case kCircle:
    case kRectangle: {
        layout.ellipses = state.ApertureKind == kCircle;
        const int rows = visibleCount(state.Nver, b, pictureHeight);
        const int columns = visibleCount(state.Nhor, a, pictureWidth);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                const std::int64_t x = static_cast<std::int64_t>(i) * a;
                const std::int64_t y = static_cast<std::int64_t>(j) * b;
                addAperture(layout, x, y, x + w, y + h);
            }
        layout.beyondY = reachesBeyond(state.Nver, b, h, pictureHeight);
        layout.beyondX = reachesBeyond(state.Nhor, a, w, pictureWidth);
        break;
    }
    default:
        break; // an unknown kind leaves the screen black and the warnings as they are
    }
    return layout;
}

} // namespace ondix
