// Single-byte marks ("$", "_", ",") found in GBK text character by character: the second
// byte of a double-byte character may equal a mark's byte and is never taken for one. The
// bytes that never stand inside a GBK character, found bytewise: control bytes, blanks. And
// blank characters, the full-width space (A1 A1) among them, found character by character:
// the second byte of one character and the first of the next may read A1 A1 too.
#pragma once
#include <cstddef>
#include <string_view>

namespace quor::platform {

// Bytes of the GBK character that starts at byte `at`: 2 for a lead byte with a byte after
// it, else 1.
std::size_t gbkCharLengthAt(std::string_view gbk, std::size_t at);

// Whether the text ends in the lead byte of a double-byte character without its second byte,
// as a text cut inside a character does.
bool endsInsideACharacter(std::string_view gbk);

// Offset of the first character at or after `from` (a character start) that is one of the
// single-byte `marks`, or npos.
std::size_t findMark(std::string_view gbk, std::string_view marks, std::size_t from = 0);

// A byte below 0x20, or 0x7F.
constexpr bool isControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A space, a tab or a line end (LF or CR).
constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The full-width space, a blank of two bytes.
inline constexpr std::string_view fullWidthSpace = "\xA1\xA1";

// Bytes of the blank character that starts at byte `at` (a character start): 1 for an
// isBlank byte, 2 for a full-width space, 0 for any other character.
std::size_t blankLengthAt(std::string_view gbk, std::size_t at);

// Offset of the first blank character at or after `from` (a character start), or npos.
std::size_t findBlank(std::string_view gbk, std::size_t from = 0);

}  // namespace quor::platform
