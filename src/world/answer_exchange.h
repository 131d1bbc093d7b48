// What the answers to questions and the scenes leave for each other: the hold and show
// flags the answers set for the rest of the run, and the results scenes publish for them
// (those of the current sentence apart, as the sentence's own state resets them).
#pragma once
#include <string>

namespace quor::scenes {

struct AnswerExchange {
    // Set by the answers, never reset; scenes obey them.
    int answerShowMode = 0;   // object scenes show their fruit instead of stepping
    int subjectStepHold = 0;  // subject and character scenes skip their step
    int answerStepHold = 0;   // actor scenes skip their step
    int howManyAnswer = 0;

    // Set by scenes, kept for the run.
    int harmMarker1 = 0, harmMarker2 = 0, harmMarker3 = 0;
};

// Set by scenes for the current sentence; the sentence advance clears them.
struct SceneResults {
    int sceneVerdict = 0;
    std::string sceneAnswerText;
    int implausibleFlag = 0;  // 1: a plausibility test failed

    bool operator==(const SceneResults&) const = default;
};

}  // namespace quor::scenes
