// A message's text with its control bytes written as C escapes, so that a message stays on
// its one line and cannot move a terminal's cursor, whatever it holds: each byte below 0x20
// and 0x7F as "\n", "\t", "\r" or "\x1b" (two lowercase hex digits), and each byte of a C1
// control (U+0080 to U+009F, UTF-8 C2 80 to C2 9F) or a byte from 0x80 to 0x9F that is no
// part of a UTF-8 character as "\x9b". Every other byte stays as it is: UTF-8 text, and a
// backslash, which the commands a message offers hold.
#pragma once
#include <string>
#include <string_view>

namespace quor::platform {

std::string escapeControlBytes(std::string_view text);

}  // namespace quor::platform
