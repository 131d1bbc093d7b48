#include "platform/files/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <fstream>
#include <map>
#include <thread>

#include "support/file_faults.h"
#include "support/file_size_limit.h"
#include "support/scoped_working_dir.h"
#include "support/temp_dir.h"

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

// A message names a path whole and as a user writes it: a directory without a trailing
// slash, whether it was given as "." (quor's own working directory), with a slash or with
// "..", the root as "/"; a name with control bytes byte for byte as it is (the notes escape
// them where they say it), the file opened being the one of that very name.
TEST(Files, AWholePathNamesADirectoryAsAUserWritesIt) {
    testing::TempDir dir;
    const testing::ScopedWorkingDir inDir(dir.path());
    const std::string here = std::filesystem::current_path().string();  // as getcwd names it
    struct Case { const char* path; std::string shown; };
    const Case cases[] = {
        {".", here},
        {"./", here},
        {"work/", here + "/work"},
        {"work/.", here + "/work"},
        {"work/../d/", here + "/d"},
        {"work/a.txt", here + "/work/a.txt"},
        {"/", "/"},
        {"/.", "/"},
        {"a\nb\x1b" "c\x9b", here + "/a\nb\x1b" "c\x9b"},
    };
    for (const Case& c : cases) EXPECT_EQ(wholePath(c.path), c.shown) << c.path;

    const std::filesystem::path odd = dir.work() / "a\nquor: b\x1b[2J";
    std::filesystem::create_directory(odd);
    const FileSystem files(dir.data(), odd);
    ASSERT_TRUE(files.write("x.txt", "text", OpenMode::createTruncate));
    EXPECT_EQ(files.shownPath("x.txt"), here + "/work/a\nquor: b\x1b[2J/x.txt");
    std::ifstream in(odd / "x.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "text");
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

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whatever lies at a name, no open reaches past it: links are not followed (also a linked
// folder on the way), and only regular files open.
TEST(Files, OnlyRegularFilesOpenAndNoLinkIsFollowed) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    const auto outside = dir.path() / "outside.txt";
    std::ofstream(outside) << "precious";
    std::filesystem::create_symlink(outside, dir.data() / "link.txt");
    std::filesystem::create_directory_symlink(dir.path(), dir.data() / "linkdir");
    std::filesystem::create_directory(dir.data() / "folder");
    std::ofstream(dir.data() / "plain.txt") << "x";
    ASSERT_EQ(::mkfifo((dir.data() / "pipe").c_str(), 0600), 0);
    struct Case { const char* name; OpenFailure failure; };
    const Case cases[] = {
        {"d:\\link.txt", OpenFailure::symbolicLink},
        {"d:\\linkdir\\outside.txt", OpenFailure::symbolicLink},
        {"d:\\folder", OpenFailure::directory},
        {"d:\\plain.txt\\x", OpenFailure::notRegularFile},  // a file where a folder should be
        {"d:\\pipe", OpenFailure::notRegularFile},
        {"d:\\missing.txt", OpenFailure::missing},
        {"d:\\..\\outside.txt", OpenFailure::refusedName},
    };
    for (const auto& c : cases) {
        for (const auto mode : {OpenMode::readOnly, OpenMode::createTruncate, OpenMode::append, OpenMode::readWrite,
                                OpenMode::createInPlace}) {
            if (c.failure == OpenFailure::missing && mode != OpenMode::readOnly && mode != OpenMode::readWrite) continue;
            const File f = files.open(c.name, mode);
            EXPECT_FALSE(f.isOpen()) << c.name;
            EXPECT_EQ(f.failure(), c.failure) << c.name << " mode " << static_cast<int>(mode);
        }
    }
    EXPECT_FALSE(files.write("d:\\link.txt", "0", OpenMode::createTruncate));
    EXPECT_FALSE(files.remove("d:\\linkdir\\outside.txt"));
    EXPECT_EQ(contentOf(outside), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.data() / "link.txt"));
}

TEST(Files, LibraryOperationsFollowNoLinkEither) {
    testing::TempDir dir;
    FileSystem files(dir.data(), dir.work());
    const auto outside = dir.path() / "outside.txt";
    std::ofstream(outside) << "precious";
    std::filesystem::create_symlink(outside, dir.work() / "link.txt");
    std::filesystem::create_directory_symlink(dir.path(), dir.work() / "linkdir");
    std::ofstream(dir.work() / "plain.txt") << "abc";
    for (const char* name : {"link.txt", "linkdir\\outside.txt"}) {
        EXPECT_FALSE(files.readTail(name, 100).has_value()) << name;
        EXPECT_FALSE(files.readUpTo(name, 100).has_value()) << name;
        EXPECT_FALSE(files.appendSynced(name, "x")) << name;
        EXPECT_FALSE(Replacement(files, name, std::string(name) + ".new", "x").commit()) << name;
        EXPECT_FALSE(files.rename("plain.txt", name)) << name;
    }
    EXPECT_EQ(files.stateOf("link.txt").kind, OpenFailure::symbolicLink);  // there, though it does not open
    EXPECT_TRUE(files.stateOf("missing.txt").missing());
    // A link left where the new text is written first is not written through either.
    std::filesystem::create_symlink(outside, dir.work() / "plain.txt.new");
    EXPECT_FALSE(Replacement(files, "plain.txt", "plain.txt.new", "x").commit());
    EXPECT_EQ(contentOf(outside), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.work() / "link.txt"));
    EXPECT_EQ(files.readTail("plain.txt", 2).value(), "bc");
    EXPECT_EQ(files.readTail("plain.txt", 10).value(), "abc");
}

