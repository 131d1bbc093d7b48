// What the summary, speech, acting and fragment completion keep between their steps:
// the spoken text, the acting's pass counter, the sentence text the dialogue blocks
// store, and the run-long countdowns of the completion loops. The acting's cursor total
// `plus0` belongs to the sentence (`SentenceState`).
#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace quor::dialogue {

inline constexpr std::size_t speechTextBytes = 799;    // speechText: char[800]
inline constexpr std::size_t sentenceTextBytes = 799;  // sentenceText: char[800]
inline constexpr int actingPassCount = 20;
inline constexpr int completionBudget = 20;

// Every budgeted loop of the fragment completion, each with a countdown of its own.
enum class CompletionLoop {
    subjectWord, predicateWord, adverbialWord, attributiveWord, objectWord,
    subjectWithAttributive, objectWithAttributive,
    twoAttributives, twoAdverbials, twoComplements, twoPredicates, predicateWithComplement,
};
inline constexpr std::size_t completionLoopCount = 12;

// Armed once for the run and never restored; the first sentence and later sentences
// spend separate ones.
struct CompletionCountdowns {
    std::array<int, completionLoopCount> firstSentence = filled();
    std::array<int, completionLoopCount> laterSentences = filled();

    int& of(CompletionLoop loop, bool first) {
        return (first ? firstSentence : laterSentences)[static_cast<std::size_t>(loop)];
    }

private:
    static constexpr std::array<int, completionLoopCount> filled() {
        std::array<int, completionLoopCount> a{};
        a.fill(completionBudget);
        return a;
    }
};

struct SpeechActingState {
    std::string speechText;    // the last spoken text, kept until the next one
    int actingRounds = 0;      // passes of the acting still to run
    std::string sentenceText;  // the text up to the current sentence's last token
    CompletionCountdowns countdowns;
};

}  // namespace quor::dialogue
