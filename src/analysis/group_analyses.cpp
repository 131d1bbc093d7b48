#include "analysis/group_analyses.h"

#include <span>

#include "analysis/group_code_lists.h"
#include "analysis/group_instances.h"
#include "analysis/group_split.h"
#include "analysis/level_checks.h"
#include "analysis/one_group_instances.h"
#include "analysis/one_group_split.h"
#include "analysis/three_group_roles.h"
#include "analysis/two_group_roles.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

// Closes the core checks of both levels of a one-group sentence.
constexpr Banner oneGroupCoreEnd{"--从附分句：主谓--谓宾搭配判断结负--end--", "-----从附分句：主谓--谓宾搭配判断结负--end------"};

// Two clauses ran together in one group: the two-group analysis warns and goes on, the
// three-group analysis stops.
constexpr std::string_view touchWarning = "错误提示：   该语句中的从附句相连，缺少必要的标点：可能会使部分分析结果出现差错！";
constexpr std::string_view touchStop = "该语句中的从附句相连，缺少必要的标点：将不进行分析。";
constexpr std::string_view threeGroupsOpen = "---对包含3个从附附句的句子进行分析---open---";
constexpr Banner threeGroupsEnd{"----对包含3个从附附句的句子进行分析---end---", "-对包含3个从附附句的句子进行分析---end-"};
constexpr std::string_view beforeJjc2Core = "-------jjc2[]   0pen--------";
constexpr int jjc2Level = 3;  // the main clause is level 0

using GroupCounts = std::array<ComponentCounts, embeddedGroupLimit>;

struct OpenedGroups {
    GroupCodeLists lists;
    GroupCounts counts{};
};

OpenedGroups openGroups(const World& world, int groups) {
    const EmbeddedClauses& embedded = world.sentence.embedded;
    OpenedGroups opened;
    opened.lists = buildGroupCodeLists(world.sentence.components.mainNestedComponentAt);
    for (int g = 0; g < groups; ++g) {
        const auto at = static_cast<std::size_t>(g);
        opened.counts[at] = countComponents(opened.lists[at], embedded.runLengths[at]);
    }
    return opened;
}

using CorePairing = void (*)(int, CoreCounts, const CoreMarkRows&, CorePairRanks&);
constexpr std::array<CorePairing, embeddedGroupLimit + 1> corePairings = {
    pairCorePositionsMain, pairCorePositionsJjc0, pairCorePositionsJjc1, pairCorePositionsJjc2};
const std::array<const ModifierChecks*, embeddedGroupLimit + 1> levelModifierChecks = {
    &mainLevelModifierChecks, &jjc0ModifierChecks, &jjc1ModifierChecks, &jjc2ModifierChecks};

// The checks of the main clause (level 0) and the groups (level g + 1): every level's
// subject-predicate and predicate-object checks, then every level's modifier checks, each
// over its two (four) rows of `instances` in that order.
void runGroupChecks(World& world, const GroupSplit& split, const GroupCounts& counts, int groups,
                    std::span<const CheckInstance> instances) {
    const int count = world.sentence.components.positionCount;
    const int levels = groups + 1;
    const auto levelOf = [&](int level) -> const ClauseLevelTexts& {
        return level == 0 ? split.main : split.groups[static_cast<std::size_t>(level - 1)];
    };
    const auto gatesOf = [&](int level) {
        return level == 0 ? gateCountsOf(split.main) : counts[static_cast<std::size_t>(level - 1)];
    };
    for (int level = 0; level < levels; ++level) {
        if (level == jjc2Level) world.os.console.write(beforeJjc2Core);
        CorePairRanks core;
        corePairings[static_cast<std::size_t>(level)](count, coreCountsOf(levelOf(level)), split.coreRows(level), core);
        runCoreChecks(world, levelOf(level), gatesOf(level), core,
                      instances.subspan(static_cast<std::size_t>(2 * level)).first<2>());
    }
    ModifierPairs mainPairs;
    ModifierPairs nestedPairs;
    pairPositionsMainAndJjc0(split.main.lists, split.groups[0].lists, mainPairs, nestedPairs);
    for (int level = 0; level < levels; ++level) {
        runModifierChecks(world, levelOf(level), gatesOf(level), level == 0 ? mainPairs : nestedPairs,
                          *levelModifierChecks[static_cast<std::size_t>(level)],
                          instances.subspan(static_cast<std::size_t>(2 * levels + 4 * level)).first<4>(), count);
    }
}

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

void analyseTwoGroups(World& world) {
    if (world.sentence.embedded.embeddedGroupCount != 2) return;
    const OpenedGroups opened = openGroups(world, 2);
    if (firstTouchingGroup(opened.lists, 2) >= 0) world.os.console.write(touchWarning);
    const GroupRoles roles = assignTwoGroupRoles(world, {opened.counts[0], opened.counts[1]});
    const GroupSplit split = splitGroups(world, twoGroupSplit, roles, opened.lists, opened.counts);
    runGroupChecks(world, split, opened.counts, 2, twoGroupInstances);
}

void analyseThreeGroups(World& world) {
    if (world.sentence.embedded.embeddedGroupCount != 3) return;
    auto& console = world.os.console;
    console.write(threeGroupsOpen);
    const OpenedGroups opened = openGroups(world, 3);
    if (firstTouchingGroup(opened.lists, 3) >= 0) {
        console.write(touchStop);
    } else {
        const GroupRoles roles = assignThreeGroupRoles(world, opened.counts, world.sentence.embedded.runLengths[0]);
        const GroupSplit split = splitGroups(world, threeGroupSplit, roles, opened.lists, opened.counts);
        runGroupChecks(world, split, opened.counts, 3, threeGroupInstances);
    }
    console.write(world.intake.book.firstSentence ? threeGroupsEnd.first : threeGroupsEnd.later);
}

}  // namespace quor::analysis
