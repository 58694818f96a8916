#include "frame/Real6.h"

#include <bit>
#include <cmath>
#include <string>

namespace ondix {

namespace {

constexpr int kExponentBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits; // the leading 1 of 40 bits

} // namespace

Real6OverflowError::Real6OverflowError(double value)
    : std::overflow_error("floating-point overflow: " + std::to_string(value) + " does not fit a 6-byte real")
{
}

double DecodeReal6(const Real6Bytes &bytes)
{
    const int exponent = bytes[0];
    if (exponent == 0)
        return 0.0;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i)
        fraction = (fraction << 8) | bytes[i];
    fraction &= kHiddenBit - 1;
    const double magnitude = std::ldexp(static_cast<double>(kHiddenBit | fraction), exponent - kExponentBias - kFractionBits);
    return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

Real6Bytes EncodeReal6(double x)
{
    if (std::isnan(x) || std::isinf(x))
        throw Real6OverflowError(x);
    if (x == 0.0)
        return {};

    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(x), &exponent); // |x| = mantissa × 2^exponent, 0.5 ≤ mantissa < 1
    // All 53 bits of the double's significand as an integer whose bit 52 is the leading 1.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    constexpr int kDropped = 53 - (kFractionBits + 1);
    // Adding one unit at the first dropped bit rounds to 40 bits with ties away from zero.
    std::uint64_t rounded = (significand + (std::uint64_t{1} << (kDropped - 1))) >> kDropped;
    int binaryExponent = exponent - 1; // |x| = 1.f × 2^binaryExponent
    if (rounded == (kHiddenBit << 1)) {
        rounded = kHiddenBit;
        ++binaryExponent;
    }
    const int biased = binaryExponent + kExponentBias;
    if (biased <= 0)
        return {};
    if (biased > 255)
        throw Real6OverflowError(x);

    const std::uint64_t fraction = rounded & (kHiddenBit - 1);
    Real6Bytes bytes{};
    bytes[0] = static_cast<std::uint8_t>(biased);
    for (int i = 1; i <= 5; ++i)
        bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    if (x < 0)
        bytes[5] |= 0x80;
    return bytes;
}

double RoundToReal6(double x)
{
    // Every real field store and every J1 power goes through here, so the common case is done on the
    // double's bits: for a normal double whose exponent fits a Real6, rounding its 52-bit fraction to 39
    // bits in place (one unit added at the first dropped bit, ties away from zero) is the rounding of
    // EncodeReal6, and a carry runs into the exponent just as 40 bits carry to the next power of two.
    constexpr int kDoubleBias = 1023;
    constexpr int kDropped = 52 - kFractionBits;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - kDoubleBias;
    if (exponent >= 1 - kExponentBias && exponent <= 255 - kExponentBias - 1) {
        const std::uint64_t rounded = (bits + (std::uint64_t{1} << (kDropped - 1))) & ~((std::uint64_t{1} << kDropped) - 1);
        return std::bit_cast<double>(rounded);
    }
    // Zero, the edges of the range, overflow, infinities and NaN.
    return DecodeReal6(EncodeReal6(x));
}

} // namespace ondix
