#include "library_store/others_stopped_restart.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "library_store/refusal_words.h"

namespace quor::library_store {
namespace {

// The files another user's run replaces or removes as it finishes their restart and stores,
// and the library and the count, which they are asked to move away once it is done: what of
// theirs stands in this user's way there is gone by then. A file that run only reads stays; so
// does one under a name of quor's that is not known to be quor's (their text there, or one this
// user may not read), which their run drops or makes anew only where it is.
bool goneAfterTheirRun(const library_format::LibraryFiles& names, const PlannedStore& plan, const std::string& file) {
    if (file == names.library || file == names.count) return true;
    for (const Step step : plan.steps)
        for (const NameUse& use : planOf(step).uses) {
            const Written written = writtenUnder(plan, use.name);
            const bool quors = written == Written::nothing || written == Written::byQuor;
            const bool replaced = use.use == Use::renameOnto || use.use == Use::remove ||
                                  ((use.use == Use::makeAnew || use.use == Use::dropIfQuors) && quors);
            if (replaced && fileOf(names, plan, use.name) == file) return true;
        }
    return false;
}

// Whose the library is once another user's run has finished their restart and stored: theirs
// where that run puts its restart's text in the library's place, or makes it where nothing
// stands once the mends are done; a copy's where a mend has this user copy it; else whose it is.
uid_t libraryOwnerAfter(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                        const PlannedStore& plan, const std::vector<FoundCause>& found, uid_t theirs) {
    if (std::find(plan.steps.begin(), plan.steps.end(), Step::putRestartText) != plan.steps.end()) return theirs;
    const platform::Standing standing = files.standingOf(names.library);
    if (standing.state.missing()) return theirs;
    uid_t owner = standing.owner;
    for (const FoundCause& c : found) {
        if (c.file != names.library || c.subject == Subject::workingDirectory || c.cause == Cause::folderUnwritable)
            continue;
        const MendOfFile mend = mendOfFile(files, names, c, found);
        if (mend == MendOfFile::takesItAway) return theirs;
        if (mend == MendOfFile::copiesIt) owner = ::geteuid();
    }
    return owner;
}

bool ofTheFolder(const FoundCause& c) {
    return c.subject == Subject::workingDirectory || c.cause == Cause::folderUnwritable;
}

// Adds what the run of `owner` would meet running `theirPlans`, where this user's causes do
// not name it already. A file of this user's in their way is moved away: that mends what
// keeps this user from it too.
void addWhatTheirRunMeets(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                          std::span<const PlannedStore> theirPlans, uid_t owner, std::vector<FoundCause>& found) {
    const uid_t me = ::geteuid();
    const auto shutToThisUser = [&](const FoundCause& c) {
        return (c.cause == Cause::folderShutToAnother || c.cause == Cause::folderClosedToAnother) &&
               std::any_of(c.values.begin(), c.values.end(),
                           [&](const auto& v) { return v.first == "{mover}" && v.second == std::to_string(me); });
    };
    for (FoundCause met : causesInTheWayOf(files, names, theirPlans, owner)) {
        // What keeps this user from the folder, their own causes of it say.
        if ((ofTheFolder(met) && met.owner == me) || shutToThisUser(met)) continue;
        // Said of the same file, or, of the folder, for the same cause; the stopped restart,
        // which names their record, says nothing of what keeps their run from reading it.
        const auto sameAsMet = [&](const FoundCause& c) {
            return c.file == met.file && c.cause != Cause::othersStoppedRestart &&
                   ofTheFolder(c) == ofTheFolder(met) && (!ofTheFolder(met) || c.cause == met.cause);
        };
        if (!ofTheFolder(met) && met.owner == me)
            std::erase_if(found, [&](const FoundCause& c) { return sameAsMet(c) && !c.beforeAnothersRun; });
        // The folder's cause for them, said already: one that lets them search it only is to let
        // them write it, as their run makes names there.
        const auto folderShutToThem = [&](const FoundCause& c) {
            return (c.cause == Cause::folderShutToAnother || c.cause == Cause::folderClosedToAnother) &&
                   met.cause == Cause::folderUnwritable &&
                   std::any_of(c.values.begin(), c.values.end(),
                               [&](const auto& v) { return v.first == "{mover}" && v.second == std::to_string(owner); });
        };
        if (const auto shut = std::find_if(found.begin(), found.end(), folderShutToThem); shut != found.end()) {
            shut->cause = Cause::folderShutToAnother;
            continue;
        }
        if (std::any_of(found.begin(), found.end(), sameAsMet)) continue;
        // A file of this user's is moved away by them; any other, by its owner.
        met.mender = met.owner == me ? Mender::thisUser : Mender::itsOwner;
        met.beforeAnothersRun = true;
        met.ownedByAnotherUser = me != 0 && met.owner != me;
        found.push_back(std::move(met));
    }
}

}  // namespace

void foldOthersStoppedRestart(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                              std::span<const PlannedStore> plans, std::vector<FoundCause>& found) {
    const PlannedStore& plan = plans.front();
    if (plan.doing != Doing::finish) return;
    // Their record of intent tells the restart, or, of the release before, its new text.
    const std::string record = library_format::restartRecordFileOf(names);
    const std::string text = library_format::newTextFileOf(names.library);
    const std::string& telling = plan.intent == Written::byQuor ? record : text;
    const auto tellingFileBarred = std::find_if(found.begin(), found.end(), [&](const FoundCause& c) {
        return c.cause == Cause::stickyFolder && c.file == telling;
    });
    if (tellingFileBarred == found.end()) return;
    const uid_t owner = tellingFileBarred->owner;
    FoundCause theirRestart =
        foundOn(Cause::othersStoppedRestart, tellingFileBarred->file, Subject::none, Doing::finish, false, owner);
    const auto goneWithTheirRun = [&](const FoundCause& c) {
        return c.mender == Mender::itsOwner && c.owner == owner && c.subject != Subject::workingDirectory &&
               c.cause != Cause::folderUnwritable && goneAfterTheirRun(names, plan, c.file);
    };
    const auto firstOfTheirs = std::find_if(found.begin(), found.end(), goneWithTheirRun) - found.begin();
    std::erase_if(found, goneWithTheirRun);
    found.insert(found.begin() + firstOfTheirs, std::move(theirRestart));
    addWhatTheirRunMeets(files, names, std::span<const PlannedStore>(&plan, 1), owner, found);
    // Where a mend moves the library away first, their run puts the restart's text again.
    std::vector<PlannedStore> plansOnceMoved = {plan};
    for (const PlannedStore& p : plans)
        if (p.onceTheLibraryIsMoved) plansOnceMoved.push_back(p);
    const bool libraryTaken = takenAway(files, names, found, std::string(names.library));
    if (plansOnceMoved.size() > 1 && libraryTaken) addWhatTheirRunMeets(files, names, plansOnceMoved, owner, found);
    // Their run keeps the library aside, which holds their question: where a mend takes it away
    // first, none is left to finish, and what they left is dropped as a leftover by this store.
    const bool keptAsideByTheirRun = std::find(plan.steps.begin(), plan.steps.end(), Step::keepAside) != plan.steps.end();
    std::vector<PlannedStore> leaving;
    for (const PlannedStore& p : plans)
        if (p.leavingTheRestart) leaving.push_back(p);
    if (keptAsideByTheirRun && libraryTaken && !leaving.empty()) {
        found = causesInTheWayOf(files, names, leaving, ::geteuid());
        return;
    }
    // Their run leaves the count theirs, made anew; the library too, unless it stays this user's
    // or a third's (root's, whose mode the mends above let both use), which they could not move.
    std::vector<std::string> leftTheirs;
    if (libraryOwnerAfter(files, names, plan, found, owner) == owner) leftTheirs.push_back(files.shownPath(names.library));
    leftTheirs.push_back(files.shownPath(names.count));
    const auto restartCause = std::find_if(found.begin(), found.end(), [](const FoundCause& c) {
        return c.cause == Cause::othersStoppedRestart;
    });
    restartCause->values.emplace_back("{files}", joined(leftTheirs));
}

}  // namespace quor::library_store
