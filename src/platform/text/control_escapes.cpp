#include "platform/text/control_escapes.h"

#include "platform/text/gbk_marks.h"

namespace quor::platform {
namespace {

// The letter that follows the backslash of a byte escaped by one; 0 for any other byte.
char escapeLetter(char c) {
    switch (c) {
    case '\n': return 'n';
    case '\t': return 't';
    case '\r': return 'r';
    case '\\': return '\\';
    default: return 0;
    }
}

}  // namespace

std::string escapeControlBytes(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char letter = escapeLetter(c)) {
            shown += '\\';
            shown += letter;
        } else if (isControlByte(c)) {
            shown += "\\x";
            shown += hexDigits[byte >> 4];
            shown += hexDigits[byte & 0xf];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace quor::platform
