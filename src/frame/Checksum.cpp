/*
 * Computes the CRC-32 byte by byte through a table of 256 entries built at compile time, each
 * entry its byte reduced by eight shift steps.
 */
#include "frame/Checksum.h"

#include <array>

namespace ondix {
namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t value = byte;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[byte] = value;
    }
    return table;
}();

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    // Starting from all ones and inverting at the end makes leading zero bytes count.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

} // namespace ondix
