/*
 * Turns a failed write, sync or removal of a store's file into a LibraryError that says what was
 * being done and to which file. Writes and syncs are worded by failureMessage from the platform's
 * outcome, while removeOrRefuse words its own from errno. On success the refusing functions just
 * return.
 */
#include "library_store/library_writes.h"

#include <cerrno>

#include "library_store/library_error.h"
#include "platform/console/reason.h"

namespace quor::library_store {

std::string failureMessage(const platform::FileSystem& files, std::string_view doing, std::string_view target,
                           const platform::WriteOutcome& outcome) {
    // The file refused may be another than the target; the target itself is said as "it", so its
    // path is not given twice.
    std::string message = std::string(doing) + " " + files.shownPath(target) + ": " +
                          (outcome.refusedFile == target ? std::string("it") : files.shownPath(outcome.refusedFile)) +
                          " " + outcome.why;
    // Advice on the working directory is added for a denied write alone.
    if (outcome.kind == platform::OpenFailure::denied)
        message += "; quor keeps its sentence libraries in its working directory " + platform::wholePath(files.workDir()) +
                   ": make it writable, or start quor in a directory you may write";
    return message;
}

void refuseUnready(const platform::FileSystem& files, std::string_view doing, std::string_view file,
                   const platform::Replacement& replacement) {
    if (!replacement.readiness()) throw LibraryError(failureMessage(files, doing, file, replacement.readiness()));
}

void commitOrRefuse(const platform::FileSystem& files, std::string_view doing, std::string_view file,
                    platform::Replacement& replacement) {
    if (const auto written = replacement.commit(); !written) throw LibraryError(failureMessage(files, doing, file, written));
}

void syncDirectoryOrRefuse(const platform::FileSystem& files, std::string_view doing, std::string_view file) {
    if (const auto synced = files.syncDirectoryOf(file); !synced) throw LibraryError(failureMessage(files, doing, file, synced));
}

void removeOrRefuse(const platform::FileSystem& files, std::string_view file, std::string_view refused,
                    std::string_view what) {
    if (files.remove(file)) return;
    // Kept at once, as the calls that build the message may change errno.
    const int error = errno;
    // A name already gone counts as removed.
    if (error != ENOENT)
        throw LibraryError(std::string(refused) + files.shownPath(file) + std::string(what) + " " +
                           platform::withReason("could not be removed", error));
}

}  // namespace quor::library_store
