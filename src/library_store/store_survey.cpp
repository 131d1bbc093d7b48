#include "library_store/store_survey.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "library_format/restart_record.h"
#include "library_store/library_reading.h"
#include "library_store/refusal_words.h"
#include "library_store/restart_thresholds.h"

namespace quor::library_store {
namespace {

using library_format::LibraryEnd;
using library_format::LibraryFiles;
using Found = StoppedRestart::Found;

CountFound countOf(const platform::FileSystem& files, const LibraryFiles& names) {
    if (lookAt(files, theCountFile, names.count).kind != platform::OpenFailure::none) return {};
    const auto start = readStartIfAllowed(files, theCountFile, names.count, library_format::countFileBytes);
    if (!start) return {true, true, std::nullopt};
    return {true, false, library_format::countIn(*start)};
}

// Whether the library kept aside under `keptAs` holds `question` as its largest number, which
// it then holds last: a regular file alone is a library kept aside.
std::optional<bool> keptAsideHolds(const platform::FileSystem& files, const std::string& keptAs,
                                   std::optional<int> question) {
    if (lookAt(files, theLibraryKeptAside, keptAs).kind != platform::OpenFailure::none) return false;
    const auto end = walkLibraryIfAllowed(files, keptAs);
    if (!end) return std::nullopt;
    return end->largestNumber && (question ? *end->largestNumber == *question
                                           : *end->largestNumber > releaseBeforeRestartThreshold);
}

// A restart of this release, stopped after its append: its whole record names it. Where the
// library is `moved` by a mend, the library aside alone tells.
StoppedRestart stoppedWithItsRecord(const platform::FileSystem& files, const LibraryFiles& names,
                                    const Survey& survey, const library_format::RestartIntent& intent, bool moved) {
    StoppedRestart stopped;
    stopped.keptAs = intent.keptAs;
    const bool libraryThere = !moved && isThere(files, theLibraryFile, names.library);
    const std::optional<bool> onlyTheText = moved ? false : holdsOnlyTheRestartText(files, names.library);
    std::optional<bool> passed;
    if (libraryThere && !onlyTheText.value_or(false)) {
        stopped.libraryThere = true;
        // What is no regular file holds no question; a library that may not be read tells nothing.
        if (lookAt(files, theLibraryFile, names.library).kind != platform::OpenFailure::none) {
            passed = false;
            stopped.libraryInTheWay = true;
        }
        else if (onlyTheText && survey.end) passed = survey.end->largestNumber == intent.question;
    } else {
        stopped.keptAsideRead = true;
        passed = keptAsideHolds(files, intent.keptAs, intent.question);
        if (!passed) stopped.found = Found::notKnown;
    }
    // The library, or the library kept aside, may not be read: the checks name it, and ask of
    // every file what finishing the restart would, too.
    stopped.finishingNotKnown = !passed;
    if (passed && *passed) stopped.found = onlyTheText.value_or(false) ? Found::onlyItsRecord : Found::toFinish;
    return stopped;
}

// A restart of the release before the record of intent, stopped after keeping the library
// aside, which it did after writing the count 0: that leaves no other files of this shape (a
// restart of this release counts its library 0 only after writing its record).
StoppedRestart stoppedWithoutARecord(const platform::FileSystem& files, const LibraryFiles& names,
                                     const Survey& survey, bool moved) {
    StoppedRestart stopped;
    // What is no regular file under the library's name is moved away by its mend: the library
    // is gone as far as telling goes, so that one round of mends lets the store run.
    const bool libraryStands = !moved && isThere(files, theLibraryFile, names.library) &&
                               lookAt(files, theLibraryFile, names.library).kind == platform::OpenFailure::none;
    // A new text that may not be read may be the restart's: what finishing it needs is asked too.
    const bool textUnread = survey.newText == NewText::unread;
    if (libraryStands || (survey.newText != NewText::restartText && !textUnread)) return stopped;
    if (survey.count.unread || (survey.count.number && survey.count.number->value != 0) ||
        (survey.count.there && !survey.count.number))
        return stopped;
    const int k = firstFreeNameAside(files, names);
    if (k == 1) return stopped;
    stopped.keptAs = library_format::keptAsideName(names.library, k - 1);
    stopped.keptAsideRead = true;
    if (textUnread) {
        stopped.finishingNotKnown = true;
        return stopped;
    }
    const auto passed = keptAsideHolds(files, stopped.keptAs, std::nullopt);
    stopped.finishingNotKnown = !passed;
    if (!passed) stopped.found = Found::notKnown;
    else if (*passed) stopped.found = Found::toFinish;
    return stopped;
}

// The restart stopped, as the store finds it, or, where `libraryMoved`, once a mend moved the library.
StoppedRestart stoppedRestartOf(const platform::FileSystem& files, const LibraryFiles& names, const Survey& survey,
                                bool libraryMoved = false) {
    if (survey.intent.intent) return stoppedWithItsRecord(files, names, survey, *survey.intent.intent, libraryMoved);
    // A record cut short names no restart; one that may not be read is named by the checks.
    if (survey.intent.written == Written::byQuor || survey.intent.written == Written::unread) return {};
    return stoppedWithoutARecord(files, names, survey, libraryMoved);
}

// A stopped restart that a number leaving none hides: once its mend moves the library or the
// count, the next store finishes it, so what that needs is asked now, for one round of mends.
std::optional<StoppedRestart> hiddenByTheNumber(const platform::FileSystem& files, const LibraryFiles& names,
                                                const Survey& survey) {
    if (!survey.noNumberLeft || survey.stopped.found != Found::none) return std::nullopt;
    Survey moved = survey;
    if (survey.noNumberLeft->movesCount) moved.count = {};
    const StoppedRestart hidden = stoppedRestartOf(files, names, moved, survey.noNumberLeft->movesLibrary);
    if (hidden.found == Found::none && !hidden.finishingNotKnown) return std::nullopt;
    return hidden;
}

Written writtenOf(NewText text) {
    switch (text) {
    case NewText::none: return Written::nothing;
    case NewText::restartText:
    case NewText::startOfIt: return Written::byQuor;
    case NewText::notQuors: return Written::byTheUser;
    case NewText::unread: return Written::unread;
    }
    return Written::byTheUser;
}

template <std::size_t n>
std::vector<Step> stepsOf(const Step (&steps)[n]) {
    return {std::begin(steps), std::end(steps)};
}

// The steps of a stopped restart's finishing, then of the store in the restarted library.
PlannedStore finishingOf(const StoppedRestart& stopped, PlannedStore plan) {
    plan.doing = Doing::finish;
    plan.nameAside = stopped.keptAs;
    plan.steps.clear();
    std::vector<Step> leftOut;
    if (!stopped.keptAsideRead) leftOut.push_back(Step::readKeptAside);
    if (stopped.found == Found::onlyItsRecord)
        leftOut.insert(leftOut.end(), {Step::writeCountText, Step::putCount, Step::keepAside, Step::putRestartText});
    for (const Step step : aFinishing) {
        if (std::find(leftOut.begin(), leftOut.end(), step) != leftOut.end()) continue;
        // Kept aside already, by the stopped run: what it renamed is only put on the disk.
        plan.steps.push_back(step == Step::keepAside && !stopped.libraryThere ? Step::keptAsideOnDisk : step);
    }
    plan.steps.insert(plan.steps.end(), std::next(std::begin(aQuestionStore)), std::end(aQuestionStore));
    return plan;
}

// A stopped restart whose text stands in the library's place, finished once a mend moves the
// library (that text) away: the restart's text is put again, and what that needs is asked
// where a mend does so.
PlannedStore onceTheLibraryIsMoved(StoppedRestart stopped, const PlannedStore& plan) {
    stopped.found = Found::toFinish;
    stopped.libraryThere = false;
    stopped.keptAsideRead = true;
    PlannedStore then = finishingOf(stopped, plan);
    then.onceTheLibraryIsMoved = true;
    return then;
}

// The steps of a restart of the library.
PlannedStore restartOf(const platform::FileSystem& files, const LibraryFiles& names, PlannedStore plan) {
    plan.doing = Doing::restart;
    plan.nameAside = library_format::keptAsideName(names.library, firstFreeNameAside(files, names));
    plan.steps = stepsOf(aRestart);
    return plan;
}

// The steps the store runs, from what it found.
PlannedStore planOf(const platform::FileSystem& files, const LibraryFiles& names, const Survey& survey) {
    PlannedStore plan;
    plan.restartText = writtenOf(survey.newText);
    plan.intent = survey.intent.written;
    if (!names.restartsPastThreshold) {
        plan.steps = stepsOf(aStore);
        return plan;
    }
    const StoppedRestart& stopped = survey.stopped;
    if (stopped.found == Found::toFinish || stopped.found == Found::onlyItsRecord) return finishingOf(stopped, plan);
    if (stopped.found == Found::notKnown) {
        // Whether a restart passed its append is not known: the library kept aside is read first.
        plan.nameAside = stopped.keptAs;
        plan.steps = stepsOf(aQuestionStore);
        const auto restartFiles = std::find(plan.steps.begin(), plan.steps.end(), Step::readRestartFiles);
        plan.steps.insert(std::next(restartFiles), Step::readKeptAside);
        return plan;
    }
    if (survey.restarts) return restartOf(files, names, plan);
    plan.steps = stepsOf(aQuestionStore);
    return plan;
}

// Whether this process may look at the names in the library's folder: one it may not search
// shows nothing of them, and the checks name the folder.
bool mayLookIn(const platform::FileSystem& files, const LibraryFiles& names) {
    return files.folderAccessOf(names.library).maySearch;
}

}  // namespace

Survey surveyOf(const platform::FileSystem& files, const LibraryFiles& names, int lastOfThisRun) {
    Survey survey;
    if (!mayLookIn(files, names)) {
        survey.plan = planOf(files, names, survey);
        return survey;
    }
    bool libraryUnread = false;
    if (lookAt(files, theLibraryFile, names.library).kind == platform::OpenFailure::none) {
        survey.end = walkLibraryIfAllowed(files, names.library);
        libraryUnread = !survey.end;
    } else if (!isThere(files, theLibraryFile, names.library))
        survey.end = LibraryEnd{};
    survey.count = countOf(files, names);
    if (names.restartsPastThreshold) {
        survey.newText = newTextOf(files, names);
        survey.intent = findRestartRecord(files, names);
        survey.stopped = stoppedRestartOf(files, names, survey);
    }
    // A restart to finish writes the count anew, unless a mend takes away the library that
    // holds its question: its number is then the store's again (refuseWhatStandsInTheWay).
    if (survey.stopped.found != Found::toFinish || survey.stopped.libraryThere)
        survey.noNumberLeft = numberLeavingNone(files, names, survey.end, survey.count);
    // A count file without a number leaves the last number of this run (0 before the first).
    int last = 0;
    if (survey.count.there && !survey.count.unread)
        last = survey.count.number ? survey.count.number->value : lastOfThisRun;
    // A restarted library numbers from 0, whatever its count says: a run may have ended
    // before it wrote that count.
    if (names.restartsPastThreshold && survey.end && holdsOnlyTheRestartText(files, names.library) == true) last = 0;
    if (survey.end && survey.end->largestNumber) last = std::max(last, *survey.end->largestNumber);
    survey.number = last < INT_MAX && last >= 0 ? last + 1 : 0;
    survey.restarts = restartsAt(names, survey.number);
    survey.plan = planOf(files, names, survey);
    if (survey.stopped.finishingNotKnown) survey.otherPlans.push_back(finishingOf(survey.stopped, survey.plan));
    if (names.restartsPastThreshold)
        if (const auto hidden = hiddenByTheNumber(files, names, survey))
            survey.otherPlans.push_back(finishingOf(*hidden, survey.plan));
    // A library or count that may not be read hides the number, and so whether the store
    // restarts the library: what a restart needs is asked too, so that once they are read one
    // round of mends lets it run (a text of the user's where a restart writes must go, say).
    // So does a number that leaves none, where the next store restarts once its mend is done.
    const bool restartsOnceMoved = survey.noNumberLeft && survey.noNumberLeft->next &&
                                   restartsAt(names, *survey.noNumberLeft->next);
    if (names.restartsPastThreshold && (libraryUnread || survey.count.unread || restartsOnceMoved) &&
        !survey.restarts && survey.stopped.found == Found::none) {
        PlannedStore restart = restartOf(files, names, survey.plan);
        // What a mend takes away hides nothing from the next store.
        if (!restartsOnceMoved) {
            if (libraryUnread) restart.whileUnreadStays.push_back(Name::library);
            if (survey.count.unread) restart.whileUnreadStays.push_back(Name::count);
        }
        survey.otherPlans.push_back(std::move(restart));
    }
    if (names.restartsPastThreshold && survey.intent.written == Written::unread) {
        // A record that may not be read may name a restart that kept the library aside under
        // the last name aside taken, the library gone or the restart's text in its place, which
        // the library aside then tells: what finishing it needs is asked now too.
        // A number's mend that moves the library away leaves it gone; so does the mend of what is
        // no regular file there, where a mend moves it.
        const bool textInPlace = survey.end && holdsOnlyTheRestartText(files, names.library) == true;
        const bool libraryThere = isThere(files, theLibraryFile, names.library);
        const bool numberMovesLibrary = survey.noNumberLeft && survey.noNumberLeft->movesLibrary;
        const bool libraryGone = !textInPlace && (!libraryThere || numberMovesLibrary);
        const bool libraryInTheWay = libraryThere && !libraryGone &&
                                     lookAt(files, theLibraryFile, names.library).kind != platform::OpenFailure::none;
        if (const int k = textInPlace || libraryGone || libraryInTheWay ? firstFreeNameAside(files, names) : 1; k > 1) {
            StoppedRestart named;
            named.keptAs = library_format::keptAsideName(names.library, k - 1);
            named.keptAsideRead = true;
            if (textInPlace) named.found = Found::onlyItsRecord;
            if (libraryInTheWay) {
                survey.otherPlans.push_back(onceTheLibraryIsMoved(named, survey.plan));
            } else {
                survey.otherPlans.push_back(finishingOf(named, survey.plan));
                if (textInPlace) survey.otherPlans.push_back(onceTheLibraryIsMoved(named, survey.plan));
            }
        }
    }
    if (survey.stopped.libraryInTheWay) {
        // Once what stands there is moved, the library aside tells whether the restart is to be
        // finished: what that needs is asked now, so that one round of mends lets the store run.
        StoppedRestart moved = survey.stopped;
        moved.libraryThere = false;
        moved.keptAsideRead = true;
        survey.otherPlans.push_back(finishingOf(moved, survey.plan));
    }
    if (survey.stopped.found == Found::onlyItsRecord)
        survey.otherPlans.push_back(onceTheLibraryIsMoved(survey.stopped, survey.plan));
    if (survey.stopped.found == Found::toFinish && survey.stopped.libraryThere) {
        // Left unfinished, its files are leftovers and the library goes on after its question.
        Survey left = survey;
        left.stopped = {};
        PlannedStore leaving = planOf(files, names, left);
        leaving.leavingTheRestart = true;
        survey.otherPlans.push_back(leaving);
        // Numbered after its question once a mend moves the count away, it restarts the library.
        const int question = survey.end && survey.end->largestNumber ? *survey.end->largestNumber : 0;
        if (!survey.restarts && question < INT_MAX && restartsAt(names, question + 1)) {
            PlannedStore restart = restartOf(files, names, leaving);
            restart.leavingTheRestart = true;
            survey.otherPlans.push_back(std::move(restart));
        }
    }
    if (survey.intent.intent && survey.stopped.found == Found::none && survey.stopped.libraryThere &&
        !survey.stopped.finishingNotKnown && !survey.stopped.libraryInTheWay) {
        // A whole record whose question the library does not hold: once a mend takes the library
        // away, the library kept aside tells whether the restart is to be finished, and what that
        // needs is asked where a mend does so.
        const StoppedRestart moved = stoppedWithItsRecord(files, names, survey, *survey.intent.intent, true);
        if (moved.found != Found::none || moved.finishingNotKnown)
            survey.otherPlans.push_back(onceTheLibraryIsMoved(moved, survey.plan));
    }
    return survey;
}

void refuseWhatStandsInTheWay(const platform::FileSystem& files, const LibraryFiles& names, const Survey& survey) {
    std::vector<PlannedStore> plans = {survey.plan};
    plans.insert(plans.end(), survey.otherPlans.begin(), survey.otherPlans.end());
    std::vector<FoundCause> causes = causesInTheWay(files, names, plans);
    const bool finishedWithItsCount = survey.stopped.found == Found::toFinish &&
                                      !library_store::takenAway(files, names, causes, std::string(names.library));
    if (survey.noNumberLeft && !finishedWithItsCount) {
        // What another cause's mend takes away is not asked moved twice: a number in it goes
        // with it, and the number the next store gives is told without what is taken away. The
        // folder's causes, said of the library's name, take no file away.
        const auto takenAway = [&](std::string_view file) {
            return library_store::takenAway(files, names, causes, std::string(file));
        };
        NoNumberLeft number = *survey.noNumberLeft;
        if (number.movesLibrary && takenAway(names.count)) number = *numberLeavingNone(files, names, survey.end, {});
        if (!number.movesLibrary && takenAway(names.library))
            number = *numberLeavingNone(files, names, LibraryEnd{}, survey.count);
        if ((number.movesLibrary && !takenAway(names.library)) || (number.movesCount && !takenAway(names.count))) {
            causes.push_back(number.cause);
            addFolderShutToOwners(files, names, causes);
        }
    }
    if (!causes.empty()) throw refusalFor(files, names, survey.plan.doing, causes);
}

}  // namespace quor::library_store
