// The files that a restart of the question library writes beside it before its question is
// appended (library_format/library_files.h): the restart's new text ("quor00k.txt.new") and
// its record of intent ("quor00k.txt.restart"), as a store finds them under the library's
// lock, and the names a restart keeps the library aside under. Only what quor writes there is
// quor's: anything else under those names (another text, a link, a directory, a file with
// another name) is the user's, never written over or removed.
#pragma once
#include <optional>
#include <string>

#include "library_format/library_files.h"
#include "library_format/restart_record.h"
#include "library_store/library_error.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What stands under the name of the restart's new text.
enum class NewText {
    none,         // nothing
    restartText,  // the restart's text, whole
    startOfIt,    // a start of it, empty too: a restart stopped while writing it
    notQuors,     // anything else: the user's
};

NewText newTextOf(const platform::FileSystem& files, const library_format::LibraryFiles& names);

// What stands under the name of the record of intent; none when nothing does, foreign for
// anything but a regular file with one name.
std::optional<library_format::RestartRecordReading> findRestartRecord(const platform::FileSystem& files,
                                                                      const library_format::LibraryFiles& names);

// Whether the file holds the restart's text and nothing else: only such a file takes the
// library's place, and such a library is a fresh one.
bool holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName);

// Whether anything stands under a name aside ("quor00k.1.txt"); LibraryError when that cannot
// be found out.
bool nameAsideTaken(const platform::FileSystem& files, std::string_view name);

// The refusal `refused` ("cannot keep /w/quor00k.txt as /w/quor00k.1.txt: ", say) of a
// name aside that something stands under: "... that name is taken; if it is a file of yours,
// move it away".
LibraryError nameAsideTakenRefusal(const platform::FileSystem& files, const std::string& refused, std::string_view name);

// The first k whose name aside ("quor00k.K.txt", k from 1) nothing stands under.
int firstFreeNameAside(const platform::FileSystem& files, const library_format::LibraryFiles& names);

// The refusal `refused` of a file of the user's under the new text's name, saying what it is
// after what could not be done: "... /w/quor00k.txt.new holds something other than the
// restart's text "hello world"; if it is a file of yours, move it away", "... /w/quor00k.txt.new
// is a directory; if it is a file of yours, move it away".
LibraryError notQuorsNewText(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const std::string& refused);
// The same for the record of intent's name.
LibraryError notQuorsRestartRecord(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                   const std::string& refused);

}  // namespace quor::library_store
