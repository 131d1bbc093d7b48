// A restart of the question library that an earlier run was stopped in, as the next store
// finds it under the library's lock (store_survey.h): finished where it passed its append, as
// the runner runs the steps of its finishing the checks walked (store_steps.h): from the count
// on, or only the record's removal where the restart's text stands in the library's place; else
// what it left of quor's (its record, its new text "hello world" or a start of it) is a
// leftover, dropped without a word.
#pragma once
#include "library_format/library_files.h"
#include "library_store/store_survey.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::library_store {

// Says that the stopped restart found was finished, where its finishing did more than remove
// its record.
void sayRestartFinished(const platform::FileSystem& files, platform::Notes& notes,
                        const library_format::LibraryFiles& names, const StoppedRestart& stopped);

// Removes what a restart that never passed its append left of quor's, as the store found it:
// its record of intent and its new text. LibraryError when that fails.
void dropRestartLeftovers(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                          const Survey& survey);

}  // namespace quor::library_store
