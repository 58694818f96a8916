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

ONDIX_ROW_KERNEL void ChannelValues(const double *intensity, std::size_t count, std::int32_t percent,
    std::int32_t exposureTime, std::uint8_t *out)
{
    const double weight = percent;
    const double exposure = exposureTime;
    for (std::size_t i = 0; i < count; ++i) {
        const double product = (intensity[i] * weight) * exposure;
        // As ChannelValue: saturated at 255; a NaN or a product of 0 or less gives 0.
        double clamped = 255.0 < product ? 255.0 : product;
        clamped = clamped > 0.0 ? clamped : 0.0;
        out[i] = static_cast<std::uint8_t>(static_cast<int>(roundChannel(clamped)));
    }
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
