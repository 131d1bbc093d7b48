/*
 * Feeds short letter-coded sentences to the splitter that divides a compound sentence into its
 * clauses. A helper turns the letters into positions, clause sizes and slot texts; from these the
 * splitter returns for each clause a span, component counts and its own slots, plus the separator
 * positions. On the way its subject partition reports on clauses 3 to 6 to the console. Counts and
 * slots come about separately, so the later tests hold them against each other where they differ.
 */
#include "analysis/compound_split.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis_test_support.h"

namespace quor::analysis {
namespace {

using testing::componentOfLetter;
using testing::entries;
using Ints = std::vector<int>;

// A compound sentence as the token loop records it, from words separated by blanks: "1S" is
// a subject of clause 1 (letters as in the test support), "1_" a word of clause 1 without
// component, "," any position without code or clause. Word k of a component fills its
// slot k with the text "p" and its position.
struct CompoundInput {
    intake::ComponentPositions positions;
    WordSlots slots;
};

CompoundInput compoundInput(const std::string& words) {
    CompoundInput in;
    auto& c = in.positions;
    std::istringstream stream(words);
    for (std::string w; stream >> w;) {
        const int p = c.positionCount++;
        if (w.size() < 2 || w[0] < '1' || w[0] > '6') continue;
        // The size includes words without a component, while clauseWordCount below leaves them
        // out: 1S 1_ 1P gives size 3 but two coded words.
        ++c.clauseSizes[static_cast<std::size_t>(w[0] - '1')];
        const int code = componentOfLetter(w[1]);
        if (code == 0) continue;
        c.clauseComponentAt[static_cast<std::size_t>(p)] = code;
        c.lists[static_cast<std::size_t>(code - 1)].append(p);
        ++c.clauseWordCount;
        ComponentSlots& component = in.slots.of(code);
        // The count goes up before the limit is tested, so it can exceed the number of slots; list
        // and count still include a word that has no slot text.
        if (++component.count > slotsPerComponent) continue;
        WordSlot& slot = in.slots.slot(code, component.count);
        // Appended: GCC 12 warns falsely (-Wrestrict) on a literal + std::string.
        slot.word = std::string("p").append(std::to_string(p));
        slot.category = std::string("c").append(std::to_string(p));
    }
    return in;
}

// A clause's span as "first-last" ("" without one) and its counts as letters ("SPO").
std::string spanText(const CompoundClause& clause) {
    if (clause.span.empty()) return "";
    return std::to_string(clause.span.first) + "-" + std::to_string(clause.span.last);
}
std::string countText(const CompoundClause& clause) {
    std::string text;
    // Letters come in component order, not sentence order: the words 6A 6O give OA.
    for (int c = 1; c <= componentCount; ++c) text.append(static_cast<std::size_t>(clause.countOf(c)), "SPOADC"[c - 1]);
    return text;
}

struct SplitCase {
    const char* what;
    const char* words;
    int clauseCount;
    std::vector<std::string> spans;   // clauses 1 to 6; missing entries: no span
    std::vector<std::string> counts;  // likewise: no words counted
    // In the cases below these are the code-0 positions behind the first coded word, so a leading
    // comma is missing and a 1_ word is included.
    Ints separators;
};

// The clause count is the unbroken run of clauses with words, starting at clause 1. Sizes 2, 2, 0,
// 1 give 2; sizes 2, 0, 2 give a run of one, which like a sentence without clause 1 counts as 0
// and yields no spans.
TEST(CompoundSplit, ClausesSpanTheirWordsAndTheSeparatorsBeforeThem) {
    // A window closes on the number of coded words, not on the clause they belong to. In 1S 1_ 1P
    // , 2S 2P clause 1 has size 3, and the third coded word is 2S at position 4, hence span 0-4
    // and counts SSP; one coded word remains where clause 2 needs two, so it gets no end.
    const SplitCase cases[] = {
        {"one clause is no compound sentence", "1S 1P 1O ,", 0, {}, {}, {3}},
        {"two clauses around a comma; the last runs to the sentence's end", "1S 1P , 2S 2P ,", 2,
         {"0-1", "2-5"}, {"SP", "SP"}, {2, 5}},
        {"three clauses", "1S 1P , 2P 2O , 3S 3P ,", 3, {"0-1", "2-4", "5-8"}, {"SP", "PO", "SP"}, {2, 5, 8}},
        {"six clauses", "1S 1P , 2P , 3O , 4P 4C , 5S 5P , 6A 6O ,", 6,
         {"0-1", "2-3", "4-5", "6-8", "9-11", "12-15"}, {"SP", "P", "O", "PC", "SP", "OA"}, {2, 4, 6, 9, 12, 15}},
        {"a clause without words between two", "1S 1P , 3S 3P ,", 0, {}, {}, {2, 5}},
        {"clause sizes 2, 2, 0, 1: the fourth clause's word is in no count", "1S 1P , 2S 2P , 4P", 2,
         {"0-1", "2-6"}, {"SP", "SP"}, {2, 5}},
        {"clause 1 without words", "2S 2P , 3S 3P", 0, {}, {}, {2}},
        {"a comma at the start widens clause 1's window and is no separator", ", 1S 1P , 2S 2P", 2,
         {"0-2", "3-5"}, {"SP", "SP"}, {3}},
        {"a comma at the end lies past the last clause's window", "1S 1P , 2S 2P 2O , ,", 2,
         {"0-1", "2-7"}, {"SP", "SPO"}, {2, 6, 7}},
        {"a clause word without code ends clause 1 at clause 2's subject and leaves clause 2 no end",
         "1S 1_ 1P , 2S 2P", 2, {"0-4"}, {"SSP"}, {1, 3}},
        {"a comma and a connective before clause 2: its last word counts too", "1S 1P , , 2S 2P ,", 2,
         {"0-1", "2-6"}, {"SP", "SP"}, {2, 3, 6}},
        {"three clauses, each after a comma and a connective", "1S 1P , , 2S 2P , , 3P 3O ,", 3,
         {"0-1", "2-5", "6-10"}, {"SP", "SP", "PO"}, {2, 3, 6, 7, 10}},
        {"a clause after three separators", "1S 1P , , , 2S 2A 2P", 2, {"0-1", "2-7"}, {"SP", "SPA"}, {2, 3, 4}},
        {"a leading connective and two code-0 positions inside clause 1", ", 1S , , 1P 2S 2P", 2, {"0-4", "5-6"},
         {"SP", "SP"}, {2, 3}},
        {"with no separator the last clause also counts the code after its last word", "1S 1P 2S 2P 4P", 2,
         {"0-1", "2-4"}, {"SP", "SPP"}, {}},
    };
    for (const SplitCase& k : cases) {
        const CompoundInput in = compoundInput(k.words);
        platform::Console console(platform::ConsoleMode::record);
        const CompoundSplit split = splitCompoundClauses(console, in.positions, in.slots);
        EXPECT_EQ(split.clauseCount, k.clauseCount) << k.what;
        // All six clauses are checked, so a clause missing from a case's lists must really come
        // back without span and counts.
        for (int m = 1; m <= compoundClauseLimit; ++m) {
            const auto i = static_cast<std::size_t>(m - 1);
            EXPECT_EQ(spanText(split.clause(m)), i < k.spans.size() ? k.spans[i] : "") << k.what << ", clause " << m;
            EXPECT_EQ(countText(split.clause(m)), i < k.counts.size() ? k.counts[i] : "") << k.what << ", clause " << m;
        }
        EXPECT_EQ(entries(split.separatorPositions), k.separators) << k.what;
    }
}

TEST(CompoundSplit, EachClauseGetsItsOwnSlotsAndPositions) {
    const CompoundInput in = compoundInput("1S 1P 1O , 2S 2P 2A 2O ,");
    platform::Console console(platform::ConsoleMode::record);
    const CompoundSplit split = splitCompoundClauses(console, in.positions, in.slots);
    struct Expect {
        int clause, component;
        Ints positions;
        std::string firstWord, firstCategory;
    };
    using C = intake::Component;
    const Expect expects[] = {
        {1, C::subject, {0}, "p0", "c0"},     {1, C::object, {2}, "p2", "c2"},
        {2, C::subject, {4}, "p4", "c4"},     {2, C::predicate, {5}, "p5", "c5"},
        {2, C::attributive, {6}, "p6", "c6"}, {2, C::object, {7}, "p7", "c7"},
    };
    for (const Expect& e : expects) {
        const ClauseLevelTexts level = split.clause(e.clause).level();
        const auto c = static_cast<std::size_t>(e.component);
        EXPECT_EQ(Ints(level.lists.of(e.component).begin(), level.lists.of(e.component).end()), e.positions)
            << e.clause << "/" << e.component;
        // Arrays are indexed by component code, then by slot from 0. Clause 2's object is the
        // sentence's second object, yet its text p7 has to arrive in the clause's first slot.
        EXPECT_EQ(level.words[c][0], e.firstWord) << e.clause << "/" << e.component;
        EXPECT_EQ(level.categories[c][0], e.firstCategory) << e.clause << "/" << e.component;
        EXPECT_EQ(level.words[c][1], "") << "only the clause's own slots are moved";
    }
    EXPECT_TRUE(split.clause(1).level().lists.of(C::attributive).empty());
    // The separators are 3 and 8; without a third one clauses 3 to 6 are reported absent.
    EXPECT_EQ(console.recorded(), "jjc2[]不存在。jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。");
}

TEST(CompoundSplit, TheSubjectPartitionReportsTheLaterClausesWithTheirMarkedRows) {
    const CompoundInput in = compoundInput("1S 1P , 2P , 3S 3P ,");
    platform::Console console(platform::ConsoleMode::record);
    const CompoundSplit split = splitCompoundClauses(console, in.positions, in.slots);
    // Clause 3's subject is marked 7, its predicate keeps its code.
    EXPECT_EQ(console.recorded(), "---xs001---00000720jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。");
    // Clause 2 has no subject, so clause 3's is only the second in the sentence, and index 1 of
    // the subject list leads back to position 5.
    EXPECT_EQ(Ints(split.clause(3).level().lists.of(1).begin(), split.clause(3).level().lists.of(1).end()), Ints{5});
}

TEST(CompoundSplit, ALastClauseWithoutClosingPunctuationIsNotMarkedForItsSubjects) {
    // The subject partition takes clause 3 as present only when a third separator follows.
    const CompoundInput in = compoundInput("1S 1P , 2P , 3S 3P");
    platform::Console console(platform::ConsoleMode::record);
    const CompoundSplit split = splitCompoundClauses(console, in.positions, in.slots);
    EXPECT_EQ(console.recorded(), "jjc2[]不存在。jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。");
    // The count is taken from the clause's span, the list from the partition's marks, so a count
    // of 1 does not promise a filled slot.
    EXPECT_EQ(split.clause(3).countOf(intake::Component::subject), 1);
    EXPECT_TRUE(split.clause(3).level().lists.of(intake::Component::subject).empty());
}

TEST(CompoundSplit, WordsPastThePartitionRowsAreCountedButGetNoSlot) {
    // Clause 2's words stand at positions 20 and 21, past the 20 positions a row holds.
    std::string words = "1S";
    // Eighteen commas fill positions 1 to 18, which puts 1P at 19, the last position a row has,
    // and 2S at 20.
    for (int p = 1; p < 19; ++p) words += " ,";
    words += " 1P 2S 2P";
    const CompoundInput in = compoundInput(words);
    platform::Console console(platform::ConsoleMode::record);
    const CompoundSplit split = splitCompoundClauses(console, in.positions, in.slots);
    EXPECT_EQ(split.clauseCount, 2);
    // No separator stands before 2S, so the span opens at the word itself.
    EXPECT_EQ(spanText(split.clause(2)), "20-21");
    EXPECT_EQ(countText(split.clause(2)), "SP");
    EXPECT_TRUE(split.clause(2).level().lists.of(intake::Component::subject).empty());
    EXPECT_TRUE(split.clause(2).level().lists.of(intake::Component::predicate).empty());
    // Clause 1 counts its predicate past the 18 separators.
    EXPECT_EQ(countText(split.clause(1)), "SP");
}

}  // namespace
}  // namespace quor::analysis
