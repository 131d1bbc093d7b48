// The actor scenes of 我, the subject scene of 你 and the actor-2 scene of noun A: one
// family of codes over each scene's positions, as rows and as the scripts the verbs write.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"
#include "scenes/walk.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The name must be one that findScene knows, because the result is dereferenced at once and used
// as the index into budgetSpent.
int spentOf(SceneFixture& f, const char* scene) { return f.scene.budgetSpent[static_cast<std::size_t>(*findScene(scene))]; }

// Actor 2 of 我, the script of 拿 (0 to 8), with no other scene between the steps.
TEST(IActor2, TheTakeScriptWithoutAnObjectSceneBetween) {
    SceneFixture f;
    f.removeSubjectFile();
    // The object's place sets the length of the walk, so it has to be there before code 1 plays.
    // Seventeen frames of 40 from x 1000 give 1000 - 680 = 320, which is W, 52 short of the
    // object.
    f.scene.actor2ObjectPos = {268, 700};
    f.script(&ActionScripts::actor2Actions, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    constexpr ScreenPoint W{320, 700};
    EXPECT_TRUE(f.play(sceneIActor2).empty());
    const auto walked = f.play(sceneIActor2);
    EXPECT_EQ(f.scene.walk.walkFrames, 17);
    // Each frame is drawn once to show it and once more to erase it, so a complete walk gives an
    // even number of strokes.
    EXPECT_EQ(walked.size() % 2, 0u);
    EXPECT_EQ(f.play(sceneIActor2), strokesOf({stick(arrivalPose, W)}));
    EXPECT_EQ(f.scene.actor2WalkEnd, W);
    EXPECT_EQ(f.play(sceneIActor2), strokesOf({stick(bowPose, W)}));
    // Code 3 publishes the hands relative to the figure: from (320, 700) the left one is at (-27,
    // +24) and the right one at (+36, -24).
    expectHands(f, {293, 724}, {356, 676});
    // Blanking the left hand would reveal a write by code 4 or 5. Without an object scene neither
    // publishes, so the left stays empty and the right keeps its value from code 3.
    f.world.followUp.leftHandPos = {};
    EXPECT_EQ(f.play(sceneIActor2), strokesOf({stick(bowArmsDownPose, W)}));
    expectHands(f, {}, {356, 676});
    EXPECT_EQ(f.play(sceneIActor2), strokesOf({stick(armBackPose, W)}));
    expectHands(f, {}, {356, 676});
    // These codes draw nothing without an object scene but still spend their step, which is how
    // the budget and the cursor reach nine.
    for (int code = 6; code <= 8; ++code) EXPECT_TRUE(f.play(sceneIActor2).empty()) << code;
    EXPECT_EQ(spentOf(f, "sceneIActor2"), 9);
    EXPECT_EQ(f.world.senses.cursors.actor2Cursor, 9);
}

TEST(IActor2, EveryCodeAsARow) {
    // W is where the walk ended and O is the place in the position file, so the point in a row
    // tells which of the two a code draws at.
    constexpr ScreenPoint W{320, 700}, O{1000, 700};
    // A walk of 17 frames to the left lies behind, and an object scene has drawn.
    const auto atW = [](SceneFixture& f) {
        f.scene.walk.walkFrames = 17, f.scene.walk.walkDirX = -1;
        f.scene.actor2ObjectPos = {268, 700};
        f.scene.actor2WalkEnd = {320, 700};
        f.scene.flags.figureShown = 1;
    };
    // The arguments run flag 3, flag 2, flag 1, figureShown, in the same order as in flagsAre, so
    // a row's state before and after can be compared position by position.
    const auto flags = [](int f3, int f2, int f1, int shown) {
        return [=](SceneFixture& f) {
            f.scene.actor2ObjectPos = {268, 700};
            f.scene.flags.poseDrawnFlag3 = f3, f.scene.flags.poseDrawnFlag2 = f2;
            f.scene.flags.poseDrawnFlag = f1, f.scene.flags.figureShown = shown;
        };
    };
    const auto flagsAre = [](int f3, int f2, int f1, int shown) {
        return [=](SceneFixture& f) {
            EXPECT_EQ(f.scene.flags.poseDrawnFlag3, f3);
            EXPECT_EQ(f.scene.flags.poseDrawnFlag2, f2);
            EXPECT_EQ(f.scene.flags.poseDrawnFlag, f1);
            EXPECT_EQ(f.scene.flags.figureShown, shown);
        };
    };
    // Code 5 repeats the pose of code 4 before its own, since a second drawing of a pose removes
    // it. Code 12 needs flag 2 or flag 1, as flag 3 alone draws nothing, and once it has drawn all
    // four flags are 0. Codes 11 and 15 leave flag 3 standing, 16 leaves flags 3 and 2, and 18
    // touches figureShown alone.
    const std::vector<CodeCase> cases = {
        {"5 after an object scene erases first and publishes", atW, 5,
         {stick(bowArmsDownPose, W), stick(armBackPose, W)},
         [](SceneFixture& f) { expectHands(f, {312, 727}, {340, 704}); }},
        {"6 after an object scene erases and publishes", atW, 6, {stick(armBackPose, W)},
         [](SceneFixture& f) { expectHands(f, {319, 727}, {348, 711}); }},
        {"9 hands over the carry", [&](SceneFixture& f) { atW(f), f.scene.walk.walkSpan = 32; }, 9,
         {stick(standingPose, W)},
         [](SceneFixture& f) {
             // Only the span echoes the setup, which put walkSpan at 32; the start of 8 and the
             // stride of 20 are supplied by the scene.
             EXPECT_EQ(f.scene.carry.carryStart, 8);
             EXPECT_EQ(f.scene.carry.carrySpan, 32);
             EXPECT_EQ(f.scene.carry.carryStride, 20);
         }},
        {"10 carries on to the object", [&](SceneFixture& f) { atW(f), f.scene.walk.walkSpan = 32; }, 10,
         {stick(walkPose(0, false), {280, 700}), stick(walkPose(0, false), {280, 700})},
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.carry.carrySpan, 32);
             // One frame of 40 takes the figure from 320 to 280, and this count replaces the 17 of
             // the walk before it.
             EXPECT_EQ(f.scene.walk.walkFrames, 1);
             // The hands are measured from the object at (268, 700), not from the figure at 280:
             // 268 - 168 = 100 and 268 - 82 = 186, with y 26 above and 33 below. Both hold points
             // then take the right hand.
             expectHands(f, {100, 674}, {186, 733});
             EXPECT_EQ(f.scene.objectHoldPoints[0], (ScreenPoint{186, 733}));
             EXPECT_EQ(f.scene.objectHoldPoints[1], (ScreenPoint{186, 733}));
             EXPECT_EQ(f.scene.actor2Pos, (ScreenPoint{280, 700}));
             EXPECT_EQ(f.scene.flags.figureShown, 0);
         }},
        {"10 without figureShown does not walk", [](SceneFixture&) {}, 10, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.carry.carryStart, 0); }},
        {"13 publishes the hands at the object", flags(0, 1, 0, 0), 13, {},
         [&](SceneFixture& f) {
             // The heights are those of code 10, but both hands lie 80 further right: 268 - 88 =
             // 180 and 268 - 2 = 266.
             expectHands(f, {180, 674}, {266, 733});
             flagsAre(0, 0, 0, 0)(f);
         }},
        {"12 with only flag 3 does nothing", flags(1, 0, 0, 0), 12, {}, flagsAre(1, 0, 0, 0)},
        {"12 with flags 3 and 2 draws the held figure", flags(1, 1, 0, 0), 12, {stick(heldFigurePose, O)},
         flagsAre(0, 0, 0, 0)},
        {"62 is 12", flags(0, 0, 1, 0), 62, {stick(heldFigurePose, O)}, flagsAre(0, 0, 0, 0)},
        {"11 clears three flags and draws nothing", flags(1, 1, 1, 1), 11, {}, flagsAre(1, 0, 0, 0)},
        {"15 with figureShown clears three", flags(1, 1, 1, 1), 15, {}, flagsAre(1, 0, 0, 0)},
        {"16 with figureShown clears two", flags(1, 1, 1, 1), 16, {}, flagsAre(1, 1, 0, 0)},
        {"18 clears figureShown", flags(1, 1, 1, 1), 18, {}, flagsAre(1, 1, 1, 0)},
    };
    playCodeCases(sceneIActor2, &ActionScripts::actor2Actions, "1000,700,", cases);
}

