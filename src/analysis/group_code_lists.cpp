/*
 * Splits nested component codes into one list per embedded group and answers questions about such
 * lists. buildGroupCodeLists comes first, since the other functions read the lists it fills; no
 * state is kept between calls.
 */
#include "analysis/group_code_lists.h"

#include <algorithm>

namespace quor::analysis {
namespace {

constexpr int touchTestedCodes = 10;
constexpr int laterSubjectsTested = 4;  // the second to the fourth subject code

}  // namespace

GroupCodeLists buildGroupCodeLists(std::span<const int> nestedCodes) {
    GroupCodeLists lists{};
    int current = 0;
    // A gap closes a list only after a code has entered it, so leading and repeated zeros open no
    // empty list: 0 1 2 0 0 3 gives {1, 2} and {3}.
    bool started = false;
    for (const int code : firstEntries(nestedCodes, markedPositionLimit)) {
        GroupCodeList& list = lists[static_cast<std::size_t>(current)];
        if (code >= 1) {
            if (list.count < groupCodeListCapacity) list.values[static_cast<std::size_t>(list.count++)] = code;
            started = true;
        } else if (started && current < groupCodeListCount - 1) {
            ++current;
            started = false;
        }
    }
    return lists;
}

bool groupTouches(const GroupCodeList& list) {
    const int tested = std::min(list.length(), touchTestedCodes);
    int firstPredicate = 0;
    for (int i = 0; i < tested; ++i) {
        if (list.at(i) == intake::Component::predicate) {
            firstPredicate = i;
            break;
        }
    }
    // Ends as the index of the last subject among the second to fourth. Codes 1 2 3 1 give 3
    // against a predicate at 1, so the group touches; with a single subject it stays 0 and the
    // test fails.
    int laterSubject = 0;
    int subjects = 0;
    for (int i = 0; i < tested; ++i) {
        if (list.at(i) != intake::Component::subject) continue;
        if (++subjects >= 2 && subjects <= laterSubjectsTested) laterSubject = i;
    }
    return laterSubject > firstPredicate;
}

int firstTouchingGroup(const GroupCodeLists& lists, int groups) {
    for (int g = 0; g < std::min(groups, groupCodeListCount); ++g)
        if (groupTouches(lists[static_cast<std::size_t>(g)])) return g;
    return -1;
}

ComponentCounts countComponents(const GroupCodeList& list, int length) {
    ComponentCounts counts{};
    for (int i = 0; i < std::min(length, list.length()); ++i) {
        const int code = list.at(i);
        // The range check keeps the index inside the array; entry 0 stays 0.
        if (code >= 1 && code <= componentCount) ++counts[static_cast<std::size_t>(code)];
    }
    return counts;
}

}  // namespace quor::analysis
