#include "library_store/refusal_table.h"

// A cause or a doing without its row is a fault of the table, never a warning.
#pragma GCC diagnostic error "-Wswitch"

namespace quor::library_store {
namespace {

// What stands under a name of quor's is moved away: by this user, or, in a folder with the
// sticky bit, by its owner alone. Only the owner of a file changes its mode.
constexpr std::string_view movedByThisUser = "if {it} is a file of yours, move it away";
constexpr std::string_view movedByItsOwner =
    "ask its owner, uid {owner}, to move {it} away, or start quor in a directory of your own";
// Another's file in a folder this user may write (not sticky) this user may rename, though no
// other folder may take it (a directory of another's), and its owner may not rename it there.
constexpr std::string_view anothersMovedByThisUser = "{it} is uid {owner}'s: rename it in this directory";
constexpr std::string_view onlyReadDenied = "may not be read (permission denied)";
constexpr std::string_view readableByItsOwner =
    "ask its owner, uid {owner}, to make {it} readable, or start quor in a directory of your own";
constexpr std::string_view secondNameWords = "has another name (a hard link), so it is not written";
constexpr std::string_view before = "; ";
// A lock file taken away while a run holds it would let the next run store beside that one.
constexpr std::string_view whileNoRunStores = "while no run of quor is storing in the library";

// Another's file that this user may take over where it stands: a copy of their own, where
// they may read it; else renamed out of the way.
constexpr std::string_view anothersCopiedByThisUser =
    "{it} is uid {owner}'s: replace it by a copy of itself that you may read and write";

constexpr CauseRow moved(std::string_view words) {
    return {words, {}, before, movedByThisUser, movedByItsOwner, anothersMovedByThisUser};
}

// The mends of a mode name the right in both ways: "make {it} readable".
constexpr CauseRow modeRow(Cause cause) {
    switch (cause) {
    case Cause::unreadable:
        return {onlyReadDenied, {}, before, "make {it} readable", readableByItsOwner, anothersMovedByThisUser,
                true};
    case Cause::unwritable:
        return {"may not be written (permission denied or read-only)", {}, before, "make {it} writable",
                "ask its owner, uid {owner}, to make {it} writable, or start quor in a directory of your own",
                anothersCopiedByThisUser, true, true};
    default:
        return {"may not be read or written (permission denied)", {}, before, "make {it} readable and writable",
                "ask its owner, uid {owner}, to make {it} readable and writable, or start quor in a directory of your "
                "own",
                anothersMovedByThisUser, true};
    }
}

// The working directory's mode, which only its owner changes.
constexpr std::string_view folderWritableByItsOwner =
    "quor keeps its sentence libraries in its working directory {w}: ask its owner, uid {owner}, to make it writable, "
    "or start quor in a directory of your own";

// The working directory is read to put it on the disk, and written to make names in it.
constexpr std::string_view othersFolderUnreadable =
    "quor keeps its sentence libraries in its working directory, and reads it to put them on the disk: start quor in "
    "a directory you may read and write";

// A number that leaves none for another record: the least to move, and what the next store then does;
// another's file that the sticky bit keeps this user from moving, its owner moves.
constexpr CauseRow numberRow(std::string_view words) {
    return {words, {}, ": ", "to store more, move {files} elsewhere, and the next store {next}", movedByItsOwner};
}

}  // namespace

CauseRow rowOf(Cause cause) {
    switch (cause) {
    case Cause::directory: return moved("is a directory");
    case Cause::symbolicLink: return moved("is a symbolic link, which is not followed");
    case Cause::otherKind: return moved("is not a regular file");
    case Cause::secondName:
        // A backup kept as a second name keeps the library: a copy of it takes its name.
        return {secondNameWords, {}, before,
                "give {it} one name again: replace it by a copy of itself, or remove its other name",
                "ask its owner, uid {owner}, to give {it} one name again, or start quor in a directory of your own",
                anothersCopiedByThisUser, true, true};
    case Cause::scratchSecondName: return moved(secondNameWords);
    case Cause::unreadable:
    case Cause::unwritable:
    case Cause::unreadableUnwritable: return modeRow(cause);
    case Cause::lockUnreadable:
        // The lock file is only ever read: any run may make it anew, once no run holds it.
        return {onlyReadDenied, {}, before,
                "make {it} readable, or remove it while no run of quor is storing in the library", readableByItsOwner,
                anothersMovedByThisUser, true, false, whileNoRunStores};
    case Cause::scratchUnreadable:
        // Such a file may be quor's or the user's: which, is known once it is read.
        return {onlyReadDenied, {}, before, "make {it} readable, or, if it is a file of yours, move it away",
                readableByItsOwner, anothersMovedByThisUser, true};
    case Cause::scratchInTheWay:
        // Moved away, whoever's it is, it is no longer in the way; made readable, it may still be the user's.
        return {onlyReadDenied, {}, before, yoursMovedAway, movedByItsOwner};
    case Cause::notTheRestartText: return moved("holds something other than the restart's text \"{text}\"");
    case Cause::notARestartRecord: return moved("holds something other than a record of quor's restart");
    case Cause::nameAsideTaken: return moved("that name is taken");
    case Cause::stickyFolder:
        return {"belongs to uid {owner}, and the sticky bit of the working directory {w} lets only its owner rename or "
                "remove it",
                "belong to uid {owner}, and the sticky bit of the working directory {w} lets only their owner rename "
                "or remove them",
                before, {}, movedByItsOwner};
    case Cause::othersStoppedRestart:
        // Only its owner's run may finish it; this user stores elsewhere, or once they moved the files away.
        return {"it was left by a run of uid {owner}, and the sticky bit of the working directory {w} lets only their "
                "owner rename or remove the files it left",
                {}, before, {},
                "the next run of quor by uid {owner} in {w} finishes it: start quor in a directory of your own, or ask "
                "its owner, uid {owner}, to run quor in this directory, then to move {files} away"};
    case Cause::folderUnreadable:
        return {onlyReadDenied, {}, before,
                "make {it} readable: quor keeps its sentence libraries in it, and reads it to put them on the disk",
                othersFolderUnreadable};
    case Cause::folderUnwritable:
        return {"may not be opened (permission denied or read-only)", {}, before,
                "quor keeps its sentence libraries in its working directory {w}: make it writable, or start quor in a "
                "directory you may write",
                folderWritableByItsOwner};
    case Cause::folderShutToAnother:
        // Its owner's mend comes before the moves it lets the other user make.
        return {"may not be written by uid {mover} (permission denied)", {}, before, {}, folderWritableByItsOwner};
    case Cause::folderClosedToAnother:
        // The same before a mode that only the other user may change, in the folder they must enter.
        return {"may not be searched by uid {mover} (permission denied)", {}, before, {},
                "quor keeps its sentence libraries in its working directory {w}: ask its owner, uid {owner}, to make it "
                "searchable, or start quor in a directory of your own"};
    case Cause::folderUnreadableUnwritable:
        return {"may not be read or written (permission denied)", {}, before,
                "make {it} readable and writable: quor keeps its sentence libraries in it, and reads it to put them on "
                "the disk",
                othersFolderUnreadable};
    case Cause::folderReadOnly:
        return {"lies on a read-only file system", {}, before, "start quor in a directory you may write", {}};
    case Cause::numberAtLimit:
        return numberRow("holds the record number {number}, the largest there is, so no further record can be numbered");
    case Cause::numberPastLimit:
        return numberRow("holds the record number {number}, past the largest record number there is, {largest}, so "
                         "no further record can be numbered");
    case Cause::numberBelowZero:
        return numberRow("holds the record number {number}, below 0, so no further record can be numbered");
    }
    return {};
}

namespace {

// What could not be done: the words before its file, the file, and what follows it.
struct DoingRow {
    std::string_view before;
    std::string_view file;
    std::string_view after;
};

DoingRow rowOf(Doing doing) {
    switch (doing) {
    case Doing::none: return {};
    case Doing::store: return {"cannot store in the library file", "{library}", ""};
    case Doing::lock: return {"cannot lock the library file", "{library}", ""};
    case Doing::writeCount: return {"cannot write the count file", "{count}", ""};
    case Doing::read: return {"cannot read {what}", "{it}", ""};
    case Doing::restart: return {"cannot restart the library file", "{library}", ""};
    case Doing::finish:
        return {"cannot finish the restart of the library file", "{library}", " that an earlier run was stopped in"};
    case Doing::append: return {"cannot append to the library file", "{library}", ""};
    case Doing::keepAside: return {"cannot keep {library} as", "{it}", ""};
    case Doing::endRestart: return {"cannot end the restart of the library file", "{library}", ""};
    case Doing::dropTorn: return {"cannot drop the record cut short at the end of", "{library}", ""};
    }
    return {};
}

}  // namespace

std::string_view beginningOf(Doing doing) { return rowOf(doing).before; }

std::string wordsOf(Doing doing) {
    const DoingRow row = rowOf(doing);
    if (row.before.empty()) return {};
    return std::string(row.before) + " " + std::string(row.file) + std::string(row.after);
}

}  // namespace quor::library_store
