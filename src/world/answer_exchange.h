// What the answers to questions and the scenes leave for each other: the counted answer,
// the markers scenes publish for the run, and the results scenes publish for the current
// sentence (which the sentence's own state resets). The hold and show flags the answers
// set for the scenes live with the scenes' state (`SceneState::holds`).
#pragma once
#include <string>

namespace quor::scenes {

struct AnswerExchange {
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
