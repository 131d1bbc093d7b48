/*
 * Settles the roles of three embedded groups in a fixed order, since the last decision takes the
 * first two roles as keys. The middle group is decided here: each block turns its probes into
 * match counts, and its tests then read those counts. Console output happens along the way, so
 * moving a call also moves its text.
 */
#include "analysis/three_group_roles.h"

#include "world/world.h"

namespace quor::analysis {
namespace {

constexpr int firstCascadeLength = 2, lastCascadeLength = 6;

// The block's probe match counts, by component.
ComponentCounts probeMatches(const WordSlots& slots, const Jjc1Block& block, const ComponentCounts& jjc0,
                             const ComponentCounts& jjc1) {
    ComponentCounts found{};
    for (const Jjc1Probe& probe : block.probes) {
        if (probe.component == 0) continue;
        const auto c = static_cast<std::size_t>(probe.component);
        // A probe out of range leaves its count at 0, so a test that needs it fails. With low 1
        // and high 4, a group without words of that component is skipped.
        if (jjc0[c] < probe.low || jjc0[c] > probe.high) continue;
        if (probe.needsJjc1Words && jjc1[c] <= 0) continue;
        found[c] = nestedWordMatches(slots, probe.component, jjc0[c] + 1, block.tested);
    }
    return found;
}

bool termsHold(const std::array<Jjc1Term, 4>& terms, const ComponentCounts& jjc1, const ComponentCounts& probes) {
    // Terms of kind none pass, so an empty list holds.
    for (const Jjc1Term& term : terms) {
        const auto c = static_cast<std::size_t>(term.component);
        if (term.kind == Jjc1TermKind::words && jjc1[c] < 1) return false;
        if (term.kind == Jjc1TermKind::probe && probes[c] < 1) return false;
    }
    return true;
}

}  // namespace

int decideThreeGroupJjc1Role(World& world, const std::array<ComponentCounts, 3>& counts, int jjc0Length) {
    const WordSlots& slots = world.sentence.slots;
    int role = 0;
    for (const Jjc1Block& block : threeGroupJjc1Blocks) {
        const ComponentCounts probes = probeMatches(slots, block, counts[0], counts[1]);
        const auto take = [&] {
            world.os.console.write(block.message);
            role = block.role;
        };
        for (const Jjc1Test& test : block.tests) {
            // Without this stop an unused test would hold whenever slot 1 has no nested word.
            if (test.head[0].kind == Jjc1TermKind::none) break;
            if (termsHold(test.head, counts[1], probes) && nestedWordEmpty(slots, block.tested, 1)) take();
            for (int length = firstCascadeLength; length <= lastCascadeLength; ++length) {
                // At most one length fits: with three jjc0 words only slot 4 is looked at.
                if (jjc0Length == length && termsHold(test.cascade, counts[1], probes) &&
                    nestedWordEmpty(slots, block.tested, length + 1))
                    take();
            }
        }
    }
    return role;
}

GroupRoles assignThreeGroupRoles(World& world, const std::array<ComponentCounts, 3>& counts, int jjc0Length) {
    auto& console = world.os.console;
    GroupRoles roles{};
    roles[0] = decideFirstGroupRole(world, threeGroupJjc0Tests, counts[0]);
    console.write("。  ");
    roles[1] = decideThreeGroupJjc1Role(world, counts, jjc0Length);
    console.write("。");
    roles[2] = decideByRoleCounts(world, threeGroupJjc2Rows, roles[0], roles[1], world.sentence.embedded.embeddedRoleCounts,
                                  threeGroupJjc2Messages);
    return roles;
}

}  // namespace quor::analysis
