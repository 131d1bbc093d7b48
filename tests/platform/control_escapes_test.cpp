#include "platform/text/control_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::platform {
namespace {

// Every control byte becomes printable text, and a backslash is doubled, so that the shown
// form reads back as the bytes it stands for; text from 0x80 on (UTF-8) stays as it is.
TEST(ControlEscapes, ControlBytesAndBackslashesAreWrittenAsCEscapes) {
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
        {"a\\nb", "a\\\\nb"},
        {"C:\\run\\", "C:\\\\run\\\\"},
        {"/home/u/\xe5\x8f\xa5\xe5\xba\x93 run", "/home/u/\xe5\x8f\xa5\xe5\xba\x93 run"},  // UTF-8 句库
        {"\x80\xff", "\x80\xff"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeControlBytes(c.text), c.shown) << '"' << c.text << '"';
}

}  // namespace
}  // namespace quor::platform
