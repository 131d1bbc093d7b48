#include "library_store/sentence_library.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/library_test_support.h"
#include "platform/text/encoding.h"
#include "support/file_faults.h"
#include "support/file_size_limit.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;

TEST(LibraryRefusals, AFileThatCannotBeUsedEndsTheRunAndLosesNothing) {
    {
        TestStore t;  // the library file is a directory
        writeWorkFile(t, baBei.count, "3");
        std::filesystem::create_directory(t.os.files.resolve(baBei.library).value());
        EXPECT_THROW(store(t, LibraryId::baBei, "x"), LibraryError);
        EXPECT_EQ(workFile(t, baBei.count), "3");
        EXPECT_EQ(t.log(), "");
    }
    {
        TestStore t;  // the count file is a directory
        std::filesystem::create_directory(t.os.files.resolve(baBei.count).value());
        EXPECT_THROW(store(t, LibraryId::baBei, "x"), LibraryError);
        EXPECT_FALSE(isInWorkDir(t, baBei.library));
    }
    for (const bool countLinked : {true, false}) {
        TestStore t;  // a link to a file outside: neither read nor written through
        const auto outside = t.dir.path() / "outside.txt";
        { std::ofstream(outside) << "7\n"; }
        writeWorkFile(t, baBei.count, "3");
        const auto linked = t.os.files.resolve(countLinked ? baBei.count : baBei.library).value();
        std::filesystem::remove(linked);
        std::filesystem::create_symlink(outside, linked);
        EXPECT_THROW(store(t, LibraryId::baBei, "x"), LibraryError);
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "7\n");
        EXPECT_TRUE(std::filesystem::is_symlink(linked));
    }
    for (const bool countLinked : {true, false}) {
        TestStore t;  // a hard link to a file outside: not written through either
        const auto outside = t.dir.path() / "outside.txt";
        { std::ofstream(outside) << "7\n"; }
        std::filesystem::create_hard_link(outside, t.os.files.resolve(countLinked ? baBei.count : baBei.library).value());
        const std::string refusal = refusalOf(t, LibraryId::baBei);
        EXPECT_NE(refusal.find("hard link"), std::string::npos) << refusal;
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "7\n");
        EXPECT_FALSE(isInWorkDir(t, countLinked ? baBei.library : baBei.count));
    }
    {
        TestStore t;  // a refusal touches no file: the missing count file is not made
        std::filesystem::create_symlink(t.dir.path() / "outside.txt", t.os.files.resolve(baBei.library).value());
        EXPECT_EQ(refusalOf(t, LibraryId::baBei),
                  wholePathOf(t, baBei.library) + " is a symbolic link, which is not followed" + moveItAway);
        EXPECT_FALSE(isInWorkDir(t, baBei.count));
        EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "outside.txt"));
    }
    {
        TestStore t;  // the file a new count is written to first is named, before anything is written
        const std::string fresh = std::string(baBei.count) + ".new";
        std::filesystem::create_directory(t.os.files.resolve(fresh).value());
        EXPECT_EQ(refusalOf(t, LibraryId::baBei), wholePathOf(t, fresh) + " is a directory" + moveItAway);
        EXPECT_FALSE(isInWorkDir(t, baBei.library));
        EXPECT_FALSE(isInWorkDir(t, baBei.count));
    }
}

