// What a store finds under the library's names before it plans its steps: the library's end,
// its count, what stands under a restart's names and whose it is, a restart that an earlier
// run was stopped in, and so the number the record is to be stored under and the steps the
// store runs (store_plan.h), with the numbers that leave none for another record. A file
// whose mode refuses this run is left unread, for the checks to name (plan_walk.h): nothing
// is taken for what an unread file may hold.
//
// A restart writes its record of intent (library_format/restart_record.h) and puts it on the
// disk before it appends its question, and removes it once done. So a whole record whose
// question stands in the library, or in the library kept aside under the name it gives (the
// library gone, or the restart's text in its place), names a restart that passed its append:
// the next store finishes it from its count on, or only removes the record where the
// restart's text stands in the library's place. With no record, a torn one, or one whose
// question was never appended, no restart passed its append, and what it left of quor's (its
// record, its new text "hello world" or a start of it) is a leftover, dropped without a word.
// One restart of the release before the record is still finished: the library gone, its count
// 0, the library kept aside last holding a number past that release's threshold
// (restart_thresholds.h), and "quor00k.txt.new" holding the restart's text alone.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "library_format/library_end.h"
#include "library_format/library_files.h"
#include "library_store/number_limits.h"
#include "library_store/plan_walk.h"
#include "library_store/restart_files.h"
#include "platform/files/files.h"

namespace quor::library_store {

// A restart that an earlier run was stopped in after its append, as the next store finds it.
struct StoppedRestart {
    enum class Found {
        none,             // no such restart
        toFinish,         // finished from its count on
        onlyItsRecord,    // the restart's text stands in the library's place: its record is removed
        notKnown,         // the library kept aside may not be read, which alone tells
    };
    Found found = Found::none;
    std::string keptAs;          // the name aside its record gives, or the release before used
    bool libraryThere = false;   // the library still to be kept aside
    bool keptAsideRead = false;  // telling it reads the library kept aside
    // A file that may not be read keeps from telling whether it is to be finished: what
    // finishing it needs is asked too.
    bool finishingNotKnown = false;
    bool libraryInTheWay = false;  // no regular file stands under the library's name: moved away, the library aside tells
};

struct Survey {
    std::optional<library_format::LibraryEnd> end;  // none where the library's mode refuses this run
    CountFound count;
    NewText newText = NewText::none;
    IntentFound intent;
    StoppedRestart stopped;
    int number = 0;  // the record's, where nothing refuses the store
    bool restarts = false;
    std::optional<NoNumberLeft> noNumberLeft;  // a number that leaves none for another record
    PlannedStore plan;
    // What the store would run instead, where a file that may not be read keeps from telling.
    std::vector<PlannedStore> otherPlans;
};

// `lastOfThisRun`: the number of this run's last store in the library, which a count file
// without a number leaves. LibraryError where a file cannot be looked at or read but for its
// mode.
Survey surveyOf(const platform::FileSystem& files, const library_format::LibraryFiles& names, int lastOfThisRun);

// The refusal, with every cause in the way of the store surveyed: LibraryError. Nothing where
// none is.
void refuseWhatStandsInTheWay(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                              const Survey& survey);

}  // namespace quor::library_store
