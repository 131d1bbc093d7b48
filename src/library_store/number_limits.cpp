#include "library_store/number_limits.h"

#include <algorithm>
#include <climits>
#include <string>

#include "library_store/filled_text.h"
#include "library_store/refusal_words.h"

namespace quor::library_store {
namespace {

using library_format::LibraryFiles;

// The cause, naming the number as `file` holds it, the files to move (that are there) and
// what the next store gives: `next`, the number of its record, or none where nothing of the
// library stays.
NoNumberLeft noNumberLeft(const platform::FileSystem& files, const LibraryFiles& names, Cause cause,
                          std::string_view file, const std::string& number, const std::vector<std::string>& toMove,
                          std::optional<int> next, bool nextNotKnown = false) {
    std::vector<std::string> moved;
    for (const std::string& name : toMove) moved.push_back(files.shownPath(name));
    const std::string n = next ? std::to_string(*next) : std::string();
    const Placeholder numbered[] = {{"{n}", n}};
    // The sticky bit lets only their owner move another's files: theirs is the mend then.
    std::optional<uid_t> barredBy;
    if (const platform::Standing standing = files.standingOf(file); standing.stickyBars) barredBy = standing.owner;
    FoundCause found = foundOn(cause, std::string(file), Subject::file, Doing::none, !barredBy, barredBy.value_or(0));
    if (barredBy) {
        found.ownedByAnotherUser = true;
        found.ownerMayMove = files.folderAccessOf(file, *barredBy).mayWrite;
    }
    found.values = {{"{number}", number},
                    {"{largest}", std::to_string(INT_MAX)},
                    {"{files}", joined(moved)},
                    {"{next}", next           ? fillIn(numbersItsRecord, numbered)
                               : nextNotKnown ? std::string(numbersAfterTheLibrary)
                                              : std::string(startsAfresh)}};
    const bool movesLibrary = file == names.library;
    const bool movesCount = std::find(toMove.begin(), toMove.end(), std::string(names.count)) != toMove.end();
    return {found, next, movesLibrary, movesCount};
}

// The library's number leaves none: the count file goes with it where its own number leaves
// none either, or where it may not be read, which hides the number that staying it gives;
// one that stays numbers the next record.
NoNumberLeft libraryLeavesNone(const platform::FileSystem& files, const LibraryFiles& names, Cause cause,
                             const std::string& number, const CountFound& count) {
    const std::string library(names.library), countFile(names.count);
    if (count.unread || (count.number && leavesNone(*count.number)))
        return noNumberLeft(files, names, cause, library, number, {library, countFile}, std::nullopt);
    std::optional<int> next;
    if (count.there) next = (count.number ? count.number->value : 0) + 1;
    return noNumberLeft(files, names, cause, library, number, {library}, next);
}

// The count file's number leaves none: a library that stays numbers the next record after
// its largest, which one that may not be read hides.
NoNumberLeft countLeavesNone(const platform::FileSystem& files, const LibraryFiles& names, Cause cause,
                           const library_format::CountNumber& count,
                           const std::optional<library_format::LibraryEnd>& end) {
    const platform::OpenFailure library = files.stateOf(names.library).kind;
    const bool unread = !end && library == platform::OpenFailure::none;
    std::optional<int> next;
    if (library != platform::OpenFailure::missing && !unread) next = (end ? end->largestNumber.value_or(0) : 0) + 1;
    return noNumberLeft(files, names, cause, names.count, count.written, {std::string(names.count)}, next, unread);
}

}  // namespace

bool leavesNone(const library_format::CountNumber& count) {
    return count.value < 0 || count.value == INT_MAX || count.pastTheIntRange;
}

std::optional<NoNumberLeft> numberLeavingNone(const platform::FileSystem& files, const LibraryFiles& names,
                                              const std::optional<library_format::LibraryEnd>& end,
                                              const CountFound& count) {
    if (end && !end->largestPastTheIntRange.empty())
        return libraryLeavesNone(files, names, Cause::numberPastLimit, end->largestPastTheIntRange, count);
    if (end && end->largestNumber == INT_MAX)
        return libraryLeavesNone(files, names, Cause::numberAtLimit, std::to_string(INT_MAX), count);
    if (!count.number) return std::nullopt;
    if (count.number->value < 0) return countLeavesNone(files, names, Cause::numberBelowZero, *count.number, end);
    if (count.number->pastTheIntRange) return countLeavesNone(files, names, Cause::numberPastLimit, *count.number, end);
    if (count.number->value == INT_MAX) return countLeavesNone(files, names, Cause::numberAtLimit, *count.number, end);
    return std::nullopt;
}

}  // namespace quor::library_store
