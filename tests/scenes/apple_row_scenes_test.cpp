// The apple-row, fruit-object and elder scenes: the row and its hand-over, the held
// apples, the carry walk and the carry path, the bites, and the answer exit.
#include <gtest/gtest.h>

#include "glyph_expect.h"
#include "scenes/character_scenes.h"
#include "scenes/nature_answer_scenes.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::Expected;
using testing::SceneFixture;

constexpr auto objectScript = &ActionScripts::objectActions;

// value() throws on a name the registry does not have, so a misspelled scene fails the test
// instead of reading another scene's budget.
std::size_t budgetOf(SceneFixture& f, const char* scene) {
    return static_cast<std::size_t>(f.scene.budgetSpent[static_cast<std::size_t>(findScene(scene).value())]);
}

TEST(AppleRowScenes, TheRowGoesIntoTheHands) {
    SceneFixture f;
    f.objectFile("300,400,");
    // The target equals the file's pair, which keeps both rows at (300, 400); the second must fall
    // on the first to erase it.
    f.world.senses.objectTarget = {300, 400};  // where the last scene left the object
    f.world.followUp.leftHandPos = {900, 600};
    f.scene.rightHandPos = {940, 606};
    f.script(objectScript, {1, 5});
    Expected row;
    row.apple({300, 400});
    row.apple({340, 400});
    EXPECT_EQ(f.play(sceneAppleObject05), row.strokes());
    // Code 5 draws nothing while figureShown is 1, so without this reset the apples would not
    // reach the hands.
    f.scene.flags.figureShown = 0;  // the figure took its turn
    Expected handOver;
    handOver.apple({300, 400});
    handOver.apple({340, 400});
    handOver.apple({900, 600});
    handOver.apple({940, 606});
    EXPECT_EQ(f.play(sceneAppleObject05), handOver.strokes());
    EXPECT_EQ(f.world.senses.numeralValue, 2);
    EXPECT_EQ(f.scene.heldObjectPos, (ScreenPoint{900, 600}));
    EXPECT_EQ(f.scene.rightHeldObjectPos, (ScreenPoint{940, 606}));
    EXPECT_EQ(f.scene.flags.figureShown, 1);
}

// The row stands at the target found on entry, although the same call leaves the target at (300,
// 360) for the file's 0,0.
TEST(AppleRowScenes, TheQuestionsRowStandsWhereTheObjectStoodBefore) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.world.senses.objectTarget = {300, 400};
    f.script(objectScript, {1});
    Expected row;
    row.apple({300, 400});
    row.apple({340, 400});
    EXPECT_EQ(f.play(sceneAppleObject05), row.strokes());
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{300, 360}));
}

// With no numeral given the row has two apples and numeralValue is left at 2; with the numeral at
// 3, as in CodesAsRows, three are drawn.
TEST(AppleRowScenes, TheFruitObjectsRowHasTwoApplesWithoutANumeral) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(&ActionScripts::fruitObjectActions, {1});
    Expected row;
    row.apple({500, 760});
    row.apple({540, 760});
    EXPECT_EQ(f.play(sceneAppleFruitObject07), row.strokes());
    EXPECT_EQ(f.world.senses.numeralValue, 2);
}

