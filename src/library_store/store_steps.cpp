#include "library_store/store_steps.h"

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "library_format/record_writer.h"
#include "library_format/restart_record.h"
#include "library_store/filled_text.h"
#include "library_store/library_error.h"
#include "library_store/library_reading.h"
#include "library_store/restart_files.h"
#include "library_store/restart_recovery.h"
#include "library_store/write_failures.h"
#include "platform/console/reason.h"

namespace quor::library_store {

using library_format::LibraryFiles;

namespace {

using library_format::LibraryEnd;
using library_format::newTextFileOf;
using library_format::restartText;

// What the steps found and did so far, and what they have got ready for the steps after them.
struct StoreInProgress {
    library_format::LibraryRecord record;  // numbered as the reads leave it, once it is appended
    int lastOfThisRun = 0;                 // for reads done again
    Survey found;                          // what the reads found, last
    bool readsOutOfDate = false;           // a step changed what they found: the next read reads again
    int number = 0;                        // the record's, once it is appended
    std::optional<platform::Replacement> count;  // the count's new text, written and on the disk
    // The restart's text in the library's new text file ("quor00k.txt.new"), kept there once
    // the record is appended, until it is put in the library's place.
    std::optional<platform::Replacement> restartText;
    bool restarts = false;
    std::string keptAs;           // where a restart keeps the library aside, as its record of intent says
    bool finishing = false;       // a restart that an earlier run was stopped in, finished by this store
    bool appendDone = false;      // the record is in the library
    bool intentCleared = false;   // the record of intent is removed: only that may not be on the disk
};

// The survey's reads done again, where a step changed what they found: the store in the
// library a finished restart left numbers its record from what stands now.
void readAgain(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    if (!std::exchange(store.readsOutOfDate, false)) return;
    store.found = surveyOf(files, names, store.lastOfThisRun);
    store.number = store.found.number;
    store.restarts = store.found.restarts;
}

// The count's new text written whole and put on the disk: a restart's, or a finishing's, counts
// the library 0.
void writeCountText(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    const std::string text = std::to_string(store.restarts ? 0 : store.number);
    refuseUnready(files, beginningOf(Doing::writeCount), names.count,
                  store.count.emplace(files, names.count, newTextFileOf(names.count), text));
}

// A restart writes its new text and its record of intent, and puts them on the disk before
// the question is appended: a disk too full for them refuses it before anything is changed.
void writeRestartText(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    refuseUnready(files, beginningOf(Doing::restart), names.library,
                  store.restartText.emplace(files, names.library, newTextFileOf(names.library), restartText));
}

void writeIntent(const platform::FileSystem& files, const LibraryFiles& names, const StoreInProgress& store) {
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

void appendRecord(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                  StoreInProgress& store) {
    // Read, where the checks found it may be: else refused as it is read again.
    const LibraryEnd end = store.found.end ? *store.found.end : walkLibrary(files, names.library);
    dropTornRecord(files, notes, names.library, end);
    std::string appended;
    std::string saidOnAppend;
    // A library whose last line lost its line end gets it back before the new record.
    if (end.lineEndFirst) {
        appended = "\n";
        saidOnAppend = files.shownPath(names.library) +
                       " ended in text without a line end: one was added after it, so that the record numbered " +
                       std::to_string(store.number) + " stands on lines of its own";
    }
    store.record.recordNumber = store.number;
    appended += library_format::formatRecord(store.record);
    if (const auto written = files.appendSynced(names.library, appended); !written) {
        // Cut back: no restart passed its append, and its record names none.
        if (store.restarts) files.remove(library_format::restartRecordFileOf(names));
        throw writeRefusal(files, beginningOf(Doing::append), names.library, written);
    }
    store.appendDone = true;
    // From here on the restart's text stays until it stands in the library's place.
    if (store.restartText) store.restartText->keepNewFile();
    if (!saidOnAppend.empty()) notes.say(saidOnAppend);
    // A library the append made is found by its name: that lasts as its record does.
    if (end.size == 0) syncDirectoryOrRefuse(files, beginningOf(Doing::append), names.library);
}

void putCount(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    // Written by the step the plans list before this one.
    commitOrRefuse(files, beginningOf(Doing::writeCount), names.count, store.count.value());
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

// A stopped restart's finishing is over once its record is removed: it is said, and the store
// in the library it left follows, from its reads.
void endFinishing(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                  StoreInProgress& store) {
    sayRestartFinished(files, notes, names, store.found.stopped);
    store.finishing = false;
    store.restarts = false;
    store.intentCleared = false;
}

void runStep(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names, Step step,
             StoreInProgress& store) {
    switch (step) {
    // Taken before the survey the plan was made from, which reads under it.
    case Step::takeLock: break;
    case Step::readLibrary:
    case Step::readCount:
    case Step::readRestartFiles:
    case Step::readKeptAside: readAgain(files, names, store); break;
    case Step::writeCountText: writeCountText(files, names, store); break;
    case Step::writeRestartText: writeRestartText(files, names, store); break;
    case Step::writeIntent: writeIntent(files, names, store); break;
    case Step::dropLeftovers: dropRestartLeftovers(files, names, store.found); break;
    case Step::appendRecord: appendRecord(files, notes, names, store); break;
    case Step::putCount: putCount(files, names, store); break;
    case Step::keepAside:
    case Step::keptAsideOnDisk: keepAside(files, names, store.keptAs); break;
    case Step::putRestartText: putRestartText(files, names, store.restartText.has_value()); break;
    case Step::clearIntent:
        clearIntent(files, names, store);
        if (store.finishing) endFinishing(files, notes, names, store);
        break;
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

int runStorePlan(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                 const Survey& surveyed, library_format::LibraryRecord record, int& lastStored) {
    refuseWhatStandsInTheWay(files, names, surveyed);
    StoreInProgress store;
    store.record = std::move(record);
    store.lastOfThisRun = lastStored;
    store.found = surveyed;
    store.number = surveyed.number;
    store.restarts = surveyed.restarts || surveyed.plan.doing == Doing::finish;
    store.finishing = surveyed.plan.doing == Doing::finish;
    store.keptAs = surveyed.plan.nameAside;
    for (const Step step : surveyed.plan.steps) {
        try {
            runStep(files, notes, names, step, store);
        } catch (const LibraryError& e) {
            if (store.appendDone) lastStored = store.number;
            // Before the append, outside a finishing, nothing is stored and nothing left to finish.
            if (!store.appendDone && !store.finishing) throw;
            throw LibraryError(std::string(e.what()) + whatIsLeft(store));
        }
        if (!onlyLooks(step)) store.readsOutOfDate = true;
    }
    if (store.appendDone) lastStored = store.number;
    return store.number;
}

}  // namespace quor::library_store
