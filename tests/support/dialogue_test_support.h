// Sentences for the dialogue tests: word slots filled from tokens, as the token loop
// would leave them, and the files of the working directory read back (work_files.h).
#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "support/test_world.h"
#include "support/work_files.h"
#include "world/world.h"

namespace quor::testing {

// Fills the next slots of a component with tokens: word before "_", annotation from it.
inline void putWords(World& w, int component, std::initializer_list<std::string> tokens) {
    auto& slots = w.sentence.slots.of(component);
    for (const auto& token : tokens) {
        const int k = ++slots.count;
        auto& slot = w.sentence.slots.slot(component, k);
        slot.token = token;
        const auto cut = token.find('_');
        slot.word = token.substr(0, cut);
        slot.annotation = cut == std::string::npos ? "" : token.substr(cut);
        ++w.sentence.components.lists[static_cast<std::size_t>(component - 1)].count;
    }
}

inline void sentenceIs(World& w, int dialogueMode, int sentenceType, bool first = true) {
    w.sentence.values.dialogueMode = dialogueMode;
    w.sentence.values.sentenceType = sentenceType;
    w.intake.book.firstSentence = first;
}

// The question library's table of lines as a reload would leave it: the lines given hold
// their words, the others up to the last one given are empty.
inline void setLibraryLines(World& w, std::initializer_list<std::pair<const int, std::string>> words) {
    const std::map<int, std::string> byLine(words);
    auto& lines = w.dialogue.question.lines;
    lines.clear();
    const int last = byLine.empty() ? -1 : byLine.rbegin()->first;
    for (int n = 0; n <= last; ++n) lines.append(byLine.contains(n) ? byLine.at(n) : "");
}

inline std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

inline std::string noFunction(const std::string& key) { return "no function0:" + key + "\n"; }

}  // namespace quor::testing
