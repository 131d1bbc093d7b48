// The sentence library tests' shared pieces: the libraries as files (named_libraries.h), a
// test of the store with what its run keeps and the words it stores, a later run in the same
// directories, a store and what it was refused with, the working directory's files read
// back (work_files.h), and a store in a death test's child as a user whom modes bind, with
// a test run both as root and as such a user.
#pragma once
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "library_format/record_layout.h"
#include "library_store/sentence_library.h"
#include "support/guarded_child.h"
#include "support/named_libraries.h"
#include "support/temp_dir.h"
#include "support/test_files.h"
#include "support/work_files.h"

namespace quor::testing {

using library_store::LibraryId;

inline const library_store::LibraryFiles& baBei = library_store::filesOf(LibraryId::baBei);
inline const library_store::LibraryFiles& question = library_store::filesOf(LibraryId::question);

// A record of the words given, group by group as recordText takes them (each word in the
// next slot of its group), without a text or a number.
inline library_format::LibraryRecord sentenceOf(std::initializer_list<std::pair<int, std::string>> words) {
    library_format::LibraryRecord record;
    int used[library_format::recordGroups] = {};
    for (const auto& [group, word] : words)
        record.words[static_cast<std::size_t>(library_format::wordIndex(static_cast<std::size_t>(group), ++used[group]))] =
            word;
    return record;
}

// A run of the program that stores: what it keeps of its stores, as the world holds it, and
// the words of the sentence it stores (none unless a test puts some).
struct TestStore : TestFiles {
    TestStore() = default;

    library_store::StoreState state;
    library_format::LibraryRecord sentence;

protected:
    explicit TestStore(LaterThan later) : TestFiles(later) {}
};

// A later run of the program in the same data and working directories.
struct LaterRun : TestStore {
    explicit LaterRun(const TestFiles& earlier) : TestStore(LaterThan{earlier}) {}
};

// Stores the run's sentence with `text` in the library, and prints the number it was stored
// as, as the dialogue does, so that the console log holds the numbers of the run's stores in
// their order. The library's lock is let go at once.
inline void store(TestStore& t, LibraryId id, std::string_view text) {
    library_format::LibraryRecord record = t.sentence;
    record.storedText = text;
    t.os.console.printf("%d", library_store::storeInLibrary(t.os.files, t.os.notes, t.state, id, record).number);
}

// What storing a sentence was refused with; a store that is not refused fails the test.
inline std::string refusalOf(TestStore& t, LibraryId id) {
    try {
        store(t, id, "x");
    } catch (const library_store::LibraryError& e) {
        return e.what();
    }
    ADD_FAILURE() << "not refused";
    return {};
}

// The words of a 把 sentence: its predicate, subject and adverbials in the first, second and
// fifth groups.
inline const std::initializer_list<std::pair<int, std::string>> baWords = {
    {0, "吃_ss00200400v"}, {1, "我_ss00100400rr"}, {4, "把_ss00500400pba"}, {4, "苹果_ss00500400n"}};

inline void putBaSentence(TestStore& t) { t.sentence = sentenceOf(baWords); }

// The record of that sentence with `text`, numbered `number`.
inline std::string baSentenceRecord(const std::string& text, int number) { return recordText(baWords, text, number); }

// A later run stores a 把 sentence with `text` in the 把/被 library without a note: its
// record, numbered `number`, ends the library, which holds `number` records, and the count.
inline void expectALaterRunStores(const TestFiles& t, const std::string& text, int number) {
    LaterRun later(t);
    putBaSentence(later);
    store(later, LibraryId::baBei, text);
    EXPECT_EQ(later.log(), std::to_string(number));
    EXPECT_EQ(workFile(t, baBei.count), std::to_string(number));
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), number * 55);
    EXPECT_TRUE(file.ends_with("\n" + text + "\n\n0\n0\n0\n" + std::to_string(number) + "\n"));
    EXPECT_TRUE(later.os.notes.recorded().empty());
}

// Root may write anywhere, so as root a store that may not write a file runs as the
// unprivileged user "nobody".
constexpr uid_t nobody = 65534;

// Stores a sentence in the library (the 把/被 one, unless another is given) as a user who may
// write the working directory or not; meant for a death test's child, which ends with 1 and
// the refusal on standard error, or with 0 when the sentence was stored.
[[noreturn]] inline void storeAsAUser(TestStore& t, bool mayWriteTheWorkingDirectory, LibraryId id = LibraryId::baBei) {
    const std::string work = t.dir.work().string();
    const bool asNobody = ::geteuid() == 0;
    if (asNobody && mayWriteTheWorkingDirectory && ::chmod(work.c_str(), 0777) != 0) std::exit(2);
    if (!asNobody && !mayWriteTheWorkingDirectory && ::chmod(work.c_str(), 0555) != 0) std::exit(2);
    if (asNobody && ::setuid(nobody) != 0) std::exit(2);
    try {
        store(t, id, "x");
    } catch (const library_store::LibraryError& e) {
        std::fputs(e.what(), stderr);
        std::exit(1);
    }
    std::exit(0);
}

// Runs `body` as the test runs, then, where that is root, again in a child as a user whom
// modes bind (uid 65533, which no file of the test's is given to), so that a test whose
// expected text hangs on geteuid() checks both. The child makes its folders in one of that
// user's own, as TMPDIR may be root's.
inline void asRootAndAsAUser(const std::function<void()>& body) {
    body();
    if (::geteuid() != 0 || ::testing::Test::HasFailure()) return;
    constexpr uid_t aUser = 65533;
    const UsersTmpdir usersOwn(aUser);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setenv("TMPDIR", usersOwn.path().c_str(), 1) != 0) std::_Exit(2);
        if (::setgroups(0, nullptr) != 0 || ::setgid(aUser) != 0 || ::setuid(aUser) != 0) std::_Exit(2);
        body();
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    const int status = childStatus(pid, "the test as a user");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as a user, the test ended with status " << status;
}

// The working directory's files made the user's who stores in storeAsAUser ("nobody"'s, when
// the test runs as root), as a user's own libraries are.
inline void giveTheFilesToTheUser(const TestFiles& t) {
    if (::geteuid() != 0) return;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.work()))
        ASSERT_EQ(::lchown(entry.path().c_str(), nobody, nobody), 0) << entry.path();
}

}  // namespace quor::testing
