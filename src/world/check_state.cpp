/*
 * Finds a role's count by parallel index: subject, code 1, sits at index 2.
 */
#include "world/check_state.h"

namespace quor::analysis {

int EmbeddedClauses::roleCountOf(int component) const {
    for (std::size_t i = 0; i < embeddedRoleComponents.size(); ++i)
        if (embeddedRoleComponents[i] == component) return embeddedRoleCounts[i];
    return 0;
}

}  // namespace quor::analysis
