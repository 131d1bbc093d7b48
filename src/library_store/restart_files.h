// The files that a restart of the question library writes beside it before its question is
// appended (library_format/library_files.h): the restart's new text ("quor00k.txt.new") and
// its record of intent ("quor00k.txt.restart"), as a store finds them under the library's
// lock, and the names a restart keeps the library aside under. Only what quor writes there is
// quor's: anything else under those names (another text, a link, a directory, a file with
// another name) is the user's, never written over or removed. One whose mode refuses this run
// is not read: whose it is, is not known.
#pragma once
#include <optional>
#include <string>

#include "library_format/library_files.h"
#include "library_format/restart_record.h"
#include "library_store/library_error.h"
#include "library_store/refusal_table.h"
#include "library_store/store_plan.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What stands under the name of the restart's new text.
enum class NewText {
    none,         // nothing
    restartText,  // the restart's text, whole
    startOfIt,    // a start of it, empty too: a restart stopped while writing it
    notQuors,     // anything else: the user's
    unread,       // a file whose mode refuses this run
};

NewText newTextOf(const platform::FileSystem& files, const library_format::LibraryFiles& names);

// What stands under the name of the record of intent: nothing, quor's (a whole record, which
// names its restart, or one cut short), the user's, or a file not read.
struct IntentFound {
    Written written = Written::nothing;
    std::optional<library_format::RestartIntent> intent;  // a whole record's
};

IntentFound findRestartRecord(const platform::FileSystem& files, const library_format::LibraryFiles& names);

// Whether the file holds the restart's text and nothing else: only such a file takes the
// library's place, and such a library is a fresh one. None where its mode refuses this run.
std::optional<bool> holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName);

// Whether anything stands under a name aside ("quor00k.1.txt"); LibraryError when that cannot
// be found out.
bool nameAsideTaken(const platform::FileSystem& files, std::string_view name);

// The first k whose name aside ("quor00k.K.txt", k from 1) nothing stands under.
int firstFreeNameAside(const platform::FileSystem& files, const library_format::LibraryFiles& names);

// The refusal, once a step has begun, of what a step finds under a name of the restart's:
// "`refused`/w/quor00k.txt.new holds something other than the restart's text "hello world";
// if it is a file of yours, move it away", and of a name aside taken since it was chosen:
// "`refused`that name is taken; ...". `refused` says what could not be done, with ": ".
LibraryError notQuorsNewText(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const std::string& refused);
LibraryError nameAsideTakenRefusal(const platform::FileSystem& files, const std::string& refused, std::string_view name);

}  // namespace quor::library_store
