// The table of every cause the store refuses a library for: the words that say what stands in
// the way, after the name of what they are said of, and the mend, for the user who ran quor
// and for the owner of the file or folder where only they may do it; with how a refusal
// begins (what could not be done) and the mends that cover several causes at once. Every word
// the store says of what stands in its way is written here; a step that fails once begun says
// why as it failed (write_failures.h). The texts hold placeholders that the refusal fills
// (filled_text.h): "{it}" what the words are said of ("it", or its path where one refusal
// names several), "{owner}" the owner's uid, "{w}" the working directory, and the values that
// a cause names ("{number}", "{files}", ...).
#pragma once
#include <string>
#include <string_view>

namespace quor::library_store {

// What keeps this user from a step of a store.
enum class Cause {
    directory,             // what stands under a name of the library's is a directory
    symbolicLink,          // a symbolic link
    otherKind,             // another kind of file than a regular one (a fifo)
    secondName,            // the library or its count has another name (a hard link)
    scratchSecondName,     // a file under a name that only quor writes has another name: it is the user's
    unreadable,            // the mode of the library, the count or a library kept aside refuses reading it
    unwritable,            // the library's mode refuses writing it
    unreadableUnwritable,  // the library's mode refuses both
    lockUnreadable,        // the lock file's mode refuses the lock, which only reads it
    scratchUnreadable,     // a restart's new text or record of intent, read to know whether quor wrote it
    scratchInTheWay,       // the same where a step writes there: what the user wrote there would refuse it too
    notTheRestartText,     // the restart's new text holds what quor never writes there
    notARestartRecord,     // the record of intent's name holds what quor never writes there
    nameAsideTaken,        // something stands under the name that a stopped restart keeps the library aside as
    stickyFolder,          // another's file that a step renames or removes, in a folder with the sticky bit
    othersStoppedRestart,  // a restart that a run of another user was stopped in, in a folder with the sticky bit
    folderUnreadable,      // the working directory may not be read, as putting it on the disk needs
    folderUnwritable,      // the working directory may not be written: no name may be made there
    folderUnreadableUnwritable,
    folderReadOnly,        // the working directory lies on a read-only file system: no mode mends that
    folderShutToAnother,   // another user, asked to move a file of theirs, may not write the working directory
    folderClosedToAnother, // another user, asked to change a file of theirs, may not search the working directory
    numberAtLimit,         // a file of the library holds the largest record number there is
    numberPastLimit,       // or one past it
    numberBelowZero,       // a count below 0
};

// Who may do a mend: this user, or only the owner of the file or folder.
enum class Mender { thisUser, itsOwner };

struct CauseRow {
    std::string_view words;        // "is a directory"
    std::string_view wordsOfMany;  // the same said of several names of one owner at once; empty: never so
    std::string_view mendAfter;    // what stands between the words and the mend
    std::string_view mendByThisUser;  // empty where this user never mends it
    std::string_view mendByItsOwner;  // empty where never its owner alone
    // Where it is another's that this user may move: said whose it is, and moved where this
    // user may move it (a directory of another's goes to no other folder). Empty: as mendByThisUser.
    std::string_view mendOfAnothersByThisUser = {};
    // Whether the mends by this user and by its owner leave the file where it stands, its
    // owner's still (a mode changed, one name given again), not moved away.
    bool mendsInPlace = false;
    // Whether the mend of another's file by this user replaces it by a copy of their own.
    bool anothersCopied = false;
    // When the file may be taken away, said after a mend that moves it with others: empty, at
    // any time.
    std::string_view takenAwayOnlyWhen = {};
};

// The row of a cause: every cause has one, or the table does not compile.
CauseRow rowOf(Cause cause);

// How a refusal begins: what could not be done, said before the file it is done to
// (`beginningOf`: "cannot lock the library file"), or with its file as a placeholder
// (`wordsOf`: "... {library}"). "{library}", "{count}": those files' paths; "{it}": the file
// the words are said of, "{what}" what it is ("the count file").
enum class Doing { none, store, lock, writeCount, read, restart, finish, append, keepAside, endRestart, dropTorn };
std::string_view beginningOf(Doing doing);
std::string wordsOf(Doing doing);

// How the refusals name the files they read.
inline constexpr std::string_view theLibraryFile = "the library file";
inline constexpr std::string_view theLibraryKeptAside = "the library kept aside";
inline constexpr std::string_view theCountFile = "the count file";
inline constexpr std::string_view theRestartText = "the restart's new text";
inline constexpr std::string_view theRestartRecord = "the restart's record";

// What the words of nameAsideTaken are said of, where a stopped restart is finished.
inline constexpr std::string_view keptAsideAs = "the library is to be kept aside as {it}, but";
// The working directory, as the words of its causes name it.
inline constexpr std::string_view theWorkingDirectory = "the working directory {w}";

// What the next store does once a number that leaves none is moved ("{next}" of its mend).
inline constexpr std::string_view startsAfresh = "starts the library afresh";
inline constexpr std::string_view numbersItsRecord = "numbers its record {n}";
// Where the library stays but may not be read, so that its largest number is not known.
inline constexpr std::string_view numbersAfterTheLibrary = "numbers its record after the largest the library holds";

// The mend of a file of this user's in the way of another user's run (a restart of theirs
// to finish), and what the mend of that run says where others' mends come first.
inline constexpr std::string_view yoursMovedAway = "move {it} away";
inline constexpr std::string_view onceThatIsDone = "once that is done, ";

// The mend of several files of one other user, which only they may move: the library among
// them, or not.
inline constexpr std::string_view othersLibrary =
    "the library is uid {owner}'s: start quor in a directory of your own, or ask its owner, uid {owner}, to move "
    "{files} away";
inline constexpr std::string_view othersFiles =
    "{files} are uid {owner}'s: start quor in a directory of your own, or ask their owner, uid {owner}, to move them "
    "away";

}  // namespace quor::library_store
