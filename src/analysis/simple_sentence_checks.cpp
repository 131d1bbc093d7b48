/*
 * Judges a sentence whose words all stand at the main level, in two stages over the same level
 * texts. The modifier pairs are built and checked first, then the core pairs, each stage with its
 * own part of the instance table.
 */
#include "analysis/simple_sentence_checks.h"

#include "analysis/level_checks.h"
#include "analysis/simple_sentence_instances.h"
#include "world/world.h"

namespace quor::analysis {

void checkSimpleSentence(World& world) {
    const auto& positions = world.sentence.components;
    // One nested word is enough to leave the sentence unchecked here.
    if (positions.positionCount <= 0 || positions.mainWordCount <= 0 || positions.mainNestedWordCount != 0) return;

    const ClauseLevelTexts level = ClauseLevelTexts::clauseLevel(world.sentence.slots, positions);
    const std::span<const CheckInstance, 6> instances(simpleSentenceInstances);

    ModifierPairs pairs;
    pairPositionsSimple(level.lists, pairs);
    runModifierChecks(world, level, pairs, mainLevelModifierChecks, instances.first<4>(), positions.positionCount);

    CorePairPositions core;
    pairCorePositionsSimple(level.lists, core);
    runCoreChecks(world, level, core, instances.last<2>());
}

}  // namespace quor::analysis
