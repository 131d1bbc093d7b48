/*
 * Finds, for each modifier pairing, the positions where the two components stand side by side, and
 * the longer runs around them. Each side is first collapsed to the word that can touch the other;
 * neighbours are kept as pairs, and chainExtras then supplies the collapsed words for the run
 * lists.
 */
#include "analysis/modifier_pair_positions.h"

#include "analysis/scratch_list.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

// The earlier words of every stretch of one component; for complements the later ones.
Scratch chainExtras(int component, std::span<const int> list, int capacity) {
    // For words at 2, 3, 4 and 7 the stretch is 2, 3, 4: the extras are 2 and 3, or 3 and 4 for
    // complements.
    const Scratch selfRuns = scratchOf(capacity, [&](auto d) { return keepRunMembers(list, d); });
    return scratchOf(capacity, [&](auto d) {
        return component == C::complement ? dropRunStarts(selfRuns.view(), d) : dropRunEnds(selfRuns.view(), d);
    });
}

// A pair list joined with chain extras, sorted, copied to `out` without non-positions.
void writeCombined(const PairList& pairs, const Scratch& extras, int capacity, RunList& out) {
    Scratch combined = scratchOf(capacity, [&](auto d) { return concatPositions(pairs.view(), extras.view(), d); });
    // The extras were appended behind the pairs, so order has to be restored before the run is
    // written.
    sortPositions(combined.span());
    out.write([&](std::span<int> d) {
        std::size_t n = 0;
        for (const int v : combined.view()) {
            // Once `out` is full, further positions are dropped.
            if (v >= 0 && v < positionEnd && n < d.size()) d[n++] = v;
        }
        return static_cast<int>(n);
    });
}

}  // namespace

// With first-side words at 2 and 3 and second-side words at 4 and 5, the sides collapse to 3 and
// 4, the pair is 3, 4, and the extra 2 makes the run 2, 3, 4.
void pairModifierPositions(PairingCapacities capacities, const LevelLists& level, ModifierPairs& out) {
    for (std::size_t k = 0; k < modifierKindRows.size(); ++k) {
        const auto [first, second] = modifierKindRows[k];
        const Scratch firstSide =
            scratchOf(capacities.single, [&](auto d) { return collapseRunsToLast(level.of(first), d); });
        const Scratch secondSide =
            scratchOf(capacities.single, [&](auto d) { return collapseRunsToFirst(level.of(second), d); });
        Scratch merged = scratchOf(capacities.merged,
                                   [&](auto d) { return concatPositions(firstSide.view(), secondSide.view(), d); });
        sortPositions(merged.span());
        out.pairs[k].write([&](std::span<int> d) { return keepRunMembers(merged.view(), d); });
        writeCombined(out.pairs[k], chainExtras(first, level.of(first), capacities.single), capacities.merged,
                      out.runMembers[k]);
    }
    // Reads the pairs written in the loop, so it has to follow it.
    const PairList& predCompl = out.pairsOf(ModifierKind::predCompl);
    writeCombined(predCompl, chainExtras(C::complement, level.of(C::complement), capacities.single),
                  capacities.merged, out.complementRun);
}

}  // namespace quor::analysis
