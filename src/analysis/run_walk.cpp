/*
 * Walks a run list once and turns each run of adjacent positions into phrases stored under the
 * slot of the head that closed them. walkedEntries first cuts the list to a non-descending part
 * without repeats, and walkRuns then gathers words and category texts side by side. The gathered
 * text is local to one call, so calls share no state. RunBuilder only supplies the tags and their
 * place.
 */
#include "analysis/run_walk.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quor::analysis {
namespace {

// The entries the walk takes: the usable part of the list, with a position that the
// pairing wrote twice in a row taken once, so that every word of a run joins its phrase
// once and a repetition does not cut the list short.
std::vector<int> walkedEntries(PositionSpan runList) {
    std::vector<int> entries;
    for (const int v : runList) {
        // A falling position ends the list, while an equal one is merely skipped: 3, 4, 4, 5, 2
        // gives 3, 4, 5.
        if (v >= notAPosition || (!entries.empty() && v < entries.back())) break;
        if (entries.empty() || v != entries.back()) entries.push_back(v);
    }
    return entries;
}

}  // namespace

RunPhrases walkRuns(int count, PositionSpan runList, const SlotSource& modifier, const SlotSource& head,
                    TagPlace place, const HeadTags& tags) {
    RunPhrases out;
    const std::vector<int> entries = walkedEntries(runList);
    const int n = static_cast<int>(entries.size());
    // The count limits the visits only; the look-ahead below still reads the whole list.
    const int visits = std::clamp(count, 0, n);
    std::string pending;
    std::string pendingClass;
    for (int i = 0; i < visits; ++i) {
        const int v = entries[static_cast<std::size_t>(i)];
        // For entries 2, 3, 5 the run goes on at 2 and ends at 3, and 5 stands alone and adds
        // nothing.
        const bool runGoesOn = i + 1 < n && entries[static_cast<std::size_t>(i) + 1] == v + 1;
        const bool endsRun = !runGoesOn && i > 0 && v == entries[static_cast<std::size_t>(i) - 1] + 1;
        if (runGoesOn || endsRun) {
            const int asModifier = slotAt(modifier, v, SlotReach::eightFromStart);
            const int asHead = slotAt(head, v, SlotReach::eightFromStart);
            if (asModifier >= 0 && (runGoesOn || asHead < 0)) {
                const auto k = static_cast<std::size_t>(asModifier);
                // Assigning, not appending, drops the words gathered before, so only the last
                // modifier stays behind its tag.
                if (place == TagPlace::beforeModifier) pending = tags[k];
                pending += modifier.words[k];
                pendingClass += modifier.categories[k];
            } else if (asHead >= 0) {
                const auto k = static_cast<std::size_t>(asHead);
                pending += head.words[k];
                if (place == TagPlace::afterHead) pending += tags[k];
                // The exchange also empties the gathered text, so a second head in the same run
                // starts a new phrase.
                out.phrases[k] = std::exchange(pending, {});
                pendingClass += head.categories[k];
                out.classPhrases[k] = std::exchange(pendingClass, {});
            }
        }
        if (!runGoesOn) {
            pending.clear();
            pendingClass.clear();
        }
    }
    return out;
}

RunPhrases RunBuilder::operator()(int count, PositionSpan runList, const SlotSource& modifier,
                                  const SlotSource& head) const {
    return walkRuns(count, runList, modifier, head, kind.place, tagsOf(kind, level));
}

}  // namespace quor::analysis
