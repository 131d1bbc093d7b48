// The one runner of a store: the checks walk every step of the plan surveyed (plan_walk.h),
// and where nothing stands in the way, every step of that very list is run here, in its order,
// so that a step added to a plan anywhere is checked and run from one place. The lock and the
// reads a plan begins with are done before the walk, as the plan is made from what they find
// (store_survey.h): the runner takes them as done, and reads again only what a step before
// them changed (the restarted library's, after a stopped restart is finished). The append
// drops a record cut short at the library's end and gives a last line without a line end one,
// first. A restart that an earlier run was stopped in after its append is finished by running
// its finishing's steps from the count on, so each of those can be run again where it was
// done already, and both leave the same files. Each step after the append puts the working
// directory on the disk once its names are changed, and so does an append that made the
// library: a crash of the machine keeps no later step without the one it relies on.
#pragma once
#include "library_format/library_files.h"
#include "library_format/record_layout.h"
#include "library_store/store_survey.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::library_store {

// Stores `record` by the plan `surveyed` made, under the number the reads leave, and returns
// that number. `lastStored`: the number of this run's last store in the library, which a count
// file without a number leaves; once the record is appended it holds the record's number, even
// where a later step fails. LibraryError with every cause the walk finds in the way, nothing
// changed; or when a step fails: what the steps before it did stays, and the message says what
// was stored and what the next store finishes.
int runStorePlan(const platform::FileSystem& files, platform::Notes& notes, const library_format::LibraryFiles& names,
                 const Survey& surveyed, library_format::LibraryRecord record, int& lastStored);

}  // namespace quor::library_store
