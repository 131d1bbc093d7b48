// A restart that a run of another user was stopped in, in a folder whose sticky bit lets only
// them finish it: among the causes the walk found (plan_walk.h), one cause for it, said before
// what stands in the way of their run, walked as they would run it with their rights, so that
// the mends of this user and of others come first and their run then finishes it.
#pragma once
#include <span>
#include <vector>

#include "library_format/library_files.h"
#include "library_store/found_cause.h"
#include "library_store/plan_walk.h"
#include "platform/files/files.h"

namespace quor::library_store {

// Folds another user's stopped restart into `found`, the causes of `plans` (the store's first):
// nothing where the restart is not theirs alone to finish.
void foldOthersStoppedRestart(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                              std::span<const PlannedStore> plans, std::vector<FoundCause>& found);

}  // namespace quor::library_store