TEST(Files, AnEmptyFileStillOpensAndCreatingTruncatesOnlyWhatItOpened) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    std::ofstream(dir.data() / "a.txt") << "longer text";
    EXPECT_TRUE(files.write("d:\\a.txt", "0", OpenMode::createTruncate));
    EXPECT_EQ(contentOf(dir.data() / "a.txt"), "0");
    EXPECT_TRUE(files.write("d:\\sub.txt", "", OpenMode::createTruncate));
    EXPECT_EQ(files.readUpTo("d:\\sub.txt", 10).value(), "");
}

// A file rewritten in place holds exactly the newest bytes, whether they are longer or
// shorter than the last, and is never truncated on opening.
TEST(Files, OverwriteMakesTheBytesTheWholeFileWithoutReopeningIt) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    std::ofstream(dir.data() / "a.txt") << "an older and longer text";
    File f = files.open("d:\\a.txt", OpenMode::createInPlace);
    ASSERT_TRUE(f.isOpen());
    EXPECT_EQ(contentOf(dir.data() / "a.txt"), "an older and longer text");
    for (const char* bytes : {"12", "12345", "9", "", "678", "-1000", "0"}) {
        ASSERT_TRUE(f.overwrite(bytes)) << bytes;
        EXPECT_EQ(contentOf(dir.data() / "a.txt"), bytes);
    }
    // Once the name no longer leads to the open file, it says so instead of writing unseen.
    std::filesystem::remove(dir.data() / "a.txt");
    EXPECT_FALSE(f.overwrite("5"));
    EXPECT_TRUE(files.stateOf("d:\\a.txt").missing());
}

// The peer polls the sync file while it is rewritten: it may find the file empty, but not
// a number made of the new one written over the start of the old one. Writing over the old
// bytes and cutting the rest after shows such numbers ("03", "1") thousands of times here;
// emptying first leaves only the page cache's own race between a read and a write, which
// shows one now and then on a busy machine.
TEST(Files, AReaderOfAnOverwrittenFileSeesTheOldBytesNothingOrTheNew) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    File f = files.open("d:\\sync.txt", OpenMode::createInPlace);
    ASSERT_TRUE(f.overwrite("13"));
    std::atomic<bool> done = false;
    std::map<std::string, long> seen;
    // As a poll reads: one read of the whole file on every open.
    const auto path = files.resolve("d:\\sync.txt").value();
    std::thread reader([&] {
        while (!done) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            char bytes[16];
            const ssize_t n = ::read(fd, bytes, sizeof bytes);
            ::close(fd);
            ++seen[n < 0 ? "(failed)" : std::string(bytes, static_cast<std::size_t>(n))];
        }
    });
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(f.overwrite("0"));
        ASSERT_TRUE(f.overwrite("13"));
    }
    done = true;
    reader.join();
    long mixed = 0;
    for (const auto& [text, times] : seen)
        if (text != "13" && text != "0" && !text.empty()) mixed += times;
    EXPECT_LE(mixed, 5) << "numbers never written were read " << mixed << " times";
    EXPECT_EQ(seen["(failed)"], 0);
}

