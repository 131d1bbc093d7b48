// Modifier pairs: for the four check kinds that judge a word with the word right after it
// (attributive-subject, attributive-object, adverbial-predicate, predicate-complements),
// the adjacent pairs of one clause level and the longer stretches the run phrases use.
// One engine serves every clause level; the named operations differ only in capacities.
#pragma once
#include <array>

#include "analysis/position_lists.h"

namespace quor::analysis {

enum class ModifierKind { attrSubj, attrObj, advPred, predCompl };
inline constexpr int modifierKindCount = 4;

// The components each kind pairs, in ModifierKind order.
inline constexpr std::array<CheckSides, modifierKindCount> modifierKindRows{{
    {intake::Component::attributive, intake::Component::subject},   // attrSubj
    {intake::Component::attributive, intake::Component::object},    // attrObj
    {intake::Component::adverbial, intake::Component::predicate},   // advPred
    {intake::Component::predicate, intake::Component::complement},  // predCompl
}};
constexpr CheckSides sidesOf(ModifierKind kind) { return modifierKindRows[static_cast<std::size_t>(kind)]; }

inline constexpr int pairListCapacity = 20;  // pair lists of every kind and level
inline constexpr int runListCapacity = 32;   // run-member and complement-run lists
using PairList = IntList<pairListCapacity>;
using RunList = IntList<runListCapacity>;

// The outputs of one clause level. The caller keeps them from sentence to sentence; each
// call sets every list's length to what it wrote.
struct ModifierPairs {
    // The adjacent pairs of each kind, read two by two (first side first, as a rule).
    std::array<PairList, modifierKindCount> pairs{};
    // Each kind's pairs with the earlier words of every stretch of its first component.
    std::array<RunList, modifierKindCount> runMembers{};
    // The predicate-complement pairs with the later complements of every stretch.
    RunList complementRun{};

    const PairList& pairsOf(ModifierKind kind) const { return pairs[static_cast<std::size_t>(kind)]; }
    const RunList& runMembersOf(ModifierKind kind) const { return runMembers[static_cast<std::size_t>(kind)]; }
};

// Capacities of the scratch lists inside one call: lists of one component, and merged or
// combined lists of two. Longer lists are cut there.
struct PairingCapacities {
    int single;
    int merged;
};
inline constexpr PairingCapacities clauseLevelPairing{20, 32};
inline constexpr PairingCapacities compoundClausePairing{32, 60};

// The engine: the outputs of one clause level from its six component lists.
void pairModifierPositions(PairingCapacities capacities, const LevelLists& level, ModifierPairs& out);

// The named operations.
inline void pairPositionsSimple(const LevelLists& level, ModifierPairs& out) {
    pairModifierPositions(clauseLevelPairing, level, out);
}
inline void pairPositionsClause(const LevelLists& level, ModifierPairs& out) {
    pairModifierPositions(clauseLevelPairing, level, out);
}
inline void pairPositionsMainAndJjc0(const LevelLists& main, const LevelLists& nested, ModifierPairs& mainOut,
                                     ModifierPairs& nestedOut) {
    pairModifierPositions(clauseLevelPairing, main, mainOut);
    pairModifierPositions(clauseLevelPairing, nested, nestedOut);
}
inline void pairPositionsCompound(const LevelLists& clause, ModifierPairs& out) {
    pairModifierPositions(compoundClausePairing, clause, out);
}
inline void pairPositionsCompound2(const LevelLists& clause, ModifierPairs& out) {
    pairModifierPositions(compoundClausePairing, clause, out);
}

}  // namespace quor::analysis
