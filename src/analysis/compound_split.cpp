#include "analysis/compound_split.h"

#include <algorithm>

#include "analysis/slot_distribution.h"

namespace quor::analysis {
namespace {

using Sizes = std::array<int, intake::compoundClauseCount>;

bool isComponentCode(int code) { return code >= 1 && code <= componentCount; }

int positionsOf(const intake::ComponentPositions& c) { return std::clamp(c.positionCount, 0, intake::maxPositions); }

int codeAt(const intake::ComponentPositions& c, int p) {
    return p >= 0 && p < positionsOf(c) ? c.clauseComponentAt[static_cast<std::size_t>(p)] : 0;
}

// The positions whose clause-level code is (or, with `coded` false, is not) 1 to 6.
PositionCodes positionsWhere(const intake::ComponentPositions& c, bool coded) {
    PositionCodes list;
    list.write([&](std::span<int> d) {
        std::size_t n = 0;
        for (int p = 0; p < positionsOf(c) && n < d.size(); ++p)
            if (isComponentCode(codeAt(c, p)) == coded) d[n++] = p;
        return static_cast<int>(n);
    });
    return list;
}

// Ends and spans of clauses 1 to `count`. A clause past the sentence's clause words has no
// end; it and the clauses after it keep an empty span.
void placeClauses(const Sizes& sizes, int count, const PositionCodes& clauseWords, int lastPosition,
                  std::array<CompoundClause, compoundClauseLimit>& clauses) {
    int words = 0;
    for (int m = 1; m <= count; ++m) {
        words += sizes[static_cast<std::size_t>(m - 1)];
        if (words - 1 >= clauseWords.length()) return;
        CompoundClause& clause = clauses[static_cast<std::size_t>(m - 1)];
        clause.end = clauseWords.at(words - 1);
        const int first = m == 1 ? 0 : *clauses[static_cast<std::size_t>(m - 2)].end + 1;
        clause.span = {first, m == count ? lastPosition : *clause.end};
    }
}

// The component counts of a clause: the codes of its span through its last word, or
// through the first `window` codes of the span where those reach further.
void countComponents(const intake::ComponentPositions& c, int window, CompoundClause& clause) {
    clause.counts = {};
    const int through = std::max(clause.end.value_or(clause.span.last), clause.span.first + window - 1);
    for (int p = clause.span.first; p <= clause.span.last && p <= through; ++p) {
        const int code = codeAt(c, p);
        if (isComponentCode(code)) clause.counts[static_cast<std::size_t>(code)] += 1;
    }
}

// A clause's codes from its first position to its end; nothing past the row's positions.
void markRow(const intake::ComponentPositions& c, CompoundClause& clause) {
    clause.row = {};
    if (!clause.end) return;
    const int last = std::min(*clause.end, markedPositionLimit - 1);
    for (int p = std::max(clause.span.first, 0); p <= last; ++p) clause.row[static_cast<std::size_t>(p)] = codeAt(c, p);
}

// The clause's positions of one component: those of the slots its index list names, as
// many as it counts words of the component.
ClausePositions clausePositions(const SlotIndexList& indexes, int count, const intake::PositionList& component) {
    ClausePositions out;
    const int listed = std::clamp(component.count, 0, intake::positionListCapacity);
    out.write([&](std::span<int> d) {
        std::size_t n = 0;
        for (const int index : firstEntries(indexes.view(), count))
            if (index >= 0 && index < listed && n < d.size()) d[n++] = component.positions[static_cast<std::size_t>(index)];
        return static_cast<int>(n);
    });
    return out;
}

}  // namespace

ClauseLevelTexts CompoundClause::level() const {
    ClauseLevelTexts out = texts;
    for (std::size_t k = 0; k < positions.size(); ++k) out.lists.byComponent[k] = positions[k].view();
    return out;
}

int compoundClauseCountOf(const Sizes& clauseSizes) {
    int n = 0;
    while (n < static_cast<int>(clauseSizes.size()) && clauseSizes[static_cast<std::size_t>(n)] >= 1) ++n;
    return n >= 2 ? n : 0;
}

CompoundSplit splitCompoundClauses(platform::Console& console, const intake::ComponentPositions& components,
                                   const WordSlots& slots) {
    CompoundSplit split;
    const Sizes& sizes = components.clauseSizes;
    split.clauseCount = compoundClauseCountOf(sizes);
    split.clauseWordPositions = positionsWhere(components, true);
    placeClauses(sizes, split.clauseCount, split.clauseWordPositions, positionsOf(components) - 1, split.clauses);

    // A clause counts every code from its first position through its last word, however
    // many separators and connectives stand before its words, and at least its window: one
    // code past its words (clause 1: one more after a leading word without code). Only the
    // last clause's window can reach past its last word; what it reaches there still
    // counts, so that no verdict of a sentence with one separator per clause changes.
    for (int m = 1; m <= split.clauseCount; ++m) {
        const int window = sizes[static_cast<std::size_t>(m - 1)] + 1 + (m == 1 && codeAt(components, 0) == 0 ? 1 : 0);
        countComponents(components, window, split.clauses[static_cast<std::size_t>(m - 1)]);
        markRow(components, split.clauses[static_cast<std::size_t>(m - 1)]);
    }

    split.separatorPositions = positionsWhere(components, false);
    if (split.separatorPositions.length() > 0 && split.separatorPositions.at(0) == 0)
        split.separatorPositions.assign(split.separatorPositions.view().subspan(1));

    // Every component's slots shared out between the clauses.
    CompoundRows rows;
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = split.clauses[k].row;
    const int count = components.positionCount;
    std::array<CompoundSlots, componentCount> byComponent{};
    partitionSubjectSlotsCompound(console, count, split.separatorPositions.view(), rows, byComponent[0]);
    for (int c = 2; c <= componentCount; ++c)
        partitionCompoundSlots(compoundMembers[static_cast<std::size_t>(c - 1)], count, allClausesPresent, rows,
                               byComponent[static_cast<std::size_t>(c - 1)]);

    for (int m = 1; m <= compoundClauseLimit; ++m) {
        CompoundClause& clause = split.clauses[static_cast<std::size_t>(m - 1)];
        const bool distributed = m == 1 || sizes[static_cast<std::size_t>(m - 1)] > 0;
        for (int c = 1; c <= componentCount; ++c) {
            const auto ci = static_cast<std::size_t>(c - 1);
            clause.slotIndexes[ci] = byComponent[ci][static_cast<std::size_t>(m - 1)];
            clause.positions[ci] = clausePositions(clause.slotIndexes[ci], clause.countOf(c), components.lists[ci]);
            if (!distributed || clause.countOf(c) < 1) continue;
            const auto at = static_cast<std::size_t>(c);
            clause.texts.words[at] = distributeSlots(clause.slotIndexes[ci].view(), slotTextsOf(slots, c, &WordSlot::word));
            clause.texts.categories[at] =
                distributeSlots(clause.slotIndexes[ci].view(), slotTextsOf(slots, c, &WordSlot::category));
        }
    }
    return split;
}

}  // namespace quor::analysis
