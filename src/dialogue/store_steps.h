// The steps that change a sentence library's files when a sentence is stored, written once
// in their order: every store runs the first two, a restart of the question library all of
// them. The store runs them from the first; the next store runs a restart that was stopped
// (a kill, a failed rename) from the step it reached (left_restart.h), so that both leave
// the same files.
#pragma once
#include <optional>
#include <string>

#include "dialogue/sentence_library.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::dialogue {

enum class StoreStep {
    appendRecord,    // the record appended and put on the disk
    putCount,        // the count's new text renamed onto the count file (0 in a restart)
    keepAside,       // a restarted library moved aside: "quor00k.txt" as "quor00k.1.txt"
    putRestartText,  // the restart's new text renamed onto the library
};

// The order they run in.
inline constexpr StoreStep storeSteps[] = {
    StoreStep::appendRecord, StoreStep::putCount, StoreStep::keepAside, StoreStep::putRestartText};
// A store that does not restart its library ends after the count.
inline constexpr StoreStep lastStepOfAStore = StoreStep::putCount;

// What the steps write, got ready before the first of them; a step whose text is not ready
// (a stopped restart finished by a later store) gets it ready itself.
struct StoreInProgress {
    std::string appended;                        // the record's bytes, as the file takes them
    std::string saidOnAppend;                    // standard error's line once they are on the disk
    std::optional<platform::Replacement> count;  // the count's new text, written and on the disk
    // The restart's text in the library's new text file ("quor00k.txt.new"), kept there once
    // the record is appended, until it is put in the library's place.
    std::optional<platform::Replacement> restartText;
    bool restarts = false;
};

// Runs the steps from `from` on. Returns the name the library was kept aside under, empty
// when it was not. LibraryError when a step fails: what the steps before it did stays, and
// a restart whose record was appended is left to the next store, which finishes it.
std::string runStoreSteps(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                          StoreStep from, StoreInProgress& store);

// Whether the file holds the restart's text and nothing else: only such a file takes the
// library's place, and such a library is a fresh one.
bool holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName);

}  // namespace quor::dialogue
