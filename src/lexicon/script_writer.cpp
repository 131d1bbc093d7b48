/*
 * Turns one script row into its effects on the world in a fixed order: trace texts, codes, length,
 * punctuation mark, further effect, with the length taken from the row's first write.
 */
#include "lexicon/script_row.h"

#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

void storeCodes(ActionScripts& scripts, const ArraySet& arrays, int start, const Codes& codes) {
    for (ActionArray array : arrays) {
        int index = start;
        for (int code : codes) scripts.store(array, index++, code);
    }
}

}  // namespace

void writeScript(World& world, const ScriptRow& row) {
    for (std::string_view text : row.trace.texts) print(world, text);
    if (row.trace.lineEnd) printLine(world, "");

    auto& state = world.senses;
    auto& scripts = state.scripts;
    const int position = row.start.position;
    const int start = scripts.startOf(position) + (row.start.oneFurther ? 1 : 0);
    for (const ScriptWrite& write : row.writes) storeCodes(scripts, write.arrays, start, write.codes);

    const int length = scriptLength(row);
    // The length counts codes alone, so a slot left free by oneFurther is not in it.
    if (row.length == ownsLength) scripts.setLength(position, length);

    const ScriptMark& mark = row.mark;
    if (mark.value != noPunctuationValue && state.punctuationMode == mark.value) {
        // Five codes from start s fill s to s + 4, so a mark placed after them goes to s + 5,
        // outside the length; placed first, it overwrites the code at s.
        const int markIndex = mark.placement == MarkPlacement::after ? start + length : start;
        if (!mark.arrays.empty()) storeCodes(scripts, mark.arrays, markIndex, {mark.code});
        else
            for (const ScriptWrite& write : row.writes) storeCodes(scripts, write.arrays, markIndex, {mark.code});
    }

    if (row.also.run) row.also.run(world);
}

}  // namespace quor::lexicon
