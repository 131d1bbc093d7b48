// A restart of the question library that an earlier run was stopped in, as the next store
// finds it under the library's lock (store_survey.h): finished where it passed its append,
// running the steps of the finishing the checks walked (store_steps.h): from the count on, or
// only the record's removal where the restart's text stands in the library's place; else what it left of quor's (its
// record, its new text "hello world" or a start of it) is a leftover, dropped without a word.
// The checks before the store's first change found that this user may do each of these steps.
#pragma once
#include <span>

#include "library_format/library_files.h"
#include "library_store/store_survey.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::library_store {

// Finishes the restart found by running `finishing`, the steps of its finishing as the checks
// walked them, and says so where it did more than remove its record. LibraryError when a step
// fails.
void finishStoppedRestart(const platform::FileSystem& files, platform::Notes& notes,
                          const library_format::LibraryFiles& names, const StoppedRestart& stopped,
                          std::span<const Step> finishing);

// Removes what a restart that never passed its append left of quor's, as the store found it:
// its record of intent and its new text. LibraryError when that fails.
void dropRestartLeftovers(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                          const Survey& survey);

}  // namespace quor::library_store
