// The engine rounds every J1 power and every stored real to Real6; the rounding works on the double's bits
// for speed. It must agree with the byte encoding and decoding everywhere.

#include "engine/J1.h"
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

TEST(J1SeriesInReal6, TakesAndGivesRealSixValues)
{
    // At powers of two every even power is exact, so the fourteen-term series differs from J1 only far below
    // the Real6 precision and the result is the Real6 nearest the standard library's J1.
    for (double x : { 0.25, 0.5, 1.0, 2.0, 4.0 })
        EXPECT_EQ(J1Series(x), RoundToReal6(std::cyl_bessel_j(1.0, x))) << x;

    // The argument is a Real6 too: near the first zero of J1, where the result is tiny and its Real6 steps
    // are fine, an argument just less than half a Real6 step above a Real6 value gives that value's result.
    const double nearZero = RoundToReal6(3.8317);
    const double step = std::ldexp(1.0, -38); // one unit of the 39-bit fraction for arguments in [2, 4)
    EXPECT_EQ(J1Series(nearZero + 0.45 * step), J1Series(nearZero));
    EXPECT_NE(J1Series(nearZero + step), J1Series(nearZero));
    for (double x : { 0.1, 1.8412, 3.8317, 5.5, 7.0 })
        EXPECT_EQ(RoundToReal6(J1Series(x)), J1Series(x)) << x;
}

} // namespace
} // namespace ondix
