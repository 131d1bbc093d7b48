// What the phrase builders read: position lists with their lengths, and the eight slot
// texts of one component at one clause level. Every builder is a pure function of these:
// it returns its outputs and keeps nothing from one call to the next.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "world/intake_state.h"

namespace quor::analysis {

inline constexpr int slotCount = 8;                       // word slots of a component
inline constexpr int pairSlotCount = 4;                   // pair slots a check judges
inline constexpr int pairEntryCount = 2 * pairSlotCount;  // pair-list entries read
inline constexpr int notAPosition = 200;                  // word positions lie below it

// The capacities the callers' text buffers had, terminator included: pair-slot and
// core-pair texts 20 bytes, phrases, pending text and level slot texts 30. Ordinary words
// outgrow them in some joins (a long head with its tag, "人类心理动词行为动词" with its
// terminator), so every text here is kept whole however long it gets: nothing is cut and
// nothing is written past an end. A phrase longer than its buffer was is no key of any
// table and simply misses there.
inline constexpr std::size_t pairSlotTextBytes = 20;
inline constexpr std::size_t phraseTextBytes = 30;

using SlotTexts = std::array<std::string, slotCount>;

// A position list (word positions, or sequence ranks) as its producer wrote it. Its usable
// part ends at the span's end, at a value of 200 or more, or at a value not above the one
// before it: entries behind that belong to no word of the current sentence.
using PositionSpan = std::span<const int>;
int usableLength(PositionSpan list);
// A component's positions as the intake records them: the entries below its count.
PositionSpan positionsOf(const intake::PositionList& list);

// The slots of one component at one clause level: slot k (0 to 7) stands at entry
// start + k of the position list and holds word k and category k; only usable entries make
// slots.
struct SlotSource {
    PositionSpan positions;
    const SlotTexts& words;
    const SlotTexts& categories;
    int start = 0;  // entries of the earlier groups in a list that all groups share
};

// Which list entries a reader examines. The pair matchers and the core phrases examine
// entries 0 to 7 only, so a start of s leaves them slots 0 to 7 - s; the run walks reach
// slot k at entry start + k for every k up to 7.
enum class SlotReach { firstEightEntries, eightFromStart };

// The lowest slot whose position is `position`, or -1.
int slotAt(const SlotSource& side, int position, SlotReach reach);

}  // namespace quor::analysis
