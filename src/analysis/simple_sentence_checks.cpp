#include "analysis/simple_sentence_checks.h"

#include "analysis/check_slots.h"
#include "analysis/clause_level_texts.h"
#include "analysis/complement_phrases.h"
#include "analysis/core_pair_positions.h"
#include "analysis/modifier_pair_positions.h"
#include "analysis/pair_words.h"
#include "analysis/run_phrases.h"
#include "analysis/simple_sentence_instances.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

// What a modifier check of the main level reads and which builders make its tagged texts.
struct ModifierCheck {
    ModifierKind pairing;
    int first, second;
    PairSlotBuilder taggedPairs;
    RunBuilder taggedRuns;
    bool complementRun;
};

// In the order the checks run, as the first four instances.
constexpr std::array<ModifierCheck, 4> modifierChecks = {{
    {ModifierKind::attrObj, C::attributive, C::object, buildPairSlotsAttrObj, buildTaggedRunPhrasesAttrObj, false},
    {ModifierKind::attrSubj, C::attributive, C::subject, buildPairSlotsAttrSubj, buildTaggedRunPhrasesAttrSubj, false},
    {ModifierKind::advPred, C::adverbial, C::predicate, buildPairSlotsAdvPred, buildTaggedRunPhrasesAdvPred, false},
    {ModifierKind::predCompl, C::predicate, C::complement, buildPairSlotsPredCompl, buildTaggedRunPhrasesPredCompl, true},
}};

struct CoreCheck {
    CoreKind kind;
    int first, second;
};
constexpr std::array<CoreCheck, 2> coreChecks = {{
    {CoreKind::subjPred, C::subject, C::predicate},
    {CoreKind::predObj, C::predicate, C::object},
}};

}  // namespace

void checkSimpleSentence(World& world) {
    const auto& positions = world.intake.components;
    if (positions.positionCount <= 0 || positions.mainWordCount <= 0 || positions.mainNestedWordCount != 0) return;

    const ClauseLevelTexts level = ClauseLevelTexts::clauseLevel(world.slots, positions);
    std::array<int, 7> gateCounts{};
    for (int c = 1; c <= componentCount; ++c) gateCounts[static_cast<std::size_t>(c)] = static_cast<int>(level.lists.of(c).size());
    const int walkLength = positions.positionCount;

    ModifierPairs pairs;
    pairPositionsSimple(level.lists, pairs);
    for (std::size_t i = 0; i < modifierChecks.size(); ++i) {
        const ModifierCheck& m = modifierChecks[i];
        const SlotSource first = level.source(m.first);
        const SlotSource second = level.source(m.second);
        const PositionSpan pairList = pairs.pairsOf(m.pairing).view();
        const PositionSpan runList = m.complementRun ? pairs.complementRun.view() : pairs.runMembersOf(m.pairing).view();
        const RunBuilder& untaggedRuns = m.complementRun ? buildComplementPhrases : buildRunPhrases;
        const CheckSlots slots = modifierCheckSlots(copyPairWords(pairList, first, second),
                                                    m.taggedPairs(pairList, first, second),
                                                    untaggedRuns(walkLength, runList, first, second),
                                                    m.taggedRuns(walkLength, runList, first, second));
        collocationCheck(world, simpleSentenceInstances[i], slots, gateCounts);
    }

    CorePairPositions core;
    pairCorePositionsSimple(level.lists, core);
    for (std::size_t i = 0; i < coreChecks.size(); ++i) {
        const CoreCheck& c = coreChecks[i];
        const SlotSource first = level.source(c.first);
        const SlotSource second = level.source(c.second);
        const auto& found = core.of(c.kind);
        const CheckSlots slots = coreCheckSlots(copyPairWords(found.pairs.view(), first, second),
                                                buildCorePairPhrases(found.triples, first, second));
        collocationCheck(world, simpleSentenceInstances[modifierChecks.size() + i], slots, gateCounts);
    }
}

}  // namespace quor::analysis
