/*
 * Divides a sentence with embedded clause groups into slot texts and marks for the main clause and
 * for each group. placeGroups finds where each group starts and keeps the component codes there
 * that agree with the group's code list. splitGroups feeds those codes and the main clause's own
 * to the partition functions, which yield index lists per component, and distributeComponent then
 * picks the texts through these lists. Subject marks have to exist before the subject partition,
 * which reads them; predicate and object marks come out of their partitions and are copied to the
 * result at the end.
 */
#include "analysis/group_split.h"

#include <algorithm>
#include <vector>

#include "analysis/slot_distribution.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

using C = intake::Component;

// A negative entry reads as 0, which counts as no nested word. `p` is not checked, so callers
// bound it first.
int nestedCodeAt(const intake::ComponentPositions& positions, int p) {
    return std::max(0, positions.mainNestedComponentAt[static_cast<std::size_t>(p)]);
}

// The positions the groups are taken to end before.
std::vector<int> mainClausePositions(const intake::ComponentPositions& positions) {
    const int scanned = std::clamp(positions.mainNestedWordCount + positions.mainWordCount, 0, intake::maxPositions);
    std::vector<int> found;
    for (int p = 0; p < scanned; ++p)
        if (nestedCodeAt(positions, p) == 0) found.push_back(p);
    // Raising the count to 0 before the cast keeps a negative one from becoming a huge size, and
    // the minimum keeps resize from padding the list with zeros, which would read as position 0.
    // With mainWordCount 2 and free positions 3, 7 and 8, the result is 3 and 7.
    found.resize(std::min(found.size(), static_cast<std::size_t>(std::max(0, positions.mainWordCount))));
    return found;
}

// One component's texts at every level: the main clause from the clause-level slots, a
// group from them too when it fills the component, else from its nested-level slots.
void distributeComponent(const WordSlots& slots, int component, const GroupRoles& roles, int groups,
                         const std::array<SlotIndexList, embeddedGroupLimit>& groupLists, const SlotIndexList& mainList,
                         GroupSplit& split) {
    const auto c = static_cast<std::size_t>(component);
    // The four text lists are read once per component, as the main clause and the groups pick from
    // them through separate index lists.
    const SlotTexts clauseWords = slotTextsOf(slots, component, &WordSlot::word);
    const SlotTexts clauseCategories = slotTextsOf(slots, component, &WordSlot::category);
    const SlotTexts nestedWords = slotTextsOf(slots, component, &WordSlot::nestedWord);
    const SlotTexts nestedCategories = slotTextsOf(slots, component, &WordSlot::nestedCategory);
    split.main.words[c] = distributeSlots(mainList.view(), clauseWords);
    split.main.categories[c] = distributeSlots(mainList.view(), clauseCategories);
    for (int g = 0; g < groups; ++g) {
        const auto at = static_cast<std::size_t>(g);
        const bool clauseLevel = roles[at] == component;
        split.groups[at].words[c] = distributeSlots(groupLists[at].view(), clauseLevel ? clauseWords : nestedWords);
        split.groups[at].categories[c] =
            distributeSlots(groupLists[at].view(), clauseLevel ? clauseCategories : nestedCategories);
    }
}

}  // namespace

GroupPlacement placeGroups(const intake::ComponentPositions& positions, const GroupCodeLists& lists,
                           std::span<const int> runLengths, int groups) {
    GroupPlacement placement;
    const std::vector<int> ends = mainClausePositions(positions);
    const int count = positions.positionCount;
    for (int g = 0; g < std::min(groups, embeddedGroupLimit); ++g) {
        const auto at = static_cast<std::size_t>(g);
        // A group without a run length counts as length 0: it can still be placed but compares no
        // positions.
        const int length = at < runLengths.size() ? runLengths[at] : 0;
        if (at < ends.size()) {
            // With ends 3 and 7 and lengths 3 and 2, group 0 starts at 0 and group 1 at 5.
            placement.starts[at] = ends[at] - length;
        } else if (g > 0) {
            // With 10 positions and length 3 the start is 6: the group covers 6 to 8, and position
            // 9 stays outside it.
            placement.starts[at] = count - 1 - length;
        } else {
            continue;
        }
        placement.placed[at] = true;
        const int start = placement.starts[at];
        // A run longer than the room before its end has a negative start. The loop then begins at
        // position 0 but still counts list entries from the start: with start -1, position 0 is
        // compared with entry 1.
        for (int p = std::max(start, 0); p < start + length && p < std::min(count, markedPositionLimit); ++p) {
            const int code = nestedCodeAt(positions, p);
            if (code == lists[at].at(p - start)) placement.codesAt[at][static_cast<std::size_t>(p)] = code;
        }
    }
    return placement;
}

