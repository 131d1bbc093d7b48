// The one collocation check: a check kind judged in one clause over four pair slots.
// Every call site is a row of an instance table (banner, verdict texts per site,
// counters, follow-ups); the engine below serves them all.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "world/check_state.h"
#include "world/word_slots.h"

namespace quor {
struct World;
}

namespace quor::analysis {

// In counter-column order.
enum class CheckKind { subjPred = 0, predObj = 1, advPred = 2, predCompl = 3, attrObj = 4, attrSubj = 5 };

inline constexpr int judgedSlots = 4;
inline constexpr int verdictSites = 8;  // site 2k: pair variant of slot k; 2k+1: its run (or core) variant

struct PairSlot {
    std::string runPhrase;  // the core phrase for the core kinds
    std::string runClassPhrase;
    std::string taggedRunPhrase;
    std::string pairPhrase;
    std::string pairClassPhrase;
    std::string taggedPairPhrase;
};
using CheckSlots = std::array<PairSlot, judgedSlots>;

// A verdict text for every site: `pattern` with "#" standing for the site number,
// except at the sites an override names.
struct SiteText {
    int site;
    std::string_view text;
};
struct VerdictTexts {
    std::string_view pattern;
    std::array<SiteText, 3> overrides{{{-1, {}}, {-1, {}}, {-1, {}}}};
    std::string at(int site) const;
};

struct TotalLine {
    std::string_view before;  // may hold a leading run of its own
    std::string_view after;
};

struct Banner {
    std::string_view first;
    std::string_view later;
};

struct CheckInstance {
    CheckKind kind;
    int row;  // 0 simple sentence or main clause, 1-3 groups, 4-9 compound clauses
    Banner banner;
    std::array<int, 2> gates;  // component codes whose counts must be > 0 to count; 0 = none
    bool plainFollowUp;
    bool copiesPredObjEvent;  // site 0 publishes the predicate-object event
    std::optional<TotalLine> totalFirst;
    std::optional<TotalLine> totalLater;
    VerdictTexts proper;
    VerdictTexts improper;
};

// The count of each component code at a clause level (entry 0 unused).
using GateCounts = std::array<int, componentCount + 1>;

// Entry of improperCollocationCount for a counter row (compound clauses skip entry 4).
int improperCountEntry(int row);

// Judges slots 0-3; `gateCounts` holds the instance level's count of each component code.
void collocationCheck(World& world, const CheckInstance& instance, const CheckSlots& slots,
                      const GateCounts& gateCounts);

}  // namespace quor::analysis