// A file that quor would write and that has another name elsewhere is refused as a link
// is; reading it is harmless and stays allowed.
TEST(Files, AFileWithAnotherNameIsNeverWritten) {
    testing::TempDir dir;
    FileSystem files(dir.data(), dir.work());
    const auto outside = dir.path() / "outside.txt";
    std::ofstream(outside) << "precious";
    std::filesystem::create_hard_link(outside, dir.work() / "linked.txt");
    for (const auto mode : {OpenMode::createTruncate, OpenMode::append, OpenMode::readWrite, OpenMode::createInPlace}) {
        const File f = files.open("linked.txt", mode);
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(f.failure(), OpenFailure::hardLinked) << static_cast<int>(mode);
    }
    EXPECT_EQ(files.whyNotWritable("linked.txt").kind, OpenFailure::hardLinked);
    EXPECT_EQ(files.whyNotWritable("missing.txt").kind, OpenFailure::none);
    EXPECT_FALSE(files.appendSynced("linked.txt", "x"));
    EXPECT_FALSE(Replacement(files, "linked.txt", "linked.txt.new", "x").commit());
    EXPECT_FALSE(files.write("linked.txt", "x", OpenMode::createTruncate));
    EXPECT_EQ(files.readUpTo("linked.txt", 100).value(), "precious");
    EXPECT_EQ(contentOf(outside), "precious");
}

// A file made anew under a name (a whole file written afresh, a new text got ready beside
// its file) replaces only a file that has that name alone: one with another name too is the
// user's, so the write is refused and both names keep the file and its bytes.
TEST(Files, AFreshWriteOntoANameWithAnotherNameLeavesBothNames) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    const auto outside = dir.path() / "outside.txt";
    std::ofstream(outside) << "precious";
    const auto fresh = dir.work() / "a.txt.new";
    struct Case { const char* name; std::function<WriteOutcome()> write; };
    const Case cases[] = {
        {"a whole file written anew", [&] { return files.writeSynced("a.txt.new", "new"); }},
        {"a new text got ready", [&] { return Replacement(files, "a.txt", "a.txt.new", "new").readiness(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(fresh);
        std::filesystem::create_hard_link(outside, fresh);
        const WriteOutcome written = c.write();
        EXPECT_EQ(written.refusedFile, "a.txt.new");
        EXPECT_EQ(written.kind, OpenFailure::hardLinked);
        EXPECT_TRUE(std::filesystem::equivalent(outside, fresh));
        EXPECT_EQ(contentOf(fresh), "precious");
        EXPECT_EQ(contentOf(outside), "precious");
        EXPECT_FALSE(std::filesystem::exists(dir.work() / "a.txt"));
    }
}

// A name the file gains while the run holds it open (a hard link made after the check at
// the open) is noticed on the open file before each append and each rewrite.
TEST(Files, ANameGainedAfterTheOpenIsNotWritten) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    ASSERT_TRUE(files.appendSynced("lib.txt", "first\n"));
    File appending = files.open("lib.txt", OpenMode::append);
    File rewriting = files.open("lib.txt", OpenMode::readWrite);
    File overwriting = files.open("lib.txt", OpenMode::createInPlace);
    ASSERT_TRUE(appending.isOpen() && rewriting.isOpen() && overwriting.isOpen());
    std::filesystem::create_hard_link(dir.work() / "lib.txt", dir.path() / "elsewhere.txt");
    EXPECT_FALSE(appending.appendWhole("second\n"));
    EXPECT_EQ(appending.why(), describe(OpenFailure::hardLinked));
    EXPECT_FALSE(rewriting.truncate(0));
    EXPECT_FALSE(overwriting.overwrite("0"));
    EXPECT_EQ(contentOf(dir.path() / "elsewhere.txt"), "first\n");
}

TEST(Files, AnAppendCutShortLeavesTheFileAtItsOldLength) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    ASSERT_TRUE(files.appendSynced("lib.txt", "first\n"));
    {
        const testing::FileSizeLimit full(10);  // room for 4 of the next 8 bytes
        const WriteOutcome appended = files.appendSynced("lib.txt", "second\n");
        EXPECT_FALSE(appended);
        EXPECT_EQ(appended.why, "could not be written (File too large)");
    }
    EXPECT_EQ(contentOf(dir.work() / "lib.txt"), "first\n");
    ASSERT_TRUE(files.appendSynced("lib.txt", "second\n"));
    EXPECT_EQ(contentOf(dir.work() / "lib.txt"), "first\nsecond\n");
}


