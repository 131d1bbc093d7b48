// The verb-object scene of 他: its codes as rows (poses, the apple walk, the counts and
// labels), the codes it leaves stalled, and its two budgets.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// Pointer to the script member the scene reads, shared by both scene keys in these tests.
constexpr auto verbObject = &ActionScripts::verbObjectActions;
// The target the scene falls back to when the object file reads "0,0,"; the last test checks it as
// the published target.
constexpr ScreenPoint t{260, 700};
// The hand holding the apple, at (36, -24) from t. It stays where it is while the figure walks, so
// each apple of a walk is drawn at the same spot.
constexpr ScreenPoint hand{296, 676};

// The walk to the left on y = 700 from the target's x with an apple at the right hand:
// rising frames drawn and erased with the apple each time, falling frames drawn twice
// and then the apple toggled once.
Picture appleWalk(int top) {
    Picture p;
    // Counts across both loops, so the figure keeps moving 20 to the left per frame when the poses
    // turn from rising to falling.
    int n = 0;
    for (int j = 8; j < top; ++j) {
        const ScreenPoint at{t.x - 20 * ++n, 700};
        p.stick(walkPose(j, true), at).apple(hand).stick(walkPose(j, true), at).apple(hand);
    }
    // Starts at top, which the rising loop leaves out, so the highest pose appears once. For top
    // 23 that makes 15 rising and 16 falling frames.
    for (int j = top; j >= 8; --j) {
        const ScreenPoint at{t.x - 20 * ++n, 700};
        p.stick(walkPose(j, false), at).stick(walkPose(j, false), at).apple(hand);
    }
    return p;
}

// Counting is switched on in each row, so a count of 0 afterwards means that the code does not
// count, not that counting was off.
auto counting(int figureShown, int poseDrawn) {
    return [=](SceneFixture& f) {
        f.world.senses.actionCountOn = 1;
        f.scene.flags.figureShown = figureShown, f.scene.flags.poseDrawnFlag = poseDrawn;
        f.scene.rightHandPos = hand;
    };
}
// The cursor at 1 is part of the check: these codes use up their script entry even when they draw
// nothing.
auto counted(int count, int figureShown, int poseDrawn) {
    return [=](SceneFixture& f) {
        EXPECT_EQ(f.scene.book.actionCount, count);
        EXPECT_EQ(f.scene.flags.figureShown, figureShown);
        EXPECT_EQ(f.scene.flags.poseDrawnFlag, poseDrawn);
        EXPECT_EQ(f.world.senses.cursors.objectCursor, 1);
    };
}
// For a code the scene does not handle: the cursor stays, so the next play would meet the same
// code again, and nothing is counted.
auto stalled() {
    return [](SceneFixture& f) {
        EXPECT_EQ(f.world.senses.cursors.objectCursor, 0);
        EXPECT_EQ(f.scene.book.actionCount, 0);
    };
}

// poseDrawnFlag decides between the two forms of code 14. At 0 it draws the reaching pose first,
// sets the flag and clears figureShown; at 1 it only stands and leaves figureShown alone.
TEST(HeVerbObject, EveryCodeAsARow) {
    const std::vector<ObjectCase> cases = {
        {"0 only spends", counting(1, 0), 0, nothing(), counted(0, 1, 0)},
        {"9 only spends", counting(1, 0), 9, nothing(), counted(0, 1, 0)},
        {"10 leans at the target", counting(1, 0), 10, Picture().stick(arrivalPose, t), counted(1, 1, 0)},
        {"11 walks the short way with the apple", counting(1, 0), 11, appleWalk(23), counted(0, 1, 1)},
        {"12 marks its pose", counting(1, 0), 12, nothing(), counted(1, 1, 1)},
        {"14 reaches once, then stands", counting(1, 0), 14,
         Picture().stick(armBackPose, t).stick(standingPose, t), counted(1, 0, 1)},
        {"14 once reached only stands", counting(1, 1), 14, Picture().stick(standingPose, t), counted(1, 1, 1)},
        {"16 only spends", counting(1, 0), 16, nothing(), counted(0, 1, 0)},
        {"17 walks the long way", counting(1, 0), 17, appleWalk(26), counted(1, 1, 0)},
        {"18 counts", counting(1, 0), 18, nothing(), counted(1, 1, 0)},
        {"24 only spends", counting(1, 0), 24, nothing(), counted(0, 1, 0)},
        {"5 stalls", counting(1, 0), 5, nothing(), stalled()},
        {"27 stalls", counting(1, 0), 27, nothing(), stalled()},
        {"30 stalls", counting(1, 0), 30, nothing(), stalled()},
    };
    playObjectCases(sceneHeVerbObject04, verbObject, "0,0,", cases);
}

