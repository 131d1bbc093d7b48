/*
 * Works out from the files on disk how far an interrupted restart of the library got, then
 * finishes it or clears it away. leftRestartOf reads the state and changes nothing; its result
 * goes to refuseForeignNewText and then to settleLeftRestart, which alone changes files. That
 * order matters, because settleLeftRestart runs the remaining steps without checking again whose
 * text stands in the new text file.
 */
#include "dialogue/left_restart.h"

#include <initializer_list>
#include <string>

namespace quor::dialogue {
namespace {

using library_format::newTextFileOf;
using library_format::restartText;

NewText newTextIn(const platform::FileSystem& files, const LibraryFiles& names) {
    const std::string fresh = newTextFileOf(names.library);
    if (!files.exists(fresh)) return NewText::none;
    // One byte more than the restart text is asked for, so a longer file that merely begins with
    // it compares unequal.
    const auto text = files.readUpTo(fresh, restartText.size() + 1);
    if (text == restartText) return NewText::restartText;
    // An empty file counts as a start of the text, while a read that gave nothing counts as other
    // and so is never removed.
    return text && restartText.starts_with(*text) ? NewText::startOfIt : NewText::other;
}

LibraryLeft libraryLeft(const platform::FileSystem& files, const LibraryFiles& names,
                        const library_format::LibraryEnd& end, std::optional<int> count) {
    if (!files.exists(names.library)) return LibraryLeft::missing;
    // With a count of restartThreshold + 1, a largest number of restartThreshold + 2 shows the
    // question was appended; an equal one shows it was not. Without a readable count the threshold
    // alone decides.
    const bool holdsTheQuestion =
        end.largestNumber && *end.largestNumber > restartThreshold && *end.largestNumber > count.value_or(0);
    return holdsTheQuestion ? LibraryLeft::withTheQuestion : LibraryLeft::withoutTheQuestion;
}

// Every library left and count has its one row.
constexpr bool eachStateHasOneRow() {
    // The lookup in leftRestartOf would silently take the last of two matching rows, and would
    // read a missing row as nothing reached.
    for (const LibraryLeft library :
         {LibraryLeft::missing, LibraryLeft::withoutTheQuestion, LibraryLeft::withTheQuestion})
        for (const bool countIsZero : {false, true}) {
            int rows = 0;
            for (const LeftRestartRow& row : leftRestarts) rows += row.library == library && row.countIsZero == countIsZero;
            if (rows != 1) return false;
        }
    return true;
}
static_assert(eachStateHasOneRow());

std::string foreignText(const platform::FileSystem& files, const LibraryFiles& names) {
    return files.shownPath(newTextFileOf(names.library)) + " holds something other than the restart's text \"" +
           std::string(restartText) + "\"; if it is a file of yours, move it away";
}

}  // namespace

bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names) {
    return names.restartsPastThreshold && holdsOnlyTheRestartText(files, names.library);
}

LeftRestart leftRestartOf(const platform::FileSystem& files, const LibraryFiles& names,
                          const library_format::LibraryEnd& end, std::optional<int> count) {
    if (!names.restartsPastThreshold) return {};
    LeftRestart left{newTextIn(files, names), std::nullopt};
    if (left.text == NewText::none) return left;
    const LibraryLeft library = libraryLeft(files, names, end, count);
    // A count file that holds no number compares unequal to 0, so it shares the rows of a nonzero
    // count.
    const bool countIsZero = count == 0;
    for (const LeftRestartRow& row : leftRestarts)
        if (row.library == library && row.countIsZero == countIsZero) left.reached = row.reached;
    return left;
}

void refuseForeignNewText(const platform::FileSystem& files, const LibraryFiles& names, const LeftRestart& left,
                          bool restarts) {
    // A restart's text is whole before its question is appended: a start of it is not one.
    if (left.reached && left.text != NewText::restartText)
        throw LibraryError("cannot finish the restart of the library file " + files.shownPath(names.library) +
                           " that an earlier run was stopped in: " + foreignText(files, names));
    // A whole or partial restart text is no obstacle here, since settleLeftRestart removes it; a
    // foreign file matters only if this store must write there.
    if (!left.reached && left.text == NewText::other && restarts)
        throw LibraryError("cannot restart the library file " + files.shownPath(names.library) + ": " +
                           foreignText(files, names));
}

bool settleLeftRestart(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                       const LeftRestart& left) {
    if (!left.reached) {
        // Foreign text stays where it is, and the store goes on without touching it.
        if (left.text == NewText::restartText || left.text == NewText::startOfIt)
            files.remove(newTextFileOf(names.library));
        return false;
    }
    StoreInProgress stopped;
    stopped.restarts = true;
    const std::string kept = runStoreSteps(files, notes, names, *left.reached, stopped);
    notes.say(files.shownPath(names.library) +
              ": an earlier run was stopped in the middle of restarting the library; the restart was finished" +
              (kept.empty() ? "" : ", the old library kept as " + files.shownPath(kept)));
    return true;
}

}  // namespace quor::dialogue
