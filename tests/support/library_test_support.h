// The sentence library tests' shared pieces: the libraries as files (named_libraries.h), a
// later run in the same directories, what a store was refused with, and the working
// directory's files read back whole.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "library_store/sentence_library.h"
#include "support/dialogue_test_support.h"
#include "support/named_libraries.h"

namespace quor::testing {

using library_store::LibraryId;

inline const library_store::LibraryFiles& baBei = library_store::filesOf(LibraryId::baBei);
inline const library_store::LibraryFiles& question = library_store::filesOf(LibraryId::question);

// What storing a sentence was refused with; a store that is not refused fails the test.
inline std::string refusalOf(World& world, LibraryId id) {
    try {
        library_store::storeInLibrary(world, id, "x");
    } catch (const library_store::LibraryError& e) {
        return e.what();
    }
    ADD_FAILURE() << "not refused";
    return {};
}

// A working-directory file's whole path, as messages name it.
inline std::string wholePathOf(const TestWorld& t, std::string_view name) {
    return std::filesystem::absolute(t.os.files.resolve(name).value()).lexically_normal().string();
}

// Every file of the working directory, by its file-system name, with its bytes ("<a
// directory>" for a directory).
inline std::map<std::string, std::string> workDirectoryFiles(const TestWorld& t) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.work())) {
        if (entry.is_directory()) {
            files[entry.path().filename().string()] = "<a directory>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A later run of the program in the same data and working directories.
struct LaterRun {
    explicit LaterRun(const TestWorld& earlier) : os{platform::Settings::forTests(earlier.dir.data(), earlier.dir.work())} {}
    platform::Platform os;
    TestTables tables;
    World world{os, tables.words(), tables.senses()};
};

inline void putBaSentence(World& w) {
    putWords(w, intake::Component::predicate, {"吃_ss00200400v"});
    putWords(w, intake::Component::subject, {"我_ss00100400rr"});
    putWords(w, intake::Component::adverbial, {"把_ss00500400pba", "苹果_ss00500400n"});
}

// The record of that sentence with `text`, numbered `number`: its predicate, subject and
// adverbials in the first, second and fifth groups.
inline std::string baSentenceRecord(const std::string& text, int number) {
    return recordText({{0, "吃_ss00200400v"}, {1, "我_ss00100400rr"}, {4, "把_ss00500400pba"}, {4, "苹果_ss00500400n"}},
                      text, number);
}

// A later run stores a 把 sentence with `text` in the 把/被 library without a note: its
// record, numbered `number`, ends the library, which holds `number` records, and the count.
inline void expectALaterRunStores(const TestWorld& t, const std::string& text, int number) {
    LaterRun later(t);
    putBaSentence(later.world);
    library_store::storeInLibrary(later.world, LibraryId::baBei, text);
    EXPECT_EQ(later.os.console.recorded(), std::to_string(number));
    EXPECT_EQ(workFile(t, baBei.count), std::to_string(number));
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), number * 55);
    EXPECT_TRUE(file.ends_with("\n" + text + "\n\n0\n0\n0\n" + std::to_string(number) + "\n"));
    EXPECT_TRUE(later.os.notes.recorded().empty());
}

}  // namespace quor::testing
