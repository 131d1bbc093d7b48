// The sprite's statement, question and command scenes, which walk to the object, and the
// named character's question scene: their walks, poses, hands and flags.
#include <cmath>

#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/character_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The frames of a walk from s: c = 1.. at s.x + 40 c dirX and s.y + 40 c slope dirY.
std::vector<Drawing> walkFrames(ScreenPoint s, int n, int dirX, int dirY, float slope) {
    // Here n is the span of the walk, not its number of frames. For n = 19 the two loops give
    // poses 4 to 8 and then 9 down to 4, which is 5 + 6 = 11 frames and 22 drawings; n = 37 gives
    // 19 frames and n = 9 gives 5.
    std::vector<Drawing> out;
    int c = 0;
    // Draws one place twice, so that the figure is gone before the next place. c is captured by
    // reference and keeps counting across both loops, so the distance grows steadily while the
    // poses run up and back.
    const auto frame = [&](int m, bool outbound) {
        ++c;
        // y is computed in float and cut to an int at the end, which the expected points rely on.
        // From (260, 700) with slope 220 / 420 going up, c = 1 gives 679.05 and so 679, and c = 11
        // gives 469.5 and so 469.
        const ScreenPoint at{s.x + 40 * c * dirX,
                             static_cast<int>(static_cast<float>(s.y) + static_cast<float>(40 * c) * slope * dirY)};
        out.insert(out.end(), 2, stick(walkPose(m, outbound), at));
    };
    for (int m = n / 4; m < n / 2; ++m) frame(m, true);
    // The middle pose n / 2 belongs to this loop alone, since the first one stops before it.
    // Including it in both would add a frame and shift every later x by 40.
    for (int j = n / 2; j >= n / 4; --j) frame(j, false);
    return out;
}

// The figure walks as a stick figure and changes to the sprite on arrival. For the target (600,
// 500) the run is 600 - 260 + 4 * 20 = 420 and the rise is 220, which gives the slope passed to
// walkFrames.
TEST(SpriteQuestion, WalksToTheObjectThenTakesThereAsTheSprite) {
    SceneFixture f;
    f.subjectFile("0,0,");
    // Has to be set by hand here; the command scene's test below shows that with no step set there
    // is no walk.
    f.scene.walk.walkStep = 20;
    f.world.senses.objectTarget = {600, 500};
    f.script(&ActionScripts::subjectActions, {1, 2, 3, 14});
    const auto drawn = f.play(sceneSpriteSubject05);
    const auto frames = walkFrames({260, 700}, 19, 1, -1, 220.0f / 420.0f);
    EXPECT_EQ(frames.size(), 22u);
    EXPECT_EQ(frames.front().at, (ScreenPoint{300, 679}));
    EXPECT_EQ(drawn, strokesOf(frames));
    EXPECT_EQ(f.scene.walk.walkFrames, 11);
    EXPECT_EQ(f.scene.walk.walkSpan, 19);
    // Code 1 records its last drawn frame as the walk end: 260 + 40 * 11 = 700. Code 2 then keeps
    // that x but takes the target's height, so y goes from 469 to 500.
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{700, 469}));
    constexpr ScreenPoint W{700, 500};
    EXPECT_EQ(f.play(sceneSpriteSubject05), strokesOf({sprite(arrivalPose, W)}));
    EXPECT_EQ(f.scene.subjectWalkEnd, W);
    f.scene.flags.figureShown = 1;  // the object scene's turn
    EXPECT_EQ(f.play(sceneSpriteSubject05), strokesOf({sprite(arrivalPose, W), sprite(bowPose, W)}));
    // Both hands are measured from the figure's place: 27 less and 24 more for the left, 36 more
    // and 24 less for the right.
    expectHands(f, {673, 524}, {736, 476});
    // Code 14 is not handled by this scene. Two plays show that it stays stuck there and does not
    // skip the code on the second try.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.play(sceneSpriteSubject05).empty());
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 3);
}

// Code 2 stands at the target's height, y = 500, but code 3 works at (1000, 700), the walk end in
// this fixture. The two steps take their place from different fields, so changing one does not
// move the other.
TEST(SpriteStatement, TakesAt1000x700AfterItsWalk) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.objectTarget = {600, 500};
    f.script(&ActionScripts::subjectActions, {2, 3});
    // No scene has set walkStride: the figure stands at subjectPos.x.
    EXPECT_EQ(f.play(sceneSpriteSubject04), strokesOf({sprite(arrivalPose, {260, 500})}));
    f.scene.flags.figureShown = 1;
    constexpr ScreenPoint at{1000, 700};
    EXPECT_EQ(f.play(sceneSpriteSubject04), strokesOf({sprite(arrivalPose, at), sprite(bowPose, at)}));
    expectHands(f, {973, 724}, {1036, 676});
}

