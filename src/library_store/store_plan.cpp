/*
 * Gives each step as data: the names it touches, what it does with them, and whether it puts the
 * directory on the disk. The tables have static storage, so the spans that planOf hands out stay
 * valid after it returns. onlyLooks draws its answer from the same plan instead of keeping a list
 * of its own, so the two cannot drift apart.
 */
#include "library_store/store_plan.h"

#include <algorithm>

// A step without its plan is a fault, never a warning.
#pragma GCC diagnostic error "-Wswitch"

namespace quor::library_store {
namespace {

constexpr NameUse locking[] = {{Name::lock, Use::lock}};
constexpr NameUse readingTheLibrary[] = {{Name::library, Use::read}};
constexpr NameUse readingTheCount[] = {{Name::count, Use::read}};
constexpr NameUse readingTheRestartFiles[] = {{Name::restartText, Use::classify}, {Name::intent, Use::classify}};
constexpr NameUse readingTheLibraryAside[] = {{Name::nameAside, Use::classify}};
constexpr NameUse writingTheCountText[] = {{Name::countText, Use::makeAnew}};
constexpr NameUse writingTheRestartText[] = {{Name::restartText, Use::makeAnew}};
constexpr NameUse writingTheIntent[] = {{Name::intent, Use::makeAnew}};
constexpr NameUse droppingLeftovers[] = {{Name::intent, Use::dropIfQuors}, {Name::restartText, Use::dropIfQuors}};
constexpr NameUse appending[] = {{Name::library, Use::append}};
constexpr NameUse puttingTheCount[] = {{Name::count, Use::renameOnto}};
constexpr NameUse keepingAside[] = {{Name::library, Use::moveAway}, {Name::nameAside, Use::takeFree}};
// The restart's text is named here as well as in writeRestartText because aFinishing has no such
// step, and the text may have to be made in this one.
constexpr NameUse puttingTheRestartText[] = {{Name::restartText, Use::makeAnew}, {Name::library, Use::renameOnto}};
constexpr NameUse clearingTheIntent[] = {{Name::intent, Use::remove}};

}  // namespace

StepPlan planOf(Step step) {
    // There is no default case: one would silence the switch diagnostic and let a step without a
    // plan compile.
    switch (step) {
    case Step::takeLock: return {locking, false};
    case Step::readLibrary: return {readingTheLibrary, false};
    case Step::readCount: return {readingTheCount, false};
    case Step::readRestartFiles: return {readingTheRestartFiles, false};
    case Step::readKeptAside: return {readingTheLibraryAside, false};
    case Step::writeCountText: return {writingTheCountText, false};
    case Step::writeRestartText: return {writingTheRestartText, false};
    // The record's name has to be on the disk before the append that follows in aRestart;
    // otherwise a crash could leave the question stored and no record of the restart.
    case Step::writeIntent: return {writingTheIntent, true};
    case Step::dropLeftovers: return {droppingLeftovers, false};
    case Step::appendRecord: return {appending, true};
    case Step::putCount: return {puttingTheCount, true};
    case Step::keepAside: return {keepingAside, true};
    case Step::keptAsideOnDisk: return {{}, true};
    case Step::putRestartText: return {puttingTheRestartText, true};
    case Step::clearIntent: return {clearingTheIntent, true};
    }
    return {};
}

bool onlyLooks(Step step) {
    const StepPlan plan = planOf(step);
    // The directory is tested apart from the uses because all_of is true of an empty list:
    // keptAsideOnDisk uses no name, and only its sync keeps it from passing as a look.
    return !plan.syncsTheDirectory && std::all_of(plan.uses.begin(), plan.uses.end(), [](const NameUse& use) {
        return use.use == Use::lock || use.use == Use::read || use.use == Use::classify;
    });
}

}  // namespace quor::library_store