// A working directory whose name holds a line end followed by the words of a refusal, and
// the bytes that clear a terminal, is named whole, byte for byte: the notes escape those bytes
// where the refusal is said, so that no name can add a line of quor's nor move a terminal's
// cursor.
TEST(LibraryRefusals, AWorkingDirectoryWithControlBytesIsNamedWhole) {
    TestStore t;
    const std::filesystem::path odd = t.dir.work() / "run\nquor: the input cannot be analysed: x\x1b[2J";
    std::filesystem::create_directory(odd);
    const platform::FileSystem files(t.dir.data(), odd);
    std::filesystem::create_directory(files.resolve(baBei.library).value());
    std::string refusal;
    try {
        library_store::storeInLibrary(files, t.os.notes, t.state, LibraryId::baBei, {});
        ADD_FAILURE() << "not refused";
    } catch (const LibraryError& e) {
        refusal = e.what();
    }
    EXPECT_EQ(refusal, t.dir.work().lexically_normal().string() +
                           "/run\nquor: the input cannot be analysed: x\x1b[2J/" + platform::gbkToUtf8(baBei.library) +
                           " is a directory" + moveItAway);
    EXPECT_TRUE(std::filesystem::is_directory(files.resolve(baBei.library).value()));
}

// A number that is the largest int, in the count file or in a record of the library, leaves
// none for another record, and so does one past it or a count below 0: every library refuses
// it under its lock,
// names the number as the file holds it, says the least that must be moved to store more
// (files that are there: the one that holds it, and the count file too where its own number
// leaves none either) and what the next store then numbers, and writes nothing else; one
// below it still numbers the last record there is. Done as it says, the next store numbers
// its record so.
TEST(LibraryRefusals, ALibraryAtTheIntegerLimitIsRefusedAndLeftAsItWas) {
    const std::string limit = "2147483647";
    const std::string atTheLimit = limit + ", the largest there is";
    const auto pastTheLimit = [](const std::string& number) {
        return number + ", past the largest record number there is, 2147483647";
    };
    const auto belowZero = [](const std::string& number) { return number + ", below 0"; };
    const std::string lastRecord = recordText({}, "old", 2147483647);
    const std::string threeRecords = recordText({}, "one", 1) + recordText({}, "two", 2) + recordText({}, "three", 3);
    struct Case {
        std::string count;    // empty: no count file
        std::string library;  // empty: no library file
        std::string blamed;   // the file the message names: "count" or "library"; empty: not refused
        std::string said;     // after "holds the record number "
        std::string moved;    // the files it says to move: "count", "library" or "both"
        std::string next;     // the record the next store numbers once they are moved; empty: afresh
    };
    const Case cases[] = {
        {limit, "", "count", atTheLimit, "count", ""},
        {limit, lastRecord, "library", atTheLimit, "both", ""},
        {"2147483646", lastRecord, "library", atTheLimit, "library", limit},
        {"", lastRecord, "library", atTheLimit, "library", ""},
        {"5", lastRecord + recordText({}, "after it", 5), "library", atTheLimit, "library", "6"},  // the largest, not the last
        {"no number", lastRecord, "library", atTheLimit, "library", "1"},
        {"+002147483647", "", "count", "+002147483647, the largest there is", "count", ""},
        {"99999999999", "", "count", pastTheLimit("99999999999"), "count", ""},
        {"99999999999", threeRecords, "count", pastTheLimit("99999999999"), "count", "4"},
        {" 2147483648 and more", "", "count", pastTheLimit("2147483648"), "count", ""},
        {"5", recordText({}, "far", 99999999999LL), "library", pastTheLimit("99999999999"), "library", "6"},
        {"-5", recordText({}, "far", 99999999999LL), "library", pastTheLimit("99999999999"), "both", ""},
        {"", recordText({}, "one", 1) + recordText({}, "past", 2147483648LL) + recordText({}, "two", 2), "library",
         pastTheLimit("2147483648"), "library", ""},
        {"-5", "", "count", belowZero("-5"), "count", ""},
        {"-1", threeRecords, "count", belowZero("-1"), "count", "4"},
        {"-2147483648", "", "count", belowZero("-2147483648"), "count", ""},
        {"-99999999999", threeRecords, "count", belowZero("-99999999999"), "count", "4"},
        {"2147483646", "", "", "", "", ""},
    };
    for (const LibraryId id : {LibraryId::baBei, LibraryId::subjectless, LibraryId::question}) {
        const LibraryFiles& files = filesOf(id);
        for (const auto& c : cases) {
            SCOPED_TRACE(platform::gbkToUtf8(files.library) + " count " + c.count + ", library of " +
                         std::to_string(c.library.size()) + " bytes");
            TestStore t;
            putBaSentence(t);
            if (!c.count.empty()) writeWorkFile(t, files.count, c.count);
            if (!c.library.empty()) writeWorkFile(t, files.library, c.library);
            if (c.blamed.empty()) {
                store(t, id, "x");
                EXPECT_EQ(t.log(), limit);
                continue;
            }
            const std::string_view blamed = c.blamed == "count" ? files.count : files.library;
            const std::string moved = c.moved == "both"
                                          ? wholePathOf(t, files.library) + " and " + wholePathOf(t, files.count)
                                          : wholePathOf(t, c.moved == "count" ? files.count : files.library);
            EXPECT_EQ(refusalOf(t, id),
                      wholePathOf(t, blamed) + " holds the record number " + c.said +
                          ", so no further record can be numbered: to store more, move " + moved +
                          " elsewhere, and the next store " +
                          (c.next.empty() ? "starts the library afresh" : "numbers its record " + c.next));
            EXPECT_EQ(t.log(), "");
            EXPECT_EQ(workFile(t, lockFileOf(files)), "");
            EXPECT_EQ(isInWorkDir(t, files.count), !c.count.empty());
            if (!c.count.empty()) {
                EXPECT_EQ(workFile(t, files.count), c.count);
            }
            EXPECT_EQ(isInWorkDir(t, files.library), !c.library.empty());
            if (!c.library.empty()) {
                EXPECT_EQ(workFile(t, files.library), c.library);
            }
            // Done as the message says.
            if (c.moved != "count") std::filesystem::remove(t.os.files.resolve(files.library).value());
            if (c.moved != "library") std::filesystem::remove(t.os.files.resolve(files.count).value());
            store(t, id, "x");
            EXPECT_EQ(t.log(), c.next.empty() ? "1" : c.next);
        }
    }
}