GroupSplit splitGroups(const World& world, const GroupSplitShape& split, const GroupRoles& roles,
                       const GroupCodeLists& lists, const std::array<ComponentCounts, embeddedGroupLimit>& counts) {
    const auto& positions = world.sentence.components;
    const GroupShape& shape = split.shape;
    const int groups = std::min(shape.groups, embeddedGroupLimit);
    const int count = positions.positionCount;
    const GroupPlacement placement = placeGroups(positions, lists, world.sentence.embedded.runLengths, groups);

    PositionRow mainCodes{};
    for (int i = 0; i < examinedPositions(count); ++i)
        mainCodes[static_cast<std::size_t>(i)] = std::max(0, positions.mainComponentAt[static_cast<std::size_t>(i)]);
    GroupCodes codes{mainCodes, {}};
    for (int g = 0; g < groups; ++g) codes.groups[static_cast<std::size_t>(g)] = placement.codesAt[static_cast<std::size_t>(g)];

    GroupSplit out;
    out.main.lists = clauseLevel(positions);
    for (int g = 0; g < groups; ++g) {
        ClauseLevelTexts& level = out.groups[static_cast<std::size_t>(g)];
        level.lists = nestedLevel(positions);
        // Groups share the nested lists, so a group starts after the words of the groups before
        // it. If groups 0 and 1 have 2 and 1 objects, group 2's objects start at entry 3.
        for (int h = 0; h < g; ++h)
            for (int c = 1; c <= componentCount; ++c)
                level.starts[static_cast<std::size_t>(c)] += counts[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)];
    }

    // Subject markers: every group marks its subjects and its other words; the partition
    // drops the other words of a group that does not fill the subject.
    PositionRow subjectMarkers{};
    markClauseRow(mainCodes, count, C::subject, C::subject, 0, OtherWord::unmarked, out.coreMarks[0][0]);
    addRow(out.coreMarks[0][0], count, subjectMarkers);
    for (int g = 0; g < groups; ++g) {
        const auto at = static_cast<std::size_t>(g);
        PositionRow& row = out.coreMarks[at + 1][0];
        markClauseRow(codes.groups[at], count, C::subject, shape.markers[at], shape.otherMarks[at], OtherWord::marked, row);
        addRow(row, count, subjectMarkers);
    }
    std::array<GroupSlots, componentCount + 1> slotLists{};
    // Member 0 belongs to the subject, the one component divided by markers; the others are
    // divided by codes, each with the member one below its component code.
    partitionFromMarkers(shape, split.members[0], count, heldByRoles(C::subject, roles), subjectMarkers,
                         slotLists[C::subject]);
    std::array<GroupMarkRows, componentCount + 1> marks{};
    for (int c = C::predicate; c <= C::complement; ++c) {
        const auto at = static_cast<std::size_t>(c);
        partitionFromCodes(shape, split.members[at - 1], count, heldByRoles(c, roles), codes, marks[at], slotLists[at]);
    }

    for (int c = C::subject; c <= C::complement; ++c) {
        const auto& list = slotLists[static_cast<std::size_t>(c)];
        distributeComponent(world.sentence.slots, c, roles, groups, list.groups, list.main, out);
    }
    // Row 0 already holds the subject marks, so predicate and object go to rows 1 and 2, the order
    // coreRows returns them in.
    for (int c = C::predicate; c <= C::object; ++c) {
        const auto at = static_cast<std::size_t>(c);
        out.coreMarks[0][at - 1] = marks[at].main;
        for (int g = 0; g < groups; ++g)
            out.coreMarks[static_cast<std::size_t>(g) + 1][at - 1] = marks[at].groups[static_cast<std::size_t>(g)];
    }
    return out;
}

}  // namespace quor::analysis
