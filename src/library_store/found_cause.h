// What the walk before a store's first change finds (plan_walk.h), one cause at a time: a
// cause of the table (refusal_table.h) on a file, what its words are said of, who may mend it
// and whose the file is; and what a mend does to the file, which the walk weighs where a mend
// changes what a later run meets. Every part of the store that refuses a library makes them,
// and the refusal's words (refusal_words.h) say them.
#pragma once
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "library_store/refusal_table.h"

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
    // The file is another user's than the one who runs quor, who is not root: root moves
    // anything anywhere, and is never told whose a file is.
    bool ownedByAnotherUser = false;
    bool beforeAnothersRun = false;  // in the way of another user's run, which is to finish a restart of theirs
    // What the words and the mend name beside the file: "{number}", "{files}", ... and their values.
    std::vector<std::pair<std::string, std::string>> values;
};

// Who may mend a cause found on `file`: this user, where their rights let them (`mayDoIt`),
// else its owner.
inline FoundCause foundOn(Cause cause, std::string file, Subject subject, Doing doing, bool mayDoIt, uid_t owner) {
    return {cause, std::move(file), subject, doing, mayDoIt ? Mender::thisUser : Mender::itsOwner, owner, false, false,
            false, {}};
}

// What the mend said of a cause, among the causes of one refusal, does to its file: leaves it
// where it stands, its owner's still; replaces it by a copy of this user's own; or takes it away.
enum class MendOfFile { keepsIt, copiesIt, takesItAway };

}  // namespace quor::library_store