// Refused means untouched: a library whose count refuses it keeps the torn record at its
// end for a run that can use it, and nothing is said of mending it.
TEST(LibraryRefusals, ALibraryRefusedForItsCountIsLeftWhole) {
    const std::string records = recordText({}, "one", 1) + recordText({}, "two", 2);
    const std::string torn = firstLines(recordText({{0, "吃_ss00200400v"}}, "three", 3), 9) + std::string(100, 'x');
    for (const std::string count : {"-3", "2147483647"}) {
        SCOPED_TRACE(count);
        TestStore t;
        writeWorkFile(t, baBei.library, records + torn);
        writeWorkFile(t, baBei.count, count);
        EXPECT_NE(refusalOf(t, LibraryId::baBei).find(" holds the record number " + count), std::string::npos);
        EXPECT_EQ(workFile(t, baBei.library), records + torn);
        EXPECT_EQ(workFile(t, baBei.count), count);
        EXPECT_TRUE(t.os.notes.recorded().empty());
    }
}

// A failure names the whole path of the file that refused and says why, so that a hard
// link, a full disk and a file in the way read differently.
TEST(LibraryRefusals, AFailureNamesTheFileAndSaysWhy) {
    {
        TestStore t;  // a full disk, as a limit on file sizes makes it
        putBaSentence(t);
        store(t, LibraryId::baBei, "first");
        const std::string before = workFile(t, baBei.library);
        const FileSizeLimit full(before.size() + 10);
        EXPECT_EQ(refusalOf(t, LibraryId::baBei), "cannot append to the library file " +
                                                            wholePathOf(t, baBei.library) +
                                                            ": it could not be written (File too large)");
    }
    {
        TestStore t;  // the lock file is a directory
        std::filesystem::create_directory(t.os.files.resolve(lockFileOf(baBei)).value());
        EXPECT_EQ(refusalOf(t, LibraryId::baBei), "cannot lock the library file " + wholePathOf(t, baBei.library) +
                                                            ": " + wholePathOf(t, lockFileOf(baBei)) +
                                                            " is a directory" + moveItAway);
        EXPECT_FALSE(isInWorkDir(t, baBei.library));
    }
    // A file system out of inodes: the file that cannot be made is named with the system's
    // reason, the lock file (when none was left by an earlier run) or the count's new file.
    struct Made {
        std::string file;
        std::string doing;
        std::string_view named;
    };
    for (const Made& made : {Made{lockFileOf(baBei), "cannot lock the library file ", baBei.library},
                             Made{library_format::newTextFileOf(baBei.count), "cannot write the count file ",
                                  baBei.count}}) {
        SCOPED_TRACE(made.file);
        TestStore t;
        const OutOfInodesFor full(t.os.files.resolve(made.file).value());
        EXPECT_EQ(refusalOf(t, LibraryId::baBei), made.doing + wholePathOf(t, made.named) + ": " +
                                                            wholePathOf(t, made.file) +
                                                            " cannot be opened (No space left on device)");
        EXPECT_FALSE(isInWorkDir(t, baBei.library));
        EXPECT_FALSE(isInWorkDir(t, baBei.count));
    }
}

