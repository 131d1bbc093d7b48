/*
 * Splits one component's word slots between the clauses of a compound sentence. The engine turns
 * clause rows into rows of clause markers, merges them, and reads each clause's slot indexes off
 * the kept markers. The subject version first decides from the separators which later clauses take
 * part, then logs the rows the engine returned.
 */
#include "analysis/compound_slot_partition.h"

#include <string>

namespace quor::analysis {
namespace {

// What the subject partition prints for clauses 3 to 6.
struct LaterClauseText {
    const char* present;  // followed by the clause's marked row
    const char* absent;
};
constexpr std::array<LaterClauseText, 4> laterClauseTexts{{
    {"---xs001---", "jjc2[]不存在。"},
    {"---xs0001---", "jjc3[]不存在。"},
    {"---xs00001---", "jjc4[]不存在。"},
    {"---xs000001---", "jjc5[]不存在。"},
}};
constexpr int firstReportedClause = 3;

}  // namespace

CompoundMarking partitionCompoundSlots(const CompoundMember& member, int count, const ClausesPresent& present,
                                       const CompoundRows& rows, CompoundSlots& slots) {
    CompoundMarking marking;
    PositionRow sum{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (present[k]) {
            markClauseRow(rows[k], count, member.component, member.markers[k], 0, member.other, marking.rows[k]);
        }
        // Rows can be summed because splitCompoundClauses gives clauses that do not overlap, so no
        // two of its rows hold a code at one position.
        addRow(marking.rows[k], count, sum);
    }
    std::array<int, 6> dropped{};  // 0 and the five other component codes
    // Entry 0 stays 0 because n starts at 1; for the predicate, code 2, the list becomes 0, 1, 3,
    // 4, 5, 6.
    for (int code = C::subject, n = 1; code <= C::complement; ++code) {
        if (code != member.component) dropped[static_cast<std::size_t>(n++)] = code;
    }
    marking.kept = keepMarkers(sum, count, dropped, compoundKeptCapacity);
    for (std::size_t k = 0; k < slots.size(); ++k) listMarkerIndexes(marking.kept, member.markers[k], slots[k]);
    return marking;
}

void partitionSubjectSlotsCompound(platform::Console& console, int count, std::span<const int> separators,
                                   const CompoundRows& rows, CompoundSlots& slots) {
    // Clause k sits at index k - 1, and so does the separator entry that tells of it.
    ClausesPresent present = allClausesPresent;
    // Clauses 1 and 2 stay present whatever the separators say. Separators 3, 7, 11 make clause 3
    // present through entry 2 and leave clauses 4 to 6 absent.
    for (std::size_t i = firstReportedClause - 1; i < present.size(); ++i) {
        present[i] = i < separators.size() && separators[i] > 0;
    }
    const CompoundMarking marking = partitionCompoundSlots(compoundMembers[0], count, present, rows, slots);
    for (std::size_t i = firstReportedClause - 1; i < present.size(); ++i) {
        const LaterClauseText& text = laterClauseTexts[i - (firstReportedClause - 1)];
        if (!present[i]) {
            console.write(text.absent);
            continue;
        }
        std::string line = text.present;
        for (int p = 0; p < examinedPositions(count); ++p) line += std::to_string(marking.rows[i][static_cast<std::size_t>(p)]);
        console.write(line);
    }
}

}  // namespace quor::analysis
