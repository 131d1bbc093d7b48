// The CRC-32 of bytes (the polynomial of zlib and PNG): a few bytes written beside a small
// record prove that it was written whole, so that a record cut short or damaged is told
// from one that holds what was meant.
#pragma once
#include <cstdint>
#include <string_view>

namespace quor::platform {

std::uint32_t crc32(std::string_view bytes);

}  // namespace quor::platform
