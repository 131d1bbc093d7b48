// The embedded-clause gate: counts the groups of words inside embedded clauses among the
// first 20 positions and selects the one-, two- or three-group analysis.
#pragma once
#include <array>

#include "intake/intake_state.h"

namespace quor {
struct World;
}

namespace quor::analysis {

inline constexpr int maxRunLengths = 6;

// The roles a whole embedded clause can fill, in the order of embeddedRoleCounts.
inline constexpr std::array<int, 4> embeddedRoleComponents = {
    intake::Component::adverbial, intake::Component::attributive, intake::Component::subject, intake::Component::object};

struct EmbeddedClauses {
    std::array<int, maxRunLengths> runLengths{};
    int embeddedGroupCount = 0;
    // Adverbial, attributive, subject, object: words of an embedded clause filling that role.
    std::array<int, 4> embeddedRoleCounts{};

    // The entry of a component's role; 0 for the predicate and the complement, which no
    // embedded clause fills.
    int roleCountOf(int component) const;
};

void analyseEmbeddedClauses(World& world);

}  // namespace quor::analysis
