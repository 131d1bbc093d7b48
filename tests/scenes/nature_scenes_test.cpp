// The reason, autumn, tree and sense-9 apple scenes: their codes as rows, the sway and
// the run, and the placements they leave.
#include <functional>

#include <gtest/gtest.h>

#include "glyph_expect.h"
#include "scenes/nature_answer_scenes.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::Expected;
using testing::SceneFixture;

void tree(Expected& e, ScreenPoint p) { drawing::drawTreeWithFruit(e.at(2.1f, p), 0, drawing::quarterTurn); }
void branch(Expected& e, ScreenPoint p) { drawing::drawBranch(e.at(2.1f, p)); }

// One row plays a single code. The drawn function writes the expected glyphs, and cursorAfter
// stays 1 for a handled code or is 0 for one at which the scene stalls.
struct GlyphCase {
    const char* name;
    void (*scene)(World&);
    lexicon::ActionCodes ActionScripts::*script;
    int code;
    std::function<void(Expected&)> drawn;
    int cursorAfter = 1;
};

TEST(NatureScenes, CodesAsRows) {
    // No strokes are expected both from codes that only spend and from codes that are not handled,
    // so cursorAfter has to tell these rows apart.
    const auto none = [](Expected&) {};
    const auto obj = &ActionScripts::objectActions;
    const auto subj = &ActionScripts::subjectActions;
    const auto verbObj = &ActionScripts::verbObjectActions;
    const GlyphCase cases[] = {
        {"reason 18 marks", sceneReasonObject, obj, 18, [](Expected& e) { e.hookMark({270, 700}); }},
        {"reason 33 figure and bar", sceneReasonObject, obj, 33,
         [](Expected& e) {
             // The strokes are compared in order, so the figure has to come before the bar.
             drawing::drawSpriteFigure(e.at(0.5f, {260, 700}), drawing::standingPose);
             drawing::drawBarDot(e.at(1.5f, {280, 700}));
         }},
        {"reason does not handle 2", sceneReasonObject, obj, 2, none, 0},
        {"autumn 1", sceneAutumnAdverbial, verbObj, 1, [](Expected& e) { tree(e, {720, 700}); }},
        {"autumn 4", sceneAutumnAdverbial, verbObj, 4, [](Expected& e) { tree(e, {780, 760}); }},
        {"autumn 12 only spends", sceneAutumnAdverbial, verbObj, 12, none},
        {"autumn 23 below the target", sceneAutumnAdverbial, verbObj, 23, [](Expected& e) { tree(e, {1000, 600}); }},
        {"autumn does not handle 16", sceneAutumnAdverbial, verbObj, 16, none, 0},
        {"tree 21", sceneTreeSubject, subj, 21, [](Expected& e) { branch(e, {1000, 600}); }},
        {"tree 23 draws nothing", sceneTreeSubject, subj, 23, none},
        {"tree does not handle 20", sceneTreeSubject, subj, 20, none, 0},
        {"apple 901 30", sceneApple901, subj, 30, [](Expected& e) { drawing::drawBarDot(e.at(1.5f, {280, 700})); }},
        {"apple 901 32", sceneApple901, subj, 32, [](Expected& e) { e.apple({260, 700}); }},
        {"apple 901 does not handle 29", sceneApple901, subj, 29, none, 0},
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row starts the cursors at 0 and keeps flags and placements from
        // reaching the next row.
        SceneFixture f;
        f.subjectFile("0,0,");
        f.script(c.script, {c.code});
        Expected e;
        c.drawn(e);
        EXPECT_EQ(f.play(c.scene), e.strokes());
        const auto& cur = f.world.senses.cursors;
        // The scenes advance different cursors, but only one script is filled per row, so the sum
        // shows whether that one step was taken.
        EXPECT_EQ(cur.objectCursor + cur.subjectCursor + cur.autumnCursor, c.cursorAfter);
    }
}

TEST(NatureScenes, TheAutumnTreeSwaysAndLeavesNoTreeAtItsStart) {
    SceneFixture f;
    f.script(&ActionScripts::verbObjectActions, {22});
    const auto drawn = f.play(sceneAutumnAdverbial);
    Expected e;
    tree(e, {1000, 600});
    // Each place gets an even number of drawings, so no tree remains. For x 1000 that is one
    // before the loop, two inside it and one after, four in all; 840 and 1040, the ends of the
    // sway, get two each.
    for (const int x : {960, 920, 880, 840, 880, 920, 960, 1000, 1040})
        for (int twice = 0; twice < 2; ++twice) tree(e, {x, 600});
    tree(e, {1000, 600});
    EXPECT_EQ(drawn, e.strokes());
    // The value fits the last place of the sway: counted in steps of 40 to the left, 1000 - 40 *
    // -1 = 1040.
    EXPECT_EQ(f.scene.walk.walkFrames, -1);
    EXPECT_EQ(f.world.senses.cursors.autumnCursor, 1);
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 0);
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{1000, 600}));
}

TEST(NatureScenes, TheTreeRunsToTheTargetWhateverTheFileSays) {
    SceneFixture f;
    // These numbers appear in none of the expected places, so a scene that read its start from the
    // file would fail here.
    f.subjectFile("123,456,");
    f.script(&ActionScripts::subjectActions, {22});
    const auto drawn = f.play(sceneTreeSubject);
    Expected e;
    branch(e, {1000, 600});
    // The frames run from x 960 to 240, past the target at 300, and each is drawn twice. The
    // branch that stays is the single one drawn at the target afterwards.
    for (int k = 1; k <= 19; ++k)
        for (int twice = 0; twice < 2; ++twice) branch(e, {1000 - 40 * k, 600});
    branch(e, {300, 600});
    EXPECT_EQ(drawn, e.strokes());
    EXPECT_EQ(f.scene.walk.walkFrames, 19);
    // Both subject places keep the start of the run; only objectTarget holds the point where the
    // branch ends up.
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 600}));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 600}));
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{300, 600}));
    EXPECT_EQ(f.sync(), "0");
}

}  // namespace
}  // namespace quor::scenes
