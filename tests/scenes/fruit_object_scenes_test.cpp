// The fruit-object scenes: each scene's codes as rows (the carry along the subject's walk,
// the held places, the bites at the verb-object figure's hands and the remnants), where
// each is placed, and the how-many answer's single apple.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"

namespace quor::scenes {
namespace {

using drawing::Fruit;
using lexicon::ActionScripts;
using namespace testing;

// A pointer to member, so the helpers can fill this one script of the fixture without knowing
// which object it belongs to.
constexpr auto fruitScript = &ActionScripts::fruitObjectActions;

// A subject that walked from (400, 700) towards (268, 700), and a verb-object figure.
auto scene(int figureShown, int turnDone) {
    // The arguments are captured by value because the setup runs later, when the row is played.
    return [=](SceneFixture& f) {
        placeHands(f, figureShown, turnDone);
        // From x 400 to x 268 there are 132 pixels, room for three frames 40 apart: 360, 320 and
        // 280. The remaining 12 pixels are covered by the final put-down.
        f.scene.subjectWalkEnd = {400, 700};
        f.scene.actor2ObjectPos = {268, 700};
        f.scene.walk.walkStep = f.scene.walk.walkStride = 20;
    };
}

// Carried from the hands: three frames, each flashed, then put down at `drop`.
Picture carried(Fruit fruit, ScreenPoint drop) {
    // The order matters, as it is the order of the expected strokes: first the fruit at both held
    // places, then the frames in pairs, then the drop, also twice.
    return upright(fruit, {leftHeld, rightHeld, {360, 700}, {360, 700}, {320, 700}, {320, 700}, {280, 700},
                           {280, 700}, drop, drop});
}

TEST(AppleFruitObject0402, EveryCodeAsARow) {
    const ScreenPoint remnant{160, 596};
    const std::vector<ObjectCase> cases = {
        {"0 forgets the numeral", [](SceneFixture& f) { f.world.senses.numeralValue = 3; }, 0, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.numeralValue, 0); }},
        {"11 carries the apple along the subject's walk", scene(0, 0), 11, carried(Fruit::apple, {268, 700}),
         [](SceneFixture& f) {
             // turnsAre and heldAre return checks, so inside a larger check they must be called
             // with the fixture; without the second pair of brackets nothing would be tested.
             turnsAre(1, 0)(f);
             // The hand follows the carried apple and stops at the last frame, x 280, not at the
             // drop point 268.
             EXPECT_EQ(f.world.followUp.leftHandPos, (ScreenPoint{280, 700}));
             EXPECT_EQ(f.scene.walk.walkSpan, 2);
             EXPECT_EQ(f.scene.objects.objectWalkDirX, -1);
             EXPECT_EQ(f.scene.objects.objectWalkDirY, 0);
             EXPECT_EQ(f.scene.walk.walkFrames, 0) << "a replay counts no frames";
         }},
        {"11 without the turn only spends", scene(1, 0), 11, nothing(), turnsAre(1, 0)},
        {"13 empties the hands and puts it down", scene(0, 0), 13,
         upright(Fruit::apple, {leftHeld, rightHeld, {268, 700}}),
         [](SceneFixture& f) {
             // Unlike the carry of code 11, code 13 has no frames between; it takes the hands back
             // from their held places and draws the apple once at its target.
             heldAre(leftHand, rightHand)(f);
             turnsAre(1, 0)(f);
         }},
        {"15 bites at the figure's hand", scene(0, 0), 15,
         upright(Fruit::apple, {leftHand}).fruit(Fruit::apple, 6, hand0, 0, 0), turnsAre(0, 1)},
        {"16 bites again and leaves a remnant", scene(0, 0), 16,
         Picture().fruit(Fruit::apple, 3, hand0, 0, 0).fruit(Fruit::apple, 2, remnant, 0, 0), turnsAre(0, 1)},
        {"17 into the lowered hand", scene(0, 0), 17,
         upright(Fruit::apple, {leftHand}).fruit(Fruit::apple, 2, hand1, 0, 0), turnsAre(0, 1)},
        {"18 leaves the remnant", scene(0, 0), 18, Picture().fruit(Fruit::apple, 2, remnant, 0, 0), turnsAre(0, 1)},
        {"18 after a bite only spends", scene(0, 1), 18, nothing(), turnsAre(0, 1)},
        {"5 stalls", scene(0, 0), 5, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.fruitObjectCursor, 0); }},
    };
    playObjectCases(sceneAppleFruitObject0402, fruitScript, "0,0,0,0,0,0,", cases);
}

