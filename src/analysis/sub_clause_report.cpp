/*
 * Builds and prints the text on a compound sentence with sub-clause words. Clause-level and
 * sub-clause codes are added into one combined row, whose runs are compared with the clause-level
 * runs to find the clauses that hold sub-clause words. The same row gives each clause's stretch of
 * positions, from which the code lists and the counts for the role tests are taken.
 * classifySubClauseGroups then supplies the messages on the groups' roles. The text is assembled
 * strictly in printing order.
 */
#include "analysis/sub_clause_report.h"

#include <algorithm>
#include <span>
#include <vector>

#include "analysis/compound_split.h"
#include "analysis/position_lists.h"
#include "analysis/sub_clause_roles.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

inline constexpr int scannedPositions = 40;  // the run lengths look at this many positions
inline constexpr int runExcessEntries = 10;
inline constexpr int reportedClauses = 4;

using Codes = std::vector<int>;

int positionsOf(const intake::ComponentPositions& c) { return std::clamp(c.positionCount, 0, intake::maxPositions); }

// The output starts as long as the input, which leaves room for one length per code, and is then
// cut to the number of runs found.
Codes runLengths(std::span<const int> codes) {
    Codes out(codes.size());
    out.resize(static_cast<std::size_t>(positiveRunLengths(codes, out)));
    return out;
}

// Lists here are often shorter than the number of entries asked for; a missing entry counts as 0.
int entryOr0(const Codes& list, std::size_t k) { return k < list.size() ? list[k] : 0; }

// The member pointer lets one count serve both the clause-level words and the sub-clause words of
// a component.
int nonEmptyWords(const WordSlots& slots, int component, std::string WordSlot::*field) {
    int n = 0;
    for (const auto& slot : slots.of(component).slots) n += (slot.*field).empty() ? 0 : 1;
    return n;
}

using Span = PositionSpanBounds;

// Where each clause's stretch ends: a position without code after at least one subject or
// predicate code since the last such end.
Codes spanEnds(const Codes& combined, int positions) {
    Codes ends;
    int subjects = 0, predicates = 0;
    for (int p = 0; p < positions; ++p) {
        const int code = combined[static_cast<std::size_t>(p)];
        subjects += code == C::subject ? 1 : 0;
        predicates += code == C::predicate ? 1 : 0;
        // Further blanks, or a stretch with neither subject nor predicate, give no end of their
        // own and fall into the next clause's span. A stretch that reaches the last position
        // without a blank gets no end either.
        if (code == 0 && (subjects > 0 || predicates > 0)) {
            ends.push_back(p);
            subjects = predicates = 0;
        }
    }
    return ends;
}

// Clause 1 ends at the first end, clause m at end m; a clause past the ends has none.
std::array<Span, intake::compoundClauseCount> clauseSpans(const Codes& ends) {
    std::array<Span, intake::compoundClauseCount> spans{};
    // Ends 4 and 9 give clause 1 the positions 0 to 4 and clause 2 the positions 5 to 9, so a span
    // includes its closing blank.
    for (std::size_t m = 0; m < spans.size() && m < ends.size(); ++m)
        spans[m] = {m == 0 ? 0 : ends[m - 1] + 1, ends[m]};
    return spans;
}

// How many of the first `length` codes of the span are each component code.
std::array<int, 7> spanCodeCounts(const Codes& combined, Span span, int length) {
    std::array<int, 7> counts{};
    // Both limits apply: the length is that of a run and may differ from the span's own.
    for (int p = span.first; p <= span.last && p < span.first + length; ++p) {
        const int code = combined[static_cast<std::size_t>(p)];
        if (code >= 1 && code <= componentCount) counts[static_cast<std::size_t>(code)] += 1;
    }
    return counts;
}

