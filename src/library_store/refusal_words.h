// The one line a store is refused with: every cause that stands in the way, each naming what
// it is said of, then the mends, from the table of causes (refusal_table.h). A refusal of one
// cause says what could not be done, the cause and its mend, for the user who ran quor or for
// the owner named. Of several, it says every cause and a mend for each, naming its file, or one
// mend that covers several: a read-only file system's covers all, another user's covers every
// file of theirs that only they may move; the mend of another user's stopped restart, which
// their run finishes, comes last, after the mends of what stands in that run's way. So a user
// who does what each mend says first, in order (and has the owner named do their part), gets a
// store on the next run.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "library_format/library_files.h"
#include "library_store/library_error.h"
#include "library_store/refusal_table.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What the words of a cause are said of.
enum class Subject {
    file,              // the file, by its path
    it,                // the file that the doing names: "it", where the refusal says one cause
    workingDirectory,  // "the working directory /w"
    keptAside,         // the name aside of a stopped restart: "the library is to be kept aside as ..., but"
    none,              // the words say it themselves
};

// A cause found in the way, with who may mend it.
struct FoundCause {
    Cause cause;
    std::string file;  // GBK, as the program names it; for the working directory, the file it would make
    Subject subject = Subject::file;
    Doing doing = Doing::none;
    Mender mender = Mender::thisUser;
    uid_t owner = 0;  // of the file, or of the working directory for its causes
    bool ownerMayMove = false;  // the owner may rename and remove names in the working directory
    bool anothers = false;      // the file is not this user's
    bool beforeAnothersRun = false;  // in the way of another user's run, which is to finish a restart of theirs
    // What the words and the mend name beside the file: "{number}", "{files}", ... and their values.
    std::vector<std::pair<std::string, std::string>> values;
};

// Who may mend a cause found on `file`: this user, where their rights let them (`mayDoIt`),
// else its owner.
FoundCause foundOn(Cause cause, std::string file, Subject subject, Doing doing, bool mayDoIt, uid_t owner);

// What the mend said of a cause, among the causes of one refusal, does to its file: leaves it
// where it stands, its owner's still; replaces it by a copy of this user's own; or takes it away.
enum class MendOfFile { keepsIt, copiesIt, takesItAway };
MendOfFile mendOfFile(const platform::FileSystem& files, const library_format::LibraryFiles& names,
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
