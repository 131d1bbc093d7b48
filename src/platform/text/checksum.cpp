/*
 * Computes the CRC-32 bit by bit, with no table; empty input gives 0.
 */
#include "platform/text/checksum.h"

namespace quor::platform {

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // The subtraction gives all ones when the low bit is set, else zero, which replaces a
        // branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace quor::platform
