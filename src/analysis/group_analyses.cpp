#include "analysis/group_analyses.h"

#include "analysis/level_checks.h"
#include "analysis/one_group_instances.h"
#include "analysis/one_group_split.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

// Closes the core checks of both levels of a one-group sentence.
constexpr Banner oneGroupCoreEnd{"--从附分句：主谓--谓宾搭配判断结负--end--", "-----从附分句：主谓--谓宾搭配判断结负--end------"};

}  // namespace

void analyseOneGroup(World& world) {
    if (world.sentence.embedded.embeddedGroupCount != 1) return;
    const int count = world.sentence.components.positionCount;
    const OneGroupSplit split = splitOneGroup(world);
    const std::span<const CheckInstance, 12> instances(oneGroupInstances);

    // Subject-predicate and predicate-object of the main clause, then of the group.
    CorePairRanks mainCore;
    CorePairRanks groupCore;
    pairCorePositionsMain(count, coreCountsOf(split.main), split.mainRows(), mainCore);
    pairCorePositionsJjc0(count, coreCountsOf(split.group), split.groupRows(), groupCore);
    runCoreChecks(world, split.main, mainCore, instances.subspan<0, 2>());
    runCoreChecks(world, split.group, groupCore, instances.subspan<2, 2>());
    world.os.console.write(world.intake.book.firstSentence ? oneGroupCoreEnd.first : oneGroupCoreEnd.later);

    // The modifier checks of the main clause, then of the group.
    ModifierPairs mainPairs;
    ModifierPairs groupPairs;
    pairPositionsClause(split.main.lists, mainPairs);
    pairPositionsClause(split.group.lists, groupPairs);
    runModifierChecks(world, split.main, mainPairs, mainLevelModifierChecks, instances.subspan<4, 4>(), count);
    runModifierChecks(world, split.group, groupPairs, jjc0ModifierChecks, instances.subspan<8, 4>(), count);
}

// Sentences with two or three embedded clause groups are not analysed yet.
void analyseTwoGroups(World&) {}
void analyseThreeGroups(World&) {}

}  // namespace quor::analysis
