/*
 * Runs the collocation checks of one clause level, whichever level it is. A modifier check takes
 * its pairing and tagged builders from a table row, reads both sides' words from the level, builds
 * plain and tagged pairs and runs, and hands them to collocationCheck. The core checks go the same
 * way through coreSlots, whose overloads accept pairs as word positions or as sequence ranks.
 * Tables and instance rows are matched by index alone, so their orders have to agree. The gate
 * counts come from the level's list sizes unless the caller passes its own.
 */
#include "analysis/level_checks.h"

#include "analysis/check_slots.h"
#include "analysis/complement_phrases.h"
#include "analysis/core_pair_phrases.h"
#include "analysis/pair_words.h"
#include "analysis/run_phrases.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

// Entry i runs with instances[i], so callers list the subject-predicate instance first.
constexpr std::array<CoreKind, coreKindCount> coreChecks = {CoreKind::subjPred, CoreKind::predObj};

// Takes the caller's position list in place of the level's own, with the level's texts for the
// component. The trailing 0 makes the list's entry 0 stand for slot 0.
SlotSource sourceAt(const ClauseLevelTexts& level, int component, PositionSpan positions) {
    const auto c = static_cast<std::size_t>(component);
    return {positions, level.words[c], level.categories[c], 0};
}

// The type of `core` selects the coreSlots overload, so one loop serves both positions and ranks.
template <typename Core>
void runCoreChecksOf(World& world, const ClauseLevelTexts& level, const GateCounts& gates, const Core& core,
                     std::span<const CheckInstance, 2> instances) {
    for (std::size_t i = 0; i < coreChecks.size(); ++i)
        collocationCheck(world, instances[i], coreSlots(level, core, coreChecks[i]), gates);
}

}  // namespace

// Each row holds the pairing, the tagged pair builder and the tagged run builder. The untagged
// builders are missing here because runModifierChecks uses the same ones at every level.
const ModifierChecks mainLevelModifierChecks = {{
    {ModifierKind::attrObj, buildPairSlotsAttrObj, buildTaggedRunPhrasesAttrObj},
    {ModifierKind::attrSubj, buildPairSlotsAttrSubj, buildTaggedRunPhrasesAttrSubj},
    {ModifierKind::advPred, buildPairSlotsAdvPred, buildTaggedRunPhrasesAdvPred},
    {ModifierKind::predCompl, buildPairSlotsPredCompl, buildTaggedRunPhrasesPredCompl},
}};

// Rows keep the main table's order, since runModifierChecks gives row i the instance i.
const ModifierChecks jjc0ModifierChecks = {{
    {ModifierKind::attrObj, buildPairSlotsAttrObjJjc0, buildTaggedRunPhrasesAttrObjJjc0},
    {ModifierKind::attrSubj, buildPairSlotsAttrSubjJjc0, buildTaggedRunPhrasesAttrSubjJjc0},
    {ModifierKind::advPred, buildPairSlotsAdvPredJjc0, buildTaggedRunPhrasesAdvPredJjc0},
    {ModifierKind::predCompl, buildPairSlotsPredComplJjc0, buildTaggedRunPhrasesPredComplJjc0},
}};

// Nothing checks that a table belongs to the level it is run with; the caller has to pass the
// matching two together.
const ModifierChecks jjc1ModifierChecks = {{
    {ModifierKind::attrObj, buildPairSlotsAttrObjJjc1, buildTaggedRunPhrasesAttrObjJjc1},
    {ModifierKind::attrSubj, buildPairSlotsAttrSubjJjc1, buildTaggedRunPhrasesAttrSubjJjc1},
    {ModifierKind::advPred, buildPairSlotsAdvPredJjc1, buildTaggedRunPhrasesAdvPredJjc1},
    {ModifierKind::predCompl, buildPairSlotsPredComplJjc1, buildTaggedRunPhrasesPredComplJjc1},
}};

const ModifierChecks jjc2ModifierChecks = {{
    {ModifierKind::attrObj, buildPairSlotsAttrObjJjc2, buildTaggedRunPhrasesAttrObjJjc2},
    {ModifierKind::attrSubj, buildPairSlotsAttrSubjJjc2, buildTaggedRunPhrasesAttrSubjJjc2},
    {ModifierKind::advPred, buildPairSlotsAdvPredJjc2, buildTaggedRunPhrasesAdvPredJjc2},
    {ModifierKind::predCompl, buildPairSlotsPredComplJjc2, buildTaggedRunPhrasesPredComplJjc2},
}};

// A compound clause's tagged builders: the head tags of its level. The predicate-complements
// pair carries the predicate's tag behind the complement ("走了f200"), its run the tag in
// front of the predicate ("f200走了").
ModifierChecks compoundModifierChecks(int clause) {
    // The shared predComplTagged puts the tag in front, which suits only the run column, so the
    // pair column needs a kind of its own.
    constexpr TaggedKind complementPairTagged{intake::Component::predicate, TagPlace::afterHead};
    // A clause number outside 1 to 6 is clamped rather than refused: 0 gives clause 1 and 9 gives
    // clause 6. For clause 2 the predicate's slot 0 tag is "fa200".
    const ClauseLevel level = compoundClause(clause);
    return {{
        {ModifierKind::attrObj, {attrObjTagged, level}, {attrObjTagged, level}},
        {ModifierKind::attrSubj, {attrSubjTagged, level}, {attrSubjTagged, level}},
        {ModifierKind::advPred, {advPredTagged, level}, {advPredTagged, level}},
        {ModifierKind::predCompl, {complementPairTagged, level}, {predComplTagged, level}},
    }};
}

