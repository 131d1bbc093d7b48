/*
 * Decides which component each sub-clause group fills and collects a message for every test that
 * holds. The groups depend on each other in order: the role found for ffc0 picks the row of tests
 * for ffc1, and both roles together pick the row for ffc2. Those two groups are judged by the
 * excess values, whereas ffc0 and ffc3 are judged by the slot counts of their own clauses. The
 * tables carry the case knowledge, and the code only looks up rows and runs their tests.
 */
#include "analysis/sub_clause_roles.h"

#include <string_view>

#include "world/intake_state.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

// A test: every letter of `positive` names a value above 0, every letter of `notPositive`
// one at or below 0 (A adverbial, T attributive, S subject, O object).
struct Condition {
    std::string_view positive;
    std::string_view notPositive;
};

// Any letter but A, T and S reads as the object, so a mistyped letter in a table would go
// unnoticed.
int valueOf(const RoleExcess& e, char letter) {
    switch (letter) {
    case 'A': return e.adverbial;
    case 'T': return e.attributive;
    case 'S': return e.subject;
    default: return e.object;
    }
}

// An empty letter list sets no demand. {"TS", "AO"} holds for attributive 1, subject 2 and the
// rest 0, and fails as soon as the object is 1.
bool holds(const Condition& c, const RoleExcess& e) {
    for (const char l : c.positive)
        if (valueOf(e, l) <= 0) return false;
    for (const char l : c.notPositive)
        if (valueOf(e, l) > 0) return false;
    return true;
}

struct RoleTest {
    int role;
    Condition when;
};

// Group ffc1, by the role of ffc0; the tests in their order.
struct SecondGroupRow {
    int firstRole;
    std::array<RoleTest, 4> tests;
};
// In each row the first three tests ask for the first role together with another one, and the last
// for the first role alone. The last therefore excludes the others, but the first three can hold
// together.
constexpr std::array<SecondGroupRow, 4> secondGroupRows{{
    {C::attributive, {{{C::adverbial, {"TA", ""}}, {C::subject, {"TS", ""}}, {C::object, {"TO", ""}}, {C::attributive, {"T", "SOA"}}}}},
    {C::adverbial, {{{C::attributive, {"AT", ""}}, {C::subject, {"AS", ""}}, {C::object, {"AO", ""}}, {C::adverbial, {"A", "SOT"}}}}},
    {C::subject, {{{C::adverbial, {"SA", ""}}, {C::attributive, {"ST", ""}}, {C::object, {"SO", ""}}, {C::subject, {"S", "TOA"}}}}},
    {C::object, {{{C::adverbial, {"OA", ""}}, {C::subject, {"OS", ""}}, {C::attributive, {"OT", ""}}, {C::object, {"O", "STA"}}}}},
}};

// Group ffc2, by the roles of ffc0 and ffc1: the tests of 状语, 主语, 宾语 and 定语.
struct ThirdGroupRow {
    int firstRole, secondRole;
    Condition adverbial, subject, object, attributive;
};
// The two keys are the component codes stored for ffc0 and ffc1, and each pairing of the four
// roles has one row. Equal conditions within a row are meant to be met together: under 4, 5 an
// excess in attributive and adverbial alone prints both the adverbial and the attributive message.
constexpr std::array<ThirdGroupRow, 16> thirdGroupRows{{
    {4, 4, {"TA", ""}, {"TS", ""}, {"TO", ""}, {"T", "SOA"}},
    {4, 5, {"TA", "SO"}, {"S", ""}, {"O", ""}, {"TA", "SO"}},
    {4, 3, {"A", ""}, {"S", ""}, {"TO", "SA"}, {"TO", "SA"}},
    {4, 1, {"A", ""}, {"TS", "AO"}, {"O", ""}, {"TS", "AO"}},
    {5, 4, {"TA", "SO"}, {"S", ""}, {"O", ""}, {"TA", "SO"}},
    {5, 5, {"A", "TSO"}, {"S", ""}, {"O", ""}, {"T", ""}},
    {5, 3, {"AO", "ST"}, {"S", ""}, {"TO", "SA"}, {"T", ""}},
    {5, 1, {"AS", "TO"}, {"AS", "TO"}, {"O", ""}, {"T", ""}},
    {1, 4, {"A", ""}, {"TS", "OA"}, {"O", ""}, {"TS", "OA"}},
    {1, 5, {"SA", "TO"}, {"SA", "TO"}, {"O", ""}, {"T", ""}},
    {1, 3, {"A", ""}, {"SO", "TA"}, {"SO", "TA"}, {"T", ""}},
    {1, 1, {"A", ""}, {"S", "TAO"}, {"O", ""}, {"T", ""}},
    {3, 4, {"A", ""}, {"S", ""}, {"TO", "SA"}, {"TO", "S"}},
    {3, 5, {"OA", "ST"}, {"S", ""}, {"OA", "ST"}, {"T", ""}},
    {3, 3, {"A", ""}, {"S", ""}, {"O", "TSA"}, {"T", ""}},
    {3, 1, {"A", ""}, {"OS", "AT"}, {"OS", "AT"}, {"T", ""}},
}};

