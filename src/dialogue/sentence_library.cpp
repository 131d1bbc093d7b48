#include "dialogue/sentence_library.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "dialogue/library_writes.h"
#include "dialogue/left_restart.h"
#include "dialogue/store_steps.h"
#include "library_format/library_end.h"
#include "library_format/record_writer.h"
#include "platform/text/encoding.h"
#include "world/world.h"

namespace quor::dialogue {
namespace {

using library_format::LibraryEnd;
using library_format::LibraryRecord;
using library_format::newTextFileOf;
using library_format::restartText;

// "FILE holds the record number NUMBER", as a refusal of a number that leaves none for a
// record begins; the number named as the file holds it.
std::string holdsTheNumber(const platform::FileSystem& files, std::string_view file, std::string_view number) {
    return files.shownPath(file) + " holds the record number " + std::string(number);
}

constexpr std::string_view theLargest = ", the largest there is, so no further record can be numbered";

// A number at the integer limit leaves none for another record.
void refuseAtLimit(const platform::FileSystem& files, int number, std::string_view file) {
    if (number == INT_MAX) throw LibraryError(holdsTheNumber(files, file, std::to_string(INT_MAX)) + std::string(theLargest));
}

// The number in the count file; nullopt when it holds none, 0 when it is missing (an empty
// library, made when the record is counted). One below 0 or at the integer limit or past it
// leaves no number for a record: the message names it as the file holds it.
std::optional<int> readCount(const platform::FileSystem& files, std::string_view countFile) {
    if (!files.exists(countFile)) return 0;
    platform::File file = files.open(countFile, platform::OpenMode::readOnly);
    if (!file.isOpen())
        throw LibraryError("cannot read the count file " + files.shownPath(countFile) + ": it " + file.why());
    const auto count = library_format::countIn(file.read(library_format::countFileBytes));
    if (!count) return std::nullopt;
    const std::string holds = holdsTheNumber(files, countFile, count->written);
    if (count->value < 0) throw LibraryError(holds + ", below 0, so no record can be numbered after it");
    if (count->pastTheIntRange)
        throw LibraryError(holds + ", past the largest record number there is, " + std::to_string(INT_MAX) +
                           ", so no further record can be numbered");
    if (count->value == INT_MAX) throw LibraryError(holds + std::string(theLargest));
    return count->value;
}

// A file that is there but may not be written (a link, a directory, another kind of file,
// a library this run may not append to) is refused before any file of the library is
// touched or its lock made; so is a file in the place of a count's or a restart's new text.
void refuseUnwritable(const platform::FileSystem& files, const LibraryFiles& names) {
    const auto refuse = [&](std::string_view file, platform::OpenFailure why) {
        if (why != platform::OpenFailure::none) throw LibraryError(files.shownPath(file) + " " + platform::describe(why));
    };
    refuse(names.library, files.whyNotWritableInPlace(names.library));
    std::vector<std::string> replaced{std::string(names.count), newTextFileOf(names.count)};
    if (names.restartsPastThreshold) replaced.push_back(newTextFileOf(names.library));
    for (const std::string& file : replaced) refuse(file, files.whyNotWritable(file));
}

// The library's end (library_format/library_end.h), the file read once from its start a
// piece at a time.
// Another run may change it until this one holds the lock: what is read before that is
// only looked at for refusals.
LibraryEnd readLibraryEnd(const platform::FileSystem& files, std::string_view libraryFile) {
    if (!files.exists(libraryFile)) return {};
    platform::File reader = files.open(libraryFile, platform::OpenMode::readOnly);
    const auto cannotRead = [&] {
        return LibraryError("cannot read the library file " + files.shownPath(libraryFile) +
                            (reader.why().empty() ? std::string() : ": it " + reader.why()));
    };
    if (!reader.isOpen()) throw cannotRead();
    library_format::LibraryWalk walk;
    for (std::uint64_t offset = 0;;) {
        const auto piece = reader.readAt(offset, library_format::libraryPieceBytes);
        if (!piece) throw cannotRead();
        walk.feed(*piece);
        offset += piece->size();
        if (piece->size() < library_format::libraryPieceBytes) break;
    }
    const LibraryEnd end = walk.finish();
    if (end.largestNumber) refuseAtLimit(files, *end.largestNumber, libraryFile);
    return end;
}

// A record whose append was cut short is dropped, so that the next one follows the last
// whole record instead of the torn piece.
void dropTornRecord(const platform::FileSystem& files, platform::Notes& notes, std::string_view libraryFile,
                    const LibraryEnd& end) {
    if (!end.keptLength) return;
    platform::File file = files.open(libraryFile, platform::OpenMode::readWrite);
    if (!file.isOpen() || !file.truncate(*end.keptLength))
        throw LibraryError("cannot drop the record cut short at the end of " + files.shownPath(libraryFile) + ": it " +
                           file.why());
    notes.say(files.shownPath(libraryFile) + " ended in a record cut short: its last " +
              std::to_string(end.size - *end.keptLength) + " bytes were dropped, back to " +
              (end.tornAfterNote ? "the note before them" : "its last whole record"));
}

// What a store goes by, once everything that can refuse the library has been checked: its
// end, the number the new record follows and a restart left unfinished.
struct StoreBasis {
    LibraryEnd end;
    int last = 0;
    LeftRestart left;
};

// A file that cannot be used, a library or count that leaves no number: LibraryError.
StoreBasis checkLibrary(const platform::FileSystem& files, const LibraryFiles& names, const SentenceLibrary& library) {
    refuseUnwritable(files, names);
    StoreBasis basis;
    basis.end = readLibraryEnd(files, names.library);
    const std::optional<int> count = readCount(files, names.count);
    // A count file without a number leaves the last number of this run (0 before the first).
    basis.last = count.value_or(library.recordCount);
    refuseAtLimit(files, basis.last, names.count);
    if (isFreshRestart(files, names)) basis.last = 0;
    if (basis.end.largestNumber && *basis.end.largestNumber > basis.last) basis.last = *basis.end.largestNumber;
    basis.left = leftRestartOf(files, names, basis.end, count);
    refuseForeignNewText(files, names, basis.left, restartsAt(names, basis.last + 1));
    return basis;
}

}  // namespace

LibraryRecord recordOfSentence(const World& world, std::string_view sentenceText, int n) {
    namespace format = library_format;
    LibraryRecord r;
    for (std::size_t g = 0; g < format::recordGroups; ++g)
        for (int k = 1; k <= format::recordGroupSlots; ++k)
            r.words[static_cast<std::size_t>(format::wordIndex(g, k))] = format::recordField(
                world.sentence.slots.slot(format::recordGroupComponents[g], k).token, format::recordWordLimit);
    r.storedText = format::recordField(sentenceText, format::storedTextLimit);
    r.recordNumber = n;
    return r;
}

void storeInLibrary(World& world, LibraryId id, std::string_view sentenceText) {
    SentenceLibrary& library = world.dialogue.library(id);
    const LibraryFiles& names = filesOf(id);
    const auto& files = world.os.files;

    checkLibrary(files, names, library);  // before a lock file is made beside a refused library
    // Runs sharing the working directory take turns, from reading the last number to
    // writing the new one, so that no number is given twice.
    bool& waitSaid = world.dialogue.otherRunWaitSaid;
    const auto locked = files.lock(library_format::lockFileOf(names), [&] {
        if (std::exchange(waitSaid, true)) return;
        world.os.notes.say("waiting for another run that is storing in " + files.shownPath(names.library));
    });
    if (!locked.lock.held())
        throw LibraryError(failureMessage(files, "cannot lock the library file", names.library, locked.failure));

    // Checked again now that no other run can change it, and a restart that an earlier run
    // was stopped in finished first (left_restart.h). The new texts of the count and of a
    // restart are written whole to their new files and put on the disk before anything of
    // the library is written: a disk too full for them refuses the store untouched. Once the
    // record is appended only renames are left, and the restart's new text stays until it
    // stands in the library's place, so that whatever stops the restart, the next store
    // finishes it.
    StoreBasis basis = checkLibrary(files, names, library);
    if (settleLeftRestart(files, world.os.notes, names, basis.left)) basis = checkLibrary(files, names, library);
    const int n = basis.last + 1;
    StoreInProgress store;
    store.restarts = restartsAt(names, n);
    refuseUnready(files, "cannot write the count file", names.count,
                  store.count.emplace(files, names.count, newTextFileOf(names.count),
                                      std::to_string(store.restarts ? 0 : n)));
    if (store.restarts)
        refuseUnready(files, "cannot restart the library file", names.library,
                      store.restartText.emplace(files, names.library, newTextFileOf(names.library), restartText));

    dropTornRecord(files, world.os.notes, names.library, basis.end);
    library.recordCount = n;
    // A library whose last line lost its line end gets it back before the new record.
    if (basis.end.lineEndFirst) {
        store.appended = "\n";
        store.saidOnAppend = files.shownPath(names.library) +
                             " ended in text without a line end: one was added after it, so that the record "
                             "numbered " + std::to_string(n) + " stands on lines of its own";
    }
    store.appended += library_format::formatRecord(recordOfSentence(world, sentenceText, n));
    runStoreSteps(files, world.os.notes, names, StoreStep::appendRecord, store);
    world.os.console.printf("%d", n);
}

}  // namespace quor::dialogue
