#include "engine/PixelFont.h"

#include <array>
#include <cstdint>
#include <string>

namespace ondix {
namespace {

// Each digit as five rows of three pixels, the leftmost pixel in the highest of the three bits.
constexpr std::array<std::array<std::uint8_t, kDigitHeight>, 10> kDigits = { {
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

void drawDigit(PatternRaster &raster, int digit, int left, int top, Rgb colour, int blockSize)
{
    const auto &rows = kDigits[static_cast<std::size_t>(digit)];
    for (int row = 0; row < kDigitHeight; ++row)
        for (int column = 0; column < kDigitWidth; ++column)
            if ((rows[static_cast<std::size_t>(row)] >> (kDigitWidth - 1 - column)) & 1) {
                const int x = left + column * blockSize;
                const int y = top + row * blockSize;
                raster.fillRectangle(x, y, x + blockSize, y + blockSize, colour);
            }
}

} // namespace

int NumberWidth(int number)
{
    const int characters = static_cast<int>(std::to_string(number).size());
    return characters * (kDigitWidth + 1) - 1;
}

void DrawNumber(PatternRaster &raster, int number, int left, int top, Rgb colour, int blockSize)
{
    for (const char character : std::to_string(number)) {
        if (character >= '0' && character <= '9')
            drawDigit(raster, character - '0', left, top, colour, blockSize);
        left += (kDigitWidth + 1) * blockSize;
    }
}

} // namespace ondix