// Most pairs of rows differ in figureShown alone. When it is up, codes 4 to 6 first repeat the
// previous pose to take it away; when it is down, codes 5 and 6 draw just the new pose, and code 5
// publishes no hands.
TEST(SpriteStatementAndQuestion, TheirCodesAsRows) {
    constexpr ScreenPoint at{1000, 700};
    const auto shown = [](SceneFixture& f) { f.scene.flags.figureShown = 1; };
    const auto none = [](SceneFixture&) {};
    // Used by rows that start with the flag raised, so a 0 afterwards shows that the code itself
    // lowered it.
    const auto unshown = [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, 0); };
    // Code 30 means different things in the two scenes: the statement puts a question mark at the
    // published left hand and lowers the flag, while the question draws nothing and leaves the
    // flag up.
    const std::vector<SceneCodeCase> cases = {
        {"4 after the object's turn", sceneSpriteSubject04, shown, 4,
         {sprite(bowPose, at), sprite(bowArmsDownPose, at)},
         [](SceneFixture& f) { expectHands(f, {}, {1036, 676}); }},
        {"5 without the object's turn publishes nothing", sceneSpriteSubject04, none, 5, {sprite(armBackPose, at)},
         [](SceneFixture& f) { expectHands(f, {}, {}); }},
        {"5 after the object's turn", sceneSpriteSubject04, shown, 5,
         {sprite(bowArmsDownPose, at), sprite(armBackPose, at)},
         [](SceneFixture& f) { expectHands(f, {992, 727}, {1020, 704}); }},
        {"6 without the object's turn", sceneSpriteSubject04, none, 6, {sprite(standingPose, at)}},
        {"6 after the object's turn", sceneSpriteSubject04, shown, 6,
         {sprite(armBackPose, at), sprite(standingPose, at)}, unshown},
        {"7 clears the turn", sceneSpriteSubject04, shown, 7, {}, unshown},
        {"30 marks the left hand", sceneSpriteSubject04,
         [](SceneFixture& f) { f.scene.flags.figureShown = 1, f.world.followUp.leftHandPos = {973, 724}; }, 30,
         {questionMark({973, 724}, 0.5f, 1.57f, 0.78f)}, unshown},
        {"30 of the question only spends", sceneSpriteSubject05, shown, 30, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, 1); }},
        {"10 only spends", sceneSpriteSubject05, shown, 10, {}},
    };
    // Given for all rows so that the figures stand at the same place as the constant used in their
    // expected drawings.
    const auto walked = [](SceneFixture& f) { f.scene.subjectWalkEnd = {1000, 700}; };
    // The cursor must move in every row, so this table can hold handled codes only. Unhandled ones
    // have their own test below.
    const auto advanced = [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 1); };
    playSceneCodeCases(&ActionScripts::subjectActions, "", cases, walked, advanced);
}

// Codes 14 and 31 are handled by other subject scenes, so this guards against one scene's codes
// leaking into another. A negative code must stall as well.
TEST(SpriteStatementAndQuestion, UnhandledCodesStall) {
    for (const Scene scene : {sceneSpriteSubject04, sceneSpriteSubject05, sceneSpriteSubject06}) {
        for (const int code : {14, 21, 31, -1}) {
            SceneFixture f;
            f.subjectFile("");
            f.script(&ActionScripts::subjectActions, {code});
            EXPECT_TRUE(f.play(scene).empty());
            // The second play repeats the same code, which shows that the stall lasts and is not
            // just a skipped turn.
            EXPECT_TRUE(f.play(scene).empty());
            EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0);
        }
    }
}