TEST(IActor2, TheMarkFliesAndTheReachingFigureIsLowered) {
    // The two codes must behave alike. Each gets its own fixture because the step clears
    // figureShown, which the next run needs set.
    for (const int code : {14, 64}) {
        SceneFixture f;
        f.removeSubjectFile();
        f.scene.actor2ObjectPos = {268, 700};
        f.scene.flags.figureShown = 1;
        f.script(&ActionScripts::actor2Actions, {code});
        const auto drawn = f.play(sceneIActor2);
        EXPECT_EQ(f.scene.walk.walkFrames, 17);
        // The held figure is drawn once, which takes away one already on screen. The half-reaching
        // figure is drawn three times, an odd number, so one of them stays visible.
        const auto after = strokesOf({stick(heldFigurePose, {1000, 700}), stick(halfReachPose, {1000, 700}),
                                      stick(halfReachPose, {1000, 700}), stick(halfReachPose, {1000, 700})});
        const auto markStrokes = strokesOf({mark({960, 700})}).size();
        // A wrong length has to end the test here, because the comparison below steps back from
        // the end by after.size() and would leave the vector if fewer strokes had been drawn.
        ASSERT_EQ(drawn.size(), 17 * 2 * markStrokes + after.size());
        EXPECT_TRUE(std::equal(after.begin(), after.end(), drawn.end() - static_cast<long>(after.size())));
        EXPECT_EQ(f.scene.flags.figureShown, 0);
    }
}

