#pragma once

#include <cstdint>

namespace ondix {

/// The pseudo-random source of the DOT pictures: a linear congruential generator whose seed is 0 when the
/// program starts and is never reset, so the same pictures made in the same order come out the same in
/// every run.
class RandomSource {
public:
    /// seed := seed × 134775813 + 1 (mod 2^32); the result is (seed × n) div 2^32, so 0 ≤ r < n.
    std::uint32_t RandomBelow(std::uint32_t n)
    {
        m_seed = m_seed * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_seed) * n) >> 32);
    }

    std::uint32_t seed() const { return m_seed; }

private:
    std::uint32_t m_seed = 0;
};

} // namespace ondix
