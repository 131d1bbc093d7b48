// The question library's restart past restartThreshold (sentence_library.h) as later stores
// find it: a library that holds only the restart text is fresh; and a restart that was
// stopped (a kill, a failed rename) leaves its new text ("quor00k.txt.new") beside the
// library until that text stands in the library's place. The files it left name the step it
// reached (the table below), and the next store runs the restart's steps from there
// (store_steps.h), or drops the new text of a restart whose question was never appended.
#pragma once
#include <optional>

#include "dialogue/sentence_library.h"
#include "dialogue/store_steps.h"
#include "library_format/library_end.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::dialogue {

// The question library restarted: it holds only the restart text. It numbers from 0,
// whatever its count file says: a run may have ended before it wrote that count.
bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names);

// What stands in the library's new text file.
enum class NewText {
    none,         // no file
    restartText,  // the restart's text, whole
    startOfIt,    // a start of it, empty too: a run stopped while writing it
    other,        // anything else: not quor's, never written over or removed
};

// The library as a stopped restart left it. The restart's question is numbered past the
// threshold and after the count and the library's largest number, and the count becomes 0
// only after the question is appended: so the library holds it where its largest number
// stands above the threshold and above its count.
enum class LibraryLeft { missing, withoutTheQuestion, withTheQuestion };

struct LeftRestartRow {
    LibraryLeft library;
    bool countIsZero;
    std::optional<StoreStep> reached;  // the step to run next; none: the question was never appended
};

// Every state a restart can be stopped in, beside its new text. A state no restart leaves
// (a library missing beside another count; a count behind the largest number of a library
// put together by hand) reads as the nearest one a restart leaves.
inline constexpr LeftRestartRow leftRestarts[] = {
    {LibraryLeft::withoutTheQuestion, false, std::nullopt},
    {LibraryLeft::withoutTheQuestion, true, std::nullopt},
    {LibraryLeft::withTheQuestion, false, StoreStep::putCount},
    {LibraryLeft::withTheQuestion, true, StoreStep::keepAside},
    {LibraryLeft::missing, true, StoreStep::putRestartText},
    {LibraryLeft::missing, false, std::nullopt},
};

struct LeftRestart {
    NewText text = NewText::none;
    std::optional<StoreStep> reached;  // none: no restart was stopped after appending its question
};

// `end` is the library's (none when it is missing), `count` its count file's number (0 when
// the file is missing, nullopt when it holds none).
LeftRestart leftRestartOf(const platform::FileSystem& files, const LibraryFiles& names,
                          const library_format::LibraryEnd& end, std::optional<int> count);

// Refuses, before anything is written (LibraryError), a store that would have to write the
// new text where a file stands that no restart left: to finish a stopped restart, or to
// restart the library (`restarts`).
void refuseForeignNewText(const platform::FileSystem& files, const LibraryFiles& names, const LeftRestart& left,
                          bool restarts);

// Finishes a stopped restart from the step it reached and says so, or removes the new text
// of one whose question was never appended. Returns whether the library changed, so that the
// store reads it again. LibraryError when a step fails.
bool settleLeftRestart(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                       const LeftRestart& left);

}  // namespace quor::dialogue
