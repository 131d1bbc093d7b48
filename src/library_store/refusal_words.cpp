#include "library_store/refusal_words.h"

#include <algorithm>
#include <map>
#include <utility>

#include "library_format/record_layout.h"
#include "library_store/filled_text.h"

namespace quor::library_store {
namespace {

bool ofTheWorkingDirectory(Cause cause) {
    return cause == Cause::folderUnreadable || cause == Cause::folderUnwritable ||
           cause == Cause::folderUnreadableUnwritable || cause == Cause::folderReadOnly ||
           cause == Cause::folderShutToAnother || cause == Cause::folderClosedToAnother;
}

// The values a refusal fills its texts with: the files it names, the working directory, and
// the cause's own.
class Filler {
public:
    explicit Filler(const platform::FileSystem& files) : w_(platform::wholePath(files.workDir())) {}
    Filler(const platform::FileSystem& files, const library_format::LibraryFiles& names)
        : w_(platform::wholePath(files.workDir())),
          library_(files.shownPath(names.library)),
          count_(files.shownPath(names.count)) {}

    // The text with the cause's values, "{it}" standing for `it`.
    std::string operator()(std::string_view text, const FoundCause& cause, std::string_view it) const {
        const std::string owner = std::to_string(cause.owner);
        std::vector<Placeholder> values = {{"{w}", w_},         {"{library}", library_}, {"{count}", count_},
                                           {"{it}", it},        {"{owner}", owner},
                                           {"{text}", library_format::restartText}};
        for (const auto& [name, value] : cause.values) values.emplace_back(name, value);
        return fillIn(text, values);
    }

private:
    std::string w_, library_, count_;
};

}  // namespace

ChosenMend mendOf(const FoundCause& cause) {
    const CauseRow row = rowOf(cause.cause);
    const MendOfFile ofItsRow = row.mendsInPlace ? MendOfFile::keepsIt : MendOfFile::takesItAway;
    if (cause.mender == Mender::itsOwner) return {row.mendByItsOwner, ofItsRow};
    // Whatever keeps another user's run from a file of this user's, moved away it keeps it no more.
    if (cause.beforeAnothersRun) return {yoursMovedAway, MendOfFile::takesItAway};
    if (cause.ownedByAnotherUser && !row.mendOfAnothersByThisUser.empty())
        return {row.mendOfAnothersByThisUser, row.anothersCopied ? MendOfFile::copiesIt : MendOfFile::takesItAway};
    return {row.mendByThisUser, ofItsRow};
}

namespace {

// What the words of the cause are said of, the file named by its path (`path`) or as "it".
std::string subjectOf(const Filler& fill, const FoundCause& cause, const std::string& path, bool asIt) {
    switch (cause.subject) {
    case Subject::file: return path;
    case Subject::it: return asIt ? "it" : path;
    case Subject::workingDirectory: return fill(theWorkingDirectory, cause, path);
    case Subject::keptAside: return fill(keptAsideAs, cause, path);
    case Subject::none: return {};
    }
    return path;
}

std::string saidOf(const std::string& subject, const std::string& words) {
    return subject.empty() ? words : subject + " " + words;
}

// One cause: what could not be done, the cause and its mend, said of "it".
std::string oneCause(const platform::FileSystem& files, const Filler& fill, const FoundCause& cause) {
    const std::string path = files.shownPath(cause.file);
    const std::string doing = fill(wordsOf(cause.doing), cause, path);
    const CauseRow row = rowOf(cause.cause);
    return (doing.empty() ? "" : doing + ": ") + saidOf(subjectOf(fill, cause, path, true), fill(row.words, cause, "it")) +
           std::string(row.mendAfter) + fill(mendOf(cause).text, cause, "it");
}

// Whose files only their owner may move, grouped: the causes of each other user that a mend of
// theirs must mend.
bool byItsOwner(const FoundCause& cause) {
    return cause.mender == Mender::itsOwner && !ofTheWorkingDirectory(cause.cause) &&
           cause.cause != Cause::othersStoppedRestart && !cause.beforeAnothersRun;
}

std::vector<std::string> filesOfOwner(const platform::FileSystem& files, const std::vector<FoundCause>& causes,
                                      uid_t owner, bool (*which)(const FoundCause&), bool& library,
                                      const library_format::LibraryFiles& names) {
    std::vector<std::string> paths;
    for (const FoundCause& cause : causes) {
        if (!which(cause) || cause.owner != owner) continue;
        const std::string path = files.shownPath(cause.file);
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
        if (cause.file == names.library) library = true;
    }
    return paths;
}

bool ofStickyFolder(const FoundCause& cause) { return cause.cause == Cause::stickyFolder; }

// Whether the cause is mended with the other files of its owner's that only they may mend, all
// moved away at once: their paths, and whether the library is among them.
bool groupedWithTheOwnersFiles(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const FoundCause& cause, const std::vector<FoundCause>& causes,
                             std::vector<std::string>& paths, bool& library) {
    if (causes.size() < 2 || !byItsOwner(cause)) return false;
    paths = filesOfOwner(files, causes, cause.owner, byItsOwner, library, names);
    return paths.size() > 1 && cause.ownerMayMove;
}

// Whether the mend of the cause has another user move their file away, in a working
// directory whose mode keeps them from it until a mend of the folder's is done.
bool movedByAnOwnerWhoMayNotWrite(const FoundCause& cause) {
    return cause.mender == Mender::itsOwner && cause.ownedByAnotherUser && !cause.ownerMayMove &&
           !ofTheWorkingDirectory(cause.cause) && cause.cause != Cause::othersStoppedRestart &&
           mendOf(cause).does == MendOfFile::takesItAway;
}

// What a mend that moves the owner's files away says of when it may: what the row of any of
// them says.
std::string whenMoved(const std::vector<FoundCause>& causes, uid_t owner) {
    for (const FoundCause& cause : causes) {
        if (!byItsOwner(cause) || cause.owner != owner) continue;
        if (const std::string_view when = rowOf(cause.cause).takenAwayOnlyWhen; !when.empty())
            return " " + std::string(when);
    }
    return {};
}

// Several causes: each said of its file, then the mends, each naming its file, or one covering
// several.
std::string severalCauses(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                          const Filler& fill, Doing doing, const std::vector<FoundCause>& causes) {
    std::vector<std::string> said;
    std::map<uid_t, bool> ownersSaid;
    for (const FoundCause& cause : causes) {
        const std::string path = files.shownPath(cause.file);
        if (cause.cause == Cause::stickyFolder) {
            // Another's files that only they may move, said at once.
            if (std::exchange(ownersSaid[cause.owner], true)) continue;
            bool library = false;
            const auto paths = filesOfOwner(files, causes, cause.owner, ofStickyFolder, library, names);
            if (paths.size() > 1) {
                said.push_back(joined(paths) + " " + fill(rowOf(cause.cause).wordsOfMany, cause, path));
                continue;
            }
        }
        said.push_back(saidOf(subjectOf(fill, cause, path, false), fill(rowOf(cause.cause).words, cause, path)));
    }
    std::vector<std::string> mends;
    const auto add = [&](std::string mend) {
        if (std::find(mends.begin(), mends.end(), mend) == mends.end()) mends.push_back(std::move(mend));
    };
    const auto readOnly = std::find_if(causes.begin(), causes.end(),
                                       [](const FoundCause& c) { return c.cause == Cause::folderReadOnly; });
    if (readOnly != causes.end()) {
        // No mode and no owner mends what lies on a read-only file system.
        add(fill(mendOf(*readOnly).text, *readOnly, ""));
    } else {
        const auto mendOfTheFolder = [&](const FoundCause& cause) {
            const std::string path = files.shownPath(cause.file);
            add(fill(mendOf(cause).text, cause, fill(theWorkingDirectory, cause, path)));
        };
        for (const FoundCause& cause : causes) {
            const std::string path = files.shownPath(cause.file);
            if (cause.cause == Cause::othersStoppedRestart) continue;  // said last: their run comes once the rest is done
            // Another user moves a file of theirs only once the folder's mends let them write it.
            if (movedByAnOwnerWhoMayNotWrite(cause))
                for (const FoundCause& folder : causes)
                    if (ofTheWorkingDirectory(folder.cause)) mendOfTheFolder(folder);
            std::vector<std::string> paths;
            bool library = false;
            if (groupedWithTheOwnersFiles(files, names, cause, causes, paths, library)) {
                // Moved away, every file of theirs mends whatever keeps this user from it.
                FoundCause theirs = cause;
                theirs.values.emplace_back("{files}", joined(paths));
                add(fill(library ? othersLibrary : othersFiles, theirs, path) + whenMoved(causes, cause.owner));
                continue;
            }
            if (ofTheWorkingDirectory(cause.cause)) mendOfTheFolder(cause);
            else add(fill(mendOf(cause).text, cause, path));
        }
        const auto stopped = std::find_if(causes.begin(), causes.end(),
                                          [](const FoundCause& c) { return c.cause == Cause::othersStoppedRestart; });
        if (stopped != causes.end())
            add((mends.empty() ? "" : std::string(onceThatIsDone)) + fill(mendOf(*stopped).text, *stopped, ""));
    }
    std::string refusal = fill(wordsOf(doing), causes.front(), "") + ": " + joined(said);
    for (const std::string& mend : mends) refusal += "; " + mend;
    return refusal;
}

}  // namespace

bool movedWithTheOwnersFiles(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const FoundCause& cause, const std::vector<FoundCause>& causes) {
    std::vector<std::string> paths;
    bool library = false;
    return groupedWithTheOwnersFiles(files, names, cause, causes, paths, library);
}

std::optional<Cause> causeOfKind(platform::OpenFailure kind) {
    switch (kind) {
    case platform::OpenFailure::directory: return Cause::directory;
    case platform::OpenFailure::symbolicLink: return Cause::symbolicLink;
    case platform::OpenFailure::notRegularFile: return Cause::otherKind;
    default: return std::nullopt;
    }
}

std::string joined(const std::vector<std::string>& parts) {
    std::string sentence;
    for (std::size_t i = 0; i < parts.size(); ++i)
        sentence += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return sentence;
}

LibraryError refusalFor(const platform::FileSystem& files, const FoundCause& cause) {
    return LibraryError(oneCause(files, Filler(files), cause));
}

LibraryError refusalFor(const platform::FileSystem& files, const std::string& said, const FoundCause& cause) {
    return LibraryError(said + std::string(rowOf(cause.cause).mendAfter) + Filler(files)(mendOf(cause).text, cause, "it"));
}

LibraryError refusalFor(const platform::FileSystem& files, const library_format::LibraryFiles& names, Doing doing,
                        const std::vector<FoundCause>& causes) {
    const Filler fill(files, names);
    if (causes.size() == 1) return LibraryError(oneCause(files, fill, causes.front()));
    return LibraryError(severalCauses(files, names, fill, doing, causes));
}

}  // namespace quor::library_store
