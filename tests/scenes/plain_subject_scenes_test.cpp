// The plain-figure subject scenes: 她 (05), every code as a row and the eating script,
// and the still picture of 我 (07).
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The rows below play with a subject file of "0,0,", and the figure still stands here.
constexpr ScreenPoint she{160, 700};

TEST(SheSubject, EveryCodeAsARow) {
    // The flag serves as the subject's turn: codes 15 to 18 draw only while it is set, and 11, 12
    // and 14 hand it back by clearing it. Code 30 draws either way and leaves it as it was.
    const auto shown = [](SceneFixture& f) { f.scene.flags.figureShown = 1; };
    const auto unshown = [](SceneFixture&) {};
    const auto flagIs = [](int v) { return [=](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, v); }; };
    const std::vector<CodeCase> cases = {
        {"0 is a quiet step", shown, 0, {}, flagIs(1)},
        {"11 flashes the standing figure", shown, 11, {plain(plainPose, she), plain(plainPose, she)}, flagIs(0)},
        {"11 thinks whatever the flag",
         [](SceneFixture& f) { f.world.senses.thinkFlag = 1; }, 11, {},
         [](SceneFixture& f) {
             const auto texts = f.textsOfLastStep();
             // Leaves only this lambda, before texts[0] could be read from an empty list; the
             // remaining rows still play.
             ASSERT_EQ(texts.size(), 1u);
             EXPECT_EQ(texts[0].text, "想");
             EXPECT_EQ((platform::Point{texts[0].x, texts[0].y}), (platform::Point{400, 600}));
         }},
        {"12 turns the hands in", shown, 12, {plain(plainHandsUpPose, she)}, flagIs(0)},
        {"13 without the turn draws nothing", unshown, 13, {}},
        {"14 hands the turn back", shown, 14, {}, flagIs(0)},
        {"15 raises the hand to the mouth and publishes the fruit", shown, 15, {plain(plainArmRaisedPose, she)},
         [](SceneFixture& f) {
             // Code 15 fills this only when it has the turn; the next row finds the points still
             // at their default. The second point lies 20 further in x and 37 further in y than
             // the first, and the scales shrink from 6 to 2.
             const FruitHold& h = f.scene.fruitHold;
             EXPECT_EQ(h.points[0], (ScreenPoint{144, 597}));
             EXPECT_EQ(h.points[1], (ScreenPoint{164, 634}));
             EXPECT_EQ(h.scale, (std::array<int, 3>{6, 3, 2}));
             EXPECT_EQ(h.bodyAngle, (std::array<int, 3>{0, 0, 0}));
             EXPECT_EQ(h.stemAngle, (std::array<int, 3>{1, 0, 0}));
         }},
        {"15 without the turn publishes nothing", unshown, 15, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.fruitHold.points[0], ScreenPoint{}); }},
        {"16 opens the mouth", shown, 16, {plain(plainArmRaisedWideMouthPose, she)}},
        {"17 lowers the hand", shown, 17, {plain(plainArmLoweredPose, she)}},
        {"18 opens the mouth", shown, 18, {plain(plainArmRaisedWideMouthPose, she)}},
        {"30 draws the hooked mark whatever the flag", shown, 30, {questionMark({500, 700}, 1.51f, 1.0f, 1.56f)},
         flagIs(1)},
        {"33 is a quiet step", shown, 33, {}},
        {"34 draws the bar and dot", unshown, 34, {mark({100, 500}, 1.57f)}},
        {"3 is not handled", shown, 3, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
        {"21 is not handled", shown, 21, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
    };
    playCodeCases(sceneSheSubject05, &ActionScripts::subjectActions, "0,0,", cases);
}

TEST(SheSubject, TheEatingScriptTakesTurnsWithTheFruit) {
    // With 0 the script never has the turn, with 1 it has it at every step. The cursor must reach
    // 5 both times, so a missing turn skips a code's drawing and does not hold up the script.
    for (const int turns : {0, 1}) {
        SceneFixture f;
        f.script(&ActionScripts::subjectActions, {15, 16, 17, 18, 30});
        std::vector<Stroke> drawn;
        for (int i = 0; i < 5; ++i) {
            // Set again before each step, since a step may clear the flag to hand the turn back,
            // and the following code would then draw nothing.
            f.scene.flags.figureShown = turns;
            const auto step = f.play(sceneSheSubject05);
            drawn.insert(drawn.end(), step.begin(), step.end());
        }
        std::vector<Drawing> expected;
        if (turns)
            expected = {plain(plainArmRaisedPose, she), plain(plainArmRaisedWideMouthPose, she),
                        plain(plainArmLoweredPose, she), plain(plainArmRaisedWideMouthPose, she)};
        expected.push_back(questionMark({500, 700}, 1.51f, 1.0f, 1.56f));
        EXPECT_EQ(drawn, strokesOf(expected));
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, 5);
    }
}

// The turn and thinkFlag are both set, so codes 11 and 15 would have something to show if the
// budget were not spent. The cursor still passes four codes, but the turn is not handed back:
// figureShown stays 1.
TEST(SheSubject, ASpentBudgetDrawsNothingButStepsOver) {
    SceneFixture f;
    f.world.senses.thinkFlag = 1;
    f.scene.flags.figureShown = 1;
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneSheSubject05"))] = 20;
    f.script(&ActionScripts::subjectActions, {11, 15, 30, 34});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.play(sceneSheSubject05).empty());
    EXPECT_TRUE(f.textsOfLastStep().empty());
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 4);
    EXPECT_EQ(f.scene.flags.figureShown, 1);
}

TEST(ISubject07, AStillPictureOnEveryCall) {
    for (const int flags : {0, 1}) {
        SceneFixture f;
        // This position has no effect on the picture: the figure stands at (260, 700) and the
        // stored subject place is (1000, 700), while 500 and 600 merely remain in the file's
        // values.
        f.subjectFile("500,600,");
        f.world.senses.thinkFlag = f.world.senses.wishFlag = flags;
        // Starting away from 0 makes it visible that the scene neither advances the cursor nor
        // resets it.
        f.world.senses.cursors.subjectCursor = 3;
        auto pose = plainPose;
        // The two flags go on and off together. Off gives a face width of 1 and no text, on gives
        // 2 and a single text for both flags.
        pose.faceWidth2 = static_cast<float>(1 + flags);
        for (int call = 0; call < 2; ++call) EXPECT_EQ(f.play(sceneISubject07), strokesOf({plain(pose, {260, 700})}));
        EXPECT_EQ(f.textsOfLastStep().size(), static_cast<std::size_t>(flags));
        EXPECT_EQ(f.scene.subjectFile.values[0], 500);
        EXPECT_EQ(f.scene.subjectFile.values[1], 600);
        EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 700}));
        EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700}));
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, 3);
        EXPECT_EQ(f.sync(), "0");
    }
}

}  // namespace
}  // namespace quor::scenes
