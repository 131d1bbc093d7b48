#include "analysis/compound_clause_checks.h"

#include <span>

#include "analysis/compound_clause_instances.h"
#include "analysis/level_checks.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

// What a clause prints before its checks: its heading whether it has words or not, then,
// when it has words (clause 1 is checked in any case), its opening.
struct ClauseTexts {
    Banner heading;
    Banner opening;
};
constexpr std::array<ClauseTexts, compoundClauseLimit> clauseTexts{{
    {{"-----复句第一分句---jjc0-----", "-----复句第一分句---jjc0-----"}, {"", ""}},
    {{"--复句第2分句---jjc1---open：", "-----复句第2分句---jjc1--open："}, {"分析第2分句", "分析第2分句"}},
    {{"", ""}, {"---jjc2[]--分析第3分句", "---jjc2[]--分析第3分句"}},
    {{"", ""}, {"--jjc3[]---分析第4分句：", "--jjc3[]---分析第4分句："}},
    {{"", ""}, {"----jjc4[]---分析第5分句：", "---jjc4[]---分析第5分句："}},
    {{"", ""}, {"------jjc5[]--分析第6分句：", "------jjc5[]--分析第6分句："}},
}};

// The six checks of clause k. The engine gates on the clause's position lists; a list is
// non-empty only when the clause counts words of its component, and every judged phrase
// holds words of each gating component, so this is the gate of the clause's counts.
void checkClause(World& world, const CompoundClause& clause, int k) {
    const ClauseLevelTexts level = clause.level();
    const std::span<const CheckInstance, 36> all(compoundClauseInstances);
    const auto instances = all.subspan(static_cast<std::size_t>((k - 1) * checksPerCompoundClause), checksPerCompoundClause);
    const int count = world.sentence.components.positionCount;

    ModifierPairs pairs;
    if (k == 2) pairPositionsCompound2(level.lists, pairs);
    else pairPositionsCompound(level.lists, pairs);
    runModifierChecks(world, level, pairs, compoundModifierChecks(k), instances.first<4>(), count);

    CorePairPositions core;
    pairCorePositionsCompound(level.lists, core);
    runCoreChecks(world, level, core, instances.last<2>());
}

}  // namespace

void checkCompoundClauses(World& world, const CompoundSplit& split) {
    auto& console = world.os.console;
    const bool first = world.intake.book.firstSentence;
    const auto& sizes = world.sentence.components.clauseSizes;
    for (int k = 1; k <= compoundClauseLimit; ++k) {
        const ClauseTexts& texts = clauseTexts[static_cast<std::size_t>(k - 1)];
        console.write(first ? texts.heading.first : texts.heading.later);
        if (k > 1 && sizes[static_cast<std::size_t>(k - 1)] == 0) continue;
        console.write(first ? texts.opening.first : texts.opening.later);
        checkClause(world, split.clause(k), k);
    }
}

}  // namespace quor::analysis
