// The state of the dialogue blocks and the answers, kept for the whole run: the person
// numbers, the countdowns of every budgeted loop, the question being answered and what
// earlier lines have matched.
#pragma once
#include <array>
#include <string>

#include "library_format/record_layout.h"
#include "world/library_lines.h"

namespace quor::dialogue {

// A budgeted loop: 20 passes for the whole run, never restored.
struct Countdown {
    int left = 20;
    bool take() {
        if (left <= 0) return false;
        --left;
        return true;
    }
};

// One countdown per loop, apart for the first sentence and for the later ones.
template <std::size_t N>
struct Countdowns {
    std::array<Countdown, N> first{}, later{};
    Countdown& of(std::size_t loop, bool firstSentence) { return (firstSentence ? first : later).at(loop); }
};

inline constexpr std::size_t baBeiCaseCount = 14;
inline constexpr std::size_t subjectlessCaseCount = 7;

struct PersonNumbers {
    std::array<int, 4> subject{};  // subjectPerson1..4
    std::array<int, 4> object{};   // objectPerson1..4
};

// A question is restated from the first six slots of each group.
inline constexpr int candidateSlots = 6;
static_assert(candidateSlots <= library_format::recordGroupSlots);

struct QuestionState {
    // Per group of a record (predicate, subject, object, attributive, adverbial, complement:
    // library_format::recordGroupComponents) the tokens of slots 1-6 with their dialogue
    // digits cleared.
    std::array<std::array<std::string, candidateSlots>, library_format::recordGroups> candidates{};
    LibraryLines lines;  // the question library as the last reload read it
    long long lineCount = 0;  // its line feeds
};

inline constexpr int answerEntries = 4;
static_assert(answerEntries <= candidateSlots);

struct AnswerEntry {
    int matchFlag = 0;
    std::string matchText;
};

struct AnswerState {
    // Per group of the candidates, the entries of candidate slots 1-4.
    std::array<std::array<AnswerEntry, answerEntries>, library_format::recordGroups> groups{};
    long long predicateMatchLine = 0, subjectMatchLine = 0, objectMatchLine = 0, attributiveMatchLine = 0;
};

struct DialogueState {
    PersonNumbers persons;
    Countdowns<baBeiCaseCount> baBeiLoops;
    Countdowns<subjectlessCaseCount> subjectlessLoops;
    QuestionState question;
    AnswerState answering;
};

}  // namespace quor::dialogue
