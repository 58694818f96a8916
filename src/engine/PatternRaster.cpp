#include "engine/PatternRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ondix {

namespace {

/// Asks the system to back a large fresh buffer with 2 MiB pages where it can. A poster-sized picture is tens of
/// megabytes; in 4 KiB pages the first touch of each page costs more than computing its pixels. Only a hint:
/// where the system has no such pages, or is not Linux, nothing changes.
void adviseLargePages([[maybe_unused]] std::uint8_t *start, [[maybe_unused]] std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t { 2 } << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + size) & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace

PatternRaster::PatternRaster(int width, int height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
{
    // Reserved first and filled after the advice, so that the pages are first touched as large ones.
    const std::size_t size = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 3;
    m_bytes.reserve(size);
    adviseLargePages(m_bytes.data(), size);
    m_bytes.resize(size, 0);
}

void PatternRaster::drawVerticalLine(int x, int y0, int y1, Rgb colour)
{
    if (x < 0 || x >= m_width)
        return;
    const std::size_t stride = static_cast<std::size_t>(m_width) * 3;
    const int end = std::min(y1, m_height);
    int y = std::max(y0, 0);
    if (y >= end)
        return;
    std::uint8_t *at = m_bytes.data() + offset(x, y);
    for (; y < end; ++y, at += stride) {
        at[0] = colour.r;
        at[1] = colour.g;
        at[2] = colour.b;
    }
}

void PatternRaster::fillRectangle(int x0, int y0, int x1, int y1, Rgb colour)
{
    const int left = std::max(x0, 0);
    const int right = std::min(x1, m_width);
    for (int y = std::max(y0, 0); y < std::min(y1, m_height); ++y)
        for (int x = left; x < right; ++x) {
            std::uint8_t *at = m_bytes.data() + offset(x, y);
            at[0] = colour.r;
            at[1] = colour.g;
            at[2] = colour.b;
        }
}

void PatternRaster::fillDisc(int cx, int cy, int r, Rgb colour)
{
    const double radiusSquared = static_cast<double>(r) * r;
    const int top = std::max(cy - r, 0);
    const int bottom = std::min(cy + r, m_height - 1);
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - cy;
        const double rest = radiusSquared - dy * dy;
        if (rest < 0)
            continue;
        // Columns with (x + 0.5 − cx)² ≤ rest form one run; find its ends exactly.
        const double half = std::sqrt(rest);
        int left = static_cast<int>(std::ceil(cx - 0.5 - half));
        int right = static_cast<int>(std::floor(cx - 0.5 + half));
        auto inside = [&](int x) {
            const double dx = x + 0.5 - cx;
            return dx * dx <= rest;
        };
        while (left <= right && !inside(left))
            ++left;
        while (inside(left - 1))
            --left;
        while (right >= left && !inside(right))
            --right;
        while (inside(right + 1))
            ++right;
        for (int x = std::max(left, 0); x <= std::min(right, m_width - 1); ++x)
            setPixel(x, y, colour);
    }
}

} // namespace ondix
