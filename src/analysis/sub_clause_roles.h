// The roles of the sub-clause groups ffc0 to ffc3 of a compound sentence: which component
// each group fills, decided from the slots, the sub-clause words of clauses 1 and 4 and
// the roles found before it. Every test that holds prints its message.
#pragma once
#include <array>
#include <string>

namespace quor::analysis {

// The non-empty clause-level slot words of a component minus its clause-level positions:
// above 0 when sub-clause words fill the component. Adverbial, attributive, subject, object.
struct RoleExcess {
    int adverbial = 0, attributive = 0, subject = 0, object = 0;
};

// What the slot tests of groups ffc0 and ffc3 read, per role component (by its code).
struct SlotRoleCounts {
    std::array<int, 7> clauseSlotWords{};  // W: non-empty clause-level slot words
    std::array<int, 7> nestedSlotWords{};  // V: non-empty sub-clause slot words
    std::array<int, 7> spanCodeCounts{};   // C: the clause's span codes of the component
    int subClauseWords = 0;                // N: positions of the clause with a sub-clause code
};

struct SubClauseGroups {
    std::array<bool, 4> present{};  // groups ffc0 to ffc3: the clause's run holds sub-clause words
    SlotRoleCounts clause1;
    SlotRoleCounts clause4;
    RoleExcess excess;
};

struct SubClauseRoles {
    int first = 0;   // of ffc0: 5, 4, 1, 3 or 0
    int second = 0;  // of ffc1
    std::string printed;
};

SubClauseRoles classifySubClauseGroups(const SubClauseGroups& groups);

}  // namespace quor::analysis
