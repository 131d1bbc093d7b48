// The actor-1 scene of 她 and the actor-2 scene of noun B: their plain-figure poses,
// apples and marks, steered by figureShown, poseDrawnFlag and the toggle mode.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

constexpr ScreenPoint she{1000, 700};

// Eight steps are played for nine codes: 0 and 16 to 20 bring the cursor to 6, then 21 stalls, so
// the last two steps stay on it and 22 and 23 are not reached.
TEST(SheActor1, TheWalkScriptDrawsApplesWhileNothingIsShown) {
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        SceneFixture f;
        f.subjectFile("1000,700,");
        f.scene.flags.figureToggleMode = mode;
        f.script(&ActionScripts::actor1Actions, {0, 16, 17, 18, 19, 20, 21, 22, 23});
        const std::vector<std::vector<Drawing>> drawn = {
            {},
            {apple({220, 338}, 2, 0), plain(plainArmRaisedWideMouthPose, she)},
            {plain(plainArmLoweredPose, she)},
            {apple({280, 538}, 2, 0), plain(plainArmRaisedWideMouthPose, she)},
            {},
            {apple({170, 638}, 2, 0)},
            {}, {},
        };
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // In mode 0 the first drawing, at i 1, leaves figureShown set, and the later codes
            // then draw nothing. In mode 1 the flag ends at 0 and the script draws on.
            const bool drawsOnlyFirst = mode == 0 && i > 1;
            EXPECT_EQ(f.play(sceneSheActor1), strokesOf(drawsOnlyFirst ? std::vector<Drawing>{} : drawn[i])) << i;
        }
        EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 6);
        EXPECT_EQ(f.scene.flags.figureShown, mode == 0 ? 1 : 0);
    }
}

TEST(SheActor1, EveryCodeAsARow) {
    // The returned setter keeps its arguments by value because it runs later, when its row is
    // played.
    const auto flags = [](int shown, int drawn, int mode = 1) {
        return [=](SceneFixture& f) {
            f.scene.flags.figureShown = shown, f.scene.flags.poseDrawnFlag = drawn, f.scene.flags.figureToggleMode = mode;
        };
    };
    const auto flagsAre = [](int shown, int drawn) {
        return [=](SceneFixture& f) {
            EXPECT_EQ(f.scene.flags.figureShown, shown);
            EXPECT_EQ(f.scene.flags.poseDrawnFlag, drawn);
        };
    };
    // Code 12 shows what poseDrawnFlag decides: at 0 the pose is drawn twice and the flag set, at
    // 1 it is drawn once and so stays. Code 11 clears figureShown in mode 1 but keeps it in mode
    // 0. The bar of code 30 stands 100 to the right of the held object: 233 + 100 = 333.
    const std::vector<CodeCase> cases = {
        {"11 after a drawing erases at once and clears it", flags(1, 0), 11,
         {plain(plainPose, she), plain(plainPose, she)}, flagsAre(0, 1)},
        {"11 in toggle mode 0 keeps the drawing flagged", flags(1, 0, 0), 11,
         {plain(plainPose, she), plain(plainPose, she)}, flagsAre(1, 1)},
        {"11 with both flags set draws nothing", flags(1, 1), 11, {}, flagsAre(1, 1)},
        {"11 on a clear screen flashes once", flags(0, 0), 11, {plain(plainPose, she), plain(plainPose, she)},
         flagsAre(0, 1)},
        {"12 on a clear screen flashes", flags(0, 0), 12,
         {plain(plainHandsUpPose, she), plain(plainHandsUpPose, she)}, flagsAre(0, 1)},
        {"12 once drawn stays", flags(0, 1), 12, {plain(plainHandsUpPose, she)}, flagsAre(0, 1)},
        {"13 puts the apple in the published hand", [](SceneFixture& f) { f.scene.rightHandPos = {296, 676}; }, 13,
         {apple({296, 676}, 6, 1.57f), plain(plainHandsUpPose, she)}},
        {"15 raises arm 1", flags(0, 0), 15, {plain(plainArmRaisedPose, she)}},
        {"30 marks the held object", [](SceneFixture& f) { f.scene.heldObjectPos = {233, 724}; }, 30,
         {barDot({333, 724})}},
        {"0 only spends a step", flags(0, 0), 0, {}},
    };
    playCodeCases(sceneSheActor1, &ActionScripts::actor1Actions, "1000,700,", cases);
}

