// Sentences for the dialogue tests: word slots filled from tokens, as the token loop
// would leave them, and the files of the working directory read back.
#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "support/test_world.h"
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

// A file of the working directory by the program's (GBK) name; "" when it is missing.
inline std::string workFile(const TestWorld& t, std::string_view name) {
    std::ifstream in(t.os.files.resolve(name).value(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether anything stands under a working-directory name, a link or a directory too.
inline bool isInWorkDir(const TestWorld& t, std::string_view name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(t.os.files.resolve(name).value(), error));
}

inline void writeWorkFile(const TestWorld& t, std::string_view name, const std::string& bytes) {
    std::ofstream(t.os.files.resolve(name).value(), std::ios::binary) << bytes;
}

}  // namespace quor::testing
