/*
 * Decides the first group's role from its own counts and passes it on as the key for the second
 * group's rows, so the two calls can't be swapped.
 */
#include "analysis/two_group_roles.h"

#include "world/world.h"

namespace quor::analysis {

GroupRoles assignTwoGroupRoles(World& world, const std::array<ComponentCounts, 2>& counts) {
    auto& console = world.os.console;
    GroupRoles roles{};
    roles[0] = decideFirstGroupRole(world, twoGroupJjc0Tests, counts[0]);
    console.write("。");
    roles[1] = decideByRoleCounts(world, twoGroupJjc1Rows, roles[0], anyRole, world.sentence.embedded.embeddedRoleCounts,
                                  twoGroupJjc1Messages);
    console.write("。");
    return roles;
}

}  // namespace quor::analysis
