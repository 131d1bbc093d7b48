#include "library_store/restart_recovery.h"

#include <string>
#include <vector>

#include "library_store/library_error.h"
#include "library_store/library_reading.h"
#include "library_store/library_writes.h"
#include "library_store/restart_files.h"
#include "library_store/restart_thresholds.h"
#include "library_store/store_steps.h"

namespace quor::library_store {
namespace {

using library_format::LibraryFiles;
using library_format::RestartIntent;
using library_format::RestartRecordKind;

// Whether a regular file, which a library kept aside is, stands under the name: anything
// else there (a directory, a link, a fifo) is none and is never read.
bool keptAsideThere(const platform::FileSystem& files, const std::string& name) {
    return lookAt(files, theLibraryKeptAside, name).kind == platform::OpenFailure::none;
}

// Whether the restart that wrote the record appended its question: it stands in the library,
// or the library was kept aside since (gone, or the restart's text in its place) under the
// name the record gives, which then holds the question as its last record: the largest of its
// numbers, as the question was numbered after all the library held. Only a regular file can.
bool passedItsAppend(const platform::FileSystem& files, const LibraryFiles& names, const RestartIntent& intent) {
    if (isThere(files, theLibraryFile, names.library) && !holdsOnlyTheRestartText(files, names.library))
        return readLibraryEnd(files, names).largestNumber == intent.question;
    return keptAsideThere(files, intent.keptAs) && walkLibrary(files, intent.keptAs).largestNumber == intent.question;
}

// A restart of the release before the record of intent, stopped after keeping the library
// aside, which it did after writing the count 0: that leaves no other files of this shape (a
// restart of this release counts its library 0 only after writing its record). Returns the
// name the library was kept under, empty where the files are not of that shape.
std::string stoppedWithoutARecord(const platform::FileSystem& files, const LibraryFiles& names) {
    if (isThere(files, theLibraryFile, names.library) || newTextOf(files, names) != NewText::restartText ||
        readCount(files, names) != 0)
        return {};
    const int k = firstFreeNameAside(files, names);
    if (k == 1) return {};
    const std::string kept = library_format::keptAsideName(names.library, k - 1);
    if (!keptAsideThere(files, kept)) return {};
    const auto largest = walkLibrary(files, kept).largestNumber;
    return largest && *largest > releaseBeforeRestartThreshold ? kept : std::string();
}

// A leftover of a restart that never passed its append removed, or the store refused.
void dropLeftover(const platform::FileSystem& files, const LibraryFiles& names, const std::string& file) {
    removeOrRefuse(files, file, "cannot store in the library file " + files.shownPath(names.library) + ": ",
                   ", left by a restart that was stopped before its question was stored,");
}

}  // namespace

bool finishStoppedRestart(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names) {
    const auto record = findRestartRecord(files, names);
    StoreInProgress stopped;
    stopped.restarts = true;
    stopped.finishing = true;
    if (record && record->kind == RestartRecordKind::whole) {
        if (!passedItsAppend(files, names, record->intent)) return false;
        stopped.keptAs = record->intent.keptAs;
    } else if (record && record->kind == RestartRecordKind::quors) {
        return false;  // a record cut short: no restart passed its append
    } else {
        // No record of quor's (a file of the user's under its name is none).
        stopped.keptAs = stoppedWithoutARecord(files, names);
        if (stopped.keptAs.empty()) return false;
    }
    const std::string refused = "cannot finish the restart of the library file " + files.shownPath(names.library) +
                                " that an earlier run was stopped in: ";
    const std::string recordFile = library_format::restartRecordFileOf(names);
    // Put in place and put on the disk before its record was removed, the restart's text tells
    // that only the removal was left: all that the next store does is that.
    if (holdsOnlyTheRestartText(files, names.library)) {
        refuseUnmovable(files, recordFile, refused);
        runStoreSteps(files, notes, names, StoreStep::clearIntent, stopped);
        return false;
    }
    // A file of the user's where a step is to put the library or the restart's text refuses
    // the finishing before any of its steps: the name aside was free when the record was
    // written, so what stands there since, with the library not yet aside, is none of quor's.
    // So does a file of quor's that a step renames or removes and this user may not.
    const NewText newText = newTextOf(files, names);
    if (newText == NewText::notQuors) throw notQuorsNewText(files, names, refused);
    const bool libraryThere = isThere(files, theLibraryFile, names.library);
    if (libraryThere && nameAsideTaken(files, stopped.keptAs))
        throw nameAsideTakenRefusal(
            files, refused + "the library is to be kept aside as " + files.shownPath(stopped.keptAs) + ", but ",
            stopped.keptAs);
    if (libraryThere) refuseUnmovable(files, names.library, refused);
    if (newText != NewText::none) refuseUnmovable(files, library_format::newTextFileOf(names.library), refused);
    refuseUnmovable(files, recordFile, refused);
    runStoreSteps(files, notes, names, StoreStep::putCount, stopped);
    notes.say(files.shownPath(names.library) +
              ": an earlier run was stopped in the middle of restarting the library; the restart was finished, the "
              "old library kept as " + files.shownPath(stopped.keptAs));
    return true;
}

void dropRestartLeftovers(const platform::FileSystem& files, const LibraryFiles& names) {
    std::vector<std::string> leftovers;
    if (const auto record = findRestartRecord(files, names); record && record->kind != RestartRecordKind::foreign)
        leftovers.push_back(library_format::restartRecordFileOf(names));
    if (const NewText text = newTextOf(files, names); text == NewText::restartText || text == NewText::startOfIt)
        leftovers.push_back(library_format::newTextFileOf(names.library));
    // Each found removable before the first goes.
    for (const std::string& file : leftovers)
        refuseUnmovable(files, file, "cannot store in the library file " + files.shownPath(names.library) + ": ");
    for (const std::string& file : leftovers) dropLeftover(files, names, file);
}

}  // namespace quor::library_store
