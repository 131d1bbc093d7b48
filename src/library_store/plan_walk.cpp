#include "library_store/plan_walk.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "library_store/library_error.h"
#include "library_store/library_reading.h"
#include "library_store/others_stopped_restart.h"
#include "library_store/refusal_words.h"
#include "library_store/restart_files.h"

namespace quor::library_store {

std::string fileOf(const library_format::LibraryFiles& names, const PlannedStore& plan, Name name) {
    switch (name) {
    case Name::library: return std::string(names.library);
    case Name::count: return std::string(names.count);
    case Name::countText: return library_format::newTextFileOf(names.count);
    case Name::lock: return library_format::lockFileOf(names);
    case Name::restartText: return library_format::newTextFileOf(names.library);
    case Name::intent: return library_format::restartRecordFileOf(names);
    case Name::nameAside: return plan.nameAside;
    }
    return {};
}

Written writtenUnder(const PlannedStore& plan, Name name) {
    if (name == Name::restartText) return plan.restartText;
    if (name == Name::intent) return plan.intent;
    return Written::nothing;
}

namespace {

constexpr std::size_t nameCount = 7;

std::size_t at(Name name) { return static_cast<std::size_t>(name); }

// What the steps need of what stands under a name before this store replaces it.
struct Needs {
    bool used = false;
    bool lock = false;      // opened to be locked: read
    bool read = false;
    bool classify = false;  // read to know whose it is
    bool write = false;     // written where it stands
    bool replaced = false;  // removed, or replaced by a rename onto its name
    bool moved = false;     // renamed away
    bool free = false;      // nothing may stand there
    bool quorsOnly = false; // replaced where only quor's may stand: what the user wrote refuses it
    bool done = false;      // replaced by this store: what stands later is its own
};

// What the steps need of the working directory, and the first name they make there: where
// nothing stands, if any, as the refusal names it.
struct FolderNeeds {
    bool write = false;
    bool read = false;
    std::optional<Name> firstMade;
    std::optional<Name> firstMadeWhereNothingStands;

