#pragma once

// The loops over whole rows that a large picture spends its time in. Each is compiled once for the plain
// x86-64 instruction set and once each for AVX2 and AVX-512, and the loader picks the widest the processor
// has. The wider vectors do the same correctly rounded operations on more pixels at a time (the engine is
// built without fused multiply-adds), so every variant gives the same bytes.

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define ONDIX_ROW_KERNEL __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define ONDIX_ROW_KERNEL
#endif

namespace ondix {

/// ChannelValue of each of `count` intensities, into bytes; the intensities are used up (overwritten).
void ChannelValues(
    double *intensity, std::size_t count, std::int32_t percent, std::int32_t exposureTime, std::uint8_t *out);

/// out[i] = scale × (g × g) × airy[i] with g = ((sinNBeta[i] × sinNBetaY) / sinBeta[i]) / sinBetaY, for
/// i = 1 .. count − 1: the circle array's intensity where no divisor is zero.
void GratingAiryRow(const double *sinNBeta, const double *sinBeta, double sinNBetaY, double sinBetaY, double scale,
    const double *airy, std::size_t count, double *out);

} // namespace ondix