TEST(AppleRowScenes, CodesAsRows) {
    struct Case {
        const char* name;
        void (*scene)(World&);
        lexicon::ActionCodes ActionScripts::*script;
        int code;
        int shown;
        std::function<void(Expected&)> drawn;
        // Tells whether the code was spent, which the drawing alone does not show: code 5 under a
        // shown figure draws nothing yet moves the cursor to 1, whereas code 30 in
        // sceneAppleObject05 also draws nothing and leaves it at 0.
        int cursorAfter = 1;
    };
    const auto fruit = &ActionScripts::fruitObjectActions;
    const auto nothing = [](Expected&) {};
    const Case cases[] = {
        {"the hand-over waits for the figure", sceneAppleObject05, objectScript, 5, 1, nothing},
        {"7 only lets go while the figure is shown", sceneAppleObject07, objectScript, 7, 1,
         [](Expected& e) {
             e.apple({10, 20});
             e.apple({30, 40});
         }},
        {"07's row before any row state cancels itself", sceneAppleObject07, objectScript, 1, 1,
         [](Expected& e) {
             // The numeral 3 asks for three apples, but just the first has a place; the other two
             // both land on (0, 0) and erase each other.
             e.apple({300, 600});
             e.apple({0, 0});
             e.apple({0, 0});
         }},
        {"the query mark waits for 几", sceneAppleObject06, objectScript, 8, 0, nothing},
        {"code 30 is not handled", sceneAppleObject05, objectScript, 30, 0, nothing, 0},
        {"16 before any bite table draws at size 0", sceneAppleObject06, objectScript, 16, 0,
         [](Expected& e) {
             for (int i = 0; i < 2; ++i) e.apple({0, 0}, 0, 0, 0);
             e.apple({0, 0}, 0, 0, 0);
         }},
        {"04's row at its default point", sceneAppleObject04, objectScript, 1, 0,
         [](Expected& e) {
             for (const int x : {268, 308, 348}) e.apple({x, 700});
         }},
        {"0402's object at pair 2", sceneAppleObject0402, objectScript, 31, 0,
         [](Expected& e) { e.apple({560, 600}); }},
        {"the elder stands at 30", sceneElderObject, objectScript, 30, 0,
         [](Expected& e) { drawing::drawStickFigure(e.at(0.5f, {260, 700}), drawing::standingPose); }},
        {"the elder's row starts at (500, 760)", sceneElderObject, objectScript, 1, 0,
         [](Expected& e) {
             for (const int x : {500, 540, 580}) e.apple({x, 760});
         }},
        {"25 is not handled by the answer scenes", sceneElderObject, objectScript, 25, 0, nothing, 0},
        {"the fruit object's row as long as the numeral", sceneAppleFruitObject07, fruit, 1, 0,
         [](Expected& e) {
             for (const int x : {500, 540, 580}) e.apple({x, 760});
         }},
        {"the fruit object hands on to (160, 680)", sceneAppleFruitObject07, fruit, 13, 0,
         [](Expected& e) {
             e.apple({10, 20});
             e.apple({30, 40});
             e.apple({160, 680});
         }},
        {"the orange does not handle 1", sceneOrangeFruitObject05, fruit, 1, 0, nothing, 0},
        {"the orange drops a small one", sceneOrangeFruitObject05, fruit, 18, 0,
         [](Expected& e) { drawing::drawOrange(e.at(2, {170, 658}), 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        // Pairs count from zero, so pair 2 is (560, 600), where sceneAppleObject0402 puts its
        // object for code 31.
        f.objectFile("0,0,0,0,560,600,");
        f.world.senses.numeralValue = 3;
        f.scene.flags.figureShown = c.shown;
        f.scene.heldObjectPos = {10, 20};
        f.scene.rightHeldObjectPos = {30, 40};
        f.script(c.script, {c.code});
        Expected e;
        c.drawn(e);
        EXPECT_EQ(f.play(c.scene), e.strokes());
        const auto& cur = f.world.senses.cursors;
        // A case fills one script, so the other cursor adds 0 and the sum is the cursor in use.
        EXPECT_EQ(cur.objectCursor + cur.fruitObjectCursor, c.cursorAfter);
    }
}

TEST(AppleRowScenes, TheCommandPrintsTheLeftHandAfterTheHandOver) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.world.followUp.leftHandPos = {812, 600};
    f.script(objectScript, {5});
    sceneAppleObject06(f.world);
    EXPECT_EQ(f.log(), "812");
}

TEST(AppleRowScenes, TheCarryWalkWithOneReturnFrame) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.scene.subjectPos = {1000, 700};
    // Start and span are both 8, so the return has 8 - 8 + 1 = 1 frame. It stands 2 * 20 beyond x
    // 1000, at 1040, with the left hand at 1040 + 17 and the right at 1040 + 20.
    f.scene.carry = {8, 8, 20};
    f.script(objectScript, {10});
    const auto drawn = f.play(sceneAppleObject05);
    Expected e;
    // Nothing was held, so erasing the held pair draws twice at the zero point.
    e.apple({0, 0});
    e.apple({0, 0});
    for (int i = 0; i < 3; ++i) {  // the frame, its erasure, the closing pair
        // Strokes are compared in order, and the closing pair goes right hand first, unlike the
        // frame and its erasure.
        e.apple(i == 2 ? ScreenPoint{1060, 704} : ScreenPoint{1057, 716});
        e.apple(i == 2 ? ScreenPoint{1057, 716} : ScreenPoint{1060, 704});
    }
    EXPECT_EQ(drawn, e.strokes());
    EXPECT_EQ(f.world.followUp.leftHandPos, (ScreenPoint{1057, 716}));
    EXPECT_EQ(f.scene.rightHandPos, (ScreenPoint{1060, 704}));
    // This carry leaves the held places as they were; the elder's carry copies the hands into
    // them.
    EXPECT_EQ(f.scene.heldObjectPos, (ScreenPoint{}));
    EXPECT_EQ(f.scene.flags.figureShown, 1);
}

// The apple moves 2 * 20 = 40 per frame from 1000 towards 500. Frame 11 is the last, at 1000 - 440
// = 560, and leftHandPos stays there, short of the object. Drawing each frame twice leaves no
// trail.
TEST(AppleRowScenes, TheCarryPathLeadsTheLeftHandToTheObject) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.scene.subjectWalkEnd = {1000, 700};
    f.scene.nature.objectDrawPos = {500, 700};
    f.scene.walk.walkStep = f.scene.walk.walkStride = 20;
    // A leftover value: both ends of the path lie at y 700, so the scene has to write 0 over it.
    f.scene.objects.objectWalkDirY = 5;
    f.script(objectScript, {11});
    const auto drawn = f.play(sceneAppleObject04);
    Expected e;
    e.apple({0, 0});
    e.apple({0, 0});
    for (int c = 1; c <= 11; ++c)
        for (int twice = 0; twice < 2; ++twice) e.apple({1000 - 40 * c, 700});
    e.apple({268, 700});
    e.apple({268, 700});
    EXPECT_EQ(drawn, e.strokes());
    const ObjectSceneState& o = f.scene.objects;
    EXPECT_EQ(f.scene.walk.walkSpan, 20);
    EXPECT_EQ(o.objectWalkDirX, -1);
    EXPECT_EQ(o.objectWalkDirY, 0);
    EXPECT_EQ(f.world.followUp.leftHandPos, (ScreenPoint{560, 700}));

    // The carry's span is the one shared frame count: a figure's hand-over carry ends there.
    f.scene.flags.figureShown = 1;
    f.script(&lexicon::ActionScripts::subjectActions, {9});
    f.play(sceneCharacterSubject05);
    EXPECT_EQ(f.scene.carry.carrySpan, 20);
}

