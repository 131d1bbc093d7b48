// The subject scenes that start at (1000, 700): 我 (06), the kinship nouns and 谁: the
// walks' frame counts, every code as a row, the hand positions, the wish, the holds, the
// actor cursors they follow and the answer of 谁.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// A step is 40 pixels, so the last hip lies at 1000 - 40 * frames: 21 frames end at 160 and 35 at
// -400, off the left edge. An object at x 680 still gives one frame and one at 681 none, which
// fixes the boundary.
TEST(FixedStartSubjects, ISubject06WalksLeftTowardsTheObjectsX) {
    struct Case {
        int objectX;
        int frames;  // -1: none, walkFrames keeps 4
    };
    for (const Case c : {Case{260, 21}, Case{160, 27}, Case{0, 35}, Case{680, 1}, Case{681, -1}, Case{1200, -1}}) {
        SCOPED_TRACE(c.objectX);
        SceneFixture f;
        f.subjectFile("500,300,");
        f.world.senses.objectTarget = {c.objectX, 400};
        // Seeded so that a call without a walk can be seen to leave the count alone instead of
        // resetting it to 0.
        f.scene.walk.walkFrames = 4;
        f.script(&ActionScripts::subjectActions, {1});
        const auto hips = hipsOf(f.play(sceneISubject06));
        EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 700}));
        if (c.frames < 0) {
            EXPECT_TRUE(hips.empty());
            EXPECT_EQ(f.scene.walk.walkFrames, 4);
            // Without frames there are no hips, so the front and back checks below must be
            // skipped.
            continue;
        }
        // Each frame contributes two hips because it is drawn twice. The first pair is already one
        // step away from the start, at 960.
        ASSERT_EQ(hips.size(), 2u * static_cast<std::size_t>(c.frames));
        EXPECT_EQ(hips.front(), (platform::Point{960, 700}));
        EXPECT_EQ(hips.back(), (platform::Point{1000 - 40 * c.frames, 700}));
        EXPECT_EQ(f.scene.walk.walkFrames, c.frames);
    }
}

TEST(FixedStartSubjects, ISubject06ThinksBeforeItWalks) {
    SceneFixture f;
    f.world.senses.thinkFlag = 1;
    // With x 681 the walk has no frames, so the thinking label is tested without any walking
    // figure.
    f.world.senses.objectTarget = {681, 700};
    f.script(&ActionScripts::subjectActions, {1});
    sceneISubject06(f.world);
    const auto texts = f.textsOfLastStep();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "想");
    EXPECT_EQ((platform::Point{texts[0].x, texts[0].y}), (platform::Point{300, 700}));
}

