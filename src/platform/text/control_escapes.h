// A text that a message shows as it stands but for its control bytes, written as C escapes,
// so that a path or a setting's value in a note stays on the note's one line and cannot move
// a terminal's cursor: each byte below 0x20 and 0x7F as "\n", "\t", "\r" or "\x1b" (two
// lowercase hex digits), and a backslash as "\\", so that the shown form reads back as the
// bytes it stands for. Bytes from 0x80 on (UTF-8 text) are left as they are.
#pragma once
#include <string>
#include <string_view>

namespace quor::platform {

std::string escapeControlBytes(std::string_view text);

}  // namespace quor::platform