// A working directory the run may not write is said with what to do about it: one of another
// user's (root's, when the test runs as root) only they may make writable.
TEST(LibraryRefusalsDeathTest, AWorkingDirectoryThatMayNotBeWrittenSaysHowToMendIt) {
    asRootAndAsAUser([] {
        TestStore t;
        const std::string mend = ::geteuid() == 0 ? "ask its owner, uid 0, to make it writable, or start quor in a "
                                                    "directory of your own"
                                                  : "make it writable, or start quor in a directory you may write";
        EXPECT_EXIT(storeAsAUser(t, false), ::testing::ExitedWithCode(1),
                    "cannot lock the library file .* may not be opened \\(permission denied or read-only\\); quor keeps "
                    "its sentence libraries in its working directory .*: " + mend + "$");
        EXPECT_FALSE(isInWorkDir(t, baBei.library));
    });
}

// The same after an earlier run left the lock file: the count's new file cannot be made
// there, which refuses the library before its torn record is dropped or a record appended.
// The library is the user's own ("nobody"'s, when the test runs as root).
TEST(LibraryRefusalsDeathTest, ACountThatCannotBeWrittenRefusesTheLibraryBeforeItIsTouched) {
    TestStore t;
    const std::string before = recordText({}, "one", 1) + firstLines(recordText({}, "two", 2), 30);
    writeWorkFile(t, baBei.library, before);
    writeWorkFile(t, lockFileOf(baBei), "");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(t.os.files.resolve(baBei.library)->c_str(), nobody, nobody), 0);
    }
    EXPECT_EXIT(storeAsAUser(t, false), ::testing::ExitedWithCode(1),
                "cannot write the count file .*data_00.txt: .*data_00.txt.new may not be opened \\(permission denied "
                "or read-only\\); quor keeps its sentence libraries in its working directory");
    EXPECT_EQ(workFile(t, baBei.library), before);
    EXPECT_FALSE(isInWorkDir(t, baBei.count));
    EXPECT_FALSE(isInWorkDir(t, library_format::newTextFileOf(baBei.count)));
}

