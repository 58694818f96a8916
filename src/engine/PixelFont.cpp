/*
 * Turns a whole number into square blocks that draw its digits in a fixed three-by-five bitmap
 * font. NumberBlocks walks the number's decimal text, hands each digit to addDigit, which emits
 * one block per set bit of its glyph rows, and steps right by a glyph plus one blank font pixel.
 * NumberWidth measures that same layout in designed pixels.
 */
#include "engine/PixelFont.h"

#include <array>
#include <cstdint>
#include <string>

namespace ondix {
namespace {

// Glyph size in font pixels: the digit sizes divided by kFontPixel give 3 columns and 5 rows.
constexpr int kGlyphWidth = kDigitWidth / kFontPixel;
constexpr int kGlyphHeight = kDigitHeight / kFontPixel;

// Each digit as five rows of three font pixels, the leftmost pixel in the highest of the three bits.
constexpr std::array<std::array<std::uint8_t, kGlyphHeight>, 10> kDigits = { {
    { 7, 5, 5, 5, 7 }, // 0
    { 2, 6, 2, 2, 7 }, // 1
    { 7, 1, 7, 4, 7 }, // 2
    { 7, 1, 7, 1, 7 }, // 3
    { 5, 5, 7, 1, 1 }, // 4
    { 7, 4, 7, 1, 7 }, // 5
    { 7, 4, 7, 5, 7 }, // 6
    { 7, 1, 1, 1, 1 }, // 7
    { 7, 5, 7, 5, 7 }, // 8
    { 7, 5, 7, 1, 7 }, // 9
} };

void addDigit(std::vector<AidBox> &blocks, int digit, int left, int top, int block)
{
    const auto &rows = kDigits[static_cast<std::size_t>(digit)];
    for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
            if ((rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - column)) & 1) {
                const int x = left + column * block;
                const int y = top + row * block;
                blocks.push_back({ x, y, x + block, y + block });
            }
}

} // namespace

int NumberWidth(int number)
{
    const int characters = static_cast<int>(std::to_string(number).size());
    // Every character takes a digit width plus a one-font-pixel gap, and the trailing gap is
    // dropped: 42 gives 2 × (6 + 2) − 2 = 14 designed pixels, not scaled by any pixel size.
    return characters * (kDigitWidth + kFontPixel) - kFontPixel;
}

std::vector<AidBox> NumberBlocks(int number, int left, int top, int pixelSize)
{
    // A block is one font pixel in raster pixels: kFontPixel designed pixels, each pixelSize
    // pixels wide.
    const int block = kFontPixel * pixelSize;
    std::vector<AidBox> blocks;
    for (const char character : std::to_string(number)) {
        if (character >= '0' && character <= '9')
            addDigit(blocks, character - '0', left, top, block);
        // The step also applies to a minus sign that draws nothing, so the blocks keep the layout
        // NumberWidth measures.
        left += (kGlyphWidth + 1) * block;
    }
    return blocks;
}

} // namespace ondix
