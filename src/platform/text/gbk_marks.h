// Single-byte marks ("$", "_", ",") found in GBK text character by character: the second
// byte of a double-byte character may equal a mark's byte and is never taken for one.
#pragma once
#include <cstddef>
#include <string_view>

namespace quor::platform {

// Bytes of the GBK character that starts at byte `at`: 2 for a lead byte with a byte after
// it, else 1.
std::size_t gbkCharLengthAt(std::string_view gbk, std::size_t at);

// Offset of the first character at or after `from` (a character start) that is one of the
// single-byte `marks`, or npos.
std::size_t findMark(std::string_view gbk, std::string_view marks, std::size_t from = 0);

}  // namespace quor::platform
