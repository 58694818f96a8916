// The engine rounds every J1 power and every stored real to Real6; the rounding works on the double's bits
// for speed. It must agree with the byte encoding and decoding everywhere.

#include "frame/Real6.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace ondix {
namespace {

double SlowRound(double x)
{
    return DecodeReal6(EncodeReal6(x));
}

TEST(Real6Rounding, BitRoundingAgreesWithTheByteEncoding)
{
    std::mt19937_64 generator(20261215);
    for (int n = 0; n < 200000; ++n) {
        // Random signs and fractions; exponents over the whole Real6 range and a little beyond.
        const std::uint64_t fraction = generator() & ((std::uint64_t { 1 } << 52) - 1);
        const std::uint64_t exponent = 1023 - 131 + generator() % 260;
        std::uint64_t bits = (exponent << 52) | fraction;
        if (n % 4 == 0) // exact ties: the 13 dropped bits are 1 followed by zeros
            bits = (bits & ~std::uint64_t { 0x1FFF }) | 0x1000;
        if (n % 8 == 1) // just below a carry into the next power of two
            bits |= (std::uint64_t { 1 } << 52) - 1;
        if (generator() & 1)
            bits |= std::uint64_t { 1 } << 63;
        const double x = std::bit_cast<double>(bits);
        double slow = 0;
        bool overflow = false;
        try {
            slow = SlowRound(x);
        } catch (const Real6OverflowError &) {
            overflow = true;
        }
        if (overflow) {
            EXPECT_THROW(RoundToReal6(x), Real6OverflowError) << x;
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(RoundToReal6(x)), std::bit_cast<std::uint64_t>(slow)) << x;
    }
}

TEST(Real6Rounding, EdgesOfTheRange)
{
    const double values[] = { 0.0, -0.0, 1.0, 1e-4, std::ldexp(1.0, -128), std::ldexp(1.0, -129),
        std::ldexp(1.0 - std::ldexp(1.0, -45), -128), std::ldexp(2.0 - std::ldexp(1.0, -39), 126),
        std::ldexp(2.0 - std::ldexp(1.0, -45), 125), std::ldexp(1.0, -1070) };
    for (double x : values)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundToReal6(x)), std::bit_cast<std::uint64_t>(SlowRound(x))) << x;
    EXPECT_THROW(RoundToReal6(std::ldexp(2.0 - std::ldexp(1.0, -45), 126)), Real6OverflowError);
    EXPECT_THROW(RoundToReal6(std::nan("")), Real6OverflowError);
    EXPECT_THROW(RoundToReal6(INFINITY), Real6OverflowError);
}

} // namespace
} // namespace ondix
