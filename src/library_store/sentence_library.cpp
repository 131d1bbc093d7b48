#include "library_store/sentence_library.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library_store/plan_walk.h"
#include "library_store/refusal_words.h"
#include "library_store/store_steps.h"
#include "library_store/store_survey.h"
#include "library_store/write_failures.h"
#include "platform/files/lock_holders.h"

namespace quor::library_store {
namespace {

using library_format::LibraryRecord;

// What a run says, once a run, where it finds another storing in the library.
void sayWaiting(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names, bool& waitSaid) {
    if (std::exchange(waitSaid, true)) return;
    notes.say("waiting for another run that is storing in " + files.shownPath(names.library));
}

// Nothing of the library is read before the lock but where something stands in the way of
// every store (a link, a directory, a mode, another's file, a working directory that may not
// be used). What another run makes, renames or removes as it stores (the count's new text, the
// library during a restart) may stand there only while that run holds the lock, and a name
// that runs keep changing may not be looked at twice alike: so where the lock file stands to
// be taken as it is, the store takes it and looks again, and is refused, if at all, under it.
// Only where the lock file is missing (no run has stored here, nor began to while this one
// looked) or refuses this run are the library's files read without the lock, to name all that
// stands in the way of the store they make, and the store is refused before the lock file is
// made. A lock file that refuses this run may be held by a run that may use it: its files are
// read once no run holds it, so that the refusal names only what stands once no run stores.
void refuseBeforeTheLock(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                         StoreState& state, int lastOfThisRun) {
    PlannedStore anyStore;
    anyStore.steps.assign(std::begin(aStore), std::end(aStore));
    const std::string lockFile = library_format::lockFileOf(names);
    bool lockRefuses = false;
    const auto lockToTake = [&] {
        return !lockRefuses && files.stateOf(lockFile).kind == platform::OpenFailure::none;
    };
    const auto lockPath = files.resolve(lockFile);
    const auto lockHeld = [&] { return lockRefuses && lockPath && platform::lockHeldOn(*lockPath); };
    std::optional<Survey> survey;
    try {
        const std::vector<FoundCause> causes = causesInTheWay(files, names, anyStore);
        if (causes.empty()) return;
        lockRefuses = std::any_of(causes.begin(), causes.end(),
                                  [&](const FoundCause& cause) { return cause.file == lockFile; });
        if (lockToTake()) return;
        do {
            if (lockRefuses && lockPath)
                platform::waitWhileLocked(*lockPath, [&] { sayWaiting(files, notes, names, state.otherRunWaitSaid); });
            // Looked at again after the rest: a run that began to store meanwhile made it first.
            survey = surveyOf(files, names, lastOfThisRun);
        } while (lockHeld());
    } catch (const LibraryError&) {
        // What could not be found out is asked again under the lock, and said there if it fails again.
        if (lockToTake()) return;
        throw;
    }
    if (lockToTake()) return;
    refuseWhatStandsInTheWay(files, names, *survey);
}

// Runs sharing the working directory take turns, from reading the library's files to
// writing the new count, so that no number is given twice.
platform::FileLock lockLibrary(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                              bool& waitSaid) {
    auto locked = files.lock(library_format::lockFileOf(names),
                             [&] { sayWaiting(files, notes, names, waitSaid); });
    if (!locked.lock.held()) {
        // What stands in the way of the lock since the checks is said as they say it.
        PlannedStore locking;
        locking.steps = {Step::takeLock};
        if (const auto causes = causesInTheWay(files, names, locking); !causes.empty())
            throw refusalFor(files, names, Doing::lock, causes);
        throw writeRefusal(files, beginningOf(Doing::lock), names.library, locked.failure);
    }
    return std::move(locked.lock);
}

}  // namespace

StoredRecord storeInLibrary(const platform::FileSystem& files, platform::Notes& notes, StoreState& state, LibraryId id,
                            LibraryRecord record) {
    SentenceLibrary& library = state.library(id);
    const LibraryFiles& names = filesOf(id);

    refuseBeforeTheLock(files, notes, names, state, library.recordCount);
    platform::FileLock lock = lockLibrary(files, notes, names, state.otherRunWaitSaid);

    // From here on no other run changes the library's files: everything of them is read now,
    // and the plan made from it walked and run, every step of it.
    const Survey survey = surveyOf(files, names, library.recordCount);
    const int number = runStorePlan(files, notes, names, survey, std::move(record), library.recordCount);
    return {number, std::move(lock)};
}

}  // namespace quor::library_store
