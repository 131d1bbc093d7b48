// The rules that decide which role an embedded clause group fills as a whole in the main
// clause (5 adverbial, 4 attributive, 1 subject, 3 object clause; 0 undecided). The two-
// and three-group analyses keep their rules as tables of the forms below, each form read
// by one routine: the tests of the first group on its words, and the decisions of a later
// group from the roles before it and the sentence's embeddedRoleCounts.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "analysis/group_code_lists.h"

namespace quor {
struct World;
}

namespace quor::analysis {

// The number of the eight clause-level slots of `tested` whose word equals the word of
// nested-level slot `slot` (1 to 8) of `probe`; an empty probe word matches every empty slot.
int nestedWordMatches(const WordSlots& slots, int probe, int slot, int tested);
bool nestedWordEmpty(const WordSlots& slots, int component, int slot);

// A term of a first-group test, on the first nested word of its component.
enum class TermKind {
    none,          // holds
    matches,       // the component's first nested word matches the tested component at least once
    hasWords,      // the group has words of the component
    noNestedWord,  // the component has no nested word
};
struct RoleTerm {
    TermKind kind = TermKind::none;
    int component = 0;
};
// Taken when the group has words of `guard`.
struct RoleBranch {
    int guard = 0;
    RoleTerm term;
};
struct FirstGroupTest {
    int role;
    int tested;  // the component the group would fill
    std::string_view message;
    std::array<RoleTerm, 3> base;
    std::array<RoleBranch, 3> branches;  // the first whose guard holds adds its term ...
    std::array<RoleTerm, 2> otherwise;   // ... else these
};
using FirstGroupTests = std::array<FirstGroupTest, 4>;

// Shorthands of the rule tables.
namespace role_terms {
using C = intake::Component;
inline constexpr RoleTerm matches(int c) { return {TermKind::matches, c}; }
inline constexpr RoleTerm hasWords(int c) { return {TermKind::hasWords, c}; }
inline constexpr RoleTerm noNestedWord(int c) { return {TermKind::noNestedWord, c}; }
}  // namespace role_terms

// Runs the tests in order; each that holds prints its message and sets the role, so a
// later test that holds overrides an earlier one. Returns the role (0 when none held).
int decideFirstGroupRole(World& world, const FirstGroupTests& tests, const ComponentCounts& group);

// A decision from the four embeddedRoleCounts (adverbial, attributive, subject, object).
enum class Need { any, some, none };  // some: the count is above 0; none: it is 0 or less
namespace role_terms {
inline constexpr Need Y = Need::some, N = Need::none, _ = Need::any;
}  // namespace role_terms
struct RoleCountRule {
    Need adv = Need::any, attr = Need::any, subj = Need::any, obj = Need::any;
    int role = 0;                 // 0 ends the row
    std::string_view message{};   // in place of the role's usual message
};
inline constexpr int anyRole = -1;
struct RoleCountRow {
    int jjc0Role;
    int jjc1Role;  // anyRole where only jjc0's role keys the row
    std::array<RoleCountRule, 4> rules;
};
struct RoleMessages {
    std::string_view adverbial, attributive, subject, object;
    std::string_view of(int role) const;
};

// The row of the earlier roles; its first rule that holds prints its message and gives the
// role. 0, with nothing printed, when no row or no rule fits.
int decideByRoleCounts(World& world, std::span<const RoleCountRow> rows, int jjc0Role, int jjc1Role,
                       const std::array<int, 4>& roleCounts, const RoleMessages& messages);

}  // namespace quor::analysis
