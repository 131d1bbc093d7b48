#include "platform/files.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace quor::platform {
namespace {

TEST(Files, DriveDLiesInTheDataDirectoryAndOtherNamesInTheWorkingDirectory) {
    const FileSystem files("/data", "/work");
    struct Case { const char* name; const char* expected; };
    const Case cases[] = {
        {"d:\\应答信号d.txt", "/data/\xe5\xba\x94\xe7\xad\x94\xe4\xbf\xa1\xe5\x8f\xb7" "d.txt"},
        {"D:/sub\\x.txt", "/data/sub/x.txt"},
        {"voice.vbs", "/work/voice.vbs"},
        {"data00.txt", "/work/data00.txt"},
    };
    for (const auto& c : cases) {
        const auto path = files.resolve(c.name);
        ASSERT_TRUE(path.has_value()) << c.name;
        EXPECT_EQ(path->string(), c.expected);
    }
}

TEST(Files, NamesThatWouldLeaveTheirDirectoryAreRefused) {
    const FileSystem files("/data", "/work");
    for (const char* name : {"d:\\..\\etc\\passwd", "../x", "/etc/passwd", "\\x", "c:\\x.txt", "d:\\", "", "a/../../b"})
        EXPECT_FALSE(files.resolve(name).has_value()) << name;
}

TEST(Files, OpenModesReadCreateAndAppend) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    EXPECT_FALSE(files.readUpTo("d:\\missing.txt", 10).has_value());
    EXPECT_TRUE(files.write("d:\\a.txt", "12345", OpenMode::createTruncate));
    EXPECT_TRUE(files.write("d:\\a.txt", "67", OpenMode::append));
    EXPECT_EQ(files.readUpTo("d:\\a.txt", 100).value(), "1234567");
    EXPECT_EQ(files.readUpTo("d:\\a.txt", 3).value(), "123");
    EXPECT_TRUE(files.write("d:\\a.txt", "0", OpenMode::createTruncate));
    EXPECT_EQ(files.readUpTo("d:\\a.txt", 100).value(), "0");
    EXPECT_TRUE(files.remove("d:\\a.txt"));
    EXPECT_FALSE(files.readUpTo("d:\\a.txt", 100).has_value());
}

}  // namespace
}  // namespace quor::platform
