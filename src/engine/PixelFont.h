#pragma once

#include "engine/PatternRaster.h"

namespace ondix {

/// A built-in digit font, three pixels wide and five high with one blank column between digits, so that
/// numbers drawn into a picture come out the same on every machine, whatever fonts are installed.
inline constexpr int kDigitWidth = 3;
inline constexpr int kDigitHeight = 5;

/// Width in pixels of the font of a whole number's digits (a sign takes the room of a digit).
int NumberWidth(int number);

/// The number's digits with their top-left corner at (left, top), each pixel of the font drawn as a
/// blockSize × blockSize block (1 for the designed digits); a minus sign is left blank.
void DrawNumber(PatternRaster &raster, int number, int left, int top, Rgb colour, int blockSize);

} // namespace ondix