TEST(IActor2, WalksAwayFromItsObjectAndStaysThere) {
    SceneFixture f;
    f.removeSubjectFile();
    f.scene.actor2ObjectPos = {268, 700};
    f.script(&ActionScripts::actor2Actions, {17});
    const auto drawn = f.play(sceneIActor2);
    // The count is the same as for the walk towards the object, but the direction is reversed:
    // 1000 + 17 * 40 = 1680, where the resting figure is expected.
    EXPECT_EQ(f.scene.walk.walkFrames, 17);
    const auto rest = strokesOf({stick(walkRestPose, {1680, 700})});
    // Only the closing strokes are compared, so this checks where the walk ends and not its single
    // frames.
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), drawn.end() - static_cast<long>(rest.size())));
}

TEST(IActor2, TheWalkScriptStopsAtItsFirstUnhandledCode) {
    SceneFixture f;
    f.removeSubjectFile();
    // Codes 0 and 16 to 20 are handled. Code 21, at index 6, is not, so the cursor stays on it and
    // the last three of the nine calls spend nothing.
    f.script(&ActionScripts::actor2Actions, {0, 16, 17, 18, 19, 20, 21, 22, 23});
    for (int step = 0; step < 9; ++step) sceneIActor2(f.world);
    EXPECT_EQ(f.world.senses.cursors.actor2Cursor, 6);
    EXPECT_EQ(spentOf(f, "sceneIActor2"), 6);
}