// After a walk of 21 frames the figure stands at E = (160, 700).
TEST(FixedStartSubjects, ISubject06EveryCodeAsARow) {
    // The end is 1000 - 40 * 21 = 160; the two reaching places lie 80 and 160 pixels to its right.
    constexpr ScreenPoint e{160, 700}, first{240, 700}, second{320, 700};
    // Raises all three flags beforehand, so the checks can tell a code that clears a flag from one
    // that leaves it alone.
    const auto walked21 = [](SceneFixture& f) {
        f.scene.walk.walkFrames = 21;
        f.scene.flags.poseDrawnFlag2 = f.scene.flags.poseDrawnFlag = f.scene.flags.figureShown = 1;
    };
    const auto allCleared = [](SceneFixture& f) {
        EXPECT_EQ(f.scene.flags.poseDrawnFlag2 + f.scene.flags.poseDrawnFlag + f.scene.flags.figureShown, 0);
    };
    const std::vector<CodeCase> cases = {
        {"2 bends at the walk end", walked21, 2, {stick(arrivalPose, e)},
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{160, 700}));
             EXPECT_EQ(f.scene.flags.figureShown, 0);
         }},
        {"3 grasps", walked21, 3, {stick(arrivalPose, e), stick(bowPose, e)},
         [](SceneFixture& f) { expectHands(f, {133, 724}, {196, 676}); }},
        {"4 lowers arm 2", walked21, 4, {stick(bowPose, e), stick(bowArmsDownPose, e)},
         [](SceneFixture& f) { expectHands(f, {}, {196, 676}); }},
        {"5 straightens up", walked21, 5, {stick(bowArmsDownPose, e), stick(armBackPose, e)},
         [](SceneFixture& f) { expectHands(f, {152, 727}, {180, 704}); }},
        {"6 leaves", walked21, 6, {stick(armBackPose, e)}, [](SceneFixture& f) { expectHands(f, {159, 727}, {188, 713}); }},
        {"7 flashes", walked21, 7, {stick(standingPose, e), stick(standingPose, e)}},
        {"8 stands", walked21, 8, {stick(standingPose, e)}},
        {"9 prepares the carrying walk", walked21, 9, {},
         [](SceneFixture& f) {
             // Code 9 draws nothing but fills the carry fields for code 10. The span is 0 because
             // the figure already stands at the target x of 160; from x 800 the next test expects
             // 16.
             EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{160, 700}));
             EXPECT_EQ(f.scene.carry.carryStart, 8);
             EXPECT_EQ(f.scene.carry.carrySpan, 0);
             EXPECT_EQ(f.scene.carry.carryStride, -20);
         }},
        {"11 publishes the carrying hands", walked21, 11, {},
         [=](SceneFixture& f) {
             expectHands(f, {152, 674}, {238, 733});
             // The first hold point is the second published hand and the other lies 80 pixels
             // further right, the same distance as between the two reaching figures.
             EXPECT_EQ(f.scene.objectHoldPoints[0], (ScreenPoint{238, 733}));
             EXPECT_EQ(f.scene.objectHoldPoints[1], (ScreenPoint{318, 733}));
             allCleared(f);
         }},
        {"12 reaches out at x 240", walked21, 12, {stick(heldFigurePose, first)}, allCleared},
        {"13 keeps the give flag", walked21, 13, {},
         [](SceneFixture& f) {
             // Code 13 clears two of the three flags and keeps this one, whereas codes 11, 12 and
             // 14 clear all three.
             EXPECT_EQ(f.scene.flags.poseDrawnFlag2, 1);
             EXPECT_EQ(f.scene.flags.poseDrawnFlag + f.scene.flags.figureShown, 0);
         }},
        {"14 hands over", walked21, 14,
         {stick(heldFigurePose, first), stick(halfReachPose, first), stick(halfReachPose, first),
          stick(halfReachPose, second)},
         allCleared},
        {"19 hands the turn back", walked21, 19, {}, [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, 0); }},
        {"15 is not handled", walked21, 15, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
        {"18 is not handled", walked21, 18, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
    };
    playCodeCases(sceneISubject06, &ActionScripts::subjectActions, "", cases);
}

TEST(FixedStartSubjects, TheCarryingWalkEndsWithTheArmOutToTheRight) {
    // 我 (06) after a walk of 5 frames (towards x 600): E = (800, 700), 17 frames.
    // The kinship nouns with no walk yet: E = (1000, 700), 27 frames, then none.
    struct Case {
        const char* name;
        Scene scene;
        int walkFrames;
        std::vector<int> frames;
        ScreenPoint rest;
    };
    const Case cases[] = {
        {"我 (06)", sceneISubject06, 5, {17}, {120, 700}},
        {"爷爷, twice", sceneGrandpaSubject05, 0, {27, 0}, {-80, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.scene.walk.walkFrames = c.walkFrames;
        // Code 9 must be played before code 10, since it sets the span the walk uses. The scene is
        // called directly for it, and the loop then plays one code 10 per expected frame count.
        f.script(&ActionScripts::subjectActions, {9, 10, 10});
        c.scene(f.world);
        // The span matches the distance to x 160 in steps of 40: (800 - 160) / 40 = 16 and (1000 -
        // 160) / 40 = 21.
        EXPECT_EQ(f.scene.carry.carrySpan, c.walkFrames == 5 ? 16 : 21);
        for (const int frames : c.frames) {
            const auto hips = hipsOf(f.play(c.scene));
            // Two hips per walking frame and one for the figure left standing: 17 frames give 35.
            // The repeated walk of 爷爷 has 0 frames and gives just the standing figure, still at x
            // -80.
            ASSERT_EQ(hips.size(), 2u * static_cast<std::size_t>(frames) + 1);
            EXPECT_EQ(hips.back(), (platform::Point{c.rest.x, c.rest.y}));
            // Compared with the first count on purpose: the second carry adds no frames and must
            // leave walkFrames at 27.
            EXPECT_EQ(f.scene.walk.walkFrames, c.frames.front());
            EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{160, 700}));
        }
    }
}

