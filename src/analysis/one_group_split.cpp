/*
 * Turns the component codes at each word position into two separate sets of slot texts, one per
 * clause level. Codes are first copied into rows without negative values, the partitions turn
 * those rows into slot index lists, and the lists then choose which texts go to which level. The
 * subject takes a path of its own with wider lists; the other five components share one. The core
 * mark rows are a by-product of the same partitions, so they are copied out last.
 */
#include "analysis/one_group_split.h"

#include <algorithm>

#include "analysis/group_slot_partition.h"
#include "analysis/slot_distribution.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

// Fills both levels' texts of one component from its two slot index lists. The main
// clause always reads the clause-level texts; the group reads them too when the whole
// group fills the component (its words hold that component's slots as clause-level words),
// else its own nested-level texts.
void distributeComponent(const WordSlots& slots, int component, bool groupAtClauseLevel, std::span<const int> groupList,
                         std::span<const int> mainList, OneGroupSplit& split) {
    // The text arrays are indexed by the component code itself, unlike the mark rows, which start
    // at code minus 1.
    const auto c = static_cast<std::size_t>(component);
    const SlotTexts clauseWords = slotTextsOf(slots, component, &WordSlot::word);
    const SlotTexts clauseCategories = slotTextsOf(slots, component, &WordSlot::category);
    // With groupAtClauseLevel set, both levels draw on the same texts and differ by their index
    // lists alone.
    const SlotTexts groupWords = groupAtClauseLevel ? clauseWords : slotTextsOf(slots, component, &WordSlot::nestedWord);
    const SlotTexts groupCategories =
        groupAtClauseLevel ? clauseCategories : slotTextsOf(slots, component, &WordSlot::nestedCategory);
    // Words and categories go through the same index list, which keeps each word beside its own
    // category.
    split.group.words[c] = distributeSlots(groupList, groupWords);
    split.group.categories[c] = distributeSlots(groupList, groupCategories);
    split.main.words[c] = distributeSlots(mainList, clauseWords);
    split.main.categories[c] = distributeSlots(mainList, clauseCategories);
}

}  // namespace

OneGroupSplit splitOneGroup(const World& world) {
    const auto& positions = world.sentence.components;
    const EmbeddedClauses& embedded = world.sentence.embedded;
    const int count = positions.positionCount;

    PositionRow mainCodes{};
    PositionRow nestedCodes{};
    for (int i = 0; i < examinedPositions(count); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A negative code becomes 0, the value that positions past the examined ones already hold,
        // so later steps meet one value for no component.
        mainCodes[at] = std::max(0, positions.mainComponentAt[at]);
        nestedCodes[at] = std::max(0, positions.mainNestedComponentAt[at]);
    }
    // The group goes into the first of three group rows; the other two stay zero.
    const GroupCodes codes{mainCodes, {nestedCodes, {}, {}}};

    OneGroupSplit split;
    split.main.lists = clauseLevel(positions);
    split.group.lists = nestedLevel(positions);

    // The subject's marks are ours: every other group word is marked, and the partition
    // drops those marks unless the group fills the subject.
    PositionRow& subjectGroup = split.groupMarks[0];
    // Both names are references into the result, so the marking calls below fill row 0 of each
    // level directly.
    PositionRow& subjectMain = split.mainMarks[0];
    markClauseRow(nestedCodes, count, C::subject, oneGroup.markers[0], oneGroup.otherMarks[0], OtherWord::marked,
                  subjectGroup);
    // The component code doubles as the marker here, which gives the main clause's subject words
    // the mark 1.
    markClauseRow(mainCodes, count, C::subject, C::subject, 0, OtherWord::unmarked, subjectMain);
    // This has to be a copy: adding the main row to a reference would change the group marks that
    // the result hands out.
    PositionRow subjectMarkers = subjectGroup;
    addRow(subjectMain, count, subjectMarkers);
    WideGroupSlots subject;
    partitionSubjectSlotsOneGroup(count, embedded.roleCountOf(C::subject), subjectMarkers, subject);

    // One place more than there are components lets a code serve as index; places 0 and C::subject
    // stay empty.
    std::array<GroupMarkRows, componentCount + 1> marks{};
    std::array<GroupSlots, componentCount + 1> lists{};
    partitionPredicateSlotsOneGroup(count, codes, marks[C::predicate], lists[C::predicate]);
    partitionObjectSlotsOneGroup(count, embedded.roleCountOf(C::object), codes, marks[C::object], lists[C::object]);
    partitionAttributiveSlotsOneGroup(count, embedded.roleCountOf(C::attributive), codes, marks[C::attributive],
                                      lists[C::attributive]);
    partitionAdverbialSlotsOneGroup(count, embedded.roleCountOf(C::adverbial), codes, marks[C::adverbial],
                                    lists[C::adverbial]);
    partitionComplementSlotsOneGroup(count, codes, marks[C::complement], lists[C::complement]);

    distributeComponent(world.sentence.slots, C::subject, embedded.roleCountOf(C::subject) > 0, subject.groups[0].view(),
                        subject.main.view(), split);
    // Relies on the codes from predicate to complement being consecutive; the subject was
    // distributed just above.
    for (int c = C::predicate; c <= C::complement; ++c) {
        const auto& list = lists[static_cast<std::size_t>(c)];
        distributeComponent(world.sentence.slots, c, embedded.roleCountOf(c) > 0, list.groups[0].view(), list.main.view(), split);
    }

    for (int c = C::predicate; c <= C::object; ++c) {
        // Code 2 goes to row 1 and code 3 to row 2; row 0 was filled through the references.
        const auto at = static_cast<std::size_t>(c - 1);
        split.mainMarks[at] = marks[static_cast<std::size_t>(c)].main;
        split.groupMarks[at] = marks[static_cast<std::size_t>(c)].groups[0];
    }
    return split;
}

}  // namespace quor::analysis
