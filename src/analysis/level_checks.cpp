#include "analysis/level_checks.h"

#include "analysis/check_slots.h"
#include "analysis/complement_phrases.h"
#include "analysis/core_pair_phrases.h"
#include "analysis/pair_words.h"
#include "analysis/run_phrases.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

struct CoreCheck {
    CoreKind kind;
    int first, second;
};
constexpr std::array<CoreCheck, 2> coreChecks = {{
    {CoreKind::subjPred, C::subject, C::predicate},
    {CoreKind::predObj, C::predicate, C::object},
}};

SlotSource sourceAt(const ClauseLevelTexts& level, int component, PositionSpan positions) {
    const auto c = static_cast<std::size_t>(component);
    return {positions, level.words[c], level.categories[c], 0};
}

// Pairs in word positions: the level's own position lists serve both builders.
CheckSlots coreSlots(const ClauseLevelTexts& level, const CorePairPositions& core, const CoreCheck& check) {
    const SlotSource first = level.source(check.first);
    const SlotSource second = level.source(check.second);
    const auto& found = core.of(check.kind);
    return coreCheckSlots(copyPairWords(found.pairs.view(), first, second),
                          buildCorePairPhrases(found.triples, first, second));
}

// Pairs in sequence ranks: the pair words are matched against the collapsed rank lists
// (the last first-component word of each run, the first second-component word), the
// triples against the full rank lists.
CheckSlots coreSlots(const ClauseLevelTexts& level, const CorePairRanks& core, const CoreCheck& check) {
    const auto& found = core.of(check.kind);
    return coreCheckSlots(
        copyPairWords(found.pairs.view(), sourceAt(level, check.first, found.firstEnds.view()),
                      sourceAt(level, check.second, found.secondStarts.view())),
        buildCorePairPhrasesInClause(found.triples, sourceAt(level, check.first, found.firstRanks.view()),
                                     sourceAt(level, check.second, found.secondRanks.view())));
}

template <typename Core>
void runCoreChecksOf(World& world, const ClauseLevelTexts& level, const Core& core,
                     std::span<const CheckInstance, 2> instances) {
    const GateCounts gates = gateCountsOf(level);
    for (std::size_t i = 0; i < coreChecks.size(); ++i)
        collocationCheck(world, instances[i], coreSlots(level, core, coreChecks[i]), gates);
}

}  // namespace

const ModifierChecks mainLevelModifierChecks = {{
    {ModifierKind::attrObj, C::attributive, C::object, buildPairSlotsAttrObj, buildTaggedRunPhrasesAttrObj, false},
    {ModifierKind::attrSubj, C::attributive, C::subject, buildPairSlotsAttrSubj, buildTaggedRunPhrasesAttrSubj, false},
    {ModifierKind::advPred, C::adverbial, C::predicate, buildPairSlotsAdvPred, buildTaggedRunPhrasesAdvPred, false},
    {ModifierKind::predCompl, C::predicate, C::complement, buildPairSlotsPredCompl, buildTaggedRunPhrasesPredCompl, true},
}};

const ModifierChecks jjc0ModifierChecks = {{
    {ModifierKind::attrObj, C::attributive, C::object, buildPairSlotsAttrObjJjc0, buildTaggedRunPhrasesAttrObjJjc0, false},
    {ModifierKind::attrSubj, C::attributive, C::subject, buildPairSlotsAttrSubjJjc0, buildTaggedRunPhrasesAttrSubjJjc0,
     false},
    {ModifierKind::advPred, C::adverbial, C::predicate, buildPairSlotsAdvPredJjc0, buildTaggedRunPhrasesAdvPredJjc0, false},
    {ModifierKind::predCompl, C::predicate, C::complement, buildPairSlotsPredComplJjc0,
     buildTaggedRunPhrasesPredComplJjc0, true},
}};

GateCounts gateCountsOf(const ClauseLevelTexts& level) {
    GateCounts counts{};
    for (int c = 1; c <= componentCount; ++c) counts[static_cast<std::size_t>(c)] = static_cast<int>(level.lists.of(c).size());
    return counts;
}

CoreCounts coreCountsOf(const ClauseLevelTexts& level) {
    const GateCounts counts = gateCountsOf(level);
    return {counts[C::subject], counts[C::predicate], counts[C::object]};
}

void runModifierChecks(World& world, const ClauseLevelTexts& level, const ModifierPairs& pairs,
                       const ModifierChecks& checks, std::span<const CheckInstance, 4> instances, int walkLength) {
    const GateCounts gates = gateCountsOf(level);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const ModifierCheck& m = checks[i];
        const SlotSource first = level.source(m.first);
        const SlotSource second = level.source(m.second);
        const PositionSpan pairList = pairs.pairsOf(m.pairing).view();
        const PositionSpan runList = m.complementRun ? pairs.complementRun.view() : pairs.runMembersOf(m.pairing).view();
        const RunBuilder& untaggedRuns = m.complementRun ? buildComplementPhrases : buildRunPhrases;
        const CheckSlots slots = modifierCheckSlots(copyPairWords(pairList, first, second),
                                                    m.taggedPairs(pairList, first, second),
                                                    untaggedRuns(walkLength, runList, first, second),
                                                    m.taggedRuns(walkLength, runList, first, second));
        collocationCheck(world, instances[i], slots, gates);
    }
}

void runCoreChecks(World& world, const ClauseLevelTexts& level, const CorePairPositions& core,
                   std::span<const CheckInstance, 2> instances) {
    runCoreChecksOf(world, level, core, instances);
}

void runCoreChecks(World& world, const ClauseLevelTexts& level, const CorePairRanks& core,
                   std::span<const CheckInstance, 2> instances) {
    runCoreChecksOf(world, level, core, instances);
}

}  // namespace quor::analysis
