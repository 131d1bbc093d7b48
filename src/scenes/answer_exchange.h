// What the answers to questions and the scenes leave for each other: the hold and show
// flags the answers set for the rest of the run, and the results scenes publish for them.
#pragma once
#include <string>

namespace quor::scenes {

struct AnswerExchange {
    // Set by the answers, never reset; scenes obey them.
    int answerShowMode = 0;   // object scenes show their fruit instead of stepping
    int subjectStepHold = 0;  // subject and character scenes skip their step
    int answerStepHold = 0;   // actor scenes skip their step
    int howManyAnswer = 0;

    // Set by scenes; the sentence advance clears the first three.
    int sceneVerdict = 0;
    std::string sceneAnswerText;
    int implausibleFlag = 0;  // 1: a plausibility test failed
    int harmMarker1 = 0, harmMarker2 = 0, harmMarker3 = 0;

    void clearAfterSentence() {
        sceneVerdict = 0;
        sceneAnswerText.clear();
        implausibleFlag = 0;
    }
};

}  // namespace quor::scenes
