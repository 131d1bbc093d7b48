// The one line a store is refused with: every cause that stands in the way, each naming what
// it is said of, then the mends, from the table of causes (refusal_table.h). A refusal of one
// cause says what could not be done, the cause and its mend, for the user who ran quor or for
// the owner named. Of several, it says every cause and a mend for each, naming its file, or one
// mend that covers several: a read-only file system's covers all, another user's covers every
// file of theirs that only they may move; the mend of another user's stopped restart, which
// their run finishes, comes last, after the mends of what stands in that run's way; the
// working directory's mend that lets another user move their files comes before those moves.
// So a user who does what each mend says first, in order (and has the owner named do their
// part), gets a store on the next run.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "library_format/library_files.h"
#include "library_store/found_cause.h"
#include "library_store/library_error.h"
#include "library_store/refusal_table.h"
#include "platform/files/files.h"

namespace quor::library_store {

// The mend of a cause said on its own, and what it does to the file.
struct ChosenMend {
    std::string_view text;
    MendOfFile does;
};
ChosenMend mendOf(const FoundCause& cause);

// Whether the mend of a cause, among the causes of one refusal, is said with the other files of
// its owner's that only they may move: all moved away at once.
bool movedWithTheOwnersFiles(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const FoundCause& cause, const std::vector<FoundCause>& causes);

// The cause of what stands under a name that is no regular file: a directory, a link, another
// kind; none for anything else.
std::optional<Cause> causeOfKind(platform::OpenFailure kind);

// Paths joined as a sentence names them: "A", "A and B", "A, B and C".
std::string joined(const std::vector<std::string>& parts);

// The refusal of one cause whose words name no file of the library but its own.
LibraryError refusalFor(const platform::FileSystem& files, const FoundCause& cause);

// The refusal of one cause that a step met once it had begun, `said` as the step failed, with
// the cause's mend.
LibraryError refusalFor(const platform::FileSystem& files, const std::string& said, const FoundCause& cause);

// The refusal of a store of the library for the causes found (at least one), in their order;
// `doing` says what could not be done where there are several.
LibraryError refusalFor(const platform::FileSystem& files, const library_format::LibraryFiles& names, Doing doing,
                        const std::vector<FoundCause>& causes);

}  // namespace quor::library_store
