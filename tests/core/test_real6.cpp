/*
 * Tests the six-byte real format and the integer rounding helpers. EncodeReal6 turns a double into
 * a Real6Bytes array and DecodeReal6 reads one back. RoundToReal6 and the Real6 type round a value
 * to what the format can hold, and SimulationState fields do the same when assigned. The last two
 * tests cover Round and Trunc, which work on plain doubles.
 */
#include "frame/Real6.h"
#include "frame/Rounding.h"
#include "frame/SimulationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ondix {
namespace {

// One parameter of the encoding suite; name becomes the test's suffix, so each must be unique and
// a valid identifier.
struct EncodingCase {
    const char *name;
    double value;
    Real6Bytes bytes;
};

class Real6Encoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Real6Encoding, EncodesToTheDocumentedBytes)
{
    EXPECT_EQ(EncodeReal6(GetParam().value), GetParam().bytes);
}

// The cases cover exact values, sign handling, ties going away from zero, a value one double ulp
// (2^-52 near 1) under the tie, a carry into the next power of two, and flushing to zero below
// 2^-128 for either sign.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, Real6Encoding,
    ::testing::Values(EncodingCase{"one", 1.0, {0x81, 0, 0, 0, 0, 0}},
                      EncodingCase{"hundred_micrometres", 1.0e-4, {0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}},
                      EncodingCase{"fifty_micrometres", 5.0e-5, {0x72, 0xE2, 0x58, 0x17, 0xB7, 0x51}},
                      EncodingCase{"minus_one", -1.0, {0x81, 0, 0, 0, 0, 0x80}},
                      EncodingCase{"zero", 0.0, {0, 0, 0, 0, 0, 0}},
                      // Halfway between 1 and the next Real6 above it: the tie goes away from zero.
                      EncodingCase{"tie_rounds_up", 1.0 + std::ldexp(1.0, -40), {0x81, 1, 0, 0, 0, 0}},
                      EncodingCase{"negative_tie_rounds_down", -(1.0 + std::ldexp(1.0, -40)), {0x81, 1, 0, 0, 0, 0x80}},
                      EncodingCase{"just_below_tie_rounds_down", 1.0 + std::ldexp(1.0, -40) - std::ldexp(1.0, -52), {0x81, 0, 0, 0, 0, 0}},
                      // Rounding that carries out of the significand moves to the next power of two.
                      EncodingCase{"carry_to_two", 2.0 - std::ldexp(1.0, -41), {0x82, 0, 0, 0, 0, 0}},
                      EncodingCase{"smallest", std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0}},
                      EncodingCase{"below_smallest_is_zero", std::ldexp(1.0, -129), {0, 0, 0, 0, 0, 0}},
                      EncodingCase{"negative_below_smallest_is_zero", -std::ldexp(1.0, -130), {0, 0, 0, 0, 0, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Real6, HundredMicrometresReadsBackAsThePascalValue)
{
    // The initialiser already rounds, so the stored value differs from 1.0e-4 in the last digits,
    // yet scaling by 10^6 still rounds to 100.
    const Real6 dhor = 1.0e-4;
    EXPECT_EQ(static_cast<double>(dhor), 9.999999999998899e-05);
    EXPECT_EQ(Round(dhor * 1000000), 100);
}

TEST(Real6, ZeroExponentByteReadsAsZeroWhateverTheRest)
{
    // A zero exponent byte means zero regardless of the significand and sign bytes.
    EXPECT_EQ(DecodeReal6({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0);
}

TEST(Real6, DecodeIsExactInverseOfEncode)
{
    // The magnitudes span about 60 decades: re-encoding a decoded value must give identical bytes,
    // and decoding must stay within a relative 1e-12.
    for (double x : {1.0e-4, 5.0e-5, 19998.0, 7853981.634, -3.25, 1.0e30, 1.0e-30}) {
        const Real6Bytes bytes = EncodeReal6(x);
        EXPECT_EQ(EncodeReal6(DecodeReal6(bytes)), bytes) << x;
        EXPECT_NEAR(DecodeReal6(bytes), x, std::fabs(x) * 1e-12) << x;
    }
}

TEST(Real6, LargestValueStoresAndTwoToThe127Overflows)
{
    // The top exponent with an all-ones significand of 39 fractional bits; 2^127, values rounding
    // up to it, infinity and NaN all throw.
    const double largest = (2.0 - std::ldexp(1.0, -39)) * std::ldexp(1.0, 126);
    EXPECT_EQ(RoundToReal6(largest), largest);
    EXPECT_THROW(EncodeReal6(std::ldexp(1.0, 127)), Real6OverflowError);
    EXPECT_THROW(EncodeReal6(-std::ldexp(1.0, 127)), Real6OverflowError);
    // Below 2^127 but rounding up to it.
    EXPECT_THROW(EncodeReal6((2.0 - std::ldexp(1.0, -41)) * std::ldexp(1.0, 126)), Real6OverflowError);
    EXPECT_THROW(EncodeReal6(std::numeric_limits<double>::infinity()), Real6OverflowError);
    EXPECT_THROW(EncodeReal6(std::numeric_limits<double>::quiet_NaN()), Real6OverflowError);
}

TEST(Real6, StoringIntoAFieldRounds)
{
    SimulationState state;
    state.dhor = 1.0e-4;
    EXPECT_EQ(state.dhor.bytes(), (Real6Bytes{0x73, 0xE2, 0x58, 0x17, 0xB7, 0x51}));
    // Multiplies the already rounded dhor, then rounds again on storing, as the expected value
    // shows.
    state.Dhor = 5 * state.dhor;
    EXPECT_EQ(static_cast<double>(state.Dhor), RoundToReal6(5 * 9.999999999998899e-05));
}

TEST(Rounding, RoundTiesToEvenAndTruncCutsTowardZero)
{
    struct Case {
        double x;
        std::int64_t round;
        std::int64_t trunc;
    };
    // Round sends ties to even (2.5 to 2, 3.5 to 4, -2.5 to -2), while Trunc cuts toward zero
    // (-7.9 to -7).
    const Case cases[] = {
        {148.5, 148, 148}, {5.5, 6, 5}, {2.5, 2, 2}, {3.5, 4, 3}, {0.5, 0, 0},   {-0.5, 0, 0},
        {-1.5, -2, -1},    {-2.5, -2, -2}, {1.4999, 1, 1}, {168.0, 168, 168}, {-7.9, -8, -7}, {7.9, 8, 7},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << c.x;
        EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
    }
}

TEST(Rounding, NanAndHugeValuesStayDefined)
{
    // NaN gives 0, and 1e300 keeps its sign instead of wrapping.
    EXPECT_EQ(Round(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Trunc(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_GT(Round(1e300), 0);
    EXPECT_LT(Trunc(-1e300), 0);
}

} // namespace
} // namespace ondix