// The walk covers 40 in x per frame from 260, and code 2 then stands at the last x and the
// target's y. So 21 frames end at 260 + 840 = 1100, 19 at 1020, and 9 frames to the left at 260 -
// 360 = -100; negative places are accepted.
TEST(SpriteCommand, WalksAndEndsAtTheTargetsHeight) {
    struct Case {
        ScreenPoint target;
        int frames;
        ScreenPoint first, last, end;
    };
    for (const Case& c : {Case{{1000, 700}, 21, {300, 700}, {1100, 700}, {1100, 700}},
                          Case{{1000, 500}, 19, {300, 689}, {1020, 496}, {1020, 500}},
                          Case{{0, 0}, 9, {220, 540}, {-100, -740}, {-100, 0}}}) {
        SCOPED_TRACE(c.target.x + c.target.y);
        SceneFixture f;
        f.subjectFile("");
        f.scene.walk.walkStep = 20, f.scene.walk.walkStride = 20;
        f.world.senses.objectTarget = c.target;
        f.script(&ActionScripts::subjectActions, {1, 2});
        const auto drawn = f.play(sceneSpriteSubject06);
        EXPECT_EQ(f.scene.walk.walkFrames, c.frames);
        // Counts the strokes of a single stick figure, so the next line can check the amount drawn
        // without listing places. It relies on every walking pose having the same number of
        // strokes.
        const auto first = strokesOf({stick(walkPose(0, true), {0, 0})}).size();
        // Two figures per frame: the first case, with 21 frames, expects the strokes of 42.
        EXPECT_EQ(drawn.size(), 2 * first * static_cast<std::size_t>(c.frames));
        // Code 1 of this scene leaves the walk end alone, unlike the sprite's question scene. It
        // is moved by code 2, as checked two lines below.
        EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700}));
        EXPECT_EQ(f.play(sceneSpriteSubject06), strokesOf({stick(arrivalPose, c.end)}));
        EXPECT_EQ(f.scene.subjectWalkEnd, c.end);
        (void)c.first, (void)c.last;
    }
}

TEST(SpriteCommand, NoWalkBeforeAnySceneSetsTheStep) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.objectTarget = {1000, 700};
    // A value that no walk has set, so that an untouched field can be told from one that was
    // written.
    f.scene.walk.walkFrames = 3;
    f.script(&ActionScripts::subjectActions, {1});
    EXPECT_TRUE(f.play(sceneSpriteSubject06).empty());
    EXPECT_EQ(f.scene.walk.walkFrames, 3);
}

// The command's take is drawn with the stick figure, and its left hand at codes 3 and 5 lies one
// less in x than that of the sprite statement: 972 against 973, and 991 against 992. The two sets
// of numbers must not be merged.
TEST(SpriteCommand, ItsCodesAsRows) {
    constexpr ScreenPoint at{1000, 700};
    const auto shown = [](SceneFixture& f) {
        f.scene.flags.figureShown = 1;
        f.world.senses.objectTarget = {1200, 700};
    };
    const auto none = [](SceneFixture& f) { f.world.senses.objectTarget = {1200, 700}; };
    // The number of copies tells what stays on the screen. Code 7 draws the standing figure twice
    // and so leaves nothing, code 8 draws it once and leaves it, and code 6 only takes the
    // arm-back pose away without putting another in its place.
    const std::vector<CodeCase> cases = {
        {"3 without the object's turn", none, 3, {stick(bowPose, at)},
         [](SceneFixture& f) { expectHands(f, {972, 723}, {1036, 676}); }},
        {"4 after the object's turn", shown, 4, {stick(bowPose, at), stick(bowArmsDownPose, at)},
         [](SceneFixture& f) { expectHands(f, {}, {1036, 676}); }},
        {"5 after the object's turn", shown, 5, {stick(bowArmsDownPose, at), stick(armBackPose, at)},
         [](SceneFixture& f) { expectHands(f, {991, 727}, {1020, 704}); }},
        {"6 after the object's turn", shown, 6, {stick(armBackPose, at)},
         [](SceneFixture& f) { expectHands(f, {998, 727}, {1028, 711}); }},
        {"6 without it draws nothing", none, 6, {}, [](SceneFixture& f) { expectHands(f, {}, {}); }},
        {"7 flashes the standing figure", shown, 7, {stick(standingPose, at), stick(standingPose, at)}},
        {"8 leaves the figure and publishes its place", shown, 8, {stick(standingPose, at)},
         [](SceneFixture& f) {
             // Code 8 passes the figure's place on in actor2WalkEnd and lowers the flag in the
             // same step.
             EXPECT_EQ(f.scene.actor2WalkEnd, (ScreenPoint{1000, 700}));
             EXPECT_EQ(f.scene.flags.figureShown, 0);
         }},
        {"30 only spends", shown, 30, {}},
    };
    playCodeCases(sceneSpriteSubject06, &ActionScripts::subjectActions, "1000,700,", cases);
}

// The count and the clock are kept even though the budget is gone, but no label is written. The
// placeholder scene sceneSpriteZeroSubject05 differs here: with its budget spent, code 7 still
// writes its two texts.
TEST(SpriteCommand, Code7CountsAndStopsTheClockAlsoAfterTheBudget) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.actionCountOn = 1, f.world.senses.elapsedTimeOn = 1;
    // A clock reading cannot be negative, so any value from 0 up shows that the end time was
    // written.
    f.scene.book.elapsedEnd = -5;
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneSpriteSubject06"))] = 20;
    f.script(&ActionScripts::subjectActions, {7});
    EXPECT_TRUE(f.play(sceneSpriteSubject06).empty());
    EXPECT_EQ(f.scene.book.actionCount, 1);
    EXPECT_GE(f.scene.book.elapsedEnd, 0);
    EXPECT_TRUE(f.textsOfLastStep().empty());
}

