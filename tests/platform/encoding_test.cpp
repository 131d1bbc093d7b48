#include "platform/console.h"
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace quor::platform {
namespace {

TEST(Encoding, GbkLiteralsReachTheConsoleAsUtf8) {
    EXPECT_EQ(gbkToUtf8("搭配正确"), "\xe6\x90\xad\xe9\x85\x8d\xe6\xad\xa3\xe7\xa1\xae");
    EXPECT_EQ(utf8ToGbk("\xe6\x90\xad\xe9\x85\x8d").value(), "搭配");
}

TEST(Encoding, BytesThatAreNotGbkAreFound) {
    EXPECT_FALSE(firstNonGbkByte("走_ss00200001v$").has_value());
    EXPECT_EQ(firstNonGbkByte(std::string("ab\xff", 3)), 2u);
    EXPECT_EQ(firstNonGbkByte(std::string("a\xb0", 2)), 1u);  // a lead byte without its second byte
    EXPECT_EQ(gbkToUtf8(std::string("a\xffz", 3)), "a?z");
}

// The console's converter stays open across texts: each text converts as on its own,
// whatever the text before it left behind.
TEST(Encoding, AConverterKeptOpenConvertsEachTextAsOnItsOwn) {
    GbkToUtf8Converter toUtf8;
    for (const std::string& text : {std::string("搭配正确"), std::string("a\xffz", 3), std::string("ascii only"),
                                   std::string("\xc6"), std::string("苹果\x81\x20走"), std::string()})
        EXPECT_EQ(toUtf8(text), gbkToUtf8(text)) << text;
    EXPECT_EQ(toUtf8("苹果"), "\xe8\x8b\xb9\xe6\x9e\x9c");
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

TEST(Encoding, Utf8TextIsRecognised) {
    EXPECT_TRUE(readsAsUtf8("\xe8\xb5\xb0_ss00200001v$"));
    EXPECT_FALSE(readsAsUtf8("abc"));                    // nothing beyond ASCII
    EXPECT_FALSE(readsAsUtf8("走_ss00200001v$"));         // GBK
    EXPECT_FALSE(readsAsUtf8("\xe8\xb5"));               // cut short
}

TEST(Console, RecordsGbkBytesUnchanged) {
    Console console(ConsoleMode::record);
    console.write("结束");
    console.printf("%s-%d", "a", 7);
    EXPECT_EQ(console.recorded(), "结束a-7");
}

}  // namespace
}  // namespace quor::platform
