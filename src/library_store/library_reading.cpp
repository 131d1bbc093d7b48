#include "library_store/library_reading.h"

#include <climits>
#include <utility>

#include "library_store/sentence_library.h"

namespace quor::library_store {
namespace {

using library_format::LibraryEnd;

LibraryError cannotRead(const platform::FileSystem& files, std::string_view what, std::string_view name,
                        const std::string& why) {
    return LibraryError("cannot read " + std::string(what) + " " + files.shownPath(name) + ": it " + why);
}

// A number that leaves none for another record, named as the file holds it, with what a user
// may do about it.
LibraryError noNumberLeft(const platform::FileSystem& files, const LibraryFiles& names, std::string_view file,
                          std::string_view number, std::string_view why) {
    return LibraryError(files.shownPath(file) + " holds the record number " + std::string(number) + ", " +
                        std::string(why) + ", so no further record can be numbered: to store more, move " +
                        files.shownPath(names.library) + " and " + files.shownPath(names.count) +
                        " elsewhere, and the next store starts the library afresh");
}

constexpr std::string_view theLargest = "the largest there is";
const std::string pastTheLargest = "past the largest record number there is, " + std::to_string(INT_MAX);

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

std::string readStart(const platform::FileSystem& files, std::string_view what, std::string_view name,
                      std::size_t maxBytes) {
    platform::File file = files.open(name, platform::OpenMode::readOnly);
    if (!file.isOpen()) throw cannotRead(files, what, name, file.why());
    auto bytes = file.readAt(0, maxBytes);
    if (!bytes) throw cannotRead(files, what, name, file.why());
    return std::move(*bytes);
}

bool readLibraryPieces(const platform::FileSystem& files, std::string_view libraryFile,
                       const std::function<void(std::string_view)>& take) {
    platform::File reader = files.open(libraryFile, platform::OpenMode::readOnly);
    if (reader.failure() == platform::OpenFailure::missing) return false;
    if (!reader.isOpen()) throw cannotRead(files, theLibraryFile, libraryFile, reader.why());
    for (std::uint64_t offset = 0;;) {
        const auto piece = reader.readAt(offset, library_format::libraryPieceBytes);
        if (!piece) throw cannotRead(files, theLibraryFile, libraryFile, reader.why());
        take(*piece);
        offset += piece->size();
        if (piece->size() < library_format::libraryPieceBytes) return true;
    }
}

LibraryEnd walkLibrary(const platform::FileSystem& files, std::string_view file) {
    library_format::LibraryWalk walk;
    if (!readLibraryPieces(files, file, [&](std::string_view piece) { walk.feed(piece); })) return {};
    return walk.finish();
}

LibraryEnd readLibraryEnd(const platform::FileSystem& files, const LibraryFiles& names) {
    const LibraryEnd end = walkLibrary(files, names.library);
    if (!end.largestPastTheIntRange.empty())
        throw noNumberLeft(files, names, names.library, end.largestPastTheIntRange, pastTheLargest);
    if (end.largestNumber) refuseAtLimit(files, names, *end.largestNumber, names.library);
    return end;
}

std::optional<int> readCount(const platform::FileSystem& files, const LibraryFiles& names) {
    constexpr std::string_view what = "the count file";
    if (!isThere(files, what, names.count)) return 0;
    const auto count = library_format::countIn(readStart(files, what, names.count, library_format::countFileBytes));
    if (!count) return std::nullopt;
    if (count->value < 0)
        throw LibraryError(files.shownPath(names.count) + " holds the record number " + count->written +
                           ", below 0, so no record can be numbered after it");
    if (count->pastTheIntRange) throw noNumberLeft(files, names, names.count, count->written, pastTheLargest);
    if (count->value == INT_MAX) throw noNumberLeft(files, names, names.count, count->written, theLargest);
    return count->value;
}

void refuseAtLimit(const platform::FileSystem& files, const LibraryFiles& names, int number, std::string_view file) {
    if (number == INT_MAX) throw noNumberLeft(files, names, file, std::to_string(INT_MAX), theLargest);
}

}  // namespace quor::library_store