// What a file system call could not find out or do is said with the system's reason, never
// taken for an answer: a state not found out is neither missing nor present, a rename keeps
// the reason of what kept it (also of looking at either name), a read error is no file's end,
// and a new text that cannot be emptied leaves no file behind.
TEST(Files, AnErrorIsSaidWithItsReasonAndNeverTakenForAnAnswer) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    const auto freshFiles = [&] {
        std::filesystem::remove_all(dir.work());
        std::filesystem::create_directory(dir.work());
        std::ofstream(dir.work() / "a.txt") << "abc";
    };
    // The number of the call `wanted` among those `act` makes.
    const auto numberOf = [&](const std::function<void()>& act, const testing::FileCall& wanted) {
        freshFiles();
        const testing::FileCallFaults counting;
        act();
        return testing::callNumber(counting.calls(), wanted);
    };
    struct Case {
        const char* name;
        std::function<bool()> act;  // what is tried, true where it is done
        testing::FileCall failing;
        int error;
    };
    const Case cases[] = {
        {"looking at a file", [&] { return files.stateOf("a.txt").known(); }, {"fstatat", "a.txt"}, EIO},
        {"looking at the working directory", [&] { return files.stateOf("a.txt").known(); }, {"open", "work"}, EIO},
        {"renaming a file that cannot be looked at", [&] { return files.rename("a.txt", "b.txt"); },
         {"fstatat", "a.txt"}, EIO},
        {"renaming onto a name that cannot be looked at", [&] { return files.rename("a.txt", "b.txt"); },
         {"fstatat", "b.txt"}, EIO},
        {"renaming a file that may not be looked at", [&] { return files.rename("a.txt", "b.txt"); },
         {"fstatat", "a.txt"}, EACCES},
        {"renaming onto a name that may not be looked at", [&] { return files.renameOntoNothing("a.txt", "b.txt"); },
         {"fstatat", "b.txt"}, EACCES},
        {"the rename itself", [&] { return files.rename("a.txt", "b.txt"); }, {"renameat2", "b.txt"}, ENOSPC},
        {"the rename onto nothing itself", [&] { return files.renameOntoNothing("a.txt", "b.txt"); },
         {"renameat2", "b.txt"}, EIO},
        {"reading", [&] { return files.readUpTo("a.txt", 10).has_value(); }, {"pread", "a.txt"}, EIO},
        {"removing", [&] { return files.remove("a.txt"); }, {"unlinkat", "a.txt"}, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int call = numberOf([&] { EXPECT_TRUE(c.act()); }, c.failing);
        ASSERT_GT(call, 0);
        freshFiles();
        errno = 0;
        const testing::FileCallFaults failing(testing::AtFileCall::failing(call, c.error));
        EXPECT_FALSE(c.act());
        EXPECT_EQ(errno, c.error);
    }
    const int looking = numberOf([&] { EXPECT_TRUE(files.stateOf("a.txt").known()); }, {"fstatat", "a.txt"});
    freshFiles();
    const testing::FileCallFaults failing(testing::AtFileCall::failing(looking, EIO));
    EXPECT_EQ(files.stateOf("a.txt").why(), "could not be looked at (Input/output error)");
}

