/*
 * Pairs the words of two components that meet within one clause level, and extends a pair by a
 * further word of the second component. Both engines first reduce the level to the sequence of the
 * two components' words, so that words of other components do not separate a pair, then collapse
 * runs to the words where the components meet. The position engine translates the resulting ranks
 * back to word positions; the mark engine leaves its results as ranks. Pairs must be written
 * before triples, which are looked up from them.
 */
#include "analysis/core_pair_positions.h"

#include "analysis/scratch_list.h"

namespace quor::analysis {
namespace {

// The indexes in `merged` at which the entries of `positions` stand, walking both in order.
int ranksIn(std::span<const int> merged, std::span<const int> positions, std::span<int> out) {
    // Both lists must be ascending, since the cursor never goes back: an entry that is not met
    // blocks those after it. Merged 2, 5, 6 with positions 2, 6 gives ranks 0, 2.
    std::size_t cursor = 0, n = 0;
    for (std::size_t r = 0; r < merged.size(); ++r) {
        while (cursor < positions.size() && positions[cursor] == merged[r]) {
            if (n == out.size()) return static_cast<int>(n);
            out[n++] = static_cast<int>(r);
            ++cursor;
        }
    }
    return static_cast<int>(n);
}

// The first collapsed run ends and starts of the two components, as word positions.
void writeCorePairs(const Scratch& merged, const Scratch& firstRanks, const Scratch& secondRanks, PairList& pairs) {
    // Runs are taken over ranks, not positions. With subjects at 1, 2 and predicates at 4, 5 the
    // ranks are 0, 1 and 2, 3; the run end 1 and run start 2 translate back to the pair 2, 4,
    // although position 3 lies between.
    const Scratch ends = scratchOf(coreCollapsedCapacity, [&](auto d) { return collapseRunsToLast(firstRanks.view(), d); });
    const Scratch starts = scratchOf(coreCollapsedCapacity, [&](auto d) { return collapseRunsToFirst(secondRanks.view(), d); });
    Scratch collapsed = scratchOf(coreRunCapacity, [&](auto d) { return concatPositions(ends.view(), starts.view(), d); });
    sortPositions(collapsed.span());
    pairs.write([&](std::span<int> d) {
        std::size_t n = 0;
        for (const int rank : collapsed.view()) {
            if (n < d.size()) d[n++] = merged.at(rank);
        }
        return static_cast<int>(n);
    });
}

// The t-th pair whose second word starts a run of its component gets the t-th continuation.
void writeContinuedTriples(const PairList& pairs, const Scratch& continuations,
                           std::array<CoreTriple, coreTripleCount>& triples) {
    const auto tested = continuations.view().first(
        static_cast<std::size_t>(std::min(continuations.length(), coreContinuationsTested)));
    int t = 0;
    // Pairs lie flat, two entries each, and a last entry without a partner is passed over. For
    // subjects 1, 5 and predicates 2, 6, 7 the pairs are 1, 2 and 5, 6 and the continuation is 7:
    // pair 0 is skipped because 3 is not listed, and triple 1 becomes 5, 6, 7.
    for (int c = 0; 2 * c + 1 < pairs.length(); ++c) {
        const int second = pairs.at(2 * c + 1);
        if (std::find(tested.begin(), tested.end(), second + 1) == tested.end()) continue;
        if (c < coreTripleCount && t < continuations.length()) {
            triples[static_cast<std::size_t>(c)] = {pairs.at(2 * c), second, continuations.at(t)};
        }
        ++t;
    }
}

// The ranks of the codes equal to `code`, in sequence order.
int ranksOfCode(std::span<const int> sequence, int code, std::span<int> out) {
    std::size_t n = 0;
    for (std::size_t r = 0; r < sequence.size() && n < out.size(); ++r) {
        if (sequence[r] == code) out[n++] = static_cast<int>(r);
    }
    return static_cast<int>(n);
}

// A row's value at position j for a level: its own mark, or the component code where the
// row carries the level's marker.
int levelValue(std::span<const int> row, int levelMarker, int component, std::size_t j) {
    if (j >= row.size()) return 0;
    if (levelMarker == marksAsTheyAre) return row[j];
    // Translating the marker to the component code lets group levels and the main clause share the
    // same sequence scan.
    return row[j] == levelMarker ? component : 0;
}

}  // namespace

int continuationPositions(std::span<const int> positions, std::span<int> out) {
    // Positions 3, 4, 5, 9 shrink to the run 3, 4, 5, then to 4, 5 without its start, then to 4.
    // The last collapse keeps a run of three from giving two continuations.
    const Scratch members = scratchOf(scratchCapacity, [&](auto d) { return keepRunMembers(positions, d); });
    const Scratch later = scratchOf(scratchCapacity, [&](auto d) { return dropRunStarts(members.view(), d); });
    return collapseRunsToFirst(later.view(), out);
}

void pairCoreByPositions(const LevelLists& level, CorePairPositions& out) {
    for (std::size_t k = 0; k < coreKindRows.size(); ++k) {
        const auto first = level.of(coreKindRows[k].first);
        const auto second = level.of(coreKindRows[k].second);
        Scratch merged = scratchOf(coreSequenceCapacity, [&](auto d) { return concatPositions(first, second, d); });
        // The ranks below depend on this order, as the concatenation puts all first-component
        // positions before the second ones.
        sortPositions(merged.span());
        const Scratch firstRanks = scratchOf(coreSequenceCapacity, [&](auto d) { return ranksIn(merged.view(), first, d); });
        const Scratch secondRanks = scratchOf(coreSequenceCapacity, [&](auto d) { return ranksIn(merged.view(), second, d); });
        CoreKindPairs& kind = out.kinds[k];
        writeCorePairs(merged, firstRanks, secondRanks, kind.pairs);
        // Continuations come from word positions, not ranks: predicates at 4 and 6 with an
        // adverbial at 5 form one run of ranks but give no continuation.
        const Scratch continuations = scratchOf(coreRunCapacity, [&](auto d) { return continuationPositions(second, d); });
        writeContinuedTriples(kind.pairs, continuations, kind.triples);
    }
}

void pairCoreByMarks(int levelMarker, int positionCount, CoreCounts counts, const CoreMarkRows& marks,
                     CorePairRanks& out) {
    const auto positions = static_cast<std::size_t>(std::clamp(positionCount, 0, markedPositionLimit));
    for (std::size_t k = 0; k < coreKindRows.size(); ++k) {
        const auto [first, second] = coreKindRows[k];
        // The scan ends once it has found as many words as the level counts, so marks further on
        // are not read. Negative counts are taken as 0.
        const int used = std::min(std::max(0, counts.of(first)) + std::max(0, counts.of(second)), coreSequenceCapacity);
        Scratch sequence;
        for (std::size_t j = 0; j < positions && sequence.count < used; ++j) {
            // The sum is a component's code only while one of the two rows contributes at j; marks
            // 1 and 2 at the same position would add up to 3 and match neither component here.
            const int code = levelValue(marks.of(first), levelMarker, first, j) +
                             levelValue(marks.of(second), levelMarker, second, j);
            if (code > 0) sequence.values[static_cast<std::size_t>(sequence.count++)] = code;
        }
        CoreKindRanks& kind = out.kinds[k];
        kind.firstRanks.write([&](std::span<int> d) { return ranksOfCode(sequence.view(), first, d); });
        kind.secondRanks.write([&](std::span<int> d) { return ranksOfCode(sequence.view(), second, d); });
        kind.firstEnds.write([&](std::span<int> d) { return collapseRunsToLast(kind.firstRanks.view(), d); });
        kind.secondStarts.write([&](std::span<int> d) { return collapseRunsToFirst(kind.secondRanks.view(), d); });

        // Only where the two parts meet can a run form: the last first-component rank
        // directly before the first second-component rank.
        const Scratch joined = scratchOf(coreRunCapacity, [&](auto d) {
            return concatPositions(kind.firstEnds.view(), kind.secondStarts.view(), d);
        });
        const Scratch members = scratchOf(coreRunCapacity, [&](auto d) { return keepRunMembers(joined.view(), d); });
        const bool paired = members.length() >= 2 && members.at(1) == members.at(0) + 1;
        // Setting the count to 0 discards pairs left in the caller's struct by an earlier call,
        // which the triple loop below would otherwise read.
        if (paired) kind.pairs.assign(members.view());
        else kind.pairs.count = 0;

        // Looks for the pair whose second word is followed by another word of its component. The
        // sequence 1, 1, 2, 2 has second ranks 2, 3 and the pair 1, 2, so r = 1 writes the triple
        // 1, 2, 3.
        for (int r = 1; r < kind.secondRanks.length(); ++r) {
            for (int m = 0; m < coreTripleCount && 2 * m + 1 < kind.pairs.length(); ++m) {
                if (kind.pairs.at(2 * m + 1) != kind.secondRanks.at(r - 1)) continue;
                kind.triples[static_cast<std::size_t>(m)] = {kind.pairs.at(2 * m), kind.pairs.at(2 * m + 1),
                                                            kind.secondRanks.at(r)};
                break;
            }
        }
    }
}

}  // namespace quor::analysis
