#pragma once

#include "engine/ColourRendering.h"
#include "engine/PatternRaster.h"
#include "engine/TrueColour.h"

#include <cstdint>
#include <vector>

namespace ondix {

/// Turns the channel sums of a pixel into its colour. Light of true colours is summed in linear sRGB, where a
/// sum can lie outside the screen's gamut: it is brought into the gamut once (IntoGamut), then saturated at 255
/// as film saturates, then sRGB-encoded. The pure primaries of the designed colours need neither step. The
/// mixer also keeps the brightest channel it met before saturation, which the automatic exposure reads.
class ChannelMixer {
public:
    explicit ChannelMixer(bool trueLight)
        : m_trueLight(trueLight)
    {
        if (!trueLight)
            return;
        // Sixteen steps per channel unit are finer than the encoded bytes ever step.
        m_encoded.resize(255 * kSteps + 1);
        for (std::size_t n = 0; n < m_encoded.size(); ++n)
            m_encoded[n] = static_cast<std::uint8_t>(RoundSmall(255.0 * EncodeSrgb(n / (255.0 * kSteps))));
    }

    std::uint8_t value(double sum) const
    {
        double clamped = 255.0 < sum ? 255.0 : sum;
        clamped = clamped > 0.0 ? clamped : 0.0; // a NaN ends at 0, as in every picture
        if (m_encoded.empty())
            return static_cast<std::uint8_t>(RoundSmall(clamped));
        return m_encoded[static_cast<std::size_t>(RoundSmall(clamped * kSteps))];
    }

    Rgb colour(const double (&sum)[3]) const
    {
        const ColourShares linear = inGamut(sum);
        for (double channel : linear)
            m_brightest = channel > m_brightest ? channel : m_brightest;
        return encoded(linear);
    }

    /// The channel sums brought into the gamut (true colours only), before saturation.
    ColourShares inGamut(const double (&sum)[3]) const
    {
        const ColourShares linear { sum[0], sum[1], sum[2] };
        return m_trueLight ? IntoGamut(linear) : linear;
    }

    /// The colour of sums already in the gamut, saturated and encoded; keeps no brightest channel, so threads
    /// may share it.
    Rgb encoded(const ColourShares &linear) const { return { value(linear[0]), value(linear[1]), value(linear[2]) }; }

    /// The largest channel of every colour made so far, before saturation (0 before the first).
    double brightest() const { return m_brightest; }

private:
    static constexpr int kSteps = 16;
    bool m_trueLight;
    std::vector<std::uint8_t> m_encoded;
    mutable double m_brightest = 0.0;
};

} // namespace ondix
