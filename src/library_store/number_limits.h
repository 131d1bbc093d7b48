// A record number that leaves none for another record, in the library or its count file,
// found as the cause that refuses the store: the file that holds it, named as it holds it, the
// least a user must move to store more (the file, and the count too where the library's
// number is at fault and its own leaves none either), and what the next store then does; or,
// where the sticky bit keeps this user from moving the file, its owner's mend.
#pragma once
#include <optional>
#include <vector>

#include "library_format/library_end.h"
#include "library_format/library_files.h"
#include "library_store/found_cause.h"
#include "platform/files/files.h"

namespace quor::library_store {

// The count file as a store finds it: whether it is there, its number, and whether its mode
// kept it from being read.
struct CountFound {
    bool there = false;
    bool unread = false;
    std::optional<library_format::CountNumber> number;
};

// Whether the count's number leaves none: below 0, the largest int, or past it.
bool leavesNone(const library_format::CountNumber& count);

// A number that leaves none: its cause, and the number the next store gives its record once
// what the mend names is moved (none where nothing of the library stays).
struct NoNumberLeft {
    FoundCause cause;
    std::optional<int> next;
    bool movesLibrary = false;  // the mend moves the library away
    bool movesCount = false;    // and the count file
};

// The number of the library's end (none where it was not read) or of its count that leaves no
// other: the library's first.
std::optional<NoNumberLeft> numberLeavingNone(const platform::FileSystem& files,
                                              const library_format::LibraryFiles& names,
                                              const std::optional<library_format::LibraryEnd>& end,
                                              const CountFound& count);

}  // namespace quor::library_store
