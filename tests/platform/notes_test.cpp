#include "platform/console/notes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quor::platform {
namespace {

// What the notes write to a stream for the lines said.
std::string written(const std::vector<std::string>& lines) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = ::open_memstream(&buffer, &size);
    {
        Notes notes(out);
        for (const auto& line : lines) notes.say(line);
    }
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// A note is one line whatever it holds: its control bytes are escaped where it is said, to
// standard error and in the recording form alike, and only the line end that ends it stays.
TEST(Notes, EachNoteIsOneLineWithItsControlBytesEscaped) {
    struct Case { std::string line; std::string shown; };
    const Case cases[] = {
        {"waiting for another run that is storing in /home/u/run/x.txt",
         "waiting for another run that is storing in /home/u/run/x.txt"},
        {"the input cannot be analysed: token counts: count 1, \"4\nquor: the input cannot be analysed: tagged text: "
         "fake\x1b[2J\", is not a number of tokens",
         "the input cannot be analysed: token counts: count 1, \"4\\nquor: the input cannot be analysed: tagged text: "
         "fake\\x1b[2J\", is not a number of tokens"},
        {"/home/u/d\r\xc2\x9b" "2J\x9b" "2J\xe6\x88\x91/x.txt is a directory",
         "/home/u/d\\r\\xc2\\x9b2J\\x9b2J\xe6\x88\x91/x.txt is a directory"},
        {"QUOR_SPEECH=\t\x7f is not off", "QUOR_SPEECH=\\t\\x7f is not off"},
        {std::string("a\0b\n", 4), "a\\x00b\\n"},
        {"remove it, for instance with tr -d '\\000-\\037\\177'", "remove it, for instance with tr -d '\\000-\\037\\177'"},
    };
    std::vector<std::string> lines, shown;
    std::string expected;
    for (const Case& c : cases) {
        lines.push_back(c.line);
        shown.push_back(c.shown);
        expected += "quor: " + c.shown + "\n";
    }
    EXPECT_EQ(written(lines), expected);
    Notes recording(nullptr);
    for (const auto& line : lines) recording.say(line);
    EXPECT_EQ(recording.recorded(), shown);
}

}  // namespace
}  // namespace quor::platform
