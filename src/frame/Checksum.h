#pragma once

#include <cstdint>
#include <string_view>

namespace ondix {

/// The CRC-32 of the bytes (the polynomial of zip and PNG, 0xEDB88320 reflected; "123456789" gives 0xCBF43926):
/// it tells apart two files of the same name that differ in any byte.
std::uint32_t Crc32(std::string_view bytes);

} // namespace ondix
