#pragma once

#include "frame/SimulationState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ondix {

/// The picture of the apertures shows the opaque screen at 5 micrometres per pixel.
inline constexpr double kAperturePixelsPerMetre = 200000.0;

/// A box of picture pixels: it covers left <= x < right, top <= y < bottom. An aperture fills it with a
/// one-pixel black outline around an interior in the light's colour; an ellipse is the one inscribed in it.
struct PixelBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    friend bool operator==(const PixelBox &, const PixelBox &) = default;
};

/// What the picture of the apertures shows: black screen, the apertures in the colour of the light mix, and
/// whether the array reaches beyond the picture.
struct ApertureLayout {
    /// Colour components 0..255 of the light mix.
    int red = 0;
    int green = 0;
    int blue = 0;
    bool ellipses = false; ///< circles are drawn as ellipses, slits and rectangles as rectangles
    std::vector<PixelBox> apertures; ///< in drawing order, row by row; none that would lie wholly outside
    /// The array reaches beyond the bottom (beyond the right) edge; no value where the warning keeps what it
    /// showed before (an aperture kind no control produces).
    std::optional<bool> beyondY;
    std::optional<bool> beyondX;
};

/// Colour component of a light of `percent` %: percent × 2.55 rounded to the nearest integer, a tie going
/// to the even neighbour (50 % gives 128), within 0..255.
int PercentColour(int percent);

/// The apertures of the state's array on a picture of the given size in pixels: the first at the top left
/// corner, sizes and centre distances each rounded to whole pixels. Slits run the whole height less 5 pixels
/// at top and bottom and ignore the Y settings. An array whose extent equals the picture exactly does not
/// reach beyond it.
ApertureLayout LayOutApertures(const SimulationState &state, int pictureWidth, int pictureHeight);

} // namespace ondix