TEST(AppleRowScenes, TheCarryPathWithoutAWalkStepDrawsNoFrame) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.scene.subjectWalkEnd = {1000, 700};
    f.script(objectScript, {11});
    const auto drawn = f.play(sceneAppleObject04);
    // Compares stroke counts only: four apples, the held pair and the closing pair, and no frame.
    // The lambda measures one apple's strokes, so the check does not depend on how an apple is
    // drawn.
    EXPECT_EQ(drawn.size(), 4 * Expected{}.strokes().size() + 4 * [] {
        Expected one;
        one.apple({0, 0});
        return one.strokes().size();
    }());
    EXPECT_EQ(f.scene.walk.walkSpan, 0);
}

// With answerShowMode at 1 each scene draws its one answer figure or object and leaves the script
// alone: the cursor stays at 0 and the budgets of sceneAppleObject04 and sceneElderObject stay
// unspent, so code 1 is still waiting afterwards.
TEST(AppleRowScenes, TheAnswerExitHoldsTheScriptForGood) {
    struct Case {
        void (*scene)(World&);
        std::function<void(Expected&)> drawn;
    };
    const Case cases[] = {
        {sceneAppleObject04, [](Expected& e) { e.apple({300, 700}); }},
        {sceneAppleObject0402, [](Expected& e) { e.apple({300, 700}); }},
        {sceneElderObject,
         [](Expected& e) { drawing::drawStickFigure(e.at(0.5f, {260, 700}), drawing::standingPose); }},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        f.objectFile("0,0,");
        f.world.scene.holds.answerShowMode = 1;
        f.script(objectScript, {1});
        Expected e;
        c.drawn(e);
        EXPECT_EQ(f.play(c.scene), e.strokes());
        EXPECT_EQ(f.world.senses.cursors.objectCursor, 0);
        EXPECT_EQ(budgetOf(f, "sceneAppleObject04") + budgetOf(f, "sceneElderObject"), 0u);
    }
}

// The carry starts from x 800, where the elder's walk ended, and not from subjectWalkEnd, so 800
// enters both the span and the last frame. The return has 16 - 8 + 1 = 9 frames, which with the 8
// forward ones gives c = 17.
TEST(AppleRowScenes, TheElderWalksTheApplesOver) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.scene.subjectWalkEnd = {600, 700};
    f.scene.walk.walkStep = 20;
    f.scene.walk.walkStride = 20;
    f.scene.walk.walkFrames = 5;  // the elder stands at 600 + 2 * 20 * 5 = 800
    f.script(objectScript, {10});
    sceneElderObject(f.world);
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{800, 700}));
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{160, 700}));
    EXPECT_EQ(f.scene.carry.carrySpan, 16);  // (800 - 160) / 20 / 2
    EXPECT_EQ(f.scene.carry.carryStart, 8);
    // The held places follow the hands, so a later code that erases the held pair finds the apples
    // where they were drawn.
    EXPECT_EQ(f.scene.heldObjectPos, f.world.followUp.leftHandPos);
    EXPECT_EQ(f.scene.rightHeldObjectPos, f.scene.rightHandPos);
    // 8 forward and 9 return frames, c = 17 at the last: h = 800 + 40 * 17, arm angle 0.8.
    EXPECT_EQ(f.scene.rightHandPos, (ScreenPoint{1480 + 20, 704}));
    EXPECT_EQ(f.scene.flags.figureShown, 1);
}

}  // namespace
}  // namespace quor::scenes
