#include "platform/console.h"
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <cstdio>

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

TEST(Console, RecordsGbkBytesUnchanged) {
    Console console(ConsoleMode::record);
    console.write("结束");
    console.printf("%s-%d", "a", 7);
    EXPECT_EQ(console.recorded(), "结束a-7");
}

}  // namespace
}  // namespace quor::platform
