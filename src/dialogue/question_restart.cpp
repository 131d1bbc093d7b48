#include "dialogue/question_restart.h"

#include "dialogue/library_writes.h"

namespace quor::dialogue {
namespace {

using library_format::newTextFileOf;
using library_format::restartText;

// "quor00k.txt" kept as "quor00k.1.txt", or the first number not taken yet.
std::string keptName(const platform::FileSystem& files, std::string_view libraryFile) {
    for (int k = 1;; ++k) {
        std::string name = library_format::keptAsideName(libraryFile, k);
        if (!files.exists(name)) return name;
    }
}

// Finishes a restart that a killed run began, in that run's order, so that a run killed in
// this leaves what the next store finishes in turn: the count 0, the library kept aside, the
// restart's text put in its place. The text is taken only as that run wrote it, whole; any
// other file under its name is refused, not replaced.
void finishRestart(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                   std::optional<int> count) {
    const std::string fresh = newTextFileOf(names.library);
    if (files.readUpTo(fresh, restartText.size() + 1) != restartText)
        throw LibraryError("cannot finish the restart of the library file " + files.shownPath(names.library) +
                           " that an earlier run was stopped in: " + files.shownPath(fresh) +
                           " holds something other than the restart's text \"" + std::string(restartText) +
                           "\"; if it is a file of yours, move it away");
    if (count != 0) {
        platform::Replacement zero(files, names.count, newTextFileOf(names.count), "0");
        refuseUnready(files, "cannot write the count file", names.count, zero);
        commitOrRefuse(files, "cannot write the count file", names.count, zero);
    }
    const std::string kept = files.exists(names.library) ? keepAside(files, names.library) : std::string();
    if (!files.rename(fresh, names.library))
        throw LibraryError("cannot restart the library file " + files.shownPath(names.library) + ": " +
                           files.shownPath(fresh) + " could not be put in its place");
    notes.say(files.shownPath(names.library) +
              ": an earlier run was stopped in the middle of restarting the library; the restart was finished" +
              (kept.empty() ? "" : ", the old library kept as " + files.shownPath(kept)));
}

}  // namespace

bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names) {
    return names.restartsPastThreshold && files.readUpTo(names.library, restartText.size() + 1) == restartText;
}

std::string keepAside(const platform::FileSystem& files, std::string_view libraryFile) {
    std::string kept = keptName(files, libraryFile);
    if (!files.rename(libraryFile, kept))
        throw LibraryError("cannot keep " + files.shownPath(libraryFile) + " as " + files.shownPath(kept));
    return kept;
}

// The record a restart appends is numbered after the count and the library's largest number,
// above the threshold, and the count becomes 0 before the library is moved aside: so a
// library whose largest number stands above the threshold and above its count, or no library
// beside a count of 0, has had that record appended. Before the append the largest number
// stands at or below the count, unless the count was behind it (a library put together by
// hand): such a restart is finished as if its record had been appended, which keeps the
// library aside without the question that the killed run never stored.
LeftRestart leftRestartOf(const platform::FileSystem& files, const LibraryFiles& names,
                          const library_format::LibraryEnd& end, std::optional<int> count) {
    if (!names.restartsPastThreshold || !files.exists(newTextFileOf(names.library)))
        return LeftRestart::none;
    if (!files.exists(names.library)) return count == 0 ? LeftRestart::begun : LeftRestart::unbegun;
    const bool appended =
        end.largestNumber && *end.largestNumber > restartThreshold && *end.largestNumber > count.value_or(0);
    return appended ? LeftRestart::begun : LeftRestart::unbegun;
}

// The new text of a restart that never began is removed only as such a run leaves it (the
// restart text, or the start of it where the run was killed writing it): a file of someone
// else's under that name is left alone.
bool settleLeftRestart(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                       LeftRestart left, std::optional<int> count) {
    if (left == LeftRestart::begun) {
        finishRestart(files, notes, names, count);
        return true;
    }
    const std::string fresh = newTextFileOf(names.library);
    if (left == LeftRestart::unbegun)
        if (const auto text = files.readUpTo(fresh, restartText.size() + 1); text && restartText.starts_with(*text))
            files.remove(fresh);
    return false;
}

}  // namespace quor::dialogue
