// One row of a scene's code table as a test case: the state before, the code at the
// cursor, the drawings the step must make (in order), and the state after; a table may
// hold one scene's codes or name the scene on each row.
#pragma once
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace quor::scenes::testing {

using Scene = void (*)(World&);
using FixtureStep = std::function<void(SceneFixture&)>;
using ScriptMember = lexicon::ActionCodes lexicon::ActionScripts::*;

inline void noStep(SceneFixture&) {}

struct CodeCase {
    const char* name;
    FixtureStep given;
    int code;
    std::vector<Drawing> drawn;
    FixtureStep then = noStep;
};

struct SceneCodeCase {
    const char* name;
    Scene scene;
    FixtureStep given;
    int code;
    std::vector<Drawing> drawn;
    FixtureStep then = noStep;
};

// Plays each row's code once on a fresh world with the subject file at `position`.
// `everyGiven` and `everyThen` are what all rows share: set up before the script, and
// checked after the drawing.
inline void playSceneCodeCases(ScriptMember script, const char* position, const std::vector<SceneCodeCase>& cases,
                               const FixtureStep& everyGiven = noStep, const FixtureStep& everyThen = noStep) {
    for (const SceneCodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile(position);
        everyGiven(f);
        f.script(script, {c.code});
        c.given(f);
        EXPECT_EQ(f.play(c.scene), strokesOf(c.drawn));
        everyThen(f);
        c.then(f);
    }
}

inline void playCodeCases(Scene scene, ScriptMember script, const char* position, const std::vector<CodeCase>& cases) {
    std::vector<SceneCodeCase> rows;
    for (const CodeCase& c : cases) rows.push_back({c.name, scene, c.given, c.code, c.drawn, c.then});
    playSceneCodeCases(script, position, rows);
}

inline void expectHands(SceneFixture& f, ScreenPoint left, ScreenPoint right) {
    EXPECT_EQ(f.world.followUp.leftHandPos, left);
    EXPECT_EQ(f.scene.rightHandPos, right);
}

}  // namespace quor::scenes::testing
