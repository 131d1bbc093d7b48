// One row of a scene's code table as a test case: the state before, the code at the
// cursor, the drawings the step must make (in order), and the state after.
#pragma once
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace quor::scenes::testing {

struct CodeCase {
    const char* name;
    std::function<void(SceneFixture&)> given;
    int code;
    std::vector<Drawing> drawn;
    std::function<void(SceneFixture&)> then = [](SceneFixture&) {};
};

// Plays each case's code once on a fresh world with the subject file at `position`.
inline void playCodeCases(void (*scene)(World&), lexicon::ActionCodes lexicon::ActionScripts::*script,
                          const char* position, const std::vector<CodeCase>& cases) {
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile(position);
        f.script(script, {c.code});
        c.given(f);
        EXPECT_EQ(f.play(scene), strokesOf(c.drawn));
        c.then(f);
    }
}

inline void expectHands(SceneFixture& f, ScreenPoint left, ScreenPoint right) {
    EXPECT_EQ(f.world.followUp.leftHandPos, left);
    EXPECT_EQ(f.scene.rightHandPos, right);
}

}  // namespace quor::scenes::testing
