#include "engine/RowKernels.h"

namespace ondix {

namespace {

/// Round (ties to even) of a value in [0, 255]: adding and taking away 2^52 leaves the nearest whole number,
/// a tie to the even one, because doubles from 2^52 upwards are whole numbers and the default rounding is to
/// the nearest, ties to even. Unlike a test of the remainder it needs no branch, so the loop stays a vector loop.
inline double roundChannel(double value)
{
    constexpr double kWholeNumbersFrom = 4503599627370496.0; // 2^52
    return (value + kWholeNumbersFrom) - kWholeNumbersFrom;
}

} // namespace

ONDIX_ROW_KERNEL void ChannelValues(
    double *intensity, std::size_t count, std::int32_t percent, std::int32_t exposureTime, std::uint8_t *out)
{
    const double weight = percent;
    const double exposure = exposureTime;
    // As ChannelValue: a NaN or a product of 0 or less gives 0, saturated at 255. Two passes, because in one
    // the compiler moves the choices past the conversion to bytes and the loop loses its vector form.
    for (std::size_t i = 0; i < count; ++i) {
        const double product = (intensity[i] * weight) * exposure;
        const double positive = product > 0.0 ? product : 0.0;
        intensity[i] = positive < 255.0 ? positive : 255.0;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(static_cast<int>(roundChannel(intensity[i])));
}

ONDIX_ROW_KERNEL void GratingAiryRow(const double *sinNBeta, const double *sinBeta, double sinNBetaY,
    double sinBetaY, double scale, const double *airy, std::size_t count, double *out)
{
    for (std::size_t i = 1; i < count; ++i) {
        const double g = ((sinNBeta[i] * sinNBetaY) / sinBeta[i]) / sinBetaY;
        out[i] = scale * (g * g) * airy[i];
    }
}

} // namespace ondix
