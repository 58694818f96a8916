#include "engine/RowKernels.h"

#include "engine/ColourRendering.h"

namespace ondix {

ONDIX_ROW_KERNEL void ChannelValues(
    double *intensity, std::size_t count, std::int32_t percent, std::int32_t exposureTime, std::uint8_t *out)
{
    const double weight = percent;
    const double exposure = exposureTime;
    // ChannelValue in two passes: in one the compiler moves the choices past the conversion to bytes and the
    // loop loses its vector form.
    for (std::size_t i = 0; i < count; ++i)
        intensity[i] = SaturatedExposure((intensity[i] * weight) * exposure);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(RoundChannel(intensity[i]));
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
