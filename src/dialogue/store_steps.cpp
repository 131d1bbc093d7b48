/*
 * Carries out the file changes of a store in a fixed order, so that a restart stopped on the way
 * can be resumed at the step it reached. runStoreSteps walks storeSteps, skipping those before
 * `from`, and runStep hands each to its function, which works on the texts made ready in
 * StoreInProgress. A failing step throws LibraryError, and the later ones do not run.
 */
#include "dialogue/store_steps.h"

#include <cerrno>

#include "dialogue/library_writes.h"
#include "platform/console/reason.h"

namespace quor::dialogue {
namespace {

using library_format::newTextFileOf;
using library_format::restartText;

void appendRecord(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                  StoreInProgress& store) {
    // The append comes before the other changes: when it fails, keepNewFile has not been called
    // and neither the count nor a name has been touched.
    if (const auto written = files.appendSynced(names.library, store.appended); !written)
        throw LibraryError(failureMessage(files, "cannot append to the library file", names.library, written));
    // From here on the restart's text stays until it stands in the library's place.
    if (store.restartText) store.restartText->keepNewFile();
    if (!store.saidOnAppend.empty()) notes.say(store.saidOnAppend);
}

// A plain store must come with its count ready: without one this puts "0", the count of a
// restarted library.
void putCount(const platform::FileSystem& files, const LibraryFiles& names, StoreInProgress& store) {
    if (!store.count) {  // a restart stopped before its count: the count of a restarted library
        store.count.emplace(files, names.count, newTextFileOf(names.count), "0");
        refuseUnready(files, "cannot write the count file", names.count, *store.count);
    }
    commitOrRefuse(files, "cannot write the count file", names.count, *store.count);
}

// The library moved aside under the first name not taken ("quor00k.1.txt", "quor00k.2.txt",
// ...); returns that name.
std::string keepAside(const platform::FileSystem& files, std::string_view libraryFile) {
    // Stopping at the first free name keeps an earlier library from being renamed over: with the
    // names for 1 and 2 taken, k ends at 3.
    int k = 1;
    while (files.exists(library_format::keptAsideName(libraryFile, k))) ++k;
    const std::string kept = library_format::keptAsideName(libraryFile, k);
    if (!files.rename(libraryFile, kept))
        throw LibraryError("cannot keep " + files.shownPath(libraryFile) + " as " + files.shownPath(kept) + ": it " +
                           platform::withReason("could not be renamed", errno));
    return kept;
}

// Only the restart's text, whole and under no other name, takes the library's place.
void putRestartText(const platform::FileSystem& files, const LibraryFiles& names) {
    const std::string fresh = newTextFileOf(names.library);
    const std::string doing = "cannot restart the library file " + files.shownPath(names.library) + ": ";
    // Checked again just before the rename, because a later store may be the one finishing the
    // restart, and the file may have changed since its text was written.
    if (!holdsOnlyTheRestartText(files, fresh) || files.whyNotWritable(fresh) != platform::OpenFailure::none)
        throw LibraryError(doing + files.shownPath(fresh) + " no longer holds the restart's text \"" +
                           std::string(restartText) + "\" alone");
    if (!files.rename(fresh, names.library))
        throw LibraryError(doing + files.shownPath(fresh) + " " +
                           platform::withReason("could not be put in its place", errno));
}

// One step; the name the library was kept aside under, when it was.
std::string runStep(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                    StoreStep step, StoreInProgress& store) {
    switch (step) {
    case StoreStep::appendRecord: appendRecord(files, notes, names, store); break;
    case StoreStep::putCount: putCount(files, names, store); break;
    case StoreStep::keepAside: return keepAside(files, names.library);
    case StoreStep::putRestartText: putRestartText(files, names); break;
    }
    return {};
}

}  // namespace

bool holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName) {
    // Asking for one byte more than the text tells a longer file apart: a single extra byte is
    // read too and makes the comparison fail.
    return files.readUpTo(gbkName, restartText.size() + 1) == restartText;
}

std::string runStoreSteps(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                          StoreStep from, StoreInProgress& store) {
    std::string keptAs;
    for (const StoreStep step : storeSteps) {
        // Steps are compared by value, so StoreStep must list them in the order of storeSteps.
        // Resuming from putCount, for example, does not append the record a second time.
        if (step < from) continue;
        if (step > lastStepOfAStore && !store.restarts) break;
        try {
            if (std::string kept = runStep(files, notes, names, step, store); !kept.empty()) keptAs = std::move(kept);
        } catch (const LibraryError& e) {
            // A failed append leaves no restart to finish, so its message goes out unchanged, as
            // does that of a plain store.
            if (!store.restarts || step == StoreStep::appendRecord) throw;
            throw LibraryError(std::string(e.what()) +
                               "; the library's restart is left as it stands, and the next store of the library "
                               "finishes it");
        }
    }
    return keptAs;
}

}  // namespace quor::dialogue
