#include "platform/text/control_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::platform {
namespace {

// Every control byte becomes printable text: those below 0x20 and 0x7F, the C1 controls
// U+0080 to U+009F, and a byte from 0x80 to 0x9F that is no part of a UTF-8 character. Any
// other text stays as it is, a UTF-8 character whose later bytes lie in 0x80 to 0x9F (我 is
// E6 88 91) and a backslash among them.
TEST(ControlEscapes, ControlBytesAreWrittenAsCEscapes) {
    struct Case { std::string text; std::string shown; };
    const Case cases[] = {
        {"", ""},
        {"/home/u/run", "/home/u/run"},
        {"a\nquor: b", "a\\nquor: b"},
        {"a\tb", "a\\tb"},
        {"a\rb", "a\\rb"},
        {"\x1b[2J", "\\x1b[2J"},
        {"a\x7f", "a\\x7f"},
        {std::string("\0\x01\x1f", 3), "\\x00\\x01\\x1f"},
        // C1 controls: U+009B (the one-byte CSI) and U+0085 as UTF-8, each of their bytes
        // escaped; the raw byte 0x9B alone; a lead byte cut short before a 0x80.
        {"a\xc2\x9b" "2J", "a\\xc2\\x9b2J"},
        {"\xc2\x85", "\\xc2\\x85"},
        {"a\x9b" "2J", "a\\x9b2J"},
        {"\x80\x9f", "\\x80\\x9f"},
        {"\xe6\x88" "a", "\xe6\\x88" "a"},
        {"\xc2\xa0\xc3\x9f", "\xc2\xa0\xc3\x9f"},  // U+00A0 and ß are printable
        // UTF-8 句库, 我, an emoji; a GBK name, whose bytes are no UTF-8 (标注 is B1 EA D7 A2);
        // a GBK character whose lead byte lies in 0x80 to 0x9F (丂 is 81 40).
        {"/home/u/\xe5\x8f\xa5\xe5\xba\x93 run", "/home/u/\xe5\x8f\xa5\xe5\xba\x93 run"},
        {"\xe6\x88\x91", "\xe6\x88\x91"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"\xb1\xea\xd7\xa2", "\xb1\xea\xd7\xa2"},
        {"\x81\x40", "\\x81\x40"},
        {"\xff", "\xff"},
        // An overlong form, a surrogate and a form past U+10FFFF are no characters: a byte of
        // theirs from 0x80 to 0x9F is escaped, as it would be alone.
        {"\xe0\x80\x9b", "\xe0\\x80\\x9b"},
        {"\xed\xa0\x80", "\xed\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80"},
        // A backslash stays: the commands a refusal offers hold backslashes.
        {"tr -d '\\000-\\037\\177'", "tr -d '\\000-\\037\\177'"},
        {"a\\\nb", "a\\\\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeControlBytes(c.text), c.shown) << '"' << c.text << '"';
}

}  // namespace
}  // namespace quor::platform
