// Core pairs: the subject-predicate and predicate-object pairs of one clause level, and the
// triples that extend a pair by one more word of its second component. Two words pair when
// no other word of the two components stands between them (an adverbial between subject
// and predicate does not separate them). Two families: one reads position lists and
// answers in word positions (simple sentence, compound clauses), the other reads
// per-position marks and answers in ranks within the level's sequence of the two
// components' words (main clause and embedded groups).
#pragma once
#include <array>

#include "analysis/modifier_pair_positions.h"
#include "analysis/partition_marks.h"
#include "analysis/position_lists.h"

namespace quor::analysis {

enum class CoreKind { subjPred, predObj };
inline constexpr int coreKindCount = 2;

// The components each kind pairs, in CoreKind order.
inline constexpr std::array<CheckSides, coreKindCount> coreKindRows{{
    {intake::Component::subject, intake::Component::predicate},  // subjPred
    {intake::Component::predicate, intake::Component::object},   // predObj
}};
constexpr CheckSides sidesOf(CoreKind kind) { return coreKindRows[static_cast<std::size_t>(kind)]; }

// A pair's two entries and its continuation. The phrase builders use a triple only when
// all three entries are above 0; a triple that a call does not write keeps its values.
using CoreTriple = std::array<int, 3>;
inline constexpr int coreTripleCount = 4;  // triple k belongs to pair k

inline constexpr int coreSequenceCapacity = 32;   // a level's subjects plus predicates (predicates plus objects)
inline constexpr int coreCollapsedCapacity = 10;  // one entry per run of one component
inline constexpr int coreRunCapacity = 20;        // collapsed lists joined, continuation lists
inline constexpr int coreContinuationsTested = 5; // a pair's continuation is looked for among these

// The position family.
struct CoreKindPairs {
    PairList pairs{};
    std::array<CoreTriple, coreTripleCount> triples{};
};
struct CorePairPositions {
    std::array<CoreKindPairs, coreKindCount> kinds{};
    const CoreKindPairs& of(CoreKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
};

// The engine; reads the subject, predicate and object lists of the level.
void pairCoreByPositions(const LevelLists& level, CorePairPositions& out);
inline void pairCorePositionsSimple(const LevelLists& level, CorePairPositions& out) { pairCoreByPositions(level, out); }
inline void pairCorePositionsCompound(const LevelLists& clause, CorePairPositions& out) { pairCoreByPositions(clause, out); }

// The second position of every run of two or more adjacent positions: where a group of
// adjacent words of one component continues after its first word.
int continuationPositions(std::span<const int> positions, std::span<int> out);

// The marker family.
inline constexpr int rankListCapacity = 20;
using RankList = IntList<rankListCapacity>;
using CollapsedRankList = IntList<coreCollapsedCapacity>;

struct CoreKindRanks {
    RankList firstRanks{};                 // the first component's words in the sequence
    RankList secondRanks{};
    CollapsedRankList firstEnds{};         // the last rank of every run of firstRanks
    CollapsedRankList secondStarts{};      // the first rank of every run of secondRanks
    PairList pairs{};
    std::array<CoreTriple, coreTripleCount> triples{};
};
struct CorePairRanks {
    std::array<CoreKindRanks, coreKindCount> kinds{};
    const CoreKindRanks& of(CoreKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
};

// The words of the level in the sentence: how many of each component it has, and one row
// per component with one mark per word position.
struct CoreCounts {
    int subject = 0, predicate = 0, object = 0;
    int of(int component) const {
        return component == intake::Component::subject ? subject : component == intake::Component::predicate ? predicate : object;
    }
};
struct CoreMarkRows {
    std::span<const int> subject, predicate, object;
    std::span<const int> of(int component) const {
        return component == intake::Component::subject ? subject : component == intake::Component::predicate ? predicate : object;
    }
};

// The main clause takes its marks as they are (1 subject, 2 predicate, 3 object); a group
// takes the positions that carry its marker in a row as that row's component.
inline constexpr int marksAsTheyAre = 0;

// The engine; scans at most markedPositionLimit positions.
void pairCoreByMarks(int levelMarker, int positionCount, CoreCounts counts, const CoreMarkRows& marks,
                     CorePairRanks& out);
inline void pairCorePositionsMain(int positionCount, CoreCounts counts, const CoreMarkRows& marks, CorePairRanks& out) {
    pairCoreByMarks(marksAsTheyAre, positionCount, counts, marks, out);
}
inline void pairCorePositionsJjc0(int positionCount, CoreCounts counts, const CoreMarkRows& marks, CorePairRanks& out) {
    pairCoreByMarks(jjc0Marker, positionCount, counts, marks, out);
}
inline void pairCorePositionsJjc1(int positionCount, CoreCounts counts, const CoreMarkRows& marks, CorePairRanks& out) {
    pairCoreByMarks(jjc1Marker, positionCount, counts, marks, out);
}
inline void pairCorePositionsJjc2(int positionCount, CoreCounts counts, const CoreMarkRows& marks, CorePairRanks& out) {
    pairCoreByMarks(jjc2Marker, positionCount, counts, marks, out);
}

}  // namespace quor::analysis
