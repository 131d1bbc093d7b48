#include "platform/text/control_escapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace quor::platform {
namespace {

// A column of control_escape_cases.txt as its bytes: \xHH, \n, \t, \r and \\ stand for one
// byte each.
std::string bytesOf(const std::string& written) {
    std::string bytes;
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] != '\\' || at + 1 == written.size()) {
            bytes += written[at];
            continue;
        }
        const char letter = written[++at];
        if (letter == 'x') {
            bytes += static_cast<char>(std::stoi(written.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            bytes += letter == 'n' ? '\n' : letter == 't' ? '\t' : letter == 'r' ? '\r' : letter;
        }
    }
    return bytes;
}

struct Case {
    std::string text;
    std::string shown;
};

// The cases that the run command's escape is tested against too.
std::vector<Case> sharedCases() {
    std::ifstream file(QUOR_CONTROL_ESCAPE_CASES);
    std::vector<Case> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << "a case without a tab: " << line;
            continue;
        }
        cases.push_back({bytesOf(line.substr(0, tab)), bytesOf(line.substr(tab + 1))});
    }
    return cases;
}

// Every control byte becomes printable text: those below 0x20 and 0x7F, the C1 controls
// U+0080 to U+009F, and a byte from 0x80 to 0x9F that is no part of a UTF-8 character. Any
// other text stays as it is, a backslash among it.
TEST(ControlEscapes, ControlBytesAreWrittenAsCEscapes) {
    const auto cases = sharedCases();
    ASSERT_FALSE(cases.empty()) << "no case read from " << QUOR_CONTROL_ESCAPE_CASES;
    for (const Case& c : cases) EXPECT_EQ(escapeControlBytes(c.text), c.shown) << '"' << c.text << '"';
    // What no argument of the shell can hold: nothing, and a zero byte.
    EXPECT_EQ(escapeControlBytes(""), "");
    EXPECT_EQ(escapeControlBytes(std::string("\0\x01", 2)), "\\x00\\x01");
}

}  // namespace
}  // namespace quor::platform
