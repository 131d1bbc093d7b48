/*
 * Turns a replacement that is not ready, or a failed commit, directory sync or removal, into a
 * thrown LibraryError that names the file and the reason. The helpers hand a failed outcome to
 * writeRefusal, which builds the error and leaves the throw to its caller; removeOrRefuse words
 * its own from errno. Where the step succeeded they return and the store goes on.
 */
#include "library_store/write_failures.h"

#include <cerrno>

#include "library_store/refusal_words.h"
#include "platform/console/reason.h"

namespace quor::library_store {

LibraryError writeRefusal(const platform::FileSystem& files, std::string_view doing, std::string_view target,
                          const platform::WriteOutcome& outcome) {
    // The file that was refused may be another than the target. It is then named by its own path,
    // while the target itself, already named before the colon, is called "it".
    const std::string message = std::string(doing) + " " + files.shownPath(target) + ": " +
                                (outcome.refusedFile == target ? std::string("it") : files.shownPath(outcome.refusedFile)) +
                                " " + outcome.why;
    // What this user may not move was refused before the store started: a file that may not
    // be made is the folder's.
    if (outcome.kind != platform::OpenFailure::denied) return LibraryError(message);
    // Only a denied open gets here. Who owns the folder, and whether this user may change its
    // mode, go into the refusal along with the cause.
    const platform::FolderAccess folder = files.folderAccessOf(target);
    return refusalFor(files, message,
                      foundOn(Cause::folderUnwritable, std::string(target), Subject::file, Doing::none,
                              folder.mayChangeMode, folder.owner));
}

void refuseUnready(const platform::FileSystem& files, std::string_view doing, std::string_view file,
                   const platform::Replacement& replacement) {
    if (!replacement.readiness()) throw writeRefusal(files, doing, file, replacement.readiness());
}

void commitOrRefuse(const platform::FileSystem& files, std::string_view doing, std::string_view file,
                    platform::Replacement& replacement) {
    if (const auto written = replacement.commit(); !written) throw writeRefusal(files, doing, file, written);
}

void syncDirectoryOrRefuse(const platform::FileSystem& files, std::string_view doing, std::string_view file) {
    if (const auto synced = files.syncDirectoryOf(file); !synced) throw writeRefusal(files, doing, file, synced);
}

void removeOrRefuse(const platform::FileSystem& files, std::string_view file, std::string_view refused,
                    std::string_view what) {
    if (files.remove(file)) return;
    // Taken before the message is built, since the calls that build it may change errno. ENOENT
    // passes: the file is already gone, as the caller wants.
    const int error = errno;
    if (error != ENOENT)
        throw LibraryError(std::string(refused) + files.shownPath(file) + std::string(what) + " " +
                           platform::withReason("could not be removed", error));
}

}  // namespace quor::library_store
