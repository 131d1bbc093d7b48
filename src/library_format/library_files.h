// The files of a sentence library in the working directory: the library of records
// (record_layout.h) and the count file beside it, which holds the number of its last
// record; the lock file that runs sharing the directory take turns on while one of them
// stores; the file that a count's or a restart's new text is written to before it takes
// its file's name; the names a restarted library is kept aside under; and the record of a
// restart's intent (restart_record.h).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quor::library_format {

struct LibraryFiles {
    std::string_view library;
    std::string_view count;
    bool restartsPastThreshold;  // the question library's: the store keeps it aside past its restart threshold
};

inline constexpr LibraryFiles baBeiLibrary{"把被句库.txt", "data_00.txt", false};
inline constexpr LibraryFiles subjectlessLibrary{"无主句库.txt", "data0_0.txt", false};
inline constexpr LibraryFiles questionLibrary{"quor00k.txt", "data00.txt", true};

// The library's name with ".lock": an advisory lock on it, never written.
std::string lockFileOf(const LibraryFiles& files);

// The file's name with ".new".
std::string newTextFileOf(std::string_view file);

// The library's name with ".restart": the record of a restart's intent.
std::string restartRecordFileOf(const LibraryFiles& files);

// The library's k-th name aside, k from 1: "quor00k.txt" as "quor00k.K.txt".
std::string keptAsideName(std::string_view libraryFile, int k);

// What stands before and after the number in those names: "quor00k." and ".txt".
struct AroundTheNumberAside {
    std::string before;
    std::string after;
};
AroundTheNumberAside aroundTheNumberAside(std::string_view libraryFile);

// The bytes of a count file that are read for its number: enough to hold it.
inline constexpr std::size_t countFileBytes = 64;

// The number that a count file's first countFileBytes bytes hold: its value as atoi reads
// it (blanks, a sign, digits, held to the int range) and its sign and digits as they stand,
// so that a message names a number past the range as the file holds it.
struct CountNumber {
    int value = 0;
    std::string written;
    bool pastTheIntRange = false;  // the digits name a number above the largest int
};

// Nullopt when they hold no number.
std::optional<CountNumber> countIn(std::string_view countFileStart);

}  // namespace quor::library_format
