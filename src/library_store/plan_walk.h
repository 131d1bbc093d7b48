// The checks before a store's first change, as one walk over the steps the store is to run
// (store_plan.h): for each name they use, what stands there, its mode and owner, and the
// working directory's owner, mode, sticky bit and file system, every cause that keeps this
// user from a step, not the first alone, with who may mend it. Only what stands before this
// store replaces it is asked about: a name this store has made, renamed onto or moved away is
// its own from there on.
#pragma once
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

#include "library_format/library_files.h"
#include "library_store/found_cause.h"
#include "library_store/store_plan.h"
#include "platform/files/files.h"

namespace quor::library_store {

// The steps a store is to run, with what it found under the names they use.
struct PlannedStore {
    std::vector<Step> steps;
    Doing doing = Doing::store;  // what could not be done, where several causes are said
    std::string nameAside;       // GBK: where a restart keeps the library, or where a stopped one kept it
    Written restartText = Written::nothing;
    Written intent = Written::nothing;
    // Run only once a mend moves the library away: its needs are asked where one does.
    bool onceTheLibraryIsMoved = false;
    // Run only where a file that may not be read hides the number, and so whether the store
    // restarts: its needs are asked while one of these stays where it stands, as a mend that
    // takes them all away leaves the number known. Empty: asked whatever the mends do.
    std::vector<Name> whileUnreadStays;
    // The store that leaves another user's stopped restart unfinished, what it wrote dropped as
    // leftovers: asked where their run may not finish it but by a mend that takes the library,
    // which holds its question, away.
    bool leavingTheRestart = false;
};

// Every cause in the way of the steps, the working directory's first, then each name's in the
// order the steps first use it. A stopped restart of another user's that only they may finish
// is one cause. LibraryError where what stands under a name cannot be found out.
std::vector<FoundCause> causesInTheWay(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                       const PlannedStore& plan);

// The same for a store that runs the steps of one of `plans`, which a file that may not be
// read keeps from telling apart: what any of them needs is asked of each name; the first is
// the store's as far as it is told.
std::vector<FoundCause> causesInTheWay(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                       std::span<const PlannedStore> plans);

// The same judged with the rights of `user`, without another's stopped restart made one cause:
// what keeps `user` from running the steps of `plans`.
std::vector<FoundCause> causesInTheWayOf(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                         std::span<const PlannedStore> plans, uid_t user);

// Another user asked to mend a file of theirs, in a working directory whose mode keeps them
// from it though it lets this user (a group's bits decide for one and not the other): the
// folder's cause for them, judged with their rights, said after this user's own causes of the
// folder so that its mend comes before the mends it lets them do. A mode they change needs the
// folder searched; a file they move away, copy or give one name again, written too. Nothing
// for an owner whose folder cause is said already.
void addFolderShutToOwners(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                           std::vector<FoundCause>& found);

// The file a step of the plan uses under a name, and what a store found written there.
std::string fileOf(const library_format::LibraryFiles& names, const PlannedStore& plan, Name name);
Written writtenUnder(const PlannedStore& plan, Name name);

// What the mend said of a cause, among the causes of one refusal, does to its file.
MendOfFile mendOfFile(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                      const FoundCause& cause, const std::vector<FoundCause>& causes);
// Whether a mend of the causes takes the file away from where it stands.
bool takenAway(const platform::FileSystem& files, const library_format::LibraryFiles& names,
               const std::vector<FoundCause>& found, const std::string& file);

}  // namespace quor::library_store