// The frames are those of the apple, still heading for x 268, but the fruit is put down at (170,
// 658), the default for the third pair when the file holds zeros.
TEST(OrangeFruitObject0402, PutsTheCarriedOrangeDownAtItsOwnPlace) {
    const std::vector<ObjectCase> cases = {
        {"11 carries to the second target, down at its own place", scene(0, 0), 11,
         carried(Fruit::orange, {170, 658}), turnsAre(1, 0)},
        {"15 bites an orange", scene(0, 0), 15,
         upright(Fruit::orange, {leftHand}).fruit(Fruit::orange, 6, hand0, 0, 0), turnsAre(0, 1)},
    };
    playObjectCases(sceneOrangeFruitObject0402, fruitScript, "0,0,0,0,0,0,", cases);
}

// Before any verb-object figure: the second fruit at (0, 0).
TEST(AppleFruitObject0402, AFirstBiteBeforeAnyFigureBitesAtTheCorner) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(fruitScript, {15});
    // Gives the upright apple its place by hand, since no figure has published one; the bitten
    // apple has no such point and falls on (0, 0).
    f.world.followUp.leftHandPos = leftHand;
    EXPECT_EQ(f.play(sceneAppleFruitObject0402),
              upright(Fruit::apple, {leftHand}).fruit(Fruit::apple, 6, {0, 0}, 0, 0).strokes());
}

TEST(AppleFruitObject0402, WithoutAWalkStepTheCarryOnlyPutsItDown) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(fruitScript, {11});
    scene(0, 0)(f);
    // Must come after scene(0, 0), which sets the step to 20. With 0 the frames drop out and four
    // drawings remain: two at the held places and two at the drop.
    f.scene.walk.walkStep = 0;
    EXPECT_EQ(f.play(sceneAppleFruitObject0402),
              upright(Fruit::apple, {leftHeld, rightHeld, {268, 700}, {268, 700}}).strokes());
    // With no frame carried the hand is not moved, in contrast to the full carry, which leaves it
    // at (280, 700).
    EXPECT_EQ(f.world.followUp.leftHandPos, leftHand);
}

TEST(OrangeFruitObject0401, EveryCodeAsARow) {
    const ScreenPoint remnant{430, 422};
    // The first argument of scene decides what code 14 may do: with 0 it erases both held fruits
    // and takes the hands, with 1 it erases them but the hands stay at their held places. Codes 11
    // and 12 are played with one turn open and with none.
    const std::vector<ObjectCase> cases = {
        {"0 shows", scene(0, 0), 0, nothing(), turnsAre(1, 0)},
        {"11 takes both turns while either is open", scene(1, 0), 11, nothing(), turnsAre(1, 1)},
        {"12 with both turns taken only spends", scene(1, 1), 12, nothing(), turnsAre(1, 1)},
        {"13 takes an apple from the left hand", scene(0, 0), 13, upright(Fruit::apple, {leftHeld}),
         heldAre(leftHand, rightHand)},
        {"14 erases both held apples, then takes the hands", scene(0, 0), 14,
         upright(Fruit::apple, {leftHeld, rightHeld}), heldAre(leftHand, rightHand)},
        {"14 with a figure shown only erases", scene(1, 0), 14, upright(Fruit::apple, {leftHeld, rightHeld}),
         heldAre(leftHeld, rightHeld)},
        {"16 bites and leaves its remnant", scene(0, 0), 16,
         Picture().fruit(Fruit::orange, 3, hand0, 0, 0).fruit(Fruit::orange, 2, remnant, 0, 0), turnsAre(0, 1)},
        {"17 into the lowered hand", scene(0, 0), 17,
         upright(Fruit::orange, {leftHand}).fruit(Fruit::orange, 2, hand1, 0, 0), turnsAre(0, 1)},
    };
    playObjectCases(sceneOrangeFruitObject0401, fruitScript, "0,0,0,0,", cases);
}

