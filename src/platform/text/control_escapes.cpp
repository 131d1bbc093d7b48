/*
 * Copies a text one UTF-8 character at a time and puts C escapes in place of control characters.
 * The length from utf8CharacterAt steers the branches: 2 may be a C1 control, and 0 marks a byte
 * that starts no well-formed character and is handled alone.
 */
#include "platform/text/control_escapes.h"

#include "platform/text/encoding.h"
#include "platform/text/gbk_marks.h"

namespace quor::platform {
namespace {

// The letter that follows the backslash of a byte escaped by one; 0 for any other byte.
char escapeLetter(char c) {
    switch (c) {
    case '\n': return 'n';
    case '\t': return 't';
    case '\r': return 'r';
    default: return 0;
    }
}

unsigned char byteAt(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

// A C1 control: U+0080 to U+009F, written C2 80 to C2 9F.
bool isC1Control(std::string_view text, std::size_t at, std::size_t length) {
    // The second byte needs no lower limit here, because a length of 2 already means it is at
    // least 0x80.
    return length == 2 && byteAt(text, at) == 0xC2 && byteAt(text, at + 1) <= 0x9F;
}

void appendHexEscape(std::string& shown, unsigned char byte) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    shown += "\\x";
    shown += hexDigits[byte >> 4];
    shown += hexDigits[byte & 0xf];
}

}  // namespace

std::string escapeControlBytes(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t length = utf8CharacterAt(text, at);
        // This comes before the control byte test, which also matches these three and would write
        // a line feed as \x0a.
        if (const char letter = escapeLetter(c)) {
            shown += '\\';
            shown += letter;
        } else if (isControlByte(c) || (length == 0 && byteAt(text, at) <= 0x9F)) {
            // A stray byte above 0x9F, such as 0xFF, does not get here and is copied unchanged
            // below.
            appendHexEscape(shown, byteAt(text, at));
        } else if (isC1Control(text, at, length)) {
            appendHexEscape(shown, byteAt(text, at));
            appendHexEscape(shown, byteAt(text, at + 1));
        } else {
            shown.append(text.substr(at, length == 0 ? 1 : length));
        }
        at += length == 0 ? 1 : length;
    }
    return shown;
}

}  // namespace quor::platform