    Name madeFirst() const { return firstMadeWhereNothingStands.value_or(firstMade.value_or(Name::library)); }
};

// What stands under each name, looked at once in a walk, so that every decision on a name is
// made from one look: another run may change the name meanwhile until this one holds the lock.
class Looks {
public:
    Looks(const platform::FileSystem& files, uid_t as) : files_(files), as_(as) {}
    const platform::Standing& at(const std::string& file) {
        auto found = looked_.find(file);
        if (found == looked_.end())
            found = looked_.emplace(file, files_.standingOf(file, as_)).first;
        return found->second;
    }

private:
    const platform::FileSystem& files_;
    uid_t as_;
    std::map<std::string, platform::Standing> looked_;
};

// Adds what a use of the name needs of what stands there before the store, and of the folder.
void addNeedsOfUse(Looks& looks, const std::string& file, const PlannedStore& plan, const NameUse& use, Needs& needs,
                   FolderNeeds& folder) {
    if (needs.done) return;
    needs.used = true;
    const bool missing = looks.at(file).state.missing();
    const auto changes = [&] { folder.write = true; };
    const auto makes = [&] {
        changes();
        if (!folder.firstMade) folder.firstMade = use.name;
        if (missing && !folder.firstMadeWhereNothingStands) folder.firstMadeWhereNothingStands = use.name;
    };
    switch (use.use) {
    case Use::lock:
        needs.lock = true;
        if (missing) makes();
        break;
    case Use::read: needs.read = true; break;
    case Use::classify: needs.classify = true; break;
    case Use::append:
        needs.read = needs.write = true;
        if (missing) makes();
        break;
    case Use::makeAnew:
        needs.replaced = needs.done = true;
        needs.quorsOnly = use.name == Name::restartText || use.name == Name::intent;
        makes();
        break;
    case Use::renameOnto:
        needs.replaced = needs.done = true;
        changes();
        break;
    case Use::moveAway:
        needs.moved = needs.done = true;
        if (!missing) changes();
        break;
    case Use::dropIfQuors:
        if (writtenUnder(plan, use.name) != Written::byQuor) break;
        [[fallthrough]];
    case Use::remove:
        needs.replaced = needs.done = true;
        if (!missing) changes();
        break;
    case Use::takeFree:
        needs.free = needs.done = true;
        changes();
        break;
    }
}

bool quorsScratch(Name name) { return name == Name::countText || name == Name::restartText || name == Name::intent; }

// What the messages name the file as, where they say that it could not be read.
std::string_view whatIs(Name name) {
    switch (name) {
    case Name::count: return theCountFile;
    case Name::restartText: return theRestartText;
    case Name::intent: return theRestartRecord;
    case Name::nameAside: return theLibraryKeptAside;
    default: return theLibraryFile;
    }
}

// What could not be done, where one cause is said: the step's own doing, or the plan's.
Doing doingOf(Name name, Cause cause, Doing planned) {
    if (name == Name::lock) return Doing::lock;
    const bool moving = cause == Cause::stickyFolder;
    if (cause == Cause::scratchUnreadable || cause == Cause::scratchInTheWay ||
        (cause == Cause::unreadable && name != Name::library))
        return Doing::read;
    if (name == Name::count || name == Name::countText) return moving ? Doing::writeCount : Doing::none;
    if (name == Name::library) return moving ? planned : Doing::none;
    return planned;
}

// The causes found on what stands under one name.
void causesOn(const platform::FileSystem& files, Looks& looks, const platform::FolderAccess& folder,
              const std::string& file, Name name, const Needs& needs, const PlannedStore& plan, uid_t as,
              bool folderInTheWay, std::vector<FoundCause>& found) {
    const platform::Standing& standing = looks.at(file);
    if (!standing.state.known()) {
        // Names in a working directory this user may not search are looked at once its mend is done.
        if (folderInTheWay) return;
        throw LibraryError(files.shownPath(file) + " " + standing.state.why());
    }
    if (standing.state.missing()) return;
    // What the file's owner may do in the folder, looked at where a cause needs it.
    std::optional<platform::FolderAccess> owners;
    const auto ownersFolderAccess = [&]() -> const platform::FolderAccess& {
        if (!owners) owners = files.folderAccessOf(file, standing.owner);
        return *owners;
    };
    const auto add = [&](Cause cause, bool mayDoIt) {
        const Doing doing = doingOf(name, cause, plan.doing);
        const Subject subject = cause == Cause::nameAsideTaken ? Subject::keptAside
                                : doing == Doing::read         ? Subject::it
                                                               : Subject::file;
        FoundCause one = foundOn(cause, file, subject, doing, mayDoIt, standing.owner);
        // As moving a file of theirs away needs.
        one.ownerMayMove = ownersFolderAccess().mayWrite && !folder.readOnly;
        // Root moves anything anywhere: only a user is told whose a file is that they may not take along.
        one.ownedByAnotherUser = as != 0 && standing.owner != as;
        if (doing == Doing::read) one.values.emplace_back("{what}", whatIs(name));
        found.push_back(std::move(one));
    };
    const bool mayMove = !standing.stickyBars;
    // The working directory as this user leaves it once they mended its causes, said first.
    const bool folderWritable = !folder.readOnly && (folder.mayWrite || folder.mayChangeMode);
    if (needs.free) return add(Cause::nameAsideTaken, mayMove);
    // What is no regular file is the user's: in the way of any step but a look at whose it is.
    const bool usedBeyondALook = needs.lock || needs.read || needs.write || needs.replaced || needs.moved;
    if (const auto kind = causeOfKind(standing.state.kind)) {
        if (usedBeyondALook) add(*kind, mayMove);
        return;
    }
    // Under a name that only quor writes, a file with another name is the user's.
    const bool secondName = standing.state.kind == platform::OpenFailure::hardLinked;
    if (secondName && quorsScratch(name)) {
        if (needs.replaced) add(Cause::scratchSecondName, mayMove);
        return;
    }
    if (needs.quorsOnly && writtenUnder(plan, name) == Written::byTheUser)
        return add(name == Name::intent ? Cause::notARestartRecord : Cause::notTheRestartText, mayMove);
    // Moved or replaced by its owner alone, it stands in the way whatever its mode; so does a
    // file under a name of quor's that may not be read, which this store removes if it is quor's.
    const bool unreadScratch = needs.classify && !standing.mayRead && quorsScratch(name);
    if ((needs.replaced || needs.moved || unreadScratch) && standing.stickyBars) return add(Cause::stickyFolder, false);
    if (secondName && (name == Name::library || name == Name::count) && (needs.write || needs.replaced)) {
        // Another's file in a folder this user may write, they may replace by a copy of their own,
        // whose mode is then theirs; its owner may not make that copy there.
        const bool copiedByThisUser = !standing.mayChangeMode && mayMove && standing.mayRead && folderWritable;
        add(Cause::secondName, standing.mayChangeMode || copiedByThisUser);
        if (copiedByThisUser) return;
    }
    const bool unreadable = (needs.lock || needs.read || needs.classify) && !standing.mayRead;
    const bool unwritable = needs.write && !standing.mayWrite;
    // Another's file in a folder they may not search, whose mode they cannot reach to change:
    // this user, who may rename it there, replaces it by a copy of their own or renames it.
    const bool byThisUser = standing.mayChangeMode ||
                            (!ownersFolderAccess().maySearch && mayMove && folderWritable);
    if (unreadable && unwritable) add(Cause::unreadableUnwritable, byThisUser);
    else if (unwritable) add(Cause::unwritable, byThisUser);
    else if (unreadable && name == Name::lock) add(Cause::lockUnreadable, byThisUser);
    else if (unreadable && (name == Name::restartText || name == Name::intent) && needs.quorsOnly)
        add(Cause::scratchInTheWay, mayMove);  // whoever wrote it, it must go: moved away, it goes
    else if (unreadable && (name == Name::restartText || name == Name::intent))
        add(Cause::scratchUnreadable, byThisUser);
    else if (unreadable) add(Cause::unreadable, byThisUser);
}

// The working directory's causes, said before the names'.
void causesOfTheFolder(const platform::FolderAccess& folder, const library_format::LibraryFiles& names,
                       const PlannedStore& plan, const FolderNeeds& needs, std::vector<FoundCause>& found) {
    const std::string library(names.library);
    const auto add = [&](Cause cause, std::string file, Subject subject, Doing doing) {
        found.push_back(foundOn(cause, std::move(file), subject, doing,
                                cause == Cause::folderReadOnly || folder.mayChangeMode, folder.owner));
    };
    if (needs.write && folder.readOnly) add(Cause::folderReadOnly, library, Subject::workingDirectory, Doing::store);
    const bool unreadable = needs.read && !folder.mayRead;
    const bool unwritable = needs.write && !folder.readOnly && !folder.mayWrite;
    if (unreadable && unwritable) {
        add(Cause::folderUnreadableUnwritable, library, Subject::workingDirectory, Doing::store);
    } else if (unreadable) {
        add(Cause::folderUnreadable, library, Subject::workingDirectory, Doing::store);
    } else if (unwritable) {
        // Said of the first name the store would make there.
        const Name made = needs.madeFirst();
        const Doing doing = made == Name::lock        ? Doing::lock
                            : made == Name::countText ? Doing::writeCount
                                                      : plan.doing;
        add(Cause::folderUnwritable, fileOf(names, plan, made), Subject::file, doing);
    }
}

}  // namespace

std::vector<FoundCause> causesInTheWayOf(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                         std::span<const PlannedStore> plans, uid_t as) {
    // Each file with what any plan needs of it before replacing it, and the plan that first uses it.
    struct Used {
        std::string file;
        Name name;
        Needs needs;
        const PlannedStore* plan;
    };
    std::vector<Used> used;
    FolderNeeds folder;
    Looks looks(files, as);
    for (const PlannedStore& plan : plans) {
        std::array<Needs, nameCount> needs{};
        FolderNeeds ofPlan;
        for (const Step step : plan.steps) {
            const StepPlan planned = planOf(step);
            ofPlan.read = ofPlan.read || planned.syncsTheDirectory;
            for (const NameUse& use : planned.uses)
                addNeedsOfUse(looks, fileOf(names, plan, use.name), plan, use, needs[at(use.name)], ofPlan);
        }
        folder.read = folder.read || ofPlan.read;
        folder.write = folder.write || ofPlan.write;
        if (!folder.firstMade) folder.firstMade = ofPlan.firstMade;
        if (!folder.firstMadeWhereNothingStands) folder.firstMadeWhereNothingStands = ofPlan.firstMadeWhereNothingStands;
        // In the order the plan first uses each name.
        for (const Step step : plan.steps) {
            for (const NameUse& use : planOf(step).uses) {
                const Needs& of = needs[at(use.name)];
                if (!of.used) continue;
                const std::string file = fileOf(names, plan, use.name);
                auto known = std::find_if(used.begin(), used.end(), [&](const Used& u) { return u.file == file; });
                if (known == used.end()) {
                    used.push_back({file, use.name, of, &plan});
                    continue;
                }
                Needs& both = known->needs;
                both.lock = both.lock || of.lock;
                both.read = both.read || of.read;
                both.classify = both.classify || of.classify;
                both.write = both.write || of.write;
                both.replaced = both.replaced || of.replaced;
                both.moved = both.moved || of.moved;
                both.free = both.free || of.free;
                both.quorsOnly = both.quorsOnly || of.quorsOnly;
            }
        }
    }
    std::vector<FoundCause> found;
    const platform::FolderAccess access = files.folderAccessOf(names.library, as);
    causesOfTheFolder(access, names, plans.front(), folder, found);
    const bool folderInTheWay = !found.empty();
    for (const Used& u : used) causesOn(files, looks, access, u.file, u.name, u.needs, *u.plan, as, folderInTheWay, found);
    addFolderShutToOwners(files, names, found);
    return found;
}

void addFolderShutToOwners(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                           std::vector<FoundCause>& found) {
    // What each owner asked to mend a file of theirs needs of the folder, in the order first asked.
    struct Asked {
        uid_t owner;
        bool write;
    };
    std::vector<Asked> asked;
    for (const FoundCause& c : found) {
        const bool ofTheirs = c.mender == Mender::itsOwner && c.ownedByAnotherUser &&
                              c.subject != Subject::workingDirectory && c.cause != Cause::folderUnwritable &&
                              c.cause != Cause::othersStoppedRestart;
        if (!ofTheirs) continue;
        // A mode is changed where the file stands; one name is given again by a copy made beside it.
        const bool write = mendOfFile(files, names, c, found) != MendOfFile::keepsIt || c.cause == Cause::secondName;
        const auto known = std::find_if(asked.begin(), asked.end(), [&](const Asked& a) { return a.owner == c.owner; });
        if (known == asked.end()) asked.push_back({c.owner, write});
        else known->write = known->write || write;
    }
    const auto said = [&](uid_t owner) {
        return std::any_of(found.begin(), found.end(), [&](const FoundCause& c) {
            return (c.cause == Cause::folderShutToAnother || c.cause == Cause::folderClosedToAnother) &&
                   std::any_of(c.values.begin(), c.values.end(), [&](const auto& v) {
                       return v.first == "{mover}" && v.second == std::to_string(owner);
                   });
        });
    };
    std::vector<FoundCause> shut;
    for (const Asked& a : asked) {
        if (said(a.owner)) continue;
        const platform::FolderAccess theirs = files.folderAccessOf(names.library, a.owner);
        if (theirs.readOnly || (a.write ? theirs.mayWrite : theirs.maySearch)) continue;
        const Cause cause = a.write ? Cause::folderShutToAnother : Cause::folderClosedToAnother;
        FoundCause one =
            foundOn(cause, std::string(names.library), Subject::workingDirectory, Doing::store, false, theirs.owner);
        one.values.emplace_back("{mover}", std::to_string(a.owner));
        shut.push_back(std::move(one));
    }
    // Said after this user's own causes of the folder, before every other.
    const auto at = std::find_if(found.begin(), found.end(), [](const FoundCause& c) {
        return c.subject != Subject::workingDirectory && c.cause != Cause::folderUnwritable;
    });
    found.insert(at, shut.begin(), shut.end());
}

MendOfFile mendOfFile(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                      const FoundCause& cause, const std::vector<FoundCause>& causes) {
    if (movedWithTheOwnersFiles(files, names, cause, causes)) return MendOfFile::takesItAway;
    return mendOf(cause).does;
}

bool takenAway(const platform::FileSystem& files, const library_format::LibraryFiles& names,
               const std::vector<FoundCause>& found, const std::string& file) {
    return std::any_of(found.begin(), found.end(), [&](const FoundCause& c) {
        return c.file == file && c.subject != Subject::workingDirectory && c.cause != Cause::folderUnwritable &&
               mendOfFile(files, names, c, found) == MendOfFile::takesItAway;
    });
}

std::vector<FoundCause> causesInTheWay(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                       const PlannedStore& plan) {
    return causesInTheWay(files, names, std::span<const PlannedStore>(&plan, 1));
}

std::vector<FoundCause> causesInTheWay(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                       std::span<const PlannedStore> plans) {
    const auto always = [](const PlannedStore& plan) {
        return !plan.onceTheLibraryIsMoved && plan.whileUnreadStays.empty() && !plan.leavingTheRestart;
    };
    std::vector<PlannedStore> asked;
    for (const PlannedStore& plan : plans)
        if (always(plan)) asked.push_back(plan);
    std::vector<FoundCause> found = causesInTheWayOf(files, names, asked, ::geteuid());
    // The plans whose needs the mends of what stands in the way of the others make real.
    const bool libraryMoved = takenAway(files, names, found, std::string(names.library));
    const auto staysUnread = [&](const PlannedStore& plan) {
        return std::any_of(plan.whileUnreadStays.begin(), plan.whileUnreadStays.end(),
                           [&](Name name) { return !takenAway(files, names, found, fileOf(names, plan, name)); });
    };
    std::vector<PlannedStore> withThem;
    for (const PlannedStore& plan : plans)
        if (always(plan) || (plan.onceTheLibraryIsMoved ? libraryMoved : !plan.leavingTheRestart && staysUnread(plan)))
            withThem.push_back(plan);
    if (withThem.size() > asked.size()) found = causesInTheWayOf(files, names, withThem, ::geteuid());
    // Only a restart known to be stopped is said to be another's to finish.
    foldOthersStoppedRestart(files, names, plans, found);
    return found;
}

}  // namespace quor::library_store