// The sub-clause codes of a span, each run of them with the 0 after it.
Codes subClauseCodes(const Codes& nested, Span span) {
    Codes list;
    for (int p = span.first; p <= span.last; ++p) {
        const int code = nested[static_cast<std::size_t>(p)];
        // The first position of a span has no predecessor here, so a code of the clause before it
        // never adds a 0 to this list.
        const int before = p > span.first ? nested[static_cast<std::size_t>(p - 1)] : 0;
        // Codes 0 4 4 0 0 3 0 become 4 4 0 3 0: one 0 closes each run and further blanks are left
        // out.
        if (code != 0 || before != 0) list.push_back(code);
    }
    return list;
}

// Counts the coded positions alone, without the closing zeros that subClauseCodes adds.
int subClauseWords(const Codes& nested, Span span) {
    int n = 0;
    for (int p = span.first; p <= span.last; ++p) n += nested[static_cast<std::size_t>(p)] != 0 ? 1 : 0;
    return n;
}

// Prints exactly `entries` numbers without separators, filling up with 0: the list 4 4 0 with five
// entries prints 44000.
void appendEntries(std::string& out, const Codes& list, int entries) {
    for (int k = 0; k < entries; ++k) out += std::to_string(entryOr0(list, static_cast<std::size_t>(k)));
}

// Only the four roles that a sub-clause group can fill get slot counts; the other indexes stay 0.
SlotRoleCounts slotRoleCounts(const WordSlots& slots, const std::array<int, 7>& spanCounts, int subClauseWordCount) {
    SlotRoleCounts counts;
    for (const int c : {C::adverbial, C::attributive, C::subject, C::object}) {
        counts.clauseSlotWords[static_cast<std::size_t>(c)] = nonEmptyWords(slots, c, &WordSlot::word);
        counts.nestedSlotWords[static_cast<std::size_t>(c)] = nonEmptyWords(slots, c, &WordSlot::nestedWord);
    }
    counts.spanCodeCounts = spanCounts;
    counts.subClauseWords = subClauseWordCount;
    return counts;
}

struct ClauseListText {
    const char* lead;  // before the list
    // A clause with 3 sub-clause words and 10 extra entries prints 13 numbers; the extra ones take
    // the closing zeros and the padding.
    int extraEntries;  // printed past the clause's sub-clause words
};
// Clause 2's list is not printed.
constexpr std::array<std::pair<int, ClauseListText>, 5> printedLists{{
    {1, {"", 10}},
    {3, {"--ffc2[]-----", 10}},
    {4, {"--ffc3[]-----", 1}},
    {5, {"--ffc4[]-----", 10}},
    {6, {"--ffc5[]-----", 10}},
}};

constexpr std::array<const char*, reportedClauses> holdsTexts{
    "复句第1分句（jjc0[]）含从附附句", "复句第2分句（jjc1[]）含从附附句", "复句第3分句（jjc2[]）含从附附句",
    "复句第4分句（jjc3[]）含从附附句"};
constexpr std::array<const char*, reportedClauses> lacksTexts{
    "复句第1分句（jjc0[]）不含从附附句", "复句第2分句（jjc1[]）不含从附附句", "复句第3分句（jjc2[]）不含从附附句",
    "复句第4分句（jjc3[]）不含从附附句"};

}  // namespace

bool hasSubClauseGroups(const intake::ComponentPositions& c) {
    int nested = 0;
    // Lists 0 to 5 are passed over and the counts of the later ones are summed; together they must
    // hold at least one entry.
    for (int k = 6; k < intake::componentListCount; ++k) nested += c.lists[static_cast<std::size_t>(k)].count;
    return c.positionCount > 0 && c.mainWordCount == 0 && c.clauseNestedWordCount > 0 && nested >= 1;
}

