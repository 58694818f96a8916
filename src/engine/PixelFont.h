#pragma once

#include "engine/AidPixels.h"

#include <vector>

namespace ondix {

/// A built-in digit font, so that numbers drawn into a picture come out the same on every machine, whatever
/// fonts are installed. Each digit is three font pixels wide and five high, with one blank font pixel between
/// digits, and a font pixel is two designed pixels square: a digit is 6 × 10 designed pixels with strokes two
/// pixels wide, large enough for a class to read on a projector at the normal picture size.
inline constexpr int kFontPixel = 2;
inline constexpr int kDigitWidth = 3 * kFontPixel;
inline constexpr int kDigitHeight = 5 * kFontPixel;

/// Width in designed pixels of a whole number's digits (a sign takes the room of a digit).
int NumberWidth(int number);

/// The blocks that draw the number's digits with their top-left corner at (left, top) on a picture whose
/// designed pixel is `pixelSize` pixels: one block, kFontPixel × pixelSize square, for each font pixel that is
/// on. A minus sign is left blank.
std::vector<AidBox> NumberBlocks(int number, int left, int top, int pixelSize);

} // namespace ondix
