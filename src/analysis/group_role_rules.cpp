/*
 * Evaluates the role tables against the sentence's word slots and counts. The two deciders resolve
 * competing entries in opposite ways: decideFirstGroupRole runs through all its tests and keeps
 * the last that holds, while decideByRoleCounts stops at the first row that fits and the first
 * rule in it that holds. Both write their messages to the console as they go and return the role.
 */
#include "analysis/group_role_rules.h"

#include "world/world.h"

namespace quor::analysis {
namespace {

const std::string& nestedWord(const WordSlots& slots, int component, int slot) {
    return slots.slot(component, slot).nestedWord;
}

bool termHolds(const WordSlots& slots, const RoleTerm& term, int tested, const ComponentCounts& group) {
    switch (term.kind) {
    case TermKind::none: return true;
    case TermKind::matches: return nestedWordMatches(slots, term.component, 1, tested) >= 1;
    case TermKind::hasWords: return group[static_cast<std::size_t>(term.component)] > 0;
    case TermKind::noNestedWord: return nestedWordEmpty(slots, term.component, 1);
    }
    return false;
}

bool testHolds(const WordSlots& slots, const FirstGroupTest& test, const ComponentCounts& group) {
    for (const RoleTerm& term : test.base)
        if (!termHolds(slots, term, test.tested, group)) return false;
    for (const RoleBranch& branch : test.branches) {
        if (branch.guard == 0) break;
        // The first guard with words in the group settles the test by its term alone. A group with
        // words of both the first and second guard never reaches the second, and the otherwise
        // terms are skipped even when the chosen term fails.
        if (group[static_cast<std::size_t>(branch.guard)] > 0) return termHolds(slots, branch.term, test.tested, group);
    }
    for (const RoleTerm& term : test.otherwise)
        if (!termHolds(slots, term, test.tested, group)) return false;
    return true;
}

bool needMet(Need need, int count) {
    return need == Need::any || (need == Need::some ? count > 0 : count <= 0);
}

// The counts must come in the order adverbial, attributive, subject, object. Counts {0, 2, 0, 0}
// meet a rule that needs no adverbial and some attributive.
bool ruleHolds(const RoleCountRule& rule, const std::array<int, 4>& counts) {
    return needMet(rule.adv, counts[0]) && needMet(rule.attr, counts[1]) && needMet(rule.subj, counts[2]) &&
           needMet(rule.obj, counts[3]);
}

}  // namespace

int nestedWordMatches(const WordSlots& slots, int probe, int slot, int tested) {
    const std::string& word = nestedWord(slots, probe, slot);
    int n = 0;
    for (const WordSlot& s : slots.of(tested).slots) n += s.word == word ? 1 : 0;
    return n;
}

bool nestedWordEmpty(const WordSlots& slots, int component, int slot) { return nestedWord(slots, component, slot).empty(); }

int decideFirstGroupRole(World& world, const FirstGroupTests& tests, const ComponentCounts& group) {
    int role = 0;
    for (const FirstGroupTest& test : tests) {
        if (!testHolds(world.sentence.slots, test, group)) continue;
        // Written at once, so the message of a test that is overridden later still appears.
        world.os.console.write(test.message);
        role = test.role;
    }
    return role;
}

std::string_view RoleMessages::of(int role) const {
    switch (role) {
    case intake::Component::adverbial: return adverbial;
    case intake::Component::attributive: return attributive;
    case intake::Component::subject: return subject;
    case intake::Component::object: return object;
    default: return {};
    }
}

int decideByRoleCounts(World& world, std::span<const RoleCountRow> rows, int jjc0Role, int jjc1Role,
                       const std::array<int, 4>& roleCounts, const RoleMessages& messages) {
    for (const RoleCountRow& row : rows) {
        if (row.jjc0Role != jjc0Role || (row.jjc1Role != anyRole && row.jjc1Role != jjc1Role)) continue;
        for (const RoleCountRule& rule : row.rules) {
            // Unused entries of a row have every need at any and would hold for all counts, so the
            // zero role has to be checked before ruleHolds.
            if (rule.role == 0) break;
            if (!ruleHolds(rule, roleCounts)) continue;
            world.os.console.write(rule.message.empty() ? messages.of(rule.role) : rule.message);
            return rule.role;
        }
        // A fitting row is final even when none of its rules holds. A row with anyRole placed
        // before a more specific one for the same jjc0 role therefore hides it.
        return 0;
    }
    return 0;
}

}  // namespace quor::analysis