// The course ends 740 to the left of its start: 1200 gives 460, and 700 gives -40. A file of
// "0,0," ends at (260, 700), just as a start at (1000, 700) does.
TEST(PersonBActor2, WalksItsFixedCourseAndPosesAtItsEnd) {
    struct Case {
        const char* position;
        ScreenPoint end;
        // The digit is the code after which the hands are checked: 3 for the bow, 5 for the arm
        // drawn back.
        ScreenPoint left3, right3, left5, right5;
    } const cases[] = {
        {"0,0,", {260, 700}, {233, 724}, {296, 676}, {252, 727}, {280, 704}},
        {"1200,600,", {460, 600}, {433, 624}, {496, 576}, {452, 627}, {480, 604}},
        {"700,700,", {-40, 700}, {-66, 724}, {-3, 676}, {-47, 727}, {-19, 704}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        SceneFixture f;
        f.subjectFile(c.position);
        f.script(&ActionScripts::actor2Actions, {1, 3, 5});
        sceneHeActor1(f.world);  // nothing of actor 1's
        f.play(scenePersonBActor2);
        EXPECT_EQ(f.play(scenePersonBActor2), strokesOf({stick(arrivalPose, c.end), stick(bowPose, c.end)}));
        expectHands(f, c.left3, c.right3);
        // If the flag were set, code 5 would only draw its pose and publish no hands, as its row
        // in the next test shows.
        f.scene.flags.figureShown = 0;
        // The first pose stands at the end of the course, the second at (260, 700) in all three
        // cases, although the hands published with it follow the course's end.
        EXPECT_EQ(f.play(scenePersonBActor2), strokesOf({stick(bowArmsDownPose, c.end), stick(armBackPose, {260, 700})}));
        // Hand points are cut toward zero, not rounded down: the same offset gives 252 from 260
        // but -47 from -40, where rounding down would give -48.
        expectHands(f, c.left5, c.right5);
    }
}

TEST(PersonBActor2, EveryCodeAsARow) {
    // X is the position in the subject file, beside lies 40 to its right, and end is where the
    // course would finish, 1000 - 740. Each row plays its code alone, so the poses at end do not
    // depend on code 1 having walked there.
    constexpr ScreenPoint X{1000, 700}, beside{1040, 700}, end{260, 700};
    const auto shown = [](SceneFixture& f) { f.scene.flags.figureShown = 1; };
    const auto isShown = [](int v) { return [=](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, v); }; };
    const std::vector<CodeCase> cases = {
        {"2 shows the arrival at the course end", [](SceneFixture&) {}, 2, {stick(arrivalPose, end)}, isShown(1)},
        {"3 after a drawing only bows", shown, 3, {stick(bowPose, end)},
         [](SceneFixture& f) { expectHands(f, {233, 724}, {296, 676}); }},
        {"5 after a drawing only draws beside, with no hands", shown, 5, {stick(armBackPose, {260, 700})},
         [](SceneFixture& f) { expectHands(f, {}, {}); }},
        {"6 straightens", [](SceneFixture&) {}, 6, {stick(armBackPose, end), stick(standingPose, end)}},
        {"9 after a drawing draws nothing", shown, 9, {}},
        {"11 flashes at x 800 and moves there", [](SceneFixture&) {}, 11,
         {plain(plainPose, {800, 700}), plain(plainPose, {800, 700})},
         [](SceneFixture& f) {
             // Code 11 also stores the new place: x becomes 800 and y keeps the 700 of the subject
             // file.
             EXPECT_EQ(f.scene.actor2Pos, (ScreenPoint{800, 700}));
             EXPECT_EQ(f.scene.flags.figureShown, 1);
         }},
        {"12 shows the hands up", [](SceneFixture&) {}, 12, {plain(plainHandsUpPose, X)}, isShown(1)},
        {"15 raises an arm beside, leaving figureShown in mode 1", [](SceneFixture&) {}, 15,
         {plain(plainHandsUpPose, beside), plain(plainArmRaisedPose, beside)}, isShown(0)},
        {"16 in mode 0 sets figureShown", [](SceneFixture& f) { f.scene.flags.figureToggleMode = 0; }, 16,
         {plain(plainArmRaisedWideMouthPose, beside)}, isShown(1)},
        {"17 lowers the arm beside", [](SceneFixture&) {}, 17, {plain(plainArmLoweredPose, beside)}},
        {"30 marks the held object", [](SceneFixture& f) { f.scene.heldObjectPos = {10, 20}; }, 30, {barDot({110, 20})}},
    };
    playCodeCases(scenePersonBActor2, &ActionScripts::actor2Actions, "1000,700,", cases);
}

// A budget of 20 counts as spent, yet code 7 still raises the action count and writes its labels,
// two of them with both the count and the elapsed time switched on. It leaves figureShown alone.
TEST(PersonBActor2, Code7CountsAndLabelsAlsoWithTheBudgetSpent) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.actionCountOn = f.world.senses.elapsedTimeOn = 1;
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("scenePersonBActor2"))] = 20;
    f.script(&ActionScripts::actor2Actions, {7});
    sceneIActor1(f.world);
    scenePersonBActor2(f.world);
    EXPECT_EQ(f.scene.book.actionCount, 1);
    EXPECT_EQ(f.textsOfLastStep().size(), 2u);
    EXPECT_EQ(f.scene.flags.figureShown, 0);
}

}  // namespace
}  // namespace quor::scenes
