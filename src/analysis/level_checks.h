// The checks of one clause level: the four modifier checks and the two core checks over the
// level's slot texts and position lists. The simple sentence, the main clause and the
// embedded groups differ only in their builders, their pairings and their instance rows.
#pragma once
#include <array>
#include <span>

#include "analysis/clause_level_texts.h"
#include "analysis/collocation_check.h"
#include "analysis/core_pair_positions.h"
#include "analysis/modifier_pair_positions.h"
#include "analysis/pair_slots.h"
#include "analysis/run_walk.h"

namespace quor::analysis {

// The count of each component code at the level: what an instance's gating lists read.
GateCounts gateCountsOf(const ClauseLevelTexts& level);
// The level's numbers of subject, predicate and object words, as its core pairing reads them.
CoreCounts coreCountsOf(const ClauseLevelTexts& level);

// What a modifier check reads and which builders make its tagged texts.
struct ModifierCheck {
    ModifierKind pairing;
    PairSlotBuilder taggedPairs;
    RunBuilder taggedRuns;
};
using ModifierChecks = std::array<ModifierCheck, 4>;

// In the order the checks run: attributive-object, attributive-subject,
// adverbial-predicate, predicate-complements.
extern const ModifierChecks mainLevelModifierChecks;
extern const ModifierChecks jjc0ModifierChecks;
// The later groups read their slots from the level's starts on.
extern const ModifierChecks jjc1ModifierChecks;
extern const ModifierChecks jjc2ModifierChecks;
// Compound clause 1 to 6.
ModifierChecks compoundModifierChecks(int clause);

// The slots of a core check of the level: from pairs in word positions (simple sentence) ...
CheckSlots coreSlots(const ClauseLevelTexts& level, const CorePairPositions& core, CoreKind kind);
// ... or in sequence ranks (main clause and groups of the embedded-clause analyses).
CheckSlots coreSlots(const ClauseLevelTexts& level, const CorePairRanks& core, CoreKind kind);

// Runs the four modifier checks of a level; `walkLength` bounds the run walks.
void runModifierChecks(World& world, const ClauseLevelTexts& level, const ModifierPairs& pairs,
                       const ModifierChecks& checks, std::span<const CheckInstance, 4> instances, int walkLength);
// ... gated by counts of the caller's (the word counts of an embedded group).
void runModifierChecks(World& world, const ClauseLevelTexts& level, const GateCounts& gates, const ModifierPairs& pairs,
                       const ModifierChecks& checks, std::span<const CheckInstance, 4> instances, int walkLength);

// Runs subject-predicate, then predicate-object: from word positions (simple sentence) ...
void runCoreChecks(World& world, const ClauseLevelTexts& level, const CorePairPositions& core,
                   std::span<const CheckInstance, 2> instances);
// ... or from sequence ranks (main clause and groups of the embedded-clause analyses).
void runCoreChecks(World& world, const ClauseLevelTexts& level, const CorePairRanks& core,
                   std::span<const CheckInstance, 2> instances);
void runCoreChecks(World& world, const ClauseLevelTexts& level, const GateCounts& gates, const CorePairRanks& core,
                   std::span<const CheckInstance, 2> instances);

}  // namespace quor::analysis
