#include "platform/console/console.h"
#include "platform/text/encoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/clock.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

TEST(Encoding, GbkLiteralsReachTheConsoleAsUtf8) {
    EXPECT_EQ(gbkToUtf8("搭配正确"), "\xe6\x90\xad\xe9\x85\x8d\xe6\xad\xa3\xe7\xa1\xae");
    EXPECT_EQ(utf8ToGbk("\xe6\x90\xad\xe9\x85\x8d").value(), "搭配");
}

// GBK texts with what is not GBK in them: where the first such byte stands, and the text in
// UTF-8 with "?" for each byte that starts no character. A lead byte (81-FE) starts a
// character only with a second byte of 40-FE but 7F that makes one with it; "_" may be that
// second byte (B0 5F is a character), "$" or a digit never is.
struct GbkCase {
    std::string gbk;
    std::optional<std::size_t> firstNonGbk;
    std::string utf8;
};
const GbkCase gbkCases[] = {
    {"走_ss00200001v$", std::nullopt, "\xe8\xb5\xb0_ss00200001v$"},
    {"走\xb0_ss", std::nullopt, "\xe8\xb5\xb0\xe7\x99\xac" "ss"},
    {"走\xb0$", 2, "\xe8\xb5\xb0?$"},
    {"走\xb0" "0_ss", 2, "\xe8\xb5\xb0?0_ss"},
    {"\xb0\x7f", 0, "?\x7f"},
    {"\xd7\xff", 0, "??"},
    {"走\xa2\xa0", 2, "\xe8\xb5\xb0??"},  // in the second byte's range, yet no character
    {"苹果\x81\x20走", 4, "\xe8\x8b\xb9\xe6\x9e\x9c? \xe8\xb5\xb0"},
    {"ab\xff", 2, "ab?"},
    {"a\xb0", 1, "a?"},  // a lead byte without its second byte
    {"a\xffz", 1, "a?z"},
    {"\xc6", 0, "?"},
    {"苹果", std::nullopt, "\xe8\x8b\xb9\xe6\x9e\x9c"},
    {"ascii only", std::nullopt, "ascii only"},
    {"", std::nullopt, ""},
};

TEST(Encoding, BytesThatAreNotGbkAreFound) {
    for (const GbkCase& c : gbkCases) {
        SCOPED_TRACE(c.utf8);
        const auto pieces = nonGbkPieces(c.gbk);
        EXPECT_EQ(pieces.empty() ? std::nullopt : std::optional(pieces.front().at), c.firstNonGbk);
        if (c.firstNonGbk) {
            EXPECT_EQ(gbkCharacterAt(c.gbk, *c.firstNonGbk), 0U);
        }
        EXPECT_EQ(gbkToUtf8(c.gbk), c.utf8);
        EXPECT_EQ(gbkToUtf8Strict(c.gbk).has_value(), !c.firstNonGbk.has_value());
    }
}

// The console's converter stays open across texts: each text converts as on its own,
// whatever the text before it left behind.
TEST(Encoding, AConverterKeptOpenConvertsEachTextAsOnItsOwn) {
    GbkToUtf8Converter toUtf8;
    for (const GbkCase& c : gbkCases) EXPECT_EQ(toUtf8(c.gbk), c.utf8) << c.utf8;
    for (const GbkCase& c : gbkCases) EXPECT_EQ(toUtf8(c.gbk), c.utf8) << c.utf8 << ", again";
}

TEST(Console, AGbkCharacterSplitAcrossWritesIsPrintedWhole) {
    std::FILE* out = std::tmpfile();
    {
        Console console(ConsoleMode::utf8, out);
        const std::string text = "正";
        console.write(text.substr(0, 1));
        console.write(text.substr(1));
        console.printf("%d", 42);
    }
    std::rewind(out);
    char buffer[32] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, out);
    std::fclose(out);
    EXPECT_EQ(std::string(buffer, n), "\xe6\xad\xa3" "42");
}