// `first` changes only the dashes around the ffdb label.
std::string subClauseReport(const intake::ComponentPositions& c, const WordSlots& slots, bool first) {
    std::string out = "该复句的分句包函有从附附句。";

    // Codes of every position the report reads (the arrays hold 0 where no word wrote).
    const auto total = static_cast<std::size_t>(intake::maxPositions);
    Codes clause(c.clauseComponentAt.begin(), c.clauseComponentAt.begin() + total);
    Codes nested(c.clauseNestedComponentAt.begin(), c.clauseNestedComponentAt.begin() + total);
    Codes combined(total);
    // Where only one of the two levels has a code, the sum is that code, so a sub-clause word
    // closes the gap it leaves in the clause-level row.
    for (std::size_t p = 0; p < total; ++p) combined[p] = clause[p] + nested[p];
    const int positions = positionsOf(c);

    // Both rows are cut to the same stretch, since their run lengths are subtracted from each
    // other below.
    const auto scanned = [](const Codes& codes) { return std::span<const int>(codes).first(scannedPositions); };
    const Codes clauseRuns = runLengths(scanned(clause));
    const Codes combinedRuns = runLengths(scanned(combined));
    const auto spans = clauseSpans(spanEnds(combined, positions));

    // Clause-level codes 1 0 2 0 with a sub-clause code 4 at the second position combine to 1 4 2
    // 0. The first combined run is then 3 long against 1 at clause level, an excess of 2. Without
    // sub-clause words both runs are equal and the excess is 0; an absent combined run also counts
    // as 0.
    std::array<int, runExcessEntries> runExcess{};
    for (std::size_t k = 0; k < runExcess.size(); ++k)
        runExcess[k] = entryOr0(combinedRuns, k) >= 1 ? entryOr0(combinedRuns, k) - entryOr0(clauseRuns, k) : 0;
    // All four clauses get a sentence; one without a run is reported as lacking a sub-clause.
    for (int k = 0; k < reportedClauses; ++k)
        out += runExcess[static_cast<std::size_t>(k)] >= 1 ? holdsTexts[static_cast<std::size_t>(k)]
                                                           : lacksTexts[static_cast<std::size_t>(k)];

    const Codes nestedRuns = runLengths(std::span<const int>(nested).first(static_cast<std::size_t>(positions)));
    out += first ? "-----ffdb[]--------" : "---ffdb[]---";
    appendEntries(out, nestedRuns, 4);

    for (const auto& [m, text] : printedLists) {
        const Span span = spans[static_cast<std::size_t>(m - 1)];
        out += text.lead;
        appendEntries(out, subClauseCodes(nested, span), subClauseWords(nested, span) + text.extraEntries);
    }

    SubClauseGroups groups;
    // The role tests and the sentences above use the same excess, so they agree on which clauses
    // hold a sub-clause.
    for (std::size_t k = 0; k < groups.present.size(); ++k) groups.present[k] = runExcess[k] >= 1;
    // Slot counts are needed for clauses 1 and 4 only, because the roles of groups ffc1 and ffc2
    // are decided from the excess.
    groups.clause1 = slotRoleCounts(slots, spanCodeCounts(combined, spans[0], entryOr0(combinedRuns, 0)),
                                    subClauseWords(nested, spans[0]));
    groups.clause4 = slotRoleCounts(slots, spanCodeCounts(combined, spans[3], entryOr0(combinedRuns, 3)),
                                    subClauseWords(nested, spans[3]));
    const auto excessOf = [&](int component) {
        // Component codes start at 1 and the lists at 0. Three filled slots against two listed
        // positions give an excess of 1.
        return nonEmptyWords(slots, component, &WordSlot::word) - c.lists[static_cast<std::size_t>(component - 1)].count;
    };
    groups.excess = {excessOf(C::adverbial), excessOf(C::attributive), excessOf(C::subject), excessOf(C::object)};
    out += classifySubClauseGroups(groups).printed;

    out += "注：由于运算的复杂性和存储空间的限制，对于含从附附句的分句不再进行语法搭配的分析。";
    return out;
}

void reportSubClauseGroups(World& world) {
    const auto& c = world.sentence.components;
    if (!hasSubClauseGroups(c)) return;
    world.os.console.write(subClauseReport(c, world.sentence.slots, world.intake.book.firstSentence));
}

}  // namespace quor::analysis
