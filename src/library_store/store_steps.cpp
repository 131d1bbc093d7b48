#include "library_store/store_steps.h"

#include <cerrno>
#include <string>

#include "library_store/filled_text.h"
#include "library_store/library_error.h"
#include "library_store/library_reading.h"
#include "library_store/write_failures.h"
#include "library_store/restart_files.h"
#include "platform/console/reason.h"

namespace quor::library_store {

using library_format::LibraryFiles;

namespace {

using library_format::newTextFileOf;
using library_format::restartText;

void appendRecord(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                  StoreInProgress& store) {
    if (const auto written = files.appendSynced(names.library, store.appended); !written) {
        // Cut back: no restart passed its append, and its record names none.
        if (store.restarts) files.remove(library_format::restartRecordFileOf(names));
        throw writeRefusal(files, beginningOf(Doing::append), names.library, written);
    }
    store.appendDone = true;
    // From here on the restart's text stays until it stands in the library's place.
    if (store.restartText) store.restartText->keepNewFile();
    if (!store.saidOnAppend.empty()) notes.say(store.saidOnAppend);
    // A library the append made is found by its name: that lasts as its record does.
    if (store.makesTheLibrary) syncDirectoryOrRefuse(files, beginningOf(Doing::append), names.library);
}

void putCount(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    if (!store.count) {  // a restart finished by a later store: the count of a restarted library
        store.count.emplace(files, names.count, newTextFileOf(names.count), "0");
        refuseUnready(files, beginningOf(Doing::writeCount), names.count, *store.count);
    }
    commitOrRefuse(files, beginningOf(Doing::writeCount), names.count, *store.count);
    syncDirectoryOrRefuse(files, beginningOf(Doing::writeCount), names.count);
}

// The library moved aside under the name the restart chose; done already where the library
// is gone or holds only the restart's text. Put on the disk either way before the restart's
// text takes the library's name: a crash of the machine must not keep that and lose this.
void keepAside(const platform::FileSystem& files, const LibraryFiles& names, const std::string& keptAs) {
    if (keptAs.empty()) return;
    const std::string doing = fillIn(beginningOf(Doing::keepAside), "{library}", files.shownPath(names.library));
    if (isThere(files, theLibraryFile, names.library) && !holdsOnlyTheRestartText(files, names.library).value_or(false) &&
        !files.renameOntoNothing(names.library, keptAs)) {
        const std::string renaming = "it " + platform::withReason("could not be renamed", errno);
        const std::string refused = doing + " " + files.shownPath(keptAs) + ": ";
        // Something put under the name since the restart chose it: never replaced.
        if (nameAsideTaken(files, keptAs)) throw nameAsideTakenRefusal(files, refused, keptAs);
        throw LibraryError(refused + renaming);
    }
    syncDirectoryOrRefuse(files, doing, keptAs);
}

// Only the restart's text, whole, takes the library's place: the new text this store wrote,
// or, finishing a stopped restart, one written anew, whatever mode or owner the stopped run's
// was left with. Done already where the library is there.
void placeRestartText(const platform::FileSystem& files, const LibraryFiles& names, bool writtenByThisStore) {
    if (isThere(files, theLibraryFile, names.library)) return;
    const std::string doing = std::string(beginningOf(Doing::restart)) + " " + files.shownPath(names.library) + ": ";
    const std::string fresh = newTextFileOf(names.library);
    const NewText found = newTextOf(files, names);
    if (found == NewText::notQuors || found == NewText::unread) throw notQuorsNewText(files, names, doing);
    if (found == NewText::restartText && writtenByThisStore) {
        if (!files.rename(fresh, names.library))
            throw LibraryError(doing + files.shownPath(fresh) + " " +
                               platform::withReason("could not be put in its place", errno));
        return;
    }
    platform::Replacement anew(files, names.library, fresh, restartText);
    refuseUnready(files, beginningOf(Doing::restart), names.library, anew);
    commitOrRefuse(files, beginningOf(Doing::restart), names.library, anew);
}

// The same, put on the disk either way before the record of intent goes.
void putRestartText(const platform::FileSystem& files, const LibraryFiles& names, bool writtenByThisStore) {
    placeRestartText(files, names, writtenByThisStore);
    syncDirectoryOrRefuse(files, beginningOf(Doing::restart), names.library);
}

// The record removed, where it is quor's: a file of the user's under its name stays. Its
// removal is put on the disk, so that a crash of the machine brings back no record of a
// restart that was finished.
void clearIntent(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    const std::string record = library_format::restartRecordFileOf(names);
    if (findRestartRecord(files, names).written != Written::byQuor) return;
    const std::string doing = std::string(beginningOf(Doing::endRestart)) + " " + files.shownPath(names.library) + ": ";
    removeOrRefuse(files, record, doing);
    store.intentCleared = true;
    if (const auto synced = files.syncDirectoryOf(record); !synced)
        throw LibraryError(doing + "the removal of " + files.shownPath(record) + " " + synced.why);
}

void runStep(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names, Step step,
             StoreInProgress& store) {
    switch (step) {
    case Step::appendRecord: appendRecord(files, notes, names, store); break;
    case Step::putCount: putCount(files, names, store); break;
    case Step::keepAside:
    case Step::keptAsideOnDisk: keepAside(files, names, store.keptAs); break;
    case Step::putRestartText: putRestartText(files, names, store.restartText.has_value()); break;
    case Step::clearIntent: clearIntent(files, names, store); break;
    // The store runs these itself, before the append.
    case Step::takeLock:
    case Step::readLibrary:
    case Step::readCount:
    case Step::readRestartFiles:
    case Step::readKeptAside:
    case Step::writeCountText:
    case Step::writeRestartText:
    case Step::writeIntent:
    case Step::dropLeftovers: break;
    }
}

// What a step that fails once the record is appended leaves, said after why it failed.
std::string whatIsLeft(const StoreInProgress& store) {
    const std::string stored = std::to_string(store.number);
    if (store.intentCleared) {
        const std::string done = "the library's restart is done, but the removal of its record may not be on the "
                                 "disk: a next store that finds the record only removes it";
        return store.finishing ? "; " + done : "; the question was stored as record " + stored + ", and " + done;
    }
    if (store.finishing)
        return "; the library's restart is left as it stands, and the next store of the library finishes it";
    if (store.restarts)
        return "; the question was stored as record " + stored +
               ", and the library's restart is left as it stands: the next store of the library finishes it";
    return "; the sentence was stored as record " + stored +
           " all the same, and the next store of the library numbers its record after it";
}

}  // namespace

void runStoreSteps(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                   std::span<const Step> steps, StoreInProgress& store) {
    for (const Step step : steps) {
        try {
            runStep(files, notes, names, step, store);
        } catch (const LibraryError& e) {
            if (step == Step::appendRecord && !store.appendDone) throw;
            throw LibraryError(std::string(e.what()) + whatIsLeft(store));
        }
    }
}

}  // namespace quor::library_store
