// Slot partitions of a compound sentence: the slots of each component split between its
// clauses 1 to 6 (named jjc0 to jjc5 in the log). The subject partition also reports on
// the console whether clauses 3 to 6 are present, with the marked row of each present one.
#pragma once
#include <array>

#include "analysis/partition_marks.h"
#include "analysis/slot_partition.h"
#include "world/intake_state.h"
#include "platform/console/console.h"

namespace quor::analysis {

using C = intake::Component;

inline constexpr int compoundClauseLimit = 6;

// Per clause, the clause-level component code of each word of that clause, 0 elsewhere.
using CompoundRows = std::array<std::span<const int>, compoundClauseLimit>;
using CompoundSlots = std::array<SlotIndexList, compoundClauseLimit>;
using ClausesPresent = std::array<bool, compoundClauseLimit>;
inline constexpr ClausesPresent allClausesPresent{true, true, true, true, true, true};

struct CompoundMember {
    int component;
    std::array<int, compoundClauseLimit> markers;  // of clauses 1 to 6
    OtherWord other;                               // a word of the clause with another code
};
inline constexpr int compoundKeptCapacity = 20;

inline constexpr std::array<CompoundMember, 6> compoundMembers{{
    {C::subject,      compoundSubjectMarkers, OtherWord::keepsCode},
    {C::predicate,    compoundClauseMarkers, OtherWord::unmarked},
    {C::object,       compoundClauseMarkers, OtherWord::keepsCode},
    {C::attributive,  compoundClauseMarkers, OtherWord::keepsCode},
    {C::adverbial,    compoundClauseMarkers, OtherWord::keepsCode},
    {C::complement,   compoundClauseMarkers, OtherWord::keepsCode},
}};

// The marked rows (an absent clause's all 0) and the kept markers of one partition.
struct CompoundMarking {
    std::array<PositionRow, compoundClauseLimit> rows{};
    KeptMarkers kept;
};

// The engine: marks every present clause's row, sums the rows, drops 0 and the other
// component codes, and writes each clause's list of slot indexes.
CompoundMarking partitionCompoundSlots(const CompoundMember& member, int count, const ClausesPresent& present,
                                       const CompoundRows& rows, CompoundSlots& slots);

// The subject partition. Clause k (3 to 6) is present when entry k - 1 of the separator
// list is above 0 (an entry past the list's end reads as absent).
void partitionSubjectSlotsCompound(platform::Console& console, int count, std::span<const int> separators,
                                   const CompoundRows& rows, CompoundSlots& slots);

}  // namespace quor::analysis