// ---- The named character's question ----

TEST(CharacterQuestion, WalksTakesAndPublishesItsHands) {
    // No walk step is set here, because this scene sets its own; the hold test at the end of the
    // file shows it going from 0 to 20.
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.objectTarget = {160, 700};
    f.script(&ActionScripts::subjectActions, {1, 2, 3, 5, 6});
    const auto drawn = f.play(sceneCharacterSubject05);
    // The run is 160 - 1000 + 4 * 20 = -760. The vertical direction is 0, so the slope 20 / 760
    // has no effect and y stays at 700.
    EXPECT_EQ(drawn, strokesOf(walkFrames({1000, 700}, 37, -1, 0, 20.0f / 760.0f)));
    EXPECT_EQ(f.scene.walk.walkFrames, 19);
    EXPECT_EQ(f.scene.walk.walkSpan, 37);
    // The last of the 19 frames: 1000 - 40 * 19 = 240.
    constexpr ScreenPoint W{240, 700};
    EXPECT_EQ(f.play(sceneCharacterSubject05), strokesOf({stick(arrivalPose, W)}));
    // figureShown is still down, so the bow is drawn without first taking the arrival pose away.
    // The hands are published all the same.
    EXPECT_EQ(f.play(sceneCharacterSubject05), strokesOf({stick(bowPose, W)}));
    expectHands(f, {213, 724}, {276, 676});
    f.scene.flags.figureShown = 1;
    EXPECT_EQ(f.play(sceneCharacterSubject05), strokesOf({stick(bowArmsDownPose, W), stick(armBackPose, W)}));
    expectHands(f, {232, 727}, {260, 704});
    // Raised again so that code 6 has the turn whatever code 5 left in the flag.
    f.scene.flags.figureShown = 1;
    EXPECT_EQ(f.play(sceneCharacterSubject05), strokesOf({stick(armBackPose, W)}));
    expectHands(f, {239, 727}, {268, 711});
}

// A run of 0 has no usable slope, so nothing is drawn. The walk still counts as one frame to the
// left, and code 2 relies on that: it stands at 1000 - 40 * 1 = 960.
TEST(CharacterQuestion, AWalkStraightUpCountsOneFrameAndDrawsNone) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.objectTarget = {920, 500};  // dx = 920 - 1000 + 4 * 20 = 0
    f.scene.walk.walkFrames = 7;
    f.script(&ActionScripts::subjectActions, {1, 2});
    EXPECT_TRUE(f.play(sceneCharacterSubject05).empty());
    EXPECT_EQ(f.scene.walk.walkFrames, 1);
    EXPECT_EQ(f.scene.walk.walkDirX, -1);
    EXPECT_EQ(f.play(sceneCharacterSubject05), strokesOf({stick(arrivalPose, {960, 500})}));
}

// The sprite's question treats a zero run in the same way, counting one frame and drawing none.
// The odd walk end (5, 6) is there to show that code 1 does not write it in this case.
TEST(SpriteQuestion, AWalkStraightUpLeavesTheWalkEnd) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.objectTarget = {180, 500};  // dx = 180 - 260 + 4 * 20 = 0
    f.scene.walk.walkStep = 20;
    f.scene.subjectWalkEnd = {5, 6};
    f.script(&ActionScripts::subjectActions, {1});
    EXPECT_TRUE(f.play(sceneSpriteSubject05).empty());
    EXPECT_EQ(f.scene.walk.walkFrames, 1);
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{5, 6}));
}