// A rename says in errno why it refused what no system call was made for: a missing file, a
// directory or a link in the way, a file where nothing may stand.
TEST(Files, ARenameRefusedSaysWhy) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    std::ofstream(dir.work() / "a.txt") << "abc";
    std::ofstream(dir.work() / "b.txt") << "b";
    std::filesystem::create_directory(dir.work() / "d.txt");
    std::filesystem::create_symlink(dir.work() / "b.txt", dir.work() / "l.txt");
    const struct {
        const char* from;
        const char* to;
        bool ontoNothing;
        int error;
    } cases[] = {
        {"missing.txt", "c.txt", false, ENOENT}, {"a.txt", "d.txt", false, EISDIR}, {"a.txt", "l.txt", false, EEXIST},
        {"d.txt", "c.txt", false, EINVAL},      {"a.txt", "b.txt", true, EEXIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " onto " + c.to);
        errno = 0;
        EXPECT_FALSE(c.ontoNothing ? files.renameOntoNothing(c.from, c.to) : files.rename(c.from, c.to));
        EXPECT_EQ(errno, c.error);
    }
    EXPECT_TRUE(files.rename("a.txt", "b.txt"));  // a regular file is replaced
    EXPECT_EQ(files.readUpTo("b.txt", 10).value(), "abc");
}

// A new text that cannot be emptied or written before it is put on the disk leaves no file.
TEST(Files, ANewTextThatCannotBeMadeReadyLeavesNoFile) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    int truncating = 0;
    {
        const testing::FileCallFaults counting;
        Replacement ready(files, "a.txt", "a.txt.new", "text");
        ASSERT_TRUE(ready.readiness());
        truncating = testing::callNumber(counting.calls(), {"ftruncate", "a.txt.new"});
    }
    ASSERT_GT(truncating, 0);
    const testing::FileCallFaults failing(testing::AtFileCall::failing(truncating, EIO));
    const Replacement refused(files, "a.txt", "a.txt.new", "text");
    EXPECT_EQ(refused.readiness().why, "could not be written (Input/output error)");
    EXPECT_FALSE(std::filesystem::exists(dir.work() / "a.txt.new"));
}

// A flush or a close that fails fails the write: what the stream held may not have reached
// the file.
TEST(Files, AFlushOrACloseThatFailsIsSaid) {
    testing::TempDir dir;
    const FileSystem files(dir.data(), dir.work());
    for (const char* failing : {"fflush", "fclose"}) {
        SCOPED_TRACE(failing);
        int call = 0;
        {
            const testing::FileCallFaults counting;
            ASSERT_TRUE(files.write("a.txt", "text", OpenMode::createTruncate));
            call = testing::callNumber(counting.calls(), {failing, "a.txt"});
        }
        ASSERT_GT(call, 0);
        const testing::FileCallFaults failed(testing::AtFileCall::failing(call, EIO));
        EXPECT_EQ(files.write("a.txt", "text", OpenMode::createTruncate).why, "could not be written (Input/output error)");
    }
}

// The directory that holds a file is put on the disk, or its failure said with the directory
// and the system's reason; a file system that has no such sync for a directory (EINVAL)
// leaves nothing to do. The directory is named whole and without a trailing slash, also where
// the working directory is given as ".", as quor's own is.
TEST(Files, ADirectoryIsPutOnTheDiskOrItsFailureSaid) {
    testing::TempDir dir;
    const testing::ScopedWorkingDir inWork(dir.work());
    struct Case { std::filesystem::path given; std::string shown; };
    const Case cases[] = {
        {dir.work(), dir.work().lexically_normal().string()},
        {".", std::filesystem::current_path().string()},  // as getcwd names it
    };
    for (const auto& [given, shown] : cases) {
        SCOPED_TRACE(given.string());
        const FileSystem files(dir.data(), given);
        int syncing = 0;
        {
            const testing::FileCallFaults counting;
            ASSERT_TRUE(files.syncDirectoryOf("a.txt"));
            syncing = testing::callNumber(counting.calls(), {"fsync", "work"});
        }
        ASSERT_GT(syncing, 0);
        {
            const testing::FileCallFaults failing(testing::AtFileCall::failing(syncing, EIO));
            const WriteOutcome synced = files.syncDirectoryOf("a.txt");
            EXPECT_EQ(synced.refusedFile, "a.txt");
            EXPECT_EQ(synced.why, "could not be written in its directory " + shown + " (Input/output error)");
        }
        const testing::FileCallFaults unsupported(testing::AtFileCall::failing(syncing, EINVAL));
        EXPECT_TRUE(files.syncDirectoryOf("a.txt"));
    }
}

}  // namespace
}  // namespace quor::platform
