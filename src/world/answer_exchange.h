// What the answers to questions and the scenes leave for each other: the counted answer,
// the markers scenes publish for the run, and the results scenes publish for the current
// sentence (which the sentence's own state resets). The hold and show flags the answers
// set for the scenes live with the scenes' state (`SceneState::holds`).
#pragma once
#include <string>

namespace quor::scenes {

// The values the robot's scene leaves in the three harm markers.
inline constexpr int harmMarkerValue1 = 123456789, harmMarkerValue2 = 99999999, harmMarkerValue3 = 999;

struct AnswerExchange {
    int howManyAnswer = 0;

    // Set by the robot's scene, kept for the run: all three at their values once the robot
    // has shown its rule, which the can answer then repeats.
    int harmMarker1 = 0, harmMarker2 = 0, harmMarker3 = 0;

    bool robotHarmMarkersHold() const {
        return harmMarker1 == harmMarkerValue1 && harmMarker2 == harmMarkerValue2 && harmMarker3 == harmMarkerValue3;
    }
};

// Set by scenes for the current sentence; the sentence advance clears them.
struct SceneResults {
    int sceneVerdict = 0;
    std::string sceneAnswerText;
    int implausibleFlag = 0;  // 1: a plausibility test failed (the answers react only to 1)

    bool operator==(const SceneResults&) const = default;
};

}  // namespace quor::scenes