// Code 10 walks on from the first walk's end. The run is 300 - 240 + 80 = 140 and the rise 320,
// which makes 5 frames, so the figure ends at x = 240 + 40 * 5 = 440 and takes the second target's
// height, 400.
TEST(CharacterQuestion, CarriesOnToTheSecondTarget) {
    SceneFixture f;
    f.subjectFile("");
    f.scene.subjectWalkEnd = {240, 700};
    f.scene.actor2ObjectPos = {300, 400};
    // The span of the earlier walk. The carry has to receive this 37, not the span 9 that the new
    // walk is drawn with.
    f.scene.walk.walkSpan = 37;
    f.scene.flags.figureShown = 1;
    f.script(&ActionScripts::subjectActions, {10});
    const auto drawn = f.play(sceneCharacterSubject05);
    EXPECT_EQ(drawn, strokesOf(walkFrames({240, 700}, 9, 1, -1, 320.0f / 140.0f)));
    EXPECT_EQ(f.scene.walk.walkFrames, 5);
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{440, 400}));
    expectHands(f, {132, 374}, {218, 433});
    // Both hold points are put on the right hand, so the object hangs from one spot.
    EXPECT_EQ(f.scene.objectHoldPoints[0], (ScreenPoint{218, 433}));
    EXPECT_EQ(f.scene.objectHoldPoints[1], (ScreenPoint{218, 433}));
    EXPECT_EQ(f.scene.carry.carryStart, 8);
    EXPECT_EQ(f.scene.carry.carrySpan, 37);
    EXPECT_EQ(f.scene.carry.carryStride, 20);
}

// Codes 11 to 14 answer to flags that other scenes raise, so each row sets all three flags and
// then checks which are left. The giving figure stands 80 beyond the second target: 300 + 80 =
// 380.
TEST(CharacterQuestion, TheGivingStepsAsRows) {
    constexpr ScreenPoint beside{380, 400};
    // giveFigureFlag is poseDrawnFlag, receiverFigureFlag poseDrawnFlag2.
    const auto flags = [](int receiver, int give, int shown) {
        // Captures by copy, because the returned setup runs after the parameters of the outer
        // lambda are gone. A reference capture would dangle.
        return [=](SceneFixture& f) {
            f.scene.actor2ObjectPos = {300, 400};
            f.scene.flags.poseDrawnFlag2 = receiver, f.scene.flags.poseDrawnFlag = give;
            f.scene.flags.figureShown = shown;
        };
    };
    const auto flagsAre = [](int receiver, int give, int shown) {
        return [=](SceneFixture& f) {
            EXPECT_EQ(f.scene.flags.poseDrawnFlag2, receiver);
            EXPECT_EQ(f.scene.flags.poseDrawnFlag, give);
            EXPECT_EQ(f.scene.flags.figureShown, shown);
        };
    };
    // At code 12 the receiver's flag alone is not enough: nothing is drawn and the flag stays up
    // until the giver's is up too. Code 14 draws the half-reach pose three times, an odd number,
    // so one copy is left standing.
    const std::vector<CodeCase> cases = {
        {"11 clears all three", flags(1, 0, 0), 11, {}, flagsAre(0, 0, 0)},
        {"12 with only the receiver drawn does nothing", flags(1, 0, 0), 12, {}, flagsAre(1, 0, 0)},
        {"12 after the giver was drawn", flags(1, 1, 0), 12, {stick(heldFigurePose, beside)}, flagsAre(0, 0, 0)},
        {"13 publishes the hands at the second target", flags(1, 0, 0), 13, {},
         [](SceneFixture& f) { expectHands(f, {212, 374}, {298, 433}); }},
        {"13 with no flag does nothing", flags(0, 0, 0), 13, {}, [](SceneFixture& f) { expectHands(f, {}, {}); }},
        {"14 reaches and lowers its arm", flags(0, 0, 1), 14,
         {stick(heldFigurePose, beside), stick(halfReachPose, beside), stick(halfReachPose, beside),
          stick(halfReachPose, beside)},
         flagsAre(0, 0, 0)},
        {"19 clears figureShown", flags(1, 1, 1), 19, {}, flagsAre(1, 1, 0)},
        {"20 clears figureShown", flags(1, 1, 1), 20, {}, flagsAre(1, 1, 0)},
        {"15 is not handled", flags(1, 1, 1), 15, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
    };
    playCodeCases(sceneCharacterSubject05, &ActionScripts::subjectActions, "", cases);
}

// A held step draws a tick in place of the code's own pose and keeps the cursor, so the same code
// is played once the hold is over. The action count stays at 0, which prevents a waiting scene
// from counting one action many times.
TEST(CharacterQuestion, TheHoldDrawsATickAndKeepsTheCode) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.actionCountOn = 1;
    f.scene.holds.subjectStepHold = 1;
    f.scene.walk.walkStep = 0;
    f.script(&ActionScripts::subjectActions, {2});
    EXPECT_EQ(f.play(sceneCharacterSubject05), strokesOf({tick({300, 700}, 0.5f)}));
    // The step length is set even in a held step.
    EXPECT_EQ(f.scene.walk.walkStep, 20);
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0);
    EXPECT_EQ(f.scene.book.actionCount, 0);
}

}  // namespace
}  // namespace quor::scenes
