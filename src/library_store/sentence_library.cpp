#include "library_store/sentence_library.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "library_format/library_end.h"
#include "library_format/record_writer.h"
#include "library_format/restart_record.h"
#include "library_store/library_reading.h"
#include "library_store/plan_walk.h"
#include "library_store/refusal_words.h"
#include "library_store/store_survey.h"
#include "library_store/write_failures.h"
#include "library_store/restart_files.h"
#include "library_store/restart_recovery.h"
#include "library_store/restart_thresholds.h"
#include "library_store/store_steps.h"
#include "platform/files/lock_holders.h"

namespace quor::library_store {
namespace {

using library_format::LibraryEnd;
using library_format::LibraryRecord;
using library_format::newTextFileOf;
using library_format::restartText;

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

// A restart writes its new text and its record of intent, and puts them on the disk before
// the question is appended: a disk too full for them refuses it before anything is changed.
void getRestartReady(const platform::FileSystem& files, const LibraryFiles& names, const std::string& nameAside,
                     StoreInProgress& store) {
    store.keptAs = nameAside;
    refuseUnready(files, beginningOf(Doing::restart), names.library,
                  store.restartText.emplace(files, names.library, newTextFileOf(names.library), restartText));
    // Written where it stands: one cut short is no whole record and names no restart.
    const std::string recordFile = library_format::restartRecordFileOf(names);
    if (const auto written = files.writeSynced(recordFile, library_format::restartRecordOf({store.number, store.keptAs}));
        !written)
        throw writeRefusal(files, beginningOf(Doing::restart), names.library, written);
    // Its name too, before the append it names a restart for.
    if (const auto synced = files.syncDirectoryOf(recordFile); !synced) {
        files.remove(recordFile);
        throw writeRefusal(files, beginningOf(Doing::restart), names.library, synced);
    }
}

// A record whose append was cut short is dropped, so that the next one follows the last
// whole record instead of the torn piece.
void dropTornRecord(const platform::FileSystem& files, platform::Notes& notes, std::string_view libraryFile,
                    const LibraryEnd& end) {
    if (!end.keptLength) return;
    platform::File file = files.open(libraryFile, platform::OpenMode::readWrite);
    const std::string keptBefore = end.tornAfterRestartText ? "the restart's text \"" + std::string(restartText) + "\""
                                   : end.tornAfterNote      ? std::string("the note before them")
                                   : *end.keptLength == 0   ? std::string("the file's start")
                                                            : std::string("its last whole record");
    const std::string dropped = files.shownPath(libraryFile) + " ended in a record cut short: its last " +
                                std::to_string(end.size - *end.keptLength) + " bytes were dropped, back to " + keptBefore;
    if (!file.isOpen() || !file.truncate(*end.keptLength)) {
        // Cut back, but not put on the disk: said as it is.
        if (file.size() == end.keptLength)
            throw LibraryError(dropped + ", but that could not be put on the disk: it " + file.why());
        throw LibraryError(std::string(beginningOf(Doing::dropTorn)) + " " + files.shownPath(libraryFile) + ": it " +
                           file.why());
    }
    notes.say(dropped);
}

}  // namespace

StoredRecord storeInLibrary(const platform::FileSystem& files, platform::Notes& notes, StoreState& state, LibraryId id,
                            LibraryRecord record) {
    SentenceLibrary& library = state.library(id);
    const LibraryFiles& names = filesOf(id);

    refuseBeforeTheLock(files, notes, names, state, library.recordCount);
    platform::FileLock lock = lockLibrary(files, notes, names, state.otherRunWaitSaid);

    // From here on no other run changes the library's files: everything of them is read now,
    // and every step of the store checked before the first. A restart that an earlier run was
    // stopped in after its append is finished first. The new texts of the count and of a
    // restart, and a restart's record of intent, are written whole and put on the disk before
    // anything of the library is written: a disk too full for them refuses the store
    // untouched. Once the record is appended, every step left can be finished by the next store.
    Survey survey = surveyOf(files, names, library.recordCount);
    refuseWhatStandsInTheWay(files, names, survey);
    // The steps walked are the steps run: a stopped restart's finishing first, to its record's
    // removal, then the store's.
    const std::vector<Step> walked = survey.plan.steps;
    std::span<const Step> steps = walked;
    if (survey.plan.doing == Doing::finish) {
        const auto finished = std::find(steps.begin(), steps.end(), Step::clearIntent) - steps.begin() + 1;
        finishStoppedRestart(files, notes, names, survey.stopped, steps.first(finished));
        steps = steps.subspan(finished);
        survey = surveyOf(files, names, library.recordCount);
    }
    StoreInProgress store;
    store.number = survey.number;
    store.restarts = survey.restarts;
    refuseUnready(files, beginningOf(Doing::writeCount), names.count,
                  store.count.emplace(files, names.count, newTextFileOf(names.count),
                                      std::to_string(store.restarts ? 0 : store.number)));
    if (store.restarts) getRestartReady(files, names, survey.plan.nameAside, store);
    else if (names.restartsPastThreshold) dropRestartLeftovers(files, names, survey);

    // Read, where the checks found it may be: else refused as it is read again.
    const LibraryEnd end = survey.end ? *survey.end : walkLibrary(files, names.library);
    dropTornRecord(files, notes, names.library, end);
    // A library whose last line lost its line end gets it back before the new record.
    if (end.lineEndFirst) {
        store.appended = "\n";
        store.saidOnAppend = files.shownPath(names.library) +
                             " ended in text without a line end: one was added after it, so that the record "
                             "numbered " + std::to_string(store.number) + " stands on lines of its own";
    }
    record.recordNumber = store.number;
    store.appended += library_format::formatRecord(record);
    store.makesTheLibrary = end.size == 0;
    try {
        runStoreSteps(files, notes, names, steps, store);
    } catch (const LibraryError&) {
        if (store.appendDone) library.recordCount = store.number;
        throw;
    }
    library.recordCount = store.number;
    return {store.number, std::move(lock)};
}

}  // namespace quor::library_store
