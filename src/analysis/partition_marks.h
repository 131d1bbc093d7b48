// The marks that the slot partitions and the core pairs of the group analyses write per
// position: a group's word that has the component carries its group's marker, another
// word of a group an other-word mark; the clauses of a compound sentence have markers of
// their own.
#pragma once
#include <array>

namespace quor::analysis {

inline constexpr int jjc0Marker = 9, jjc1Marker = 7, jjc2Marker = 8;

inline constexpr int oneGroupOtherMark = 8;
inline constexpr std::array<int, 2> twoGroupOtherMarks = {8, -8};
inline constexpr std::array<int, 3> threeGroupOtherMarks = {10, 11, 12};

// Clauses 1 to 6; the subject partition marks clauses 4 to 6 with the negated markers
// of clauses 1 to 3.
inline constexpr std::array<int, 6> compoundClauseMarkers = {9, 8, 7, 10, 11, 12};
inline constexpr std::array<int, 6> compoundSubjectMarkers = {9, 8, 7, -9, -8, -7};

}  // namespace quor::analysis