TEST(IActor1, HandsItsWalkEndOnAndOnlyClearsFlagsAtSeventeen) {
    const std::vector<CodeCase> cases = {
        {"8 copies the walk end for actor 2",
         [](SceneFixture& f) {
             // Nineteen frames to the left of x 1000 end at 1000 - 760 = 240, the place this row
             // expects both for the figure and for the copied walk end.
             f.scene.walk.walkFrames = 19, f.scene.walk.walkDirX = -1, f.world.senses.objectTarget = {160, 700};
             f.scene.flags.figureShown = 1;
         },
         8, {stick(standingPose, {240, 700})},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.actor2WalkEnd, (ScreenPoint{240, 700})); }},
        {"17 clears flags and does not walk",
         [](SceneFixture& f) { f.scene.flags.figureShown = f.scene.flags.poseDrawnFlag = 1; }, 17, {},
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.flags.figureShown, 0);
             EXPECT_EQ(f.scene.flags.poseDrawnFlag, 0);
             // The count is still 0, whereas the same code makes actor 2 walk 17 frames.
             EXPECT_EQ(f.scene.walk.walkFrames, 0);
         }},
        {"13 publishes at the second target",
         [](SceneFixture& f) { f.scene.actor2ObjectPos = {300, 400}, f.scene.flags.poseDrawnFlag2 = 1; }, 63, {},
         [](SceneFixture& f) { expectHands(f, {212, 374}, {298, 433}); }},
        {"10 publishes short of the second target",
         [](SceneFixture& f) {
             // The walk starts from subjectWalkEnd, so the first frame stands at 440 - 30 = 410
             // and the third at 350.
             f.scene.actor2ObjectPos = {300, 400}, f.scene.subjectWalkEnd = {300, 440}, f.scene.flags.figureShown = 1;
         },
         10,
         // Straight up: dx 80, dy -60, span 3; three frames 30 apart.
         {stick(walkPose(0, true), {300, 410}), stick(walkPose(0, true), {300, 410}),
          stick(walkPose(1, false), {300, 380}), stick(walkPose(1, false), {300, 380}),
          stick(walkPose(0, false), {300, 350}), stick(walkPose(0, false), {300, 350})},
         [](SceneFixture& f) {
             expectHands(f, {132, 374}, {218, 433});
             // The position left behind is the second target itself, not the last frame's (300,
             // 350); the hands above are measured from that target too, 300 - 168 = 132 and 300 -
             // 82 = 218.
             EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{300, 400}));
             EXPECT_EQ(f.scene.objectHoldPoints[1], (ScreenPoint{218, 433}));
         }},
        {"14 with no flag only flies the mark",
         [](SceneFixture& f) { f.world.senses.objectTarget = {268, 700}; }, 14,
         [] {
             std::vector<Drawing> marks;
             // The marks run from x 960 down to 320, each one drawn twice so that none remains.
             for (int c = 1; c <= 17; ++c) marks.insert(marks.end(), 2, mark({1000 - 40 * c, 700}));
             return marks;
         }(),
         [](SceneFixture& f) { EXPECT_EQ(f.scene.walk.walkFrames, 17); }},
    };
    playCodeCases(sceneIActor1, &ActionScripts::actor1Actions, "1000,700,", cases);
}

TEST(IActor3, WalksAwayFromTheFallbackWhenItsObjectIsNotPlaced) {
    SceneFixture f;
    f.removeSubjectFile();
    f.script(&ActionScripts::actor3Actions, {17});
    const auto drawn = f.play(sceneIActor3);
    // Without a placed object the walk is measured from the fallback point and is longer: 1000 +
    // 37 * 40 = 2480.
    EXPECT_EQ(f.scene.walk.walkFrames, 37);
    EXPECT_EQ(f.scene.walk.walkFallbackTarget, walkFallbackPoint);
    const auto rest = strokesOf({stick(walkRestPose, {2480, 700})});
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), drawn.end() - static_cast<long>(rest.size())));
}

// The subject of 你 with an object scene setting figureShown between every two steps.
TEST(YouSubject04, TheTakeScriptWithAnObjectSceneBetween) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.script(&ActionScripts::subjectActions, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    constexpr ScreenPoint W{240, 700};
    // Row i belongs to code i + 2. From code 3 to code 6 a step starts by repeating the pose of
    // the code before it, which erases that pose; code 6 adds none of its own, and code 7 draws
    // the standing figure twice.
    const std::vector<std::vector<Drawing>> poses = {
        {stick(arrivalPose, W)},
        {stick(arrivalPose, W), stick(bowPose, W)},
        {stick(bowPose, W), stick(bowArmsDownPose, W)},
        {stick(bowArmsDownPose, W), stick(armBackPose, W)},
        {stick(armBackPose, W)},
        {stick(standingPose, W), stick(standingPose, W)},
        {stick(standingPose, W)},
    };
    // A pair changes only at codes 3, 5 and 6, and the other rows repeat what was published last.
    // Code 5 puts the hands at (-8, +27) and (+20, +4) from W, code 6 at (-1, +27) and (+28, +11).
    const std::vector<std::pair<ScreenPoint, ScreenPoint>> hands = {
        {{}, {}}, {{213, 724}, {276, 676}}, {{213, 724}, {276, 676}}, {{232, 727}, {260, 704}},
        {{239, 727}, {268, 711}}, {{239, 727}, {268, 711}}, {{239, 727}, {268, 711}},
    };
    sceneYouSubject04(f.world);
    // Codes 0 and 1 are played before the loop, the second of them being the walk: 1000 - 19 * 40
    // = 240. The flag goes up by hand because no object scene runs here.
    f.scene.flags.figureShown = 1;
    sceneYouSubject04(f.world);
    EXPECT_EQ(f.scene.walk.walkFrames, 19);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        SCOPED_TRACE(i + 2);
        f.scene.flags.figureShown = 1;
        EXPECT_EQ(f.play(sceneYouSubject04), strokesOf(poses[i]));
        expectHands(f, hands[i].first, hands[i].second);
        EXPECT_EQ(f.scene.subjectWalkEnd, W);
    }
    EXPECT_EQ(f.scene.actor2WalkEnd, W);
}

