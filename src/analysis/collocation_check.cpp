/*
 * Judges a clause's word pairs by looking each phrase up and comparing the answer with its class
 * phrase, then prints the verdict. A proper verdict may run follow-ups, while an improper one
 * raises counters in the sentence state. The instance row supplies texts, gates and total line,
 * and the kind's binding supplies the functions to call.
 */
#include "analysis/collocation_check.h"

#include "analysis/check_kinds.h"
#include "world/world.h"

namespace quor::analysis {

std::string VerdictTexts::at(int site) const {
    for (const auto& o : overrides)
        if (o.site == site) return std::string(o.text);
    std::string text(pattern);
    const auto mark = text.find('#');
    // One digit is enough because sites run from 0 to 7: at site 5 a pattern ending in "正确#。" ends
    // in "正确5。".
    if (mark != std::string::npos) text.replace(mark, 1, 1, static_cast<char>('0' + site));
    return text;
}

// Rows 4 to 9 land on entries 5 to 10, so row 4 counts in entry 5.
int improperCountEntry(int row) { return row < 4 ? row : row + 1; }

namespace {

void collocationVerdict(World& world, const CheckInstance& instance, int site, const std::string& phrase,
                        const std::string& classPhrase, const std::string& taggedPhrase,
                        const GateCounts& gateCounts) {
    auto& console = world.os.console;
    const KindBinding& kind = bindingOf(instance.kind);
    const bool proper = kind.lookup(world, phrase) == classPhrase;
    if (proper) {
        if (kind.taggedFollowUp) kind.taggedFollowUp(world, taggedPhrase);
        console.write(phrase);
        console.write(instance.proper.at(site));
        if (instance.plainFollowUp && kind.plainFollowUp) {
            kind.plainFollowUp(world, phrase);
            // Must follow the plain follow-up, which sets the flag read here.
            if (instance.copiesPredObjEvent && site == 0) world.checks.predObjEventCopy = kind.event(world);
        }
        return;
    }
    console.write(phrase);
    console.write(instance.improper.at(site));
    auto& counters = world.sentence.counters;
    // Raised before the gates are tested, so the kind's own column grows even when the row's total
    // does not.
    counters.checkImproperCounts[static_cast<std::size_t>(instance.row)][static_cast<std::size_t>(instance.kind)] += 1;
    for (int gate : instance.gates)
        if (gate != 0 && gateCounts[static_cast<std::size_t>(gate)] <= 0) return;
    counters.improperCollocationCount[static_cast<std::size_t>(improperCountEntry(instance.row))] += 1;
}

}  // namespace

void collocationCheck(World& world, const CheckInstance& instance, const CheckSlots& slots,
                      const GateCounts& gateCounts) {
    auto& console = world.os.console;
    const bool first = world.intake.book.firstSentence;
    console.write(first ? instance.banner.first : instance.banner.later);
    for (int k = 0; k < judgedSlots; ++k) {
        const PairSlot& s = slots[static_cast<std::size_t>(k)];
        // A run phrase replaces the pair phrase but still needs one to be present: slot 2 reports
        // as site 5 with a run and as site 4 without.
        if (!s.runPhrase.empty()) {
            if (!s.pairPhrase.empty())
                collocationVerdict(world, instance, 2 * k + 1, s.runPhrase, s.runClassPhrase, s.taggedRunPhrase, gateCounts);
        } else if (!s.pairPhrase.empty()) {
            collocationVerdict(world, instance, 2 * k, s.pairPhrase, s.pairClassPhrase, s.taggedPairPhrase, gateCounts);
        }
    }
    const auto& total = first ? instance.totalFirst : instance.totalLater;
    if (total) {
        console.write(total->before);
        console.printf("%d", world.sentence.counters.improperCollocationCount[static_cast<std::size_t>(
                                 improperCountEntry(instance.row))]);
        console.write(total->after);
    }
}

}  // namespace quor::analysis
