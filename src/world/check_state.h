// What the collocation checks leave for later steps: the improper-verdict counters of
// the sentence, the embedded clauses the gate found, and the predicate-object event
// published by the simple-sentence check.
#pragma once
#include <array>

#include "world/intake_state.h"

namespace quor::analysis {

inline constexpr int checkKindCount = 6;
inline constexpr int counterRows = 10;
inline constexpr int improperCountEntries = 15;

// Improper verdicts of the current sentence.
struct CheckCounters {
    std::array<std::array<int, checkKindCount>, counterRows> checkImproperCounts{};
    std::array<int, improperCountEntries> improperCollocationCount{};
    int improperTotal = 0;
    void reset() { *this = {}; }
    bool operator==(const CheckCounters&) const = default;
};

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
    bool operator==(const EmbeddedClauses&) const = default;
};

struct CheckState {
    int predObjEventCopy = 0;  // kept until the next proper verdict that publishes it
};

}  // namespace quor::analysis
