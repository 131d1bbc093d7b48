// What the dialogue blocks share: the slot tokens they test, the tag of a slot, the
// text-length loop with its budgeted inner passes, and the placeholder actor 精灵.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "analysis/collocation_check.h"
#include "dialogue/completion_words.h"
#include "world/dialogue_state.h"
#include "world/world.h"

namespace quor::dialogue {

using intake::Component;

inline const std::string& tokenOf(const World& w, int component, int k) { return w.sentence.slots.slot(component, k).token; }
inline const std::string& annotationOf(const World& w, int component, int k) { return w.sentence.slots.slot(component, k).annotation; }
inline const std::string& wordOf(const World& w, int component, int k) { return w.sentence.slots.slot(component, k).word; }
inline bool isSet(const World& w, int component, int k) { return !tokenOf(w, component, k).empty(); }

// The tag of an annotation: its first ten bytes and every "0" dropped, so "_ss00500400rr"
// gives "rr" and a non-zero eighth sense digit stays in front ("1v").
inline std::string tagOf(const World& w, int component, int k) { return extractTag(annotationOf(w, component, k)); }

// For each byte of the sentence text: `outer`, then the inner passes the countdown still
// allows (all of them in the first step of the first use).
void runTextLengthLoop(std::size_t textLength, Countdown& countdown, const std::function<void()>& outer,
                       const std::function<void()>& inner);

// "精灵_ss00100T00n" for the sentence type T (sense digit 6).
std::string spriteSubjectKey(int sentenceType);

// The improper verdicts of the main clause, by check kind.
inline int mainImproper(const World& w, analysis::CheckKind kind) {
    return w.sentence.counters.checkImproperCounts[0][static_cast<std::size_t>(kind)];
}

}  // namespace quor::dialogue
