// The question library's restart as the next store finds it, under the library's lock. A
// restart writes its record of intent (library_format/restart_record.h) and puts it on the
// disk before it appends its question, and removes it once done. So a whole record whose
// question stands in the library, or in the library kept aside under the name it gives (the
// library gone, or the restart's text in its place), names a restart that passed its append:
// the next store finishes it, running the restart's steps from the count on (store_steps.h),
// or only the record's removal where the restart's text stands in the library's place, or
// refuses before the first of them where a file of the user's stands where a step is to put
// one, saying to move it, or where this user may not do a step. With no record, a torn one,
// or one whose question was never appended, no restart passed its append, and what it left of
// quor's (its record, its new text "hello world" or a start of it) is a leftover, dropped
// without a word. One restart of the release before the record is still finished: the
// library gone, its count 0, the library kept aside last holding a number past that release's
// threshold (restart_thresholds.h), and "quor00k.txt.new" holding the restart's text alone.
#pragma once

#include "library_format/library_files.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::library_store {

// Finishes a restart that an earlier run was stopped in after appending its question, and
// says so. Returns whether it did. LibraryError when a step fails or a file cannot be read.
bool finishStoppedRestart(const platform::FileSystem& files, platform::Notes& notes,
                          const library_format::LibraryFiles& names);

// Removes what a restart that never passed its append left of quor's: its record of intent
// and its new text. LibraryError when that fails.
void dropRestartLeftovers(const platform::FileSystem& files, const library_format::LibraryFiles& names);

}  // namespace quor::library_store
