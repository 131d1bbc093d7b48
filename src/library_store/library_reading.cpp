/*
 * Reads the store's files through platform::FileSystem and turns what goes wrong into a
 * LibraryError naming the file. Both ways of reading, a file's start and the whole library in
 * pieces, open it through openToRead, which hands back a file that is missing, or refused by its
 * mode where `mayBeRefused` allows that, and throws for any other failure. The public reading
 * functions fix that flag to true or false over shared helpers. Nothing is kept between calls, so
 * each read opens its file anew.
 */
#include "library_store/library_reading.h"

#include <utility>

#include "library_store/filled_text.h"
#include "library_store/refusal_words.h"

namespace quor::library_store {

namespace {

// `why` is put after "it", so it must read on from there as the rest of a sentence.
LibraryError cannotRead(const platform::FileSystem& files, std::string_view what, std::string_view name,
                        const std::string& why) {
    return LibraryError(fillIn(beginningOf(Doing::read), "{what}", what) + " " + files.shownPath(name) + ": it " + why);
}

// A file that did not open for reading; one whose mode refuses this run is said with what to
// do about it.
LibraryError cannotOpen(const platform::FileSystem& files, std::string_view what, std::string_view name,
                        const platform::File& file) {
    if (file.failure() != platform::OpenFailure::readDenied) return cannotRead(files, what, name, file.why());
    const platform::Standing standing = files.standingOf(name);
    // The mend falls to this user where they may change the file's mode, else to its owner.
    FoundCause cause = foundOn(Cause::unreadable, std::string(name), Subject::it, Doing::read,
                               standing.mayChangeMode, standing.owner);
    cause.values.emplace_back("{what}", what);
    return refusalFor(files, cause);
}

// Opens the file for reading: not open where its mode refuses this run and `mayBeRefused`.
platform::File openToRead(const platform::FileSystem& files, std::string_view what, std::string_view name,
                          bool mayBeRefused) {
    platform::File file = files.open(name, platform::OpenMode::readOnly);
    // A missing file is handed back whatever the flag, since the callers differ: readStartOf
    // throws for it, readPieces returns false.
    if (file.isOpen() || file.failure() == platform::OpenFailure::missing ||
        (mayBeRefused && file.failure() == platform::OpenFailure::readDenied))
        return file;
    throw cannotOpen(files, what, name, file);
}

std::optional<std::string> readStartOf(const platform::FileSystem& files, std::string_view what,
                                       std::string_view name, std::size_t maxBytes, bool mayBeRefused) {
    platform::File file = openToRead(files, what, name, mayBeRefused);
    if (file.failure() == platform::OpenFailure::missing) throw cannotOpen(files, what, name, file);
    // What is left unopened here is a refusal that `mayBeRefused` allows, so with the flag false
    // the result holds a value.
    if (!file.isOpen()) return std::nullopt;
    auto bytes = file.readAt(0, maxBytes);
    if (!bytes) throw cannotRead(files, what, name, file.why());
    return std::move(*bytes);
}

// The pieces of the file handed to `take`: false when it is missing or, where `mayBeRefused`,
// its mode refuses this run (`refused` then says so).
bool readPieces(const platform::FileSystem& files, std::string_view file,
                const std::function<void(std::string_view)>& take, bool mayBeRefused, bool& refused) {
    platform::File reader = openToRead(files, theLibraryFile, file, mayBeRefused);
    // Set before the return below, so that endOf can tell a refused file from a missing one, both
    // of which give false.
    refused = reader.failure() == platform::OpenFailure::readDenied;
    if (!reader.isOpen()) return false;
    for (std::uint64_t offset = 0;;) {
        const auto piece = reader.readAt(offset, library_format::libraryPieceBytes);
        if (!piece) throw cannotRead(files, theLibraryFile, file, reader.why());
        // The view is into this round's piece: `take` must copy whatever it wants to keep.
        take(*piece);
        offset += piece->size();
        // A piece shorter than asked for is the last. A file of exactly two full pieces takes a
        // third read, whose empty piece is handed to `take` as well; an empty file gives one empty
        // piece.
        if (piece->size() < library_format::libraryPieceBytes) return true;
    }
}

// The end of the library file; none where `mayBeRefused` and its mode refuses this run.
std::optional<library_format::LibraryEnd> endOf(const platform::FileSystem& files, std::string_view file,
                                                bool mayBeRefused) {
    library_format::LibraryWalk walk;
    bool refused = false;
    // A missing library gives a default LibraryEnd; none is kept for a refusal, so that a caller
    // can tell the two apart.
    if (!readPieces(files, file, [&](std::string_view piece) { walk.feed(piece); }, mayBeRefused, refused))
        return refused ? std::nullopt : std::optional(library_format::LibraryEnd{});
    return walk.finish();
}

}  // namespace

platform::FileState lookAt(const platform::FileSystem& files, std::string_view what, std::string_view name,
                           bool forWriting) {
    const platform::FileState state = files.stateOf(name, forWriting);
    if (!state.known()) throw cannotRead(files, what, name, state.why());
    return state;
}

bool isThere(const platform::FileSystem& files, std::string_view what, std::string_view name) {
    return !lookAt(files, what, name).missing();
}

std::optional<std::string> readStartIfAllowed(const platform::FileSystem& files, std::string_view what,
                                              std::string_view name, std::size_t maxBytes) {
    return readStartOf(files, what, name, maxBytes, true);
}

std::string readStart(const platform::FileSystem& files, std::string_view what, std::string_view name,
                      std::size_t maxBytes) {
    // Passing false makes a refusal throw, so there is a value to take out.
    return *readStartOf(files, what, name, maxBytes, false);
}

bool readLibraryPieces(const platform::FileSystem& files, std::string_view libraryFile,
                       const std::function<void(std::string_view)>& take) {
    bool refused = false;
    // `refused` needs no look here: a refusal has thrown by now, and false means missing.
    return readPieces(files, libraryFile, take, false, refused);
}

library_format::LibraryEnd walkLibrary(const platform::FileSystem& files, std::string_view file) {
    return *endOf(files, file, false);
}

std::optional<library_format::LibraryEnd> walkLibraryIfAllowed(const platform::FileSystem& files,
                                                               std::string_view file) {
    return endOf(files, file, true);
}

}  // namespace quor::library_store
