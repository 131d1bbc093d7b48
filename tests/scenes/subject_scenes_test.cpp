// The drink scene of 它 and the subject scene of 所见.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The helper stands 40 px to the left of the drinker at the same height.
constexpr ScreenPoint drinker{300, 700}, helper{260, 700};

// Reads the texts of the latest step only, so a test has to call this before it plays the next
// step.
std::vector<std::pair<platform::Point, std::string>> labelsOf(SceneFixture& f) {
    std::vector<std::pair<platform::Point, std::string>> out;
    for (const auto& t : f.textsOfLastStep()) out.push_back({{t.x, t.y}, t.text});
    return out;
}

TEST(ItDrink, EveryCodeAsARow) {
    const auto shown = [](SceneFixture& f) { f.scene.flags.figureShown = 1; };
    // Each row gives a name, the setup, the code to play, the drawings expected and an optional
    // check of the state afterwards.
    const std::vector<CodeCase> cases = {
        {"16 is not handled", [](SceneFixture& f) { f.world.senses.actionCountOn = 1; }, 16, {},
         [](SceneFixture& f) {
             EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0);
             // Counting is switched on in the setup, so a count of 0 shows that an unhandled code
             // is not counted as an action. The cursor stays on it as well.
             EXPECT_EQ(f.scene.book.actionCount, 0);
         }},
        {"2 leaves the drinker standing", shown, 2, {plain(plainPose, drinker)},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, 0); }},
        {"3 after a drawing erases and raises the left hand", shown, 3,
         {plain(plainPose, drinker), plain(plainPose, drinker), plain(plainPose, drinker)},
         [](SceneFixture& f) { expectHands(f, {233, 724}, {}); }},
        {"5 without a drawing publishes nothing", [](SceneFixture& f) { f.world.senses.actionCountOn = 1; }, 5, {},
         [](SceneFixture& f) {
             expectHands(f, {}, {});
             // The action counts even when no figure was shown and no hand point was published.
             EXPECT_EQ(f.scene.book.actionCount, 1);
         }},
        {"5 after a drawing publishes both hands", shown, 5, {},
         [](SceneFixture& f) { expectHands(f, {252, 727}, {280, 704}); }},
        {"6 after a drawing leaves both helpers", shown, 6, {stick(armBackPose, helper), stick(standingPose, helper)}},
        {"every step stands the subject at (1000, 700)", [](SceneFixture&) {}, 9, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700})); }},
    };
    playCodeCases(sceneItDrink, &ActionScripts::drinkActions, "", cases);
}

// Code 4 never moves the cursor on, so the second call meets the same code again, and each call
// spends one unit of the scene's budget.
TEST(ItDrink, Code4StaysAtTheCursorAndRepeats) {
    SceneFixture f;
    f.script(&ActionScripts::drinkActions, {4});
    sceneItDrink(f.world);
    sceneItDrink(f.world);
    EXPECT_EQ(f.scene.rightHandPos, (ScreenPoint{296, 676}));
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0);
    EXPECT_EQ(f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneItDrink"))], 2);
}

TEST(ItDrink, TheDrinkLeavesOnlyItsLabels) {
    SceneFixture f;
    f.world.senses.actionCountOn = 1;
    f.scene.book.actionCount = 4;
    f.script(&ActionScripts::drinkActions, {1});
    const auto drawn = f.play(sceneItDrink);
    const auto labels = labelsOf(f);
    // 18 labels come first, all counted at (500, 150), then 19 pairs at heights 200 and 250, 56 in
    // all. Index 18 is therefore the first label of the first pair and index 19 its partner.
    ASSERT_EQ(labels.size(), 18u + 2 * 19);
    // The count was preset to 4 and every label reads 5, so the action is counted before the first
    // label is drawn. The trailing space is part of the text.
    for (const auto& [at, text] : labels) EXPECT_EQ(text, "动作次数=5 ");
    EXPECT_EQ(labels[0].first, (platform::Point{500, 150}));
    EXPECT_EQ(labels[18].first, (platform::Point{500, 200}));
    EXPECT_EQ(labels[19].first, (platform::Point{500, 250}));
    // An even number of strokes fits figures that are each drawn and then erased, which leaves
    // only the labels.
    EXPECT_EQ(drawn.size() % 2, 0u);  // every figure and apple drawn twice
}

TEST(ItDrink, Code7DrawsTheStepLabelsAlsoWithTheBudgetSpent) {
    // Runs once with a fresh budget and once with 20 units already spent; the labels have to be
    // the same both times.
    for (const int spent : {0, 20}) {
        SceneFixture f;
        f.world.senses.actionCountOn = f.world.senses.elapsedTimeOn = 1;
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneItDrink"))] = spent;
        f.script(&ActionScripts::drinkActions, {7});
        sceneItDrink(f.world);
        const auto labels = labelsOf(f);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0], (std::pair<platform::Point, std::string>{{50, 500}, "动作次数=1 "}));
        // Only the position is compared, as the text of the second label carries the elapsed time
        // and can differ from run to run.
        EXPECT_EQ(labels[1].first, (platform::Point{50, 550}));
    }
}

TEST(SeenSubject, ShowsItsCaptionAndPlacesTheSubject) {
    SceneFixture f;
    f.subjectFile("300,400,");
    f.script(&ActionScripts::subjectActions, {0, 1, 2});
    sceneSeenSubject(f.world);
    EXPECT_EQ(labelsOf(f), (std::vector<std::pair<platform::Point, std::string>>{{{300, 700}, "所见---"}}));
    // The scene reads 300 and 400 from the file into subjectFile, as checked below, but does not
    // place the subject by them.
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 700}));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700}));
    EXPECT_EQ(f.scene.walk.walkStep, 20);
    EXPECT_EQ(f.scene.subjectFile.values[0], 300);
    EXPECT_EQ(f.scene.subjectFile.values[1], 400);
    sceneSeenSubject(f.world);
    // The caption belongs to the first step alone, so the second step draws no text.
    EXPECT_TRUE(labelsOf(f).empty());
    sceneSeenSubject(f.world);
    // Three calls advance the cursor by only two, so one of these codes leaves it in place.
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 2);
}

}  // namespace
}  // namespace quor::scenes
