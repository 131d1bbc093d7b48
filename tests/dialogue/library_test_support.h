// The sentence library tests' shared pieces: records written out as the program writes
// them, a later run in the same directories, what a store was refused with, and the
// working directory's files read back whole.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "dialogue/sentence_library.h"
#include "dialogue_test_support.h"

namespace quor::testing {

using dialogue::LibraryId;

inline const dialogue::LibraryFiles& baBei = dialogue::filesOf(LibraryId::baBei);
inline const dialogue::LibraryFiles& question = dialogue::filesOf(LibraryId::question);

// The 55 lines of a record whose word groups hold the given words.
inline std::string recordText(std::initializer_list<std::pair<int, std::string>> words, const std::string& text, int n) {
    std::array<std::array<std::string, 8>, 6> groups{};
    std::array<int, 6> used{};
    for (const auto& [group, word] : words) groups[group][used[group]++] = word;
    std::string out = "\n";
    for (const auto& g : groups)
        for (const auto& w : g) out += w + "\n";
    return out + text + "\n\n0\n0\n0\n" + std::to_string(n) + "\n";
}

// Lines ended by CR LF, as in a library copied from another system.
inline std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The first `lines` lines of a record, with their line ends.
inline std::string firstLines(const std::string& record, int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) at = record.find('\n', at) + 1;
    return record.substr(0, at);
}

// Records numbered on from `last`, each with a long text, up to `bytes` or a little more;
// `last` ends as the last one's number.
inline std::string recordsOfAtLeast(std::size_t bytes, int& last) {
    std::string out;
    while (out.size() < bytes) out += recordText({{0, "吃_ss00200400v"}}, std::string(800, 't'), ++last);
    return out;
}

// A library larger than the piece of 64 KiB a store reads it in: records, then a note that
// ends `before` bytes short of the piece's end; its last record's number in `last`.
inline std::string libraryFillingAPiece(std::size_t before, int& last) {
    constexpr std::size_t piece = 1 << 16;
    std::string out = recordsOfAtLeast(piece - 1000, last);
    return out + std::string(piece - before - out.size() - 1, 'n') + "\n";
}

// The text without its last `bytes` bytes.
inline std::string allButLast(const std::string& text, std::size_t bytes) { return text.substr(0, text.size() - bytes); }

// What the tables of libraries are made of: two records, a note, four records and a
// library that fills a piece but for its last 20 bytes.
struct LibraryPieces {
    std::string first = recordText({{1, "我_ss00100400rr"}}, "first", 1);
    std::string second = recordText({{0, "吃_ss00200400v"}}, "second", 2);
    std::string note = "备注：这是手写的笔记\n";
    std::string fourRecords =
        recordText({}, "r", 1) + recordText({}, "r", 2) + recordText({}, "r", 3) + recordText({}, "r", 4);
    int bigLast = 0;  // the number of its last record
    std::string big = libraryFillingAPiece(20, bigLast);
};

// What storing a sentence was refused with; a store that is not refused fails the test.
inline std::string refusalOf(World& world, LibraryId id) {
    try {
        dialogue::storeInLibrary(world, id, "x");
    } catch (const dialogue::LibraryError& e) {
        return e.what();
    }
    ADD_FAILURE() << "not refused";
    return {};
}

// A working-directory file's whole path, as messages name it.
inline std::string wholePathOf(const TestWorld& t, std::string_view name) {
    return std::filesystem::absolute(t.os.files.resolve(name).value()).lexically_normal().string();
}

// Every file of the working directory, by its file-system name, with its bytes.
inline std::map<std::string, std::string> workDirectoryFiles(const TestWorld& t) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.work())) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A later run of the program in the same data and working directories.
struct LaterRun {
    explicit LaterRun(const TestWorld& earlier) : os{platform::Settings::forTests(earlier.dir.data(), earlier.dir.work())} {}
    platform::Platform os;
    lexicon::WordTables words;
    lexicon::SenseTables senses;
    World world{os, words, senses};
};

inline void putBaSentence(World& w) {
    putWords(w, intake::Component::predicate, {"吃_ss00200400v"});
    putWords(w, intake::Component::subject, {"我_ss00100400rr"});
    putWords(w, intake::Component::adverbial, {"把_ss00500400pba", "苹果_ss00500400n"});
}

// A later run stores a 把 sentence with `text` in the 把/被 library without a note: its
// record, numbered `number`, ends the library, which holds `number` records, and the count.
inline void expectALaterRunStores(const TestWorld& t, const std::string& text, int number) {
    LaterRun later(t);
    putBaSentence(later.world);
    dialogue::storeInLibrary(later.world, LibraryId::baBei, text);
    EXPECT_EQ(later.os.console.recorded(), std::to_string(number));
    EXPECT_EQ(workFile(t, baBei.count), std::to_string(number));
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), number * 55);
    EXPECT_TRUE(file.ends_with("\n" + text + "\n\n0\n0\n0\n" + std::to_string(number) + "\n"));
    EXPECT_TRUE(later.os.notes.recorded().empty());
}

}  // namespace quor::testing