std::string_view roleName(int role) {
    switch (role) {
    case C::adverbial: return "状语";
    case C::attributive: return "定语";
    case C::subject: return "主语";
    default: return "宾语";
    }
}

std::string groupMessage(std::string_view group, int role) {
    return std::string(group) + std::string(roleName(role)) + "从附附句";
}

// The slot test of groups ffc0 and ffc3 for one role in one clause.
bool slotsHoldRole(const SlotRoleCounts& c, int role) {
    const auto r = static_cast<std::size_t>(role);
    const int n = c.subClauseWords;
    // With 2 sub-clause words, 3 clause-level slot words, 2 sub-clause slot words and 1 span code
    // the role holds; with 3 span codes it does not, as no slot word is left over.
    return n > 0 && c.clauseSlotWords[r] >= n && c.nestedSlotWords[r] >= n && c.clauseSlotWords[r] > c.spanCodeCounts[r];
}

}  // namespace

SubClauseRoles classifySubClauseGroups(const SubClauseGroups& groups) {
    SubClauseRoles out;
    const RoleExcess& e = groups.excess;
    if (groups.present[0]) {
        for (const int role : {C::adverbial, C::attributive, C::subject, C::object}) {
            if (!slotsHoldRole(groups.clause1, role)) continue;
            out.printed += groupMessage("第一组ffc0为", role);
            // The loop does not stop at a hit: each role that holds prints, and the last one in
            // this order is kept for the rows below.
            out.first = role;
        }
    }
    if (groups.present[1]) {
        for (const auto& row : secondGroupRows) {
            // If ffc0 got no role, `first` is still 0, no row matches, and neither ffc1 nor ffc2
            // prints anything.
            if (row.firstRole != out.first) continue;
            for (const auto& test : row.tests) {
                if (!holds(test.when, e)) continue;
                out.printed += groupMessage("第2组ffc1为", test.role);
                // Here too the last hit stays: with attributive first and an excess in adverbial
                // and subject, both messages print and subject is stored.
                out.second = test.role;
            }
        }
    }
    if (groups.present[2]) {
        for (const auto& row : thirdGroupRows) {
            if (row.firstRole != out.first || row.secondRole != out.second) continue;
            // The order of this array is the order of the messages.
            const std::array<RoleTest, 4> tests{{{C::adverbial, row.adverbial}, {C::subject, row.subject},
                                                 {C::object, row.object}, {C::attributive, row.attributive}}};
            for (const auto& test : tests) {
                if (!holds(test.when, e)) continue;
                out.printed += groupMessage("第3组ffc2为", test.role);
                // Only this pairing's object message ends in two blanks.
                if (test.role == C::object && out.first == C::object && out.second == C::object) out.printed += "  ";
            }
        }
    }
    if (groups.present[3]) {
        // This group depends on no earlier role and stores none; its roles are tried in an order
        // of their own, object first.
        for (const int role : {C::object, C::adverbial, C::attributive, C::subject})
            if (slotsHoldRole(groups.clause4, role)) out.printed += groupMessage("第4组ffc3为", role);
    }
    return out;
}

}  // namespace quor::analysis
