#include "platform/shell/shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/time/time_units.h"

#include "support/hang_guard.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

namespace fs = std::filesystem;

void makeFile(const fs::path& p, std::string_view text = "x", bool executable = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    if (executable) fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
}

// The text of a file that a started program writes, once it ends "end" (or empty when
// that has not come within the hang guard, which only stops a test whose program hangs).
std::string awaitFile(const fs::path& p) {
    while (testing::hangGuardMillisLeft() > 0) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        if (s.str().find("end") != std::string::npos) return s.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

TEST(Shell, HeadlessRecordsWhatWouldBeOpenedAndRefusesWhatMayNotBe) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    makeFile(dir.data() / "Kalimba.Mp3");
    makeFile(dir.data() / "tool.sh", "#!/bin/sh\n", true);
    fs::create_directories(dir.data() / "folder.txt");
    makeFile(dir.path() / "outside.txt");
    fs::create_symlink(dir.path() / "outside.txt", dir.data() / "link.txt");
    fs::create_symlink(dir.data() / "Kalimba.Mp3", dir.data() / "inner-link.mp3");
    fs::create_directories(dir.data() / "music");
    makeFile(dir.data() / "music" / "song.mp3");
    fs::create_symlink(dir.data() / "music", dir.data() / "linked-music");
    makeFile(dir.work() / "work.txt");

    struct Case { const char* name; ShellOutcome expected; };
    const Case cases[] = {
        {"d:\\Kalimba.Mp3", ShellOutcome::wouldOpen},
        {"d:\\Wildlife.WMV", ShellOutcome::notARegularFile},    // missing
        {"d:\\folder.txt", ShellOutcome::notARegularFile},      // a directory
        {"d:\\tool.sh", ShellOutcome::executable},
        {"d:\\link.txt", ShellOutcome::notARegularFile},        // leads out of the data directory
        {"d:\\inner-link.mp3", ShellOutcome::notARegularFile},  // a link, though to a file inside
        {"d:\\music\\song.mp3", ShellOutcome::wouldOpen},
        {"d:\\linked-music\\song.mp3", ShellOutcome::notARegularFile},  // a link on the way
        {"d:\\..\\outside.txt", ShellOutcome::notARegularFile},
        {"work.txt", ShellOutcome::notARegularFile},            // not in the data directory
    };
    Shell shell(ShellMode::record, files, false, nullptr);
    for (const auto& c : cases) EXPECT_EQ(shell.open(c.name), c.expected) << c.name;
    ASSERT_EQ(shell.requests().size(), std::size(cases));
    EXPECT_EQ(shell.requests()[0].target, "d:\\Kalimba.Mp3");
}

// The program's own names ("d:\\Wildlife.WMV") are no paths here: a file is said by the whole
// path it was looked for at, the data directory named as a user writes it however it was
// given; the second copy, which is this program, by the name it stands in for.
TEST(Shell, HeadlessNotesNameTheFileByItsWholePathInTheDataDirectory) {
    testing::TempDir dir;
    const FileSystem files(dir.work() / ".." / "d" / ".", dir.work());
    makeFile(dir.data() / "Kalimba.Mp3");
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* notes = open_memstream(&buffer, &size);
    {
        Notes said(notes);
        Shell shell(ShellMode::record, files, false, &said);
        shell.open("d:\\Kalimba.Mp3");
        shell.open("d:\\Wildlife.WMV");
        shell.startSecondCopy("d:\\copy.exe");
    }
    std::fclose(notes);
    const std::string text(buffer, size);
    std::free(buffer);
    const std::string data = dir.path().string() + "/d/";
    EXPECT_EQ(text, "quor: " + data + "Kalimba.Mp3: not opened (headless)\n" + "quor: " + data +
                        "Wildlife.WMV: not opened (no regular file in the data directory)\n" +
                        "quor: d:\\copy.exe: second copy not started (headless)\n");
}

