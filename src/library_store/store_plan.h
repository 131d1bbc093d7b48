// The plan of a store, written once as data: every step a store of a library may run, in the
// order they run, each with the names of the library's files it reads, appends to, makes anew,
// renames onto, moves away or removes, and whether it puts the working directory on the disk,
// which reads it; and the steps that each kind of store runs: an ordinary store, a restart of
// the question library, and the finishing of a restart that an earlier run was stopped in,
// which the store in the restarted library then follows. The checks before a store's first
// change (plan_walk.h) go over the list a store's survey makes of these (store_survey.h), and
// the runner (store_steps.h) runs that very list, every step in its order, so that a step is
// checked and run where it is listed here. Only the lock and the reads a list begins with are
// not run by the runner: the store takes the lock and its survey reads under it before the
// walk, as the list is made from what they find; the runner takes them as done. A read listed
// after a step that changes the files (the restarted library's, after a finishing) the runner
// does again.
#pragma once
#include <span>

namespace quor::library_store {

// The names a store uses, beside the working directory that holds them.
enum class Name {
    library,      // the library of records
    count,        // its count file
    countText,    // the count's new text, written whole before it takes the count's name
    lock,         // the lock file runs take turns on
    restartText,  // a restart's new text, "hello world", before it takes the library's name
    intent,       // a restart's record of intent
    nameAside,    // the name the library is kept aside under (quor00k.K.txt)
};

// What a step does with what stands under a name.
enum class Use {
    lock,        // opened where it stands and locked, which only reads it; made empty where nothing does
    read,        // read where it stands
    classify,    // read to know whose it is (quor's, or a library kept aside): anything else stays as it is
    append,      // read and written where it stands, made where nothing does
    makeAnew,    // what stands (quor's alone) removed, and the name made with a new text
    renameOnto,  // what stands replaced by a file renamed onto the name
    moveAway,    // renamed onto the name aside
    dropIfQuors, // removed where quor wrote it, left where the user did
    remove,      // removed
    takeFree,    // renamed onto, where nothing may stand
};

// Who wrote what stands under a name that only quor writes, as the store finds it.
enum class Written {
    nothing,    // nothing stands there
    byQuor,     // quor's, whole or cut short
    byTheUser,  // anything else: another text, a link, a directory, a file with another name
    unread,     // its mode refuses reading it: whose it is, is not known
};

struct NameUse {
    Name name;
    Use use;
};

enum class Step {
    takeLock,          // the library's lock taken: runs sharing the directory take turns from here
    readLibrary,       // the library's end, and the number its largest record leaves
    readCount,         // the count's number
    readRestartFiles,  // a restart's new text and record of intent: quor's, or the user's
    readKeptAside,     // the library a stopped restart kept aside, which tells that it passed its append
    writeCountText,    // the count's new text written and put on the disk
    writeRestartText,  // a restart's new text written and put on the disk
    writeIntent,       // a restart's record of intent written and put on the disk with its name
    dropLeftovers,     // what a restart that never passed its append left of quor's removed
    appendRecord,      // the record appended and put on the disk
    putCount,          // the count's new text renamed onto the count
    keepAside,         // the library moved aside under its name aside
    keptAsideOnDisk,   // the library a stopped restart moved aside already, that put on the disk
    putRestartText,    // the restart's text (made anew where this store did not write it) renamed onto the library
    clearIntent,       // the record of intent removed: the restart is done
};

struct StepPlan {
    std::span<const NameUse> uses;
    bool syncsTheDirectory;  // puts the working directory on the disk, which opens it for reading
};

// What a step does: every step has its plan, or this does not compile.
StepPlan planOf(Step step);

// Whether the step only looks at the names it uses (the lock taken, what stands read): it
// changes nothing that a read finds.
bool onlyLooks(Step step);

// The steps of each kind of store, in their order.
inline constexpr Step aStore[] = {Step::takeLock, Step::readLibrary, Step::readCount, Step::writeCountText,
                                  Step::appendRecord, Step::putCount};
// A store of the question library that does not restart it drops a restart's leftovers.
inline constexpr Step aQuestionStore[] = {Step::takeLock,       Step::readLibrary,   Step::readCount,
                                          Step::readRestartFiles, Step::writeCountText, Step::dropLeftovers,
                                          Step::appendRecord,   Step::putCount};
inline constexpr Step aRestart[] = {Step::takeLock,       Step::readLibrary,      Step::readCount,
                                    Step::readRestartFiles, Step::writeCountText, Step::writeRestartText,
                                    Step::writeIntent,    Step::appendRecord,     Step::putCount,
                                    Step::keepAside,      Step::putRestartText,   Step::clearIntent};
// A stopped restart finished from its count on; a library kept aside already is only put on
// the disk in place of its keeping aside (keptAsideOnDisk), and one whose restart's text
// stands in its place leaves only the record's removal. The store in the restarted library
// (aQuestionStore, from its reads on) follows it in the same list.
inline constexpr Step aFinishing[] = {Step::takeLock,       Step::readRestartFiles, Step::readLibrary,
                                      Step::readKeptAside,  Step::writeCountText,   Step::putCount,
                                      Step::keepAside,      Step::putRestartText,   Step::clearIntent};

}  // namespace quor::library_store