// A library the user may not write, or may not read, in a working directory the user may, is
// refused before its lock file is made, and the message names the library as it is, with
// what to do: not the directory, as making the directory writable would not help, and a
// library that may not be read not as one that may not be written. Done, the next store
// appends to it. The library is the user's own.
TEST(LibraryRefusalsDeathTest, ALibraryThatMayNotBeUsedIsRefusedBeforeItsLockIsMade) {
    const struct {
        mode_t mode;
        const char* refusal;  // a regular expression
    } cases[] = {
        {0444, "^/[^;]*\\.txt may not be written \\(permission denied or read-only\\); make it writable$"},
        {0, "^/[^;]*\\.txt may not be read or written \\(permission denied\\); make it readable and writable$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        TestStore t;
        const std::string before = recordText({}, "one", 1) + recordText({}, "two", 2);
        writeWorkFile(t, baBei.library, before);
        giveTheFilesToTheUser(t);
        ASSERT_EQ(::chmod(t.os.files.resolve(baBei.library)->c_str(), c.mode), 0);
        EXPECT_EXIT(storeAsAUser(t, true), ::testing::ExitedWithCode(1), c.refusal);
        EXPECT_FALSE(isInWorkDir(t, lockFileOf(baBei)));
        EXPECT_FALSE(isInWorkDir(t, baBei.count));
        ASSERT_EQ(::chmod(t.os.files.resolve(baBei.library)->c_str(), 0644), 0);
        EXPECT_EQ(workFile(t, baBei.library), before);
        EXPECT_EXIT(storeAsAUser(t, true), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(workFile(t, baBei.library), before + recordText({}, "x", 3));
    }
}

// So is a file beside the library that a store reads, whether the count or what a restart
// leaves: the store is refused, and the file stays as it was. Root's, when the test runs as
// root, it is its owner's to make readable: done, or the file moved away, the next store stores.
TEST(LibraryRefusalsDeathTest, AFileBesideTheLibraryThatMayNotBeReadIsNamedSo) {
    asRootAndAsAUser([] {
        const std::string orMoved = ::geteuid() == 0
                                        ? "; ask its owner, uid 0, to make it readable, or start quor in a directory of your "
                                          "own$"
                                        : "; make it readable, or, if it is a file of yours, move it away$";
        const struct {
            const char* file;
            const char* bytes;
            std::string refusal;  // a regular expression
            bool moved;           // the advice followed by moving it away, not by making it readable
            const char* numbered;  // the count once the next store stored
        } cases[] = {
            {"data00.txt", "5",
             "^cannot read the count file /[^;]*/data00\\.txt: it may not be read \\(permission denied\\); " +
                 std::string(::geteuid() == 0 ? "ask its owner, uid 0, to make it readable, or start quor in a "
                                                "directory of your own$"
                                              : "make it readable$"),
             false, "6"},
            {"quor00k.txt.restart", "quor restart 1001 quor00k.1.txt 86acfd0f\n",
             "^cannot read the restart's record /[^;]*/quor00k\\.txt\\.restart: it may not be read \\(permission "
             "denied\\)" + orMoved,
             false, "1"},
            {"quor00k.txt.new", "hello world",
             "^cannot read the restart's new text /[^;]*/quor00k\\.txt\\.new: it may not be read \\(permission "
             "denied\\)" + orMoved,
             false, "1"},
            {"quor00k.txt.new", "my notes",
             "^cannot read the restart's new text /[^;]*/quor00k\\.txt\\.new: it may not be read \\(permission "
             "denied\\)" + orMoved,
             true, "1"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + ": " + c.bytes);
            TestStore t;
            writeWorkFile(t, c.file, c.bytes);
            const std::string path = t.os.files.resolve(c.file)->string();
            ASSERT_EQ(::chmod(path.c_str(), 0), 0);
            EXPECT_EXIT(storeAsAUser(t, true, LibraryId::question), ::testing::ExitedWithCode(1), c.refusal);
            ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
            EXPECT_EQ(workFile(t, c.file), c.bytes);
            EXPECT_FALSE(isInWorkDir(t, question.library));
            if (c.moved) std::filesystem::rename(path, t.dir.path() / "moved away");
            EXPECT_EXIT(storeAsAUser(t, true, LibraryId::question), ::testing::ExitedWithCode(0), "");
            EXPECT_EQ(workFile(t, question.count), c.numbered);
        }
    });
}

}  // namespace
}  // namespace quor::library_store