// What the console printed reaches the stream at each line end and before a wait, so
// a piped or interrupted run loses none of it.
TEST(Console, LinesAreOutWhenTheyEndAndBeforeAWait) {
    for (const ConsoleMode mode : {ConsoleMode::utf8, ConsoleMode::gbk}) {
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&buffer, &size);
        {
            Console console(mode, out);
            console.write("ab");
            EXPECT_EQ(size, 0u);  // a memory stream shows its bytes only once flushed
            console.write("c\nd");
            EXPECT_EQ(std::string(buffer, size), "abc\nd");
            console.writeLine("e");
            EXPECT_EQ(std::string(buffer, size), "abc\nde\n");
            console.write("f");
            Delay(1e-9, &console)(1);
            EXPECT_EQ(std::string(buffer, size), "abc\nde\nf");
        }
        std::fclose(out);
        std::free(buffer);
    }
}

// A log that cannot be written whole (a full disk, a limit on file sizes) is said once with
// the system's reason and written no further, so that what reached the file is the log's
// start with nothing after a gap.
TEST(Console, ALogThatCannotBeWrittenWholeIsSaidOnceAndWrittenNoFurther) {
    quor::testing::TempDir dir;
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::optional<rlim_t> limit;
        const char* why;
    };
    const Case cases[] = {
        {"a full disk", "/dev/full", std::nullopt, "No space left on device"},
        {"a limit on file sizes", dir.path() / "log", 1000, "File too large"},
    };
    const std::string line = std::string(99, 'x') + "\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::FILE* out = std::fopen(c.file.c_str(), "w");
        ASSERT_NE(out, nullptr);
        Notes notes(nullptr);
        {
            std::optional<quor::testing::FileSizeLimit> full;
            if (c.limit) full.emplace(*c.limit);
            Console console(ConsoleMode::gbk, out, &notes);
            for (int i = 0; i < 30; ++i) console.write(line);
            EXPECT_TRUE(console.cutShort());
        }
        std::fclose(out);
        EXPECT_EQ(notes.recorded(), std::vector<std::string>{std::string("standard output: the log could not be written "
                                                                         "whole (") +
                                                             c.why + "), so it is cut short; the run goes on, and ends "
                                                                     "with status 1"});
        if (!c.limit) continue;
        std::ifstream in(c.file);
        std::string written(std::istreambuf_iterator<char>(in), {});
        std::string start;
        for (int i = 0; i < 10; ++i) start += line;
        EXPECT_EQ(written, start);
    }
}

TEST(Encoding, Utf8TextIsRecognised) {
    EXPECT_TRUE(readsAsUtf8("\xe8\xb5\xb0_ss00200001v$"));
    EXPECT_FALSE(readsAsUtf8("abc"));                    // nothing beyond ASCII
    EXPECT_FALSE(readsAsUtf8("走_ss00200001v$"));         // GBK
    EXPECT_FALSE(readsAsUtf8("\xe8\xb5"));               // cut short
    EXPECT_FALSE(readsAsUtf8("\xe0\x80\xbf"));           // an overlong form
}

TEST(Encoding, Utf8CharactersAreWellFormedOnly) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"a", 1},
        {"\xc2\x80", 2},          // U+0080, the first of two bytes
        {"\xdf\xbf", 2},
        {"\xe0\xa0\x80", 3},      // U+0800, the first of three
        {"\xed\x9f\xbf", 3},      // the last before the surrogates
        {"\xf0\x90\x80\x80", 4},  // U+10000
        {"\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
        {"\x80", 0},              // a byte that continues, alone
        {"\xc0\xaf", 0},          // overlong forms
        {"\xc1\xbf", 0},
        {"\xe0\x9f\xbf", 0},
        {"\xf0\x8f\xbf\xbf", 0},
        {"\xed\xa0\x80", 0},      // a surrogate
        {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xf5\x80\x80\x80", 0},
        {"\xe6\x88", 0},          // cut short
        {"\xe6\x88" "a", 0},
        {"\xb1\xea", 0},          // GBK
    };
    for (const Case& c : cases) EXPECT_EQ(utf8CharacterAt(c.text, 0), c.length) << c.text;
}

TEST(Console, RecordsGbkBytesUnchanged) {
    Console console(ConsoleMode::record);
    console.write("结束");
    console.printf("%s-%d", "a", 7);
    EXPECT_EQ(console.recorded(), "结束a-7");
}

}  // namespace
}  // namespace quor::platform
