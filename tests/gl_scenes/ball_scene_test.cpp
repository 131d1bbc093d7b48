/*
 * Plays sceneBallObject on a recording fixture and checks the calls, log and scene state it
 * leaves. Each test sets the world and the script of object codes first, then plays; one play
 * takes at most one code here, so the object cursor tells whether the code was stepped past or
 * kept for later. The figureShown flag carries over between plays and decides whether some codes
 * draw, so a test that plays twice must reset it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"

namespace quor::gl {
namespace {

using testing::GlFixture;
using platform::GlOp;

// One row of the table: the state before the play, the code, and what must be seen afterwards. The
// defaults fit a code that is stepped past and leaves the figure marked as shown, so only the
// other rows spell these fields out.
struct BallCase {
    const char* name;
    std::function<void(GlFixture&)> given;
    int code;
    int spheres;                       // frames drawn
    std::vector<double> waits;         // the busy waits, in order
    // 1 when the single code was stepped past, 0 when the scene stays on it.
    int cursor = 1;
    int shownAfter = 1;
};

TEST(BallScene, EveryCode) {
    const auto none = [](GlFixture&) {};
    // Codes 2, 7 and 8 draw nothing under this state, while code 1 still does.
    const auto shown = [](GlFixture& f) { f.world.scene.flags.figureShown = 1; };
    const std::vector<BallCase> cases = {
        {"code 0 waits while nothing is shown", none, 0, 0, {1e8}},
        {"code 0 with a figure shown", shown, 0, 0, {}},
        {"code 1 draws the numeral's count", [](GlFixture& f) { f.world.senses.numeralValue = 3; }, 1, 3,
         {1.8e8, 1.8e8, 1.8e8}},
        {"code 1 with the numeral 0", none, 1, 0, {}},
        {"code 1 draws whatever is shown", [shown](GlFixture& f) { f.world.senses.numeralValue = 1; shown(f); }, 1, 1,
         {1.8e8}},
        {"code 2", none, 2, 1, {1.8e8}},
        {"code 2 with a figure shown", shown, 2, 0, {}},
        {"code 6", none, 6, 1, {1.8e6}},
        {"code 7 with a figure shown", shown, 7, 0, {}},
        {"code 8", none, 8, 1, {1.8e6}},
        {"code 8 with a figure shown", shown, 8, 0, {}},
        {"code 14", none, 14, 0, {}},
        {"code 15 holds the object", none, 15, 0, {}, 1, 0},
        {"code 19 stays", none, 19, 0, {}, 0, 0},
        {"code 29 stays", none, 29, 0, {}, 0, 0},
        {"code 33 only steps", none, 33, 0, {}, 1, 0},
        {"code 34 stays", none, 34, 0, {}, 0, 0},
        {"code -1 stays", none, -1, 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so that no flag, cursor or recorded call reaches the next
        // one.
        GlFixture f;
        f.objectFile("500,300,");
        f.script(&lexicon::ActionScripts::objectActions, {c.code});
        c.given(f);
        f.play(sceneBallObject);
        // Frames are counted by buffer swaps: a numeral of 3 under code 1 needs three swaps and
        // three waits.
        EXPECT_EQ(f.calls(GlOp::swap).size(), static_cast<std::size_t>(c.spheres));
        std::vector<double> waits;
        for (const auto& p : f.calls(GlOp::pace)) waits.push_back(p.args[0]);
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(f.objectCursor(), c.cursor);
        EXPECT_EQ(f.world.scene.flags.figureShown, c.shownAfter);
        // The position file's "500,300," must arrive as the row origin whatever the code does,
        // even for codes that stay.
        EXPECT_EQ(f.world.scene.objectRowOrigin, (scenes::ScreenPoint{500, 300}));
    }
}

TEST(BallScene, BallsStandAtThePickedPointOrAtTheHand) {
    GlFixture f;
    f.objectFile("0,0,");  // the ball's own default: (268, 700)
    f.world.gl.spinAngle = 45;
    // Two codes for two plays: the first ball is placed from the picked point, the second from the
    // offset alone.
    f.script(&lexicon::ActionScripts::objectActions, {2, 6});
    f.play(sceneBallObject);
    const WorldPoint p = f.world.gl.objectPoint;
    // Stops the test here if there is no translation, since the next line reads the first one.
    ASSERT_EQ(f.calls(GlOp::translate).size(), 1u);
    const auto t = f.calls(GlOp::translate)[0].args;
    // The sum is narrowed to float before the exact comparison, because the recorded argument has
    // only float precision.
    EXPECT_EQ(t[0], static_cast<float>(p.x - 2.5));
    EXPECT_EQ(t[1], static_cast<float>(p.y + 1.0));
    EXPECT_EQ(t[2], static_cast<float>(p.z - 6.0));
    EXPECT_TRUE(f.calls(GlOp::rotate).empty());  // a turn about the zero axis leaves the ball as it is
    // The pick's labels, then once more after the ball.
    const std::string labels = "=====posXb========-0.836585=====posYb========0.246502=====posZb========1";
    // The logged numbers agree with (268, 700) scaled to -1..1 on a window of 3280 by 1858: 2 *
    // 268 / 3280 - 1 = -0.836585 and 1 - 2 * 700 / 1858 = 0.246502.
    EXPECT_EQ(f.log(), labels + labels);

    // The first play left the flag at 1. The recorded calls are cleared so that index 0 is the
    // second ball's translation.
    f.world.scene.flags.figureShown = 0;
    f.gl().clearCalls();
    f.play(sceneBallObject);
    EXPECT_EQ(f.calls(GlOp::translate)[0].args, (std::array<double, 4>{-2.5, 1, -6, 0}));
    // The log is not cleared, so it still begins with the first play's two sets of labels; the
    // second play adds one set and the lines with zeros.
    EXPECT_EQ(f.log(), labels + labels + labels +
                           "jjjjjjjjjjjjjjjj----pX0--------------------------0"
                           "jjjjjjjjjjjjjjjj----pY0--------------------------0"
                           "jjjjjjjjjjjjjjjj----pY0--------------------------0");
}

// The scripted code is not taken and no budget is spent, yet the pick still runs, as its label in
// the log shows.
TEST(BallScene, WhileAnswersAreShownTheBallStepsNoCode) {
    GlFixture f;
    f.world.scene.holds.answerShowMode = 1;
    f.script(&lexicon::ActionScripts::objectActions, {3});
    f.play(sceneBallObject);
    EXPECT_EQ(f.objectCursor(), 0);
    EXPECT_EQ(f.budgetSpent(scenes::sceneNamed("sceneBallObject")), 0);
    EXPECT_EQ(f.world.scene.flags.figureShown, 0);
    EXPECT_NE(f.log().find("=====posZb========"), std::string::npos);
}

TEST(BallScene, TheCarryPathLeavesTheLeftHandAtItsLastPoint) {
    struct Case {
        scenes::ScreenPoint figure, target;
        int walkStep;
        scenes::ScreenPoint hand;
        int steps, dirX, dirY;
    };
    // The second row has figure and target at the same point: the directions are then 0, but a
    // span of 3 steps is still expected.
    const Case cases[] = {
        {{100, 700}, {300, 600}, 20, {380, 580}, 12, 1, -1},
        {{100, 700}, {100, 700}, 20, {100, 700}, 3, 0, 0},
    };
    for (const auto& c : cases) {
        GlFixture f;
        f.world.scene.subjectWalkEnd = c.figure;
        f.world.scene.actor2ObjectPos = c.target;
        f.world.scene.walk.walkStep = c.walkStep;
        f.world.scene.walk.walkStride = 20;
        f.script(&lexicon::ActionScripts::objectActions, {11});
        f.play(sceneBallObject);
        EXPECT_EQ(f.world.followUp.leftHandPos, c.hand);
        EXPECT_EQ(f.world.scene.walk.walkSpan, c.steps);
        EXPECT_EQ(f.world.scene.walk.walkDirX, c.dirX);
        EXPECT_EQ(f.world.scene.walk.walkDirY, c.dirY);
    }
    // No step length yet, or a vertical path: nothing to divide by, nothing changes.
    for (const auto& [figure, walkStep] : {std::pair<scenes::ScreenPoint, int>{{100, 700}, 0}, {{180, 700}, 20}}) {
        GlFixture f;
        f.world.scene.subjectWalkEnd = figure;
        // With this target a figure at x = 180 makes the path vertical, while the equal x values
        // in the table above do not.
        f.world.scene.actor2ObjectPos = {100, 500};
        f.world.scene.walk.walkStep = walkStep;
        // A start value unlike the other points here, so that any write to the hand would show.
        f.world.followUp.leftHandPos = {1, 2};
        f.script(&lexicon::ActionScripts::objectActions, {11});
        f.play(sceneBallObject);
        EXPECT_EQ(f.world.followUp.leftHandPos, (scenes::ScreenPoint{1, 2}));
        // The code still counts as done: the figure is marked as shown and the cursor moves on,
        // though the hand kept its place.
        EXPECT_EQ(f.world.scene.flags.figureShown, 1);
        EXPECT_EQ(f.objectCursor(), 1);
    }
}

}  // namespace
}  // namespace quor::gl
