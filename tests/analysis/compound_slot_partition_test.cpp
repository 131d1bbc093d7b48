/*
 * Checks how the words of one component are shared out over the clauses of a compound sentence.
 * Each clause has a row of component codes with 0 wherever a position is not its own; the
 * partition marks the wanted component per clause, keeps the marks in sentence order and lists for
 * each clause the indexes of its words among them. The subject variant also takes the separator
 * list, which decides whether clauses 3 to 6 are present, and reports on those clauses to a
 * console that the tests record.
 */
#include "analysis/compound_slot_partition.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis_test_support.h"
#include "split_partitions.h"

namespace quor::analysis {
namespace {

using testing::entries;
using testing::partitionCompound;
using Ints = std::vector<int>;

// Fills list arrays before a call, so that entries the partition leaves alone can be told from
// written indexes.
constexpr int stale = 55;

// Six clause rows from one code row and the clause each position belongs to (0: none).
struct CompoundSentence {
    std::array<Ints, compoundClauseLimit> rowData;
    CompoundSentence(const Ints& codes, const Ints& clauseOf) {
        for (auto& r : rowData) r.assign(codes.size(), 0);
        for (std::size_t p = 0; p < codes.size(); ++p) {
            // Clause numbers start at 1 and rows at 0: in twoClauses position 4 has code 1 and
            // clause 2, so rowData[1][4] becomes 1. Neither index is checked, so clauseOf needs an
            // entry for each code.
            if (clauseOf[p] > 0) rowData[static_cast<std::size_t>(clauseOf[p] - 1)][p] = codes[p];
        }
    }
    CompoundRows rows() const {
        CompoundRows r;
        for (std::size_t k = 0; k < r.size(); ++k) r[k] = rowData[k];
        return r;
    }
    int count() const { return static_cast<int>(rowData[0].size()); }
};

CompoundSlots staleSlots() {
    CompoundSlots slots;
    for (auto& s : slots) s.values.fill(stale);
    return slots;
}

struct RecordingConsole {
    platform::Console console{platform::ConsoleMode::record};
    const std::string& log() const { return console.recorded(); }
};

// Clause 1 holds words 0 to 2, clause 2 words 4 to 6; codes S P O, a separator between.
const CompoundSentence twoClauses({1, 2, 3, 0, 1, 2, 3, 0}, {1, 1, 1, 0, 2, 2, 2, 0});

TEST(CompoundPartition, TwoClausesGiveEachClauseItsSlot) {
    for (const auto& member : compoundMembers) {
        if (member.component > 3) continue;
        CompoundSlots slots = staleSlots();
        const CompoundMarking marking =
            partitionCompoundSlots(member, twoClauses.count(), allClausesPresent, twoClauses.rows(), slots);
        // Clause 1 marks its word 9 and clause 2 marks its word 8. The lists below hold indexes
        // into these marks, not positions: clause 2's subject stands at position 4 but is the
        // second mark, hence 1.
        EXPECT_EQ(entries(marking.kept), (Ints{9, 8})) << member.component;
        EXPECT_EQ(entries(slots[0]), (Ints{0})) << member.component;
        EXPECT_EQ(entries(slots[1]), (Ints{1})) << member.component;
        for (std::size_t k = 2; k < slots.size(); ++k) {
            EXPECT_EQ(slots[k].count, 0);
            EXPECT_EQ(slots[k].values[0], stale) << "a list without entries keeps its array";
        }
    }
}

TEST(CompoundPartition, SubjectReportsAbsentLaterClauses) {
    RecordingConsole out;
    CompoundSlots slots;
    const Ints separators{3, 7, 0, 0, 0, 0};
    partitionSubjectSlotsCompound(out.console, twoClauses.count(), separators, twoClauses.rows(), slots);
    // The names run one behind the clauses: jjc2 is clause 3 and jjc5 clause 6. Entries 3 to 6 of
    // the separator list are 0, so all four are reported absent.
    EXPECT_EQ(out.log(), "jjc2[]不存在。jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。");
    EXPECT_EQ(entries(slots[0]), (Ints{0}));
    EXPECT_EQ(entries(slots[1]), (Ints{1}));
}

TEST(CompoundPartition, SubjectPrintsAPresentClausesMarkedRow) {
    // Five positions; word 3 is the subject of clause 4, and only clause 4 is present.
    Ints clause4{0, 0, 0, 1, 0};
    CompoundRows rows;
    rows[3] = clause4;
    RecordingConsole out;
    CompoundSlots slots;
    // The fourth entry makes clause 4 present, while the zeros leave clauses 3, 5 and 6 absent.
    // The row prints without gaps, so 0, 0, 0, -9, 0 reads 000-90.
    partitionSubjectSlotsCompound(out.console, 5, Ints{2, 3, 0, 4, 0, 0}, rows, slots);
    EXPECT_EQ(out.log(), "jjc2[]不存在。---xs0001---000-90jjc4[]不存在。jjc5[]不存在。");
    EXPECT_EQ(entries(slots[3]), (Ints{0}));
}

TEST(CompoundPartition, SubjectTextsWithNoPositions) {
    RecordingConsole out;
    CompoundSlots slots = staleSlots();
    partitionSubjectSlotsCompound(out.console, 0, Ints{1, 2, 3, 4, 5, 0}, CompoundRows{}, slots);
    EXPECT_EQ(out.log(), "---xs001------xs0001------xs00001---jjc5[]不存在。");
    for (const auto& s : slots) EXPECT_EQ(s.count, 0);
}

TEST(CompoundPartition, AbsentClauseListsNothingWhateverItsRowHolds) {
    // Subjects in clauses 1 to 4; the separator list marks only clause 3 present.
    const CompoundSentence s({1, 0, 1, 0, 1, 0, 1}, {1, 0, 2, 0, 3, 0, 4});
    RecordingConsole out;
    CompoundSlots slots;
    // The list ends after three entries, and the entries it lacks count as absent just as zeros
    // do. Clause 4's subject at position 6 therefore reaches no list.
    partitionSubjectSlotsCompound(out.console, s.count(), Ints{1, 3, 5}, s.rows(), slots);
    EXPECT_EQ(entries(slots[2]), (Ints{2}));
    EXPECT_TRUE(entries(slots[3]).empty());
    EXPECT_EQ(out.log(), "---xs001---0000700jjc3[]不存在。jjc4[]不存在。jjc5[]不存在。");
}

TEST(CompoundPartition, SixClausesEachListTheirOwnWords) {
    // Six clauses of three words each (S P O): eighteen positions.
    Ints codes, clauseOf;
    for (int k = 1; k <= 6; ++k) {
        codes.insert(codes.end(), {1, 2, 3});
        clauseOf.insert(clauseOf.end(), {k, k, k});
    }
    const CompoundSentence s(codes, clauseOf);
    RecordingConsole out;
    CompoundSlots subject, others;
    partitionSubjectSlotsCompound(out.console, s.count(), Ints{3, 6, 9, 12, 15, 18}, s.rows(), subject);
    for (std::size_t k = 0; k < subject.size(); ++k) EXPECT_EQ(entries(subject[k]), (Ints{static_cast<int>(k)})) << k;
    for (int component : {2, 3}) {
        partitionCompoundSlots(compoundMembers[static_cast<std::size_t>(component - 1)], s.count(), allClausesPresent,
                               s.rows(), others);
        for (std::size_t k = 0; k < others.size(); ++k) EXPECT_EQ(entries(others[k]), (Ints{static_cast<int>(k)})) << k;
    }
    // Each clause's subject carries its marker; its predicate and object keep their codes.
    EXPECT_EQ(out.log(),
              "---xs001---000000723000000000"      // clause 3: 7 at position 6
              "---xs0001---000000000-923000000"    // clause 4: -9 at 9
              "---xs00001---000000000000-823000"   // clause 5: -8 at 12
              "---xs000001---000000000000000-723"); // clause 6: -7 at 15
}

TEST(CompoundPartition, CollidingMarksTakeAnIndexButNoList) {
    // Position 1 in clauses 1 and 2 at once: 9 + 8 = 17; position 3 a subject in clause 1
    // and a predicate in clause 2, which the object partition sums to 3.
    Ints clause1{3, 3, 0, 1, 3}, clause2{0, 3, 3, 2, 0};
    CompoundRows rows;
    rows[0] = clause1;
    rows[1] = clause2;
    CompoundSlots slots;
    // Marks and leftover codes are added up per position: 9, 9 + 8 = 17, 8, 1 + 2 = 3 and 9.
    // Neither 17 nor 3 is a clause's marker, so indexes 1 and 3 are used up without being listed.
    const CompoundMarking marking = partitionCompoundSlots(compoundMembers[2], 5, allClausesPresent, rows, slots);
    EXPECT_EQ(entries(marking.kept), (Ints{9, 17, 8, 3, 9}));
    EXPECT_EQ(entries(slots[0]), (Ints{0, 4}));
    EXPECT_EQ(entries(slots[1]), (Ints{2}));

    // The predicate partition counts only predicate codes.
    Ints p1{1, 0}, p2{2, 0};
    rows = {};
    rows[0] = p1;
    rows[1] = p2;
    // Adding clause 1's subject code would give 1 + 8 = 9, the marker of clause 1; index 0 in
    // clause 2's list shows that the 8 stood alone.
    partitionCompound(C::predicate, 2, rows, slots);
    EXPECT_EQ(entries(slots[1]), (Ints{0}));
}

TEST(CompoundPartition, NinthWordStandsInItsClauseList) {
    const CompoundSentence s({4, 4, 4, 4, 4, 0, 4, 4, 4, 4}, {1, 1, 1, 1, 1, 0, 2, 2, 2, 2});
    CompoundSlots slots;
    partitionCompound(C::attributive, s.count(), s.rows(), slots);
    EXPECT_EQ(entries(slots[0]), (Ints{0, 1, 2, 3, 4}));
    // The ninth word is at position 9, but position 5 has no code, so its index is 8.
    EXPECT_EQ(entries(slots[1]), (Ints{5, 6, 7, 8}));
}

TEST(CompoundPartition, EveryNamedMemberUsesItsRow) {
    const CompoundSentence s({1, 2, 3, 4, 5, 6}, {1, 1, 1, 2, 2, 2});
    CompoundSlots slots;
    partitionCompound(C::predicate, s.count(), s.rows(), slots);
    EXPECT_EQ(entries(slots[0]), (Ints{0}));
    partitionCompound(C::object, s.count(), s.rows(), slots);
    EXPECT_EQ(entries(slots[0]), (Ints{0}));
    partitionCompound(C::adverbial, s.count(), s.rows(), slots);
    EXPECT_EQ(entries(slots[1]), (Ints{0}));
    // The object call left an entry in clause 1's list, so an empty list shows that a call also
    // resets clauses it finds no words for.
    EXPECT_TRUE(entries(slots[0]).empty());
    partitionCompound(C::complement, s.count(), s.rows(), slots);
    EXPECT_EQ(entries(slots[1]), (Ints{0}));
}

}  // namespace
}  // namespace quor::analysis