TEST(FixedStartSubjects, TheWishWidensTheSecondFaceStroke) {
    SceneFixture f;
    f.world.senses.wishFlag = 1;
    f.script(&ActionScripts::subjectActions, {2, 12, 10});
    auto wide = arrivalPose;
    // The bow takes a width of exactly 2 while the reaching figure below takes 1.41, so the
    // widening depends on the pose and is not one constant.
    wide.faceWidth2 = 2;
    EXPECT_EQ(f.play(sceneISubject06), strokesOf({stick(wide, {1000, 700})}));
    auto reach = heldFigurePose;
    reach.faceWidth2 = static_cast<float>(1 + 0.41);
    // The reach is drawn at x 240 although code 2 has just stood at x 1000, so its place does not
    // follow the walk.
    EXPECT_EQ(f.play(sceneISubject06), strokesOf({stick(reach, {240, 700})}));
    // The figure after a carrying walk too short for a frame keeps its own width.
    f.scene.walk.walkFrames = 20;
    EXPECT_EQ(f.play(sceneISubject06), strokesOf({stick(standArmRightPose, {200, 700})}));
}

TEST(FixedStartSubjects, KinshipAndWhoRows) {
    const auto none = [](SceneFixture&) {};
    // Each row names its own scene, so neighbouring rows can set 谁 against the kinship nouns: with
    // subjectStepHold set, 爷爷 draws a tick and stays on its code, while 谁 carries on and draws its
    // figure.
    const std::vector<SceneCodeCase> cases = {
        {"爷爷 thinks", sceneGrandpaSubject05, [](SceneFixture& f) { f.world.senses.thinkFlag = 1; }, 1, {},
         [](SceneFixture& f) { EXPECT_EQ(f.textsOfLastStep().at(0).text, "想"); }},
        {"爷爷 grasps publishing the left hand only", sceneGrandpaSubject05, none, 3,
         {stick(arrivalPose, {1000, 700}), stick(bowPose, {1000, 700})},
         [](SceneFixture& f) { expectHands(f, {973, 724}, {}); }},
        {"爷爷 rests at the subject", sceneGrandpaSubject05, none, 18, {stick(walkCarryPose(0, true), {1000, 700})}},
        {"父亲 rests beside it", sceneFatherSubject05, none, 18, {stick(walkCarryPose(0, true), {1120, 700})}},
        {"谁 answers and draws nothing", sceneWho, none, 1, {},
         [](SceneFixture& f) {
             EXPECT_EQ(f.world.sentence.sceneResults.sceneVerdict, 1);
             EXPECT_EQ(f.world.sentence.sceneResults.sceneAnswerText, "爷爷，父亲都是");
             // Seven characters in 14 bytes means two bytes per character. In UTF-8 the same text
             // would take 21, so this also fixes the encoding of the answer.
             EXPECT_EQ(f.world.sentence.sceneResults.sceneAnswerText.size(), 14u);
         }},
        {"谁 bends as a sprite", sceneWho, none, 2, {sprite(arrivalPose, {1000, 700})}},
        {"谁 points back at the subject", sceneWho, none, 18,
         {sprite(halfReachPose, {1220, 700}), leftArrow({1260, 700}, 1.5f)}},
        {"谁 is not held", sceneWho, [](SceneFixture& f) { f.scene.holds.subjectStepHold = 1; }, 12,
         {sprite(heldFigurePose, {240, 700})}},
        {"爷爷 is held", sceneGrandpaSubject05, [](SceneFixture& f) { f.scene.holds.subjectStepHold = 1; }, 12,
         {tick({300, 700})}, [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
    };
    // The file says 300,300, yet the figures are expected around x 1000: these scenes do not start
    // from the file's position.
    playSceneCodeCases(&ActionScripts::subjectActions, "300,300,", cases);
}

// The subject copies the cursor of the actor it follows, and after the step both stand one
// further. In slot 2 it takes actor 1's 3 and both end at 4; in slot 3 it takes actor 2's 5 and
// both end at 6. With both slots filled, slot 2 decides.
TEST(FixedStartSubjects, ALaterSubjectWordFollowsAnActorsCursor) {
    struct Case {
        const char* name;
        std::vector<int> slots;  // the subject slots holding the key
        int cursorAfter, actor1After, actor2After, follow1, follow2;
    };
    // Before: subjectCursor 1, actor1Cursor 3, actor2Cursor 5, followActor1Flag 1.
    const Case cases[] = {
        {"second subject word", {2}, 4, 4, 5, 1, 0},
        {"third subject word", {3}, 6, 3, 6, 0, 1},
        {"second and third: the second wins", {2, 3}, 4, 4, 5, 1, 0},
        {"first subject word", {1}, 2, 3, 5, 0, 0},
        {"not a subject word: the flags stay", {}, 2, 4, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        auto& cur = f.world.senses.cursors;
        cur.subjectCursor = 1, cur.actor1Cursor = 3, cur.actor2Cursor = 5;
        // Starts at 1 so that clearing and keeping can be told apart. When no slot matches it
        // stays set, and actor 1 still moves from 3 to 4 although the subject merely goes from 1
        // to 2.
        f.world.senses.followActor1Flag = 1;
        // The scene recognises its word by this whole key in the slot, so the token must match the
        // scene under test.
        for (const int k : c.slots) f.world.sentence.slots.slot(1, k).token = "父亲_ss00100500rr";
        sceneFatherSubject05(f.world);  // the script is all code 0
        EXPECT_EQ(cur.subjectCursor, c.cursorAfter);
        EXPECT_EQ(cur.actor1Cursor, c.actor1After);
        EXPECT_EQ(cur.actor2Cursor, c.actor2After);
        EXPECT_EQ(f.world.senses.followActor1Flag, c.follow1);
        EXPECT_EQ(f.world.senses.followActor2Flag, c.follow2);
    }
}

// The cursor 250 is copied through slot 2 as in the test above, but no code is played for it:
// nothing is drawn and neither cursor advances, where a valid one would have moved both by one.
TEST(FixedStartSubjects, ACursorCopiedFromOutsideTheScriptIsNotPlayed) {
    SceneFixture f;
    f.world.senses.cursors.actor1Cursor = 250;
    f.world.sentence.slots.slot(1, 2).token = "谁_ss00100500ry";
    EXPECT_TRUE(f.play(sceneWho).empty());
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 250);
    EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 250);
}

TEST(FixedStartSubjects, Code7CountsAndLabelsAlsoWithTheBudgetSpent) {
    SceneFixture f;
    f.world.senses.actionCountOn = 1;
    // The budget is exhausted, so the empty drawing is expected; the count and the single label at
    // (50, 500) must come through all the same.
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneGrandpaSubject05"))] = 20;
    f.script(&ActionScripts::subjectActions, {7});
    EXPECT_TRUE(f.play(sceneGrandpaSubject05).empty());
    EXPECT_EQ(f.scene.book.actionCount, 1);
    const auto texts = f.textsOfLastStep();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ((platform::Point{texts[0].x, texts[0].y}), (platform::Point{50, 500}));
}

}  // namespace
}  // namespace quor::scenes
