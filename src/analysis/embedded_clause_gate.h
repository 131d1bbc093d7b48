// The embedded-clause gate: counts the groups of words inside embedded clauses among the
// first 20 positions and selects the one-, two- or three-group analysis.
#pragma once
#include <array>

namespace quor {
struct World;
}

namespace quor::analysis {

inline constexpr int maxRunLengths = 6;

struct EmbeddedClauses {
    std::array<int, maxRunLengths> runLengths{};
    int embeddedGroupCount = 0;
    // Adverbial, attributive, subject, object: words of an embedded clause filling that role.
    std::array<int, 4> embeddedRoleCounts{};
};

void analyseEmbeddedClauses(World& world);

}  // namespace quor::analysis
