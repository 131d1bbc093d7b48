#include "library_store/library_reading.h"

#include <climits>
#include <utility>
#include <vector>

#include "library_store/library_error.h"

namespace quor::library_store {

using library_format::LibraryFiles;

namespace {

using library_format::LibraryEnd;

LibraryError cannotRead(const platform::FileSystem& files, std::string_view what, std::string_view name,
                        const std::string& why) {
    return LibraryError("cannot read " + std::string(what) + " " + files.shownPath(name) + ": it " + why);
}

// A file that did not open for reading; one whose mode refuses this run is said with what to
// do about it.
LibraryError cannotOpen(const platform::FileSystem& files, std::string_view what, std::string_view name,
                        const platform::File& file, Cause ifUnreadable = Cause::unreadable) {
    if (file.failure() != platform::OpenFailure::readDenied) return cannotRead(files, what, name, file.why());
    return refusedFor(files, cannotRead(files, what, name, file.why()).what(), name, ifUnreadable);
}

// A number that leaves none for another record, named as the file holds it, with the least
// a user must move to store more (`toMove`, files that exist) and what the next store then
// gives: `next`, the number of its record, or none where nothing of the library stays.
LibraryError noNumberLeft(const platform::FileSystem& files, std::string_view file, std::string_view number,
                          std::string_view why, const std::vector<std::string_view>& toMove, std::optional<int> next) {
    std::string moved;
    for (const std::string_view name : toMove) moved += (moved.empty() ? "" : " and ") + files.shownPath(name);
    return LibraryError(files.shownPath(file) + " holds the record number " + std::string(number) + ", " +
                        std::string(why) + ", so no further record can be numbered: to store more, move " + moved +
                        " elsewhere, and the next store " +
                        (next ? "numbers its record " + std::to_string(*next) : "starts the library afresh"));
}

constexpr std::string_view theLargest = "the largest there is";
const std::string pastTheLargest = "past the largest record number there is, " + std::to_string(INT_MAX);
constexpr std::string_view theCountFile = "the count file";

bool leavesNone(const library_format::CountNumber& count) {
    return count.value < 0 || count.value == INT_MAX || count.pastTheIntRange;
}

// The count file as the next store would find it: whether it is there, and its number.
struct CountFound {
    bool there = false;
    std::optional<library_format::CountNumber> number;
};

CountFound findCount(const platform::FileSystem& files, const LibraryFiles& names) {
    if (!isThere(files, theCountFile, names.count)) return {};
    return {true, library_format::countIn(readStart(files, theCountFile, names.count, library_format::countFileBytes))};
}

// The library file's number leaves none: the count file goes with it where its own number
// leaves none either; one that stays numbers the next record.
LibraryError libraryLeavesNone(const platform::FileSystem& files, const LibraryFiles& names, std::string_view number,
                               std::string_view why) {
    const CountFound count = findCount(files, names);
    if (count.number && leavesNone(*count.number))
        return noNumberLeft(files, names.library, number, why, {names.library, names.count}, std::nullopt);
    std::optional<int> next;
    if (count.there) next = (count.number ? count.number->value : 0) + 1;
    return noNumberLeft(files, names.library, number, why, {names.library}, next);
}

// The count file's number leaves none: a library that stays numbers the next record after
// its largest, `largestRecord`.
LibraryError countLeavesNone(const platform::FileSystem& files, const LibraryFiles& names, std::string_view number,
                             std::string_view why, std::optional<int> largestRecord) {
    std::optional<int> next;
    if (isThere(files, theLibraryFile, names.library)) next = largestRecord.value_or(0) + 1;
    return noNumberLeft(files, names.count, number, why, {names.count}, next);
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

std::string readStart(const platform::FileSystem& files, std::string_view what, std::string_view name,
                      std::size_t maxBytes, Cause ifUnreadable) {
    platform::File file = files.open(name, platform::OpenMode::readOnly);
    if (!file.isOpen()) throw cannotOpen(files, what, name, file, ifUnreadable);
    auto bytes = file.readAt(0, maxBytes);
    if (!bytes) throw cannotRead(files, what, name, file.why());
    return std::move(*bytes);
}

bool readLibraryPieces(const platform::FileSystem& files, std::string_view libraryFile,
                       const std::function<void(std::string_view)>& take) {
    platform::File reader = files.open(libraryFile, platform::OpenMode::readOnly);
    if (reader.failure() == platform::OpenFailure::missing) return false;
    if (!reader.isOpen()) throw cannotOpen(files, theLibraryFile, libraryFile, reader);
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
        throw libraryLeavesNone(files, names, end.largestPastTheIntRange, pastTheLargest);
    if (end.largestNumber) refuseAtLimit(files, names, *end.largestNumber, names.library);
    return end;
}

std::optional<int> readCount(const platform::FileSystem& files, const LibraryFiles& names,
                             std::optional<int> largestRecord) {
    const CountFound found = findCount(files, names);
    if (!found.there) return 0;
    const auto& count = found.number;
    if (!count) return std::nullopt;
    if (count->value < 0) throw countLeavesNone(files, names, count->written, "below 0", largestRecord);
    if (count->pastTheIntRange) throw countLeavesNone(files, names, count->written, pastTheLargest, largestRecord);
    if (count->value == INT_MAX) throw countLeavesNone(files, names, count->written, theLargest, largestRecord);
    return count->value;
}

void refuseAtLimit(const platform::FileSystem& files, const LibraryFiles& names, int number, std::string_view file,
                   std::optional<int> largestRecord) {
    if (number != INT_MAX) return;
    if (file == names.library) throw libraryLeavesNone(files, names, std::to_string(INT_MAX), theLargest);
    throw countLeavesNone(files, names, std::to_string(INT_MAX), theLargest, largestRecord);
}

}  // namespace quor::library_store