TEST(Shell, TheSecondCopyIsRecordedHeadlessAndNeverStartsAThird) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    Shell first(ShellMode::record, files, false, nullptr);
    EXPECT_EQ(first.startSecondCopy("d:\\copy.exe"), ShellOutcome::wouldStartSecondCopy);
    Shell second(ShellMode::launch, files, true, nullptr);
    EXPECT_EQ(second.startSecondCopy("d:\\copy.exe"), ShellOutcome::noThirdCopy);
    EXPECT_FALSE(fs::exists(dir.work() / secondCopyDirectory));
}

TEST(Shell, OpeningStartsTheOpenerWithThePathAsItsOneArgument) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    const fs::path opener = dir.path() / "opener";
    const fs::path out = dir.path() / "opened.txt";
    makeFile(opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out.string() + ".tmp'; echo end >> '" + out.string() +
                         ".tmp'; mv '" + out.string() + ".tmp' '" + out.string() + "'\n",
             true);
    // A name a shell would split and run: it must arrive whole.
    makeFile(dir.data() / "a b;touch x.txt");
    Shell shell(ShellMode::launch, files, false, nullptr, {}, opener.string());
    EXPECT_EQ(shell.open("d:\\a b;touch x.txt"), ShellOutcome::opened);
    const std::string got = awaitFile(out);
    EXPECT_EQ(got, "1|" + fs::canonical(dir.data() / "a b;touch x.txt").string() + "|end\n");
    EXPECT_FALSE(fs::exists(dir.work() / "x.txt"));
}

// With a display, what was opened goes without a word; what was refused or failed is
// said as headless runs say it.
TEST(Shell, WithADisplayARefusedFileIsSaidAndAnOpenedOneIsNot) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    makeFile(dir.data() / "Kalimba.Mp3");
    makeFile(dir.data() / "tool.sh", "#!/bin/sh\n", true);
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* notes = open_memstream(&buffer, &size);
    {
        Notes said(notes);
        Shell shell(ShellMode::launch, files, false, &said, {}, "true");
        EXPECT_EQ(shell.open("d:\\Kalimba.Mp3"), ShellOutcome::opened);
        EXPECT_EQ(shell.open("d:\\\xc0\xee\xc3\xf7.jpg"), ShellOutcome::notARegularFile);  // 李明.jpg, missing
        EXPECT_EQ(shell.open("d:\\tool.sh"), ShellOutcome::executable);
        Shell failing(ShellMode::launch, files, false, &said, {}, (dir.path() / "no-such-opener").string());
        EXPECT_EQ(failing.open("d:\\Kalimba.Mp3"), ShellOutcome::failed);
    }
    std::fclose(notes);
    const std::string text(buffer, size);
    std::free(buffer);
    const std::string data = dir.data().string() + "/";
    EXPECT_EQ(text, "quor: " + data + "\xe6\x9d\x8e\xe6\x98\x8e.jpg: not opened (no regular file in the data directory)\n" +
                        "quor: " + data + "tool.sh: not opened (executable)\n" + "quor: " + data +
                        "Kalimba.Mp3: not opened (could not be started)\n");
}

TEST(Shell, TheSecondCopyRunsInItsOwnDirectoryMarkedAndOnlyOnce) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    const fs::path program = dir.path() / "program";
    const fs::path out = dir.path() / "copy.txt";
    makeFile(program, "#!/bin/sh\nprintf '%s|%s|%s|' \"$(pwd)\" \"$QUOR_SECOND_COPY\" \"$QUOR_DATA_DIR\" > '" + out.string() +
                          ".tmp'; echo end >> '" + out.string() + ".tmp'; mv '" + out.string() + ".tmp' '" +
                          out.string() + "'\n",
             true);
    Shell shell(ShellMode::launch, files, false, nullptr, program);
    EXPECT_EQ(shell.startSecondCopy("d:\\copy.exe"), ShellOutcome::secondCopyStarted);
    EXPECT_EQ(shell.startSecondCopy("d:\\copy.exe"), ShellOutcome::noThirdCopy);
    const std::string got = awaitFile(out);
    EXPECT_EQ(got, fs::canonical(dir.work() / secondCopyDirectory).string() + "|1|" + fs::absolute(dir.data()).string() +
                       "|end\n");
}

}  // namespace
}  // namespace quor::platform
