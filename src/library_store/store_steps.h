// The steps that change a sentence library's files when a sentence is stored, from the append
// on, run from the very list of steps the checks walked (store_plan.h): an ordinary store runs
// the append and the count, a restart of the question library every step to the removal of its
// record of intent. A restart that an earlier run was stopped in after its append is finished
// by the next store running its finishing's list from the count on (restart_recovery.h), so
// each of those steps can be run again where it was done already, and both leave the same
// files. Each step after the append puts the working directory on the disk once its names are
// changed, and so does an append that made the library: a crash of the machine keeps no later
// step without the one it relies on.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "library_format/library_files.h"
#include "library_store/store_plan.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What the steps write, got ready before the first of them; a step whose text is not ready
// (a stopped restart finished by a later store) gets it ready itself.
struct StoreInProgress {
    int number = 0;                              // the record's, once it is appended
    std::string appended;                        // the record's bytes, as the file takes them
    std::string saidOnAppend;                    // standard error's line once they are on the disk
    std::optional<platform::Replacement> count;  // the count's new text, written and on the disk
    // The restart's text in the library's new text file ("quor00k.txt.new"), kept there once
    // the record is appended, until it is put in the library's place.
    std::optional<platform::Replacement> restartText;
    bool restarts = false;
    std::string keptAs;      // where a restart keeps the library aside, as its record of intent says
    bool finishing = false;  // a restart that an earlier run was stopped in, finished by a later store
    bool appendDone = false;  // the record is in the library
    bool intentCleared = false;  // the record of intent is removed: only that may not be on the disk
    bool makesTheLibrary = false;  // the library is missing or empty: the append may make it
};

// Runs the steps of `steps` that change the files from the append on, in their order; those
// before (the lock, the reads, the new texts written) the store has done as it got ready.
// LibraryError when a step fails: what the steps before it did stays, and the message says
// what was stored and what the next store finishes.
void runStoreSteps(const platform::FileSystem& files, platform::Notes& notes, const library_format::LibraryFiles& names,
                   std::span<const Step> steps, StoreInProgress& store);

}  // namespace quor::library_store