// Entry 0 stays 0, as component codes start at 1. The counts are sizes of whole position lists;
// where embedded groups share the nested lists, they cover all the groups together.
GateCounts gateCountsOf(const ClauseLevelTexts& level) {
    GateCounts counts{};
    for (int c = 1; c <= componentCount; ++c) counts[static_cast<std::size_t>(c)] = static_cast<int>(level.lists.of(c).size());
    return counts;
}

CoreCounts coreCountsOf(const ClauseLevelTexts& level) {
    const GateCounts counts = gateCountsOf(level);
    return {counts[C::subject], counts[C::predicate], counts[C::object]};
}

// Pairs in word positions: the level's own position lists serve both builders.
CheckSlots coreSlots(const ClauseLevelTexts& level, const CorePairPositions& core, CoreKind kind) {
    const SlotSource first = level.source(sidesOf(kind).first);
    const SlotSource second = level.source(sidesOf(kind).second);
    const auto& found = core.of(kind);
    return coreCheckSlots(copyPairWords(found.pairs.view(), first, second),
                          buildCorePairPhrases(found.triples, first, second));
}

// Pairs in sequence ranks: entry i of a component's full rank list is the level's slot i,
// so matching the pair and the triples there takes the words their ranks name (the last
// first-component word of a run, the first second-component word after it).
CheckSlots coreSlots(const ClauseLevelTexts& level, const CorePairRanks& core, CoreKind kind) {
    const auto& found = core.of(kind);
    // Each side needs its full rank list, because an entry's index is also its slot. With ranks 4,
    // 7 and 9, rank 7 is entry 1 and takes slot 1; if 4 were left out, it would take slot 0.
    const SlotSource first = sourceAt(level, sidesOf(kind).first, found.firstRanks.view());
    const SlotSource second = sourceAt(level, sidesOf(kind).second, found.secondRanks.view());
    return coreCheckSlots(copyPairWords(found.pairs.view(), first, second),
                          buildCorePairPhrasesInClause(found.triples, first, second));
}

void runModifierChecks(World& world, const ClauseLevelTexts& level, const ModifierPairs& pairs,
                       const ModifierChecks& checks, std::span<const CheckInstance, 4> instances, int walkLength) {
    runModifierChecks(world, level, gateCountsOf(level), pairs, checks, instances, walkLength);
}

// Needed for embedded groups: their position lists are shared, so list sizes would gate one group
// by the words of all. Only the gating changes; the words still come from `level`.
void runModifierChecks(World& world, const ClauseLevelTexts& level, const GateCounts& gates, const ModifierPairs& pairs,
                       const ModifierChecks& checks, std::span<const CheckInstance, 4> instances, int walkLength) {
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const ModifierCheck& m = checks[i];
        const SlotSource first = level.source(sidesOf(m.pairing).first);
        const SlotSource second = level.source(sidesOf(m.pairing).second);
        // Predicate-complements walk the complement run list with the complement walk.
        const bool complements = m.pairing == ModifierKind::predCompl;
        // Plain and tagged builders get the same list, so the two texts of a pair or run describe
        // the same words.
        const PositionSpan pairList = pairs.pairsOf(m.pairing).view();
        const PositionSpan runList = complements ? pairs.complementRun.view() : pairs.runMembersOf(m.pairing).view();
        // Only the untagged run builder is switched here; the tagged one comes from the table row,
        // so the predicate-complements row has to name a builder that suits the complement run
        // list.
        const RunBuilder& untaggedRuns = complements ? buildComplementPhrases : buildRunPhrases;
        const CheckSlots slots = modifierCheckSlots(copyPairWords(pairList, first, second),
                                                    m.taggedPairs(pairList, first, second),
                                                    untaggedRuns(walkLength, runList, first, second),
                                                    m.taggedRuns(walkLength, runList, first, second));
        collocationCheck(world, instances[i], slots, gates);
    }
}

void runCoreChecks(World& world, const ClauseLevelTexts& level, const CorePairPositions& core,
                   std::span<const CheckInstance, 2> instances) {
    runCoreChecksOf(world, level, gateCountsOf(level), core, instances);
}

void runCoreChecks(World& world, const ClauseLevelTexts& level, const CorePairRanks& core,
                   std::span<const CheckInstance, 2> instances) {
    runCoreChecksOf(world, level, gateCountsOf(level), core, instances);
}

// For a level whose list sizes are not its own word counts, such as a group on shared nested
// lists.
void runCoreChecks(World& world, const ClauseLevelTexts& level, const GateCounts& gates, const CorePairRanks& core,
                   std::span<const CheckInstance, 2> instances) {
    runCoreChecksOf(world, level, gates, core, instances);
}

}  // namespace quor::analysis
