#include "library_store/sentence_library.h"

#include <string>
#include <utility>

#include "library_format/library_end.h"
#include "library_format/record_writer.h"
#include "library_format/restart_record.h"
#include "library_store/library_reading.h"
#include "library_store/library_writes.h"
#include "library_store/refusal_causes.h"
#include "library_store/restart_files.h"
#include "library_store/restart_recovery.h"
#include "library_store/restart_thresholds.h"
#include "library_store/store_steps.h"

namespace quor::library_store {
namespace {

using library_format::LibraryEnd;
using library_format::LibraryRecord;
using library_format::newTextFileOf;
using library_format::restartText;

// What no other run changes is refused before the lock file is made: a working directory on a
// read-only file system, or one this user may not read, as putting it on the disk needs; a
// file of the library that is a link, a directory or another kind of file, or a library this
// run may not read or write; so is such a file in the place of the count's new text.
void refuseUnusable(const platform::FileSystem& files, const LibraryFiles& names) {
    const platform::FolderAccess folder = files.folderAccessOf(names.library);
    const std::string refused = "cannot store in the library file " + files.shownPath(names.library) +
                                ": the working directory " + platform::wholePath(files.workDir());
    // Every store writes: on a read-only file system none can, root's neither.
    if (folder.readOnly)
        throw refusedFor(files, refused + " lies on a read-only file system", names.library, Cause::folderReadOnly);
    if (!folder.mayRead)
        throw refusedFor(files, refused + " may not be read (permission denied)", names.library,
                         Cause::folderUnreadable);
    const auto refuse = [&](std::string_view file, const platform::FileState& why) {
        if (why.kind == platform::OpenFailure::none) return;
        const std::string refusal = files.shownPath(file) + " " + why.why();
        if (const auto cause = causeOf(why.kind)) throw refusedFor(files, refusal, file, *cause);
        throw LibraryError(refusal);
    };
    refuse(names.library, files.whyNotWritableInPlace(names.library));
    for (const std::string& file : {std::string(names.count), newTextFileOf(names.count)})
        refuse(file, files.whyNotWritable(file));
}

// Runs sharing the working directory take turns, from reading the library's files to
// writing the new count, so that no number is given twice.
platform::FileLock lockLibrary(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                              bool& waitSaid) {
    const std::string lockFile = library_format::lockFileOf(names);
    auto locked = files.lock(lockFile, [&] {
        if (std::exchange(waitSaid, true)) return;
        notes.say("waiting for another run that is storing in " + files.shownPath(names.library));
    });
    if (!locked.lock.held()) {
        const LibraryError refusal = writeRefusal(files, "cannot lock the library file", names.library, locked.failure);
        // The lock file is only ever read: any run may make it anew.
        if (const auto cause = causeOf(locked.failure.kind, Cause::lockUnreadable))
            throw refusedFor(files, refusal.what(), lockFile, *cause);
        throw refusal;
    }
    return std::move(locked.lock);
}

// Every store replaces the count file by its new text, made anew: what stands under either
// name that this user may not remove or replace refuses the store before it changes anything.
void refuseUnmovableCount(const platform::FileSystem& files, const LibraryFiles& names) {
    const std::string refused = "cannot write the count file " + files.shownPath(names.count) + ": ";
    refuseUnmovable(files, names.count, refused);
    refuseUnmovable(files, newTextFileOf(names.count), refused);
}

// What a store goes by: the library's end and the number the new record follows.
struct StoreBasis {
    LibraryEnd end;
    int last = 0;
};

// A library or count that leaves no number: LibraryError.
StoreBasis checkLibrary(const platform::FileSystem& files, const LibraryFiles& names, const SentenceLibrary& library) {
    StoreBasis basis;
    basis.end = readLibraryEnd(files, names);
    // A count file without a number leaves the last number of this run (0 before the first).
    basis.last = readCount(files, names, basis.end.largestNumber).value_or(library.recordCount);
    refuseAtLimit(files, names, basis.last, names.count, basis.end.largestNumber);
    // A restarted library numbers from 0, whatever its count says: a run may have ended
    // before it wrote that count.
    if (names.restartsPastThreshold && holdsOnlyTheRestartText(files, names.library)) basis.last = 0;
    if (basis.end.largestNumber && *basis.end.largestNumber > basis.last) basis.last = *basis.end.largestNumber;
    return basis;
}

// A restart writes its new text and its record of intent where only quor's may stand, and
// puts them on the disk before the question is appended: a file of the user's there, or a
// disk too full for them, refuses it before anything is changed.
void getRestartReady(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    const std::string doing = "cannot restart the library file " + files.shownPath(names.library) + ": ";
    const NewText newText = newTextOf(files, names);
    if (newText == NewText::notQuors) throw notQuorsNewText(files, names, doing);
    const auto record = findRestartRecord(files, names);
    if (record && record->kind == library_format::RestartRecordKind::foreign)
        throw notQuorsRestartRecord(files, names, doing);
    // The library is kept aside, and what is left of quor's under the restart's names made anew.
    refuseUnmovable(files, names.library, doing);
    if (newText != NewText::none) refuseUnmovable(files, newTextFileOf(names.library), doing);
    if (record) refuseUnmovable(files, library_format::restartRecordFileOf(names), doing);
    store.keptAs = library_format::keptAsideName(names.library, firstFreeNameAside(files, names));
    refuseUnready(files, "cannot restart the library file", names.library,
                  store.restartText.emplace(files, names.library, newTextFileOf(names.library), restartText));
    // Written where it stands: one cut short is no whole record and names no restart.
    const std::string recordFile = library_format::restartRecordFileOf(names);
    if (const auto written = files.writeSynced(recordFile, library_format::restartRecordOf({store.number, store.keptAs}));
        !written)
        throw writeRefusal(files, "cannot restart the library file", names.library, written);
    // Its name too, before the append it names a restart for.
    if (const auto synced = files.syncDirectoryOf(recordFile); !synced) {
        files.remove(recordFile);
        throw writeRefusal(files, "cannot restart the library file", names.library, synced);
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
        throw LibraryError("cannot drop the record cut short at the end of " + files.shownPath(libraryFile) + ": it " +
                           file.why());
    }
    notes.say(dropped);
}

}  // namespace

StoredRecord storeInLibrary(const platform::FileSystem& files, platform::Notes& notes, StoreState& state, LibraryId id,
                            LibraryRecord record) {
    SentenceLibrary& library = state.library(id);
    const LibraryFiles& names = filesOf(id);

    refuseUnusable(files, names);  // before a lock file is made beside a library no run can use
    platform::FileLock lock = lockLibrary(files, notes, names, state.otherRunWaitSaid);

    // From here on no other run changes the library's files: everything of them is read now.
    // A restart that an earlier run was stopped in after its append is finished first. The
    // new texts of the count and of a restart, and a restart's record of intent, are written
    // whole and put on the disk before anything of the library is written: a disk too full
    // for them refuses the store untouched. Once the record is appended, every step left can
    // be finished by the next store.
    refuseUnmovableCount(files, names);
    if (names.restartsPastThreshold) finishStoppedRestart(files, notes, names);
    const StoreBasis basis = checkLibrary(files, names, library);
    StoreInProgress store;
    store.number = basis.last + 1;
    store.restarts = restartsAt(names, store.number);
    refuseUnready(files, "cannot write the count file", names.count,
                  store.count.emplace(files, names.count, newTextFileOf(names.count),
                                      std::to_string(store.restarts ? 0 : store.number)));
    if (store.restarts) getRestartReady(files, names, store);
    else if (names.restartsPastThreshold) dropRestartLeftovers(files, names);

    dropTornRecord(files, notes, names.library, basis.end);
    // A library whose last line lost its line end gets it back before the new record.
    if (basis.end.lineEndFirst) {
        store.appended = "\n";
        store.saidOnAppend = files.shownPath(names.library) +
                             " ended in text without a line end: one was added after it, so that the record "
                             "numbered " + std::to_string(store.number) + " stands on lines of its own";
    }
    record.recordNumber = store.number;
    store.appended += library_format::formatRecord(record);
    store.makesTheLibrary = basis.end.size == 0;
    try {
        runStoreSteps(files, notes, names, StoreStep::appendRecord, store);
    } catch (const LibraryError&) {
        if (store.appendDone) library.recordCount = store.number;
        throw;
    }
    library.recordCount = store.number;
    return {store.number, std::move(lock)};
}

}  // namespace quor::library_store
