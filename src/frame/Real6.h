#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace ondix {

/// The six bytes of a Real6 number, least significant byte first: byte 0 is the exponent biased by 129
/// (0 means the value 0), bytes 1 to 5 hold a 39-bit fraction and, in the top bit of byte 5, the sign.
/// It has about 12 significant decimal digits and a range of 2^−128 to just below 2^127.
using Real6Bytes = std::array<std::uint8_t, 6>;

/// Raised when a value of magnitude 2^127 or more (or a NaN) is stored into a Real6.
class Real6OverflowError : public std::overflow_error {
public:
    explicit Real6OverflowError(double value);
};

/// The exact double of a Real6 value.
double DecodeReal6(const Real6Bytes &bytes);

/// The nearest Real6 to x: the significand is rounded to 40 bits with ties away from zero; magnitudes
/// below 2^−128 give zero. Throws Real6OverflowError at 2^127 and above.
Real6Bytes EncodeReal6(double x);

/// x rounded to the nearest Real6 value, as a double (the same rounding as EncodeReal6).
double RoundToReal6(double x);

/// A real field of the simulation state. It holds a double that is rounded to Real6 precision on every
/// store, and reads back as that double, so arithmetic on it runs in double precision while every stored
/// value is exactly what a 6-byte real would hold.
class Real6 {
public:
    constexpr Real6() = default;
    Real6(double value) : m_value(RoundToReal6(value)) {} // NOLINT: stores round implicitly, by design
    operator double() const { return m_value; }            // NOLINT

    Real6Bytes bytes() const { return EncodeReal6(m_value); }
    static Real6 fromBytes(const Real6Bytes &bytes) { return Real6(DecodeReal6(bytes)); }

private:
    double m_value = 0.0;
};

} // namespace ondix