TEST(YouSubject04, WalksEvenTowardsAnUnplacedObject) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.script(&ActionScripts::subjectActions, {1, 2});
    sceneYouSubject04(f.world);
    EXPECT_EQ(f.scene.walk.walkSpan, 43);
    EXPECT_EQ(f.scene.walk.walkFrames, 23);
    // The fallback stays empty, so the missing object is taken literally as a target at (0, 0).
    EXPECT_EQ(f.scene.walk.walkFallbackTarget, ScreenPoint{});
    sceneYouSubject04(f.world);
    // The stop is 80 to the right of the target, as 240 is for a target at 160, and it agrees with
    // 1000 - 23 * 40 = 80.
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{80, 0}));
}

TEST(PersonAActor2, WalksBowsAndWalksAway) {
    SceneFixture f;
    f.removeSubjectFile();
    f.scene.walk.walkStep = 20;  // another scene set it
    f.scene.actor2ObjectPos = {268, 700};
    // The second 2 comes after the walk away on purpose: it shows whether code 17 has moved the
    // stored walk end.
    f.script(&ActionScripts::actor2Actions, {1, 2, 3, 17, 2});
    scenePersonAActor2(f.world);
    EXPECT_EQ(f.scene.walk.walkSpan, 7);
    EXPECT_EQ(f.scene.walk.walkFrames, 5);
    EXPECT_EQ(f.play(scenePersonAActor2), strokesOf({stick(arrivalPose, {300, 700})}));
    EXPECT_EQ(f.play(scenePersonAActor2), strokesOf({stick(bowPose, {300, 700})}));
    expectHands(f, {273, 724}, {336, 676});
    const auto away = f.play(scenePersonAActor2);
    // The figure ends as far to the right of x 500 as the first walk ended to the left of it: 500
    // + 5 * 40 = 700 against 500 - 5 * 40 = 300.
    const auto rest = strokesOf({stick(walkRestPose, {700, 700})});
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), away.end() - static_cast<long>(rest.size())));
    // The arrival pose is back at 300 and not at 700, so walking away leaves the stored end of the
    // first walk alone.
    EXPECT_EQ(f.play(scenePersonAActor2), strokesOf({stick(arrivalPose, {300, 700})}));
}

TEST(PersonAActor2, TheToggleModeLetsCode18ShowTheFigure) {
    for (const int mode : {1, 0}) {
        SceneFixture f;
        f.removeSubjectFile();
        f.scene.flags.figureToggleMode = mode;
        f.script(&ActionScripts::actor2Actions, {18});
        scenePersonAActor2(f.world);
        // Mode 0 is the one in which code 18 raises figureShown; in mode 1 the flag ends at 0.
        EXPECT_EQ(f.scene.flags.figureShown, mode == 0 ? 1 : 0);
    }
}

TEST(PersonAActor2, WalksAwayFromTheFallbackOutOfTheWindow) {
    SceneFixture f;
    f.removeSubjectFile();
    f.scene.walk.walkStep = 20;
    f.script(&ActionScripts::actor2Actions, {17});
    const auto drawn = f.play(scenePersonAActor2);
    EXPECT_EQ(f.scene.walk.walkSpan, 50);
    EXPECT_EQ(f.scene.walk.walkFrames, 27);
    // The end is not held to the visible area: 27 frames of 40 to the left of x 500 give 500 -
    // 1080 = -580.
    const auto rest = strokesOf({stick(walkRestPose, {-580, 700})});
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), drawn.end() - static_cast<long>(rest.size())));
}

}  // namespace
}  // namespace quor::scenes