// The short walk toggles the apple an even number of times, the long one an odd number,
// which leaves it drawn.
TEST(HeVerbObject, TheWalksCountTheirFrames) {
    // The numbers follow from appleWalk: with top 23 there are 15 + 16 = 31 frames and 2 * 15 + 16
    // = 46 apples, with top 26 there are 18 + 19 = 37 frames and 2 * 18 + 19 = 55 apples.
    struct Case {
        int code, frames, apples;
    } const cases[] = {{11, 31, 46}, {17, 37, 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SceneFixture f;
        f.objectFile("0,0,");
        f.script(verbObject, {c.code});
        f.scene.rightHandPos = hand;
        int trunks = 0, apples = 0;
        for (const auto& s : f.play(sceneHeVerbObject07)) {
            // A comparison adds 0 or 1, so this counts strokes by pen colour: one magenta stroke
            // for each drawing of the figure and one cyan stroke for each apple.
            trunks += s.pen.colour == drawing::magenta;
            apples += s.pen.colour == drawing::cyan;
        }
        // Twice the frames, since each is drawn and erased: 62 for code 11 and 74 for code 17.
        EXPECT_EQ(trunks, 2 * c.frames);
        EXPECT_EQ(apples, c.apples);
    }
}

TEST(HeVerbObject, LabelsAndCountsOutlastTheBudget) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.world.senses.actionCountOn = 1;
    f.world.senses.elapsedTimeOn = 1;
    // The budget of the first key is used up before the first play, so whatever still happens
    // below does not depend on it.
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneHeVerbObject04"))] = 20;
    f.script(verbObject, {15, 18, 19, 23});
    f.scene.flags.figureShown = 1;
    f.play(sceneHeVerbObject04);
    EXPECT_EQ(f.scene.book.actionCount, 1);
    EXPECT_EQ(f.scene.flags.figureShown, 1) << "spent: the flag stays";
    ASSERT_EQ(f.textsOfLastStep().size(), 2u);
    EXPECT_EQ(f.textsOfLastStep()[0].y, 500);
    EXPECT_EQ(f.textsOfLastStep()[1].y, 550);
    f.play(sceneHeVerbObject04);
    EXPECT_EQ(f.scene.book.actionCount, 1) << "18 counts only within the budget";
    f.play(sceneHeVerbObject04);
    EXPECT_EQ(f.scene.book.actionCount, 2) << "19 counts always";
    f.play(sceneHeVerbObject04);
    EXPECT_EQ(f.scene.book.actionCount, 3);
    // All four codes were passed without budget, so a spent budget does not stall the script.
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 4);
    // The other key keeps its own twenty steps.
    f.world.senses.cursors.objectCursor = 1;
    // The cursor is back on code 18, which did not count under the first key; here it raises the
    // count from 3 to 4, because this key has spent nothing yet.
    f.play(sceneHeVerbObject07);
    EXPECT_EQ(f.scene.book.actionCount, 4);
}

TEST(HeVerbObject, TheShakeScriptStopsAtItsEight) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(verbObject, {0, 8, 9, 10});
    // The first play takes code 0 and the other two both meet the 8, so the cursor rests at 1 and
    // the codes 9 and 10 behind it are not reached.
    for (int i = 0; i < 3; ++i) f.play(sceneHeVerbObject04);
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 1);
    EXPECT_EQ(f.world.senses.objectTarget, t);
    EXPECT_EQ(f.sync(), "0");
}

}  // namespace
}  // namespace quor::scenes
