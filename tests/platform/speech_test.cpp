/*
 * Runs small shell scripts as the speech engine and checks what reached them and what was noted
 * about them. A script leaves its traces in files beside itself, either its arguments or one line
 * a run, and the tests read these as soon as speak returns, so they rely on speak having waited
 * for the engine. Notes go to a temporary file that is read back as text. One test uses the
 * installed engine, and one uses the recording mode, which needs no program.
 */
#include "platform/speech/speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/signals/run_signals.h"
#include "platform/text/encoding.h"
#include "support/spoken_phonemes.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

// Literals here are GBK, as everywhere in the program.
// A stand-in engine that writes each argument it got, NUL-terminated, into a file.
std::filesystem::path writeFakeEngine(const std::filesystem::path& dir) {
    const auto path = dir / "fake-engine";
    // The single > empties args at each run, so after several texts only the last run's arguments
    // are there.
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$(dirname \"$0\")/args\"\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Splits at the NUL that ends each argument: "-v\0--\0" gives "-v" and "--". An empty argument is
// kept as an empty string, and no file gives an empty list, which matches no expected command.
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
    // Texts that a shell would split, expand or run, and one that looks like options. Had a shell
    // read one of the touch texts, the marker file would appear.
    const std::string texts[] = {
        "我拿\"一个\")苹果",
        "'他'",
        "$(touch " + marker + ")",
        "`touch " + marker + "`",
        "-v en --help",
        "a; touch " + marker + " | cat && echo >x",
    };
    for (const auto& gbk : texts) {
        Speech speech(SpeechMode::engine, nullptr, engine.string());
        speech.speak(gbk);
        // The script's "$@" leaves out the program's own name, so the list starts at -v, unlike
        // that of speechCommand.
        const std::vector<std::string> expected{"-v", "cmn-latn-pinyin", "--", gbkToUtf8(gbk)};
        EXPECT_EQ(argsSeen(dir.path()), expected) << gbk;
        EXPECT_FALSE(std::filesystem::exists(marker)) << gbk;
    }
}

TEST(Speech, CommandNamesTheMandarinVoice) {
    const std::vector<std::string> expected{"espeak-ng", "-v", "cmn-latn-pinyin", "--", "-x"};
    EXPECT_EQ(speechCommand("espeak-ng", "-x"), expected);
}

// The words the plain Mandarin voice reads as English letters and tone digits.
TEST(Speech, TheInstalledEngineReadsChineseAsMandarin) {
    if (!testing::espeakInstalled()) GTEST_SKIP() << "espeak-ng is not installed";
    testing::expectReadAsMandarin({"你好", "拿", "我拿一个苹果。", "谁拿苹果？", "他说：“好！”"});
}

// The rewind is needed between writing and reading the same stream. At most 4096 bytes are read,
// and the text is then cut to what was there.
std::string notesOf(std::FILE* notes) {
    std::string text(4096, '\0');
    std::rewind(notes);
    text.resize(std::fread(text.data(), 1, text.size(), notes));
    return text;
}

// An engine that counts its runs and exits with the given status.
std::filesystem::path writeFailingEngine(const std::filesystem::path& dir, int status) {
    const auto path = dir / "failing-engine";
    // Appends with >>, so that three runs leave three lines for runsOf to count.
    std::ofstream(path) << "#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\nexit " << status << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Without a runs file the stream is at its end at once and the count is 0, as for an engine that
// never started.
long runsOf(const std::filesystem::path& dir) {
    std::ifstream runs(dir / "runs");
    return std::count(std::istreambuf_iterator<char>(runs), std::istreambuf_iterator<char>(), '\n');
}

TEST(Speech, AFailingEngineIsSaidOnceAndNotRunAgain) {
    testing::TempDir dir;
    const auto failing = writeFailingEngine(dir.path(), 1).string();
    const auto missing = (dir.path() / "no-such-engine").string();
    const struct {
        std::string program;
        std::string note;
        int runs;
    } cases[] = {
        {failing, "quor: speech: " + failing + " exited with status 1; sentences are not spoken\n", 1},
        {missing, "quor: speech: " + missing + " cannot be started (No such file or directory); sentences are not spoken\n", 0},
    };
    for (const auto& c : cases) {
        // Both cases share the folder: left in place, the first case's line would count as a run
        // of the missing engine.
        std::filesystem::remove(dir.path() / "runs");
        std::FILE* notes = std::tmpfile();
        ASSERT_NE(notes, nullptr);
        Notes said(notes);
        Speech speech(SpeechMode::engine, &said, c.program);
        for (const char* text : {"我", "拿", "苹果"}) speech.speak(text);
        EXPECT_EQ(notesOf(notes), c.note);
        EXPECT_EQ(runsOf(dir.path()), c.runs);
        std::fclose(notes);
    }
}

// Started by a parent that ignores SIGCHLD (which an exec passes on), the run sets it back
// to its default, so that the engine can be waited for: one that succeeds speaks every text
// and is said nowhere, one that fails is said with its status. Each case runs in a child,
// whose signals it changes.
TEST(SpeechDeathTest, TheEngineIsWaitedForThoughTheParentIgnoredChildSignals) {
    testing::TempDir dir;
    const struct {
        int status;
        const char* note;
        int runs;
    } cases[] = {
        {0, "", 3},
        {3, " exited with status 3; sentences are not spoken\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto engine = writeFailingEngine(dir.path(), c.status).string();
        std::filesystem::remove(dir.path() / "runs");
        std::FILE* notes = std::tmpfile();
        ASSERT_NE(notes, nullptr);
        // While SIGCHLD is ignored, an ended child's status is discarded and waiting for it fails.
        // What the child process does to its memory is lost to the test, so only the exit code,
        // the notes file and the runs file tell what happened.
        EXPECT_EXIT(
            {
                std::signal(SIGCHLD, SIG_IGN);
                setRunSignals();
                Notes said(notes);
                Speech speech(SpeechMode::engine, &said, engine);
                for (const char* text : {"我", "拿", "苹果"}) speech.speak(text);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(notesOf(notes), *c.note ? "quor: speech: " + engine + c.note : "");
        EXPECT_EQ(runsOf(dir.path()), c.runs);
        std::fclose(notes);
    }
}

TEST(Speech, AnEngineThatSucceedsAndSpeechOffSayNothing) {
    testing::TempDir dir;
    std::FILE* notes = std::tmpfile();
    ASSERT_NE(notes, nullptr);
    Notes said(notes);
    Speech working(SpeechMode::engine, &said, writeFailingEngine(dir.path(), 0).string());
    working.speak("abc");
    working.speak("def");
    // The program does not exist, so any attempt to start it would leave a note.
    Speech off(SpeechMode::off, &said, (dir.path() / "no-such-engine").string());
    off.speak("abc");
    EXPECT_EQ(notesOf(notes), "");
    EXPECT_TRUE(off.recorded().empty());
    std::fclose(notes);
}

TEST(Speech, RecordingKeepsTheTextCutToItsLimitOnAWholeCharacter) {
    Speech speech(SpeechMode::record);
    speech.speak("abc");
    // The two-byte characters start at odd offsets, so a cut between characters keeps an odd
    // number of bytes, such as 1 + 2 * 3 = 7. The comparison with exactly speechTextLimit bytes
    // therefore holds only while that limit falls between two characters here.
    const std::string longText = "a" + std::string(1200, '\xb0');  // "a" then 600 GBK characters
    speech.speak(longText);
    ASSERT_EQ(speech.recorded().size(), 2u);
    EXPECT_EQ(speech.recorded()[0], "abc");
    EXPECT_EQ(speech.recorded()[1], longText.substr(0, speechTextLimit));
}

}  // namespace
}  // namespace quor::platform