TEST(PearFruitObject, EveryCodeAsARow) {
    // The pear's remnant has its own fixed place, used by codes 15 and 17. Code 16 instead shows
    // the fruit in both hands, with the left one drawn again.
    const ScreenPoint remnant{400, 598};
    const std::vector<ObjectCase> cases = {
        {"13 takes the hands without a drawing", scene(0, 0), 13, nothing(), heldAre(leftHand, rightHand)},
        {"15 sets the tables and leaves a remnant", scene(0, 0), 15,
         Picture().fruit(Fruit::pear, 2, remnant, 0, 0), turnsAre(0, 1)},
        {"16 flashes in the left hand beside the lowered one", scene(0, 0), 16,
         upright(Fruit::pear, {leftHand}).fruit(Fruit::pear, 2, hand1, 0, 0).pear(leftHand), turnsAre(0, 1)},
        {"17", scene(0, 0), 17, Picture().fruit(Fruit::pear, 2, hand1, 0, 0).fruit(Fruit::pear, 2, remnant, 0, 0),
         turnsAre(0, 1)},
        {"20 takes the bite", scene(0, 0), 20, nothing(), turnsAre(0, 1)},
        {"21 stalls", scene(0, 0), 21, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.fruitObjectCursor, 0); }},
    };
    playObjectCases(scenePearFruitObject, fruitScript, "0,0,0,0,", cases);
}

// The 0402 scenes leave the second position as they found it and publish the third pair; the other
// two publish the second pair. A pair is replaced by its default when both numbers are 0: (0, 5)
// is taken as it stands, while 0,0 becomes for example (400, 660) for the pear.
TEST(FruitObjects, EachPublishesItsPairOrItsDefault) {
    struct Case {
        void (*scene)(World&);
        const char* file;
        ScreenPoint second, third;
    } const cases[] = {
        {sceneAppleFruitObject0402, "0,0,0,0,0,0,", {}, {170, 658}},
        {sceneOrangeFruitObject0402, "1,2,3,4,0,5,", {}, {0, 5}},
        {sceneOrangeFruitObject0401, "0,0,0,0,", {400, 460}, {}},
        {scenePearFruitObject, "0,0,0,0,", {400, 660}, {}},
        {scenePearFruitObject, "1,2,30,40,", {30, 40}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SceneFixture f;
        f.objectFile(c.file);
        // An unlikely target that must survive the call and also reappear as the origin of the
        // object row.
        f.world.senses.objectTarget = {77, 88};
        f.play(c.scene);
        EXPECT_EQ(f.scene.actor2ObjectPos, c.second);
        EXPECT_EQ(f.scene.actor3ObjectPos, c.third);
        EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{77, 88})) << "none sets the target";
        EXPECT_EQ(f.scene.objects.objectRowOrigin, (ScreenPoint{77, 88}));
        EXPECT_EQ(f.scene.objects.objectRowSpacing, 40);
        EXPECT_EQ(f.sync(), "0");
    }
}

TEST(TestApple, EveryCallPrintsItsLineAndDrawsOneApple) {
    SceneFixture f;
    // Twenty-five calls go beyond the 20 that count as a spent budget in the subject scenes, and
    // the apple is still drawn each time.
    for (int call = 0; call < 25; ++call) EXPECT_EQ(f.play(sceneTestApple), upright(Fruit::apple, {{600, 700}}).strokes());
    std::string lines;
    for (int call = 0; call < 25; ++call) lines += "-------------func1()------func1()----\n";
    EXPECT_EQ(f.log(), lines);
    EXPECT_FALSE(f.sync()) << "no sync file";
}

}  // namespace
}  // namespace quor::scenes
