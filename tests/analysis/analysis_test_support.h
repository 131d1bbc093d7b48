// Small builders for the analysis tests: a clause level written as one letter per word
// position, and lists read back as vectors.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "analysis/position_lists.h"

namespace quor::analysis::testing {

template <std::size_t N>
std::vector<int> entries(const IntList<N>& list) {
    return {list.view().begin(), list.view().end()};
}

// The component lists of a level from letters: S subject, P predicate, O object,
// A attributive, D adverbial, C complement; any other letter is a word without one.
struct WordLevel {
    std::array<std::vector<int>, 6> lists;
    LevelLists view() const {
        LevelLists level;
        for (std::size_t k = 0; k < lists.size(); ++k) level.byComponent[k] = lists[k];
        return level;
    }
};

inline int componentOfLetter(char letter) {
    constexpr std::string_view letters = "SPOADC";
    const auto at = letters.find(letter);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

inline WordLevel levelOfWords(std::string_view words) {
    WordLevel level;
    for (std::size_t p = 0; p < words.size(); ++p) {
        const int component = componentOfLetter(words[p]);
        if (component > 0) level.lists[static_cast<std::size_t>(component - 1)].push_back(static_cast<int>(p));
    }
    return level;
}

// One mark per position: `mark` where the word has `component`, else 0.
inline std::vector<int> marksOfWords(std::string_view words, char letter, int mark) {
    std::vector<int> row;
    for (const char c : words) row.push_back(c == letter ? mark : 0);
    return row;
}

}  // namespace quor::analysis::testing
