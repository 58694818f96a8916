#pragma once

#include <cstdint>

namespace ondix {

/// The pseudo-random source of the DOT pictures: a linear congruential generator whose seed is 0 when the
/// program starts and is never reset, so the same pictures made in the same order come out the same in
/// every run.
class RandomSource {
public:
    static constexpr std::uint32_t kMultiplier = 134775813u;
    static constexpr std::uint32_t kIncrement = 1u;

    /// seed := seed × 134775813 + 1 (mod 2^32); the result is (seed × n) div 2^32, so 0 ≤ r < n
    /// (and 0 for n = 0).
    std::uint32_t RandomBelow(std::uint32_t n)
    {
        m_seed = m_seed * kMultiplier + kIncrement;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_seed) * n) >> 32);
    }

    /// Advances the seed exactly as `count` calls of RandomBelow would, in O(log count) steps. Lets a
    /// routine skip draws whose results can no longer change the picture while keeping the sequence of
    /// every later picture intact.
    void discard(std::uint64_t count)
    {
        // Compose the affine step s -> a s + c with itself by repeated squaring (all mod 2^32).
        std::uint32_t stepMultiplier = kMultiplier;
        std::uint32_t stepIncrement = kIncrement;
        std::uint32_t totalMultiplier = 1u;
        std::uint32_t totalIncrement = 0u;
        while (count > 0) {
            if (count & 1u) {
                totalMultiplier *= stepMultiplier;
                totalIncrement = totalIncrement * stepMultiplier + stepIncrement;
            }
            stepIncrement = (stepMultiplier + 1u) * stepIncrement;
            stepMultiplier *= stepMultiplier;
            count >>= 1;
        }
        m_seed = totalMultiplier * m_seed + totalIncrement;
    }

    std::uint32_t seed() const { return m_seed; }
    void setSeed(std::uint32_t seed) { m_seed = seed; }

private:
    std::uint32_t m_seed = 0;
};

} // namespace ondix
