#include "platform/speech.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/encoding.h"
#include "support/test_world.h"

namespace quor::platform {
namespace {

// Literals here are GBK, as everywhere in the program.
// A stand-in engine that writes each argument it got, NUL-terminated, into a file.
std::filesystem::path writeFakeEngine(const std::filesystem::path& dir) {
    const auto path = dir / "fake-engine";
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$(dirname \"$0\")/args\"\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

std::vector<std::string> argsSeen(const std::filesystem::path& dir) {
    std::ifstream in(dir / "args", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::vector<std::string> args;
    std::string arg;
    for (const char c : buffer.str()) {
        if (c == '\0') args.push_back(std::exchange(arg, {}));
        else arg.push_back(c);
    }
    return args;
}

TEST(Speech, TextReachesTheEngineAsOneArgumentAfterTheOptions) {
    testing::TempDir dir;
    const auto engine = writeFakeEngine(dir.path());
    const std::string marker = (dir.path() / "ran").string();
    const std::string texts[] = {
        "我拿\"一个\")苹果",
        "'他'",
        "$(touch " + marker + ")",
        "`touch " + marker + "`",
        "-v en --help",
        "a; touch " + marker + " | cat && echo >x",
    };
    for (const auto& gbk : texts) {
        Speech speech(SpeechMode::engine, engine.string());
        speech.speak(gbk);
        const std::vector<std::string> expected{"-v", "cmn", "--", gbkToUtf8(gbk)};
        EXPECT_EQ(argsSeen(dir.path()), expected) << gbk;
        EXPECT_FALSE(std::filesystem::exists(marker)) << gbk;
    }
}

TEST(Speech, CommandNamesTheMandarinVoice) {
    const std::vector<std::string> expected{"espeak-ng", "-v", "cmn", "--", "-x"};
    EXPECT_EQ(speechCommand("espeak-ng", "-x"), expected);
}

TEST(Speech, MissingEngineAndOffAreSilent) {
    Speech missing(SpeechMode::engine, "/nonexistent/espeak-ng");
    missing.speak("abc");
    EXPECT_TRUE(missing.recorded().empty());
    Speech off(SpeechMode::off);
    off.speak("abc");
    EXPECT_TRUE(off.recorded().empty());
}

TEST(Speech, RecordingKeepsTheTextCutToItsLimitOnAWholeCharacter) {
    Speech speech(SpeechMode::record);
    speech.speak("abc");
    const std::string longText = "a" + std::string(1200, '\xb0');  // "a" then 600 GBK characters
    speech.speak(longText);
    ASSERT_EQ(speech.recorded().size(), 2u);
    EXPECT_EQ(speech.recorded()[0], "abc");
    EXPECT_EQ(speech.recorded()[1], longText.substr(0, speechTextLimit));
}

}  // namespace
}  // namespace quor::platform
