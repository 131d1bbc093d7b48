// The pear and orange objects of a simple statement: the fixed places of the pear and
// the first orange, the row orange's row, hands, carry and bites, and its answer picture.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"

namespace quor::scenes {
namespace {

using drawing::Fruit;
using lexicon::ActionScripts;
using namespace testing;

constexpr auto object = &ActionScripts::objectActions;
// Besides the two flags this fills in the hands, the held places, the bite tables and a numeral of
// 3, so a row that needs another value must set it after this call.
auto scene(int figureShown, int turnDone) { return handsPlaced(figureShown, turnDone); }

// A cursor still at 0 means that the code was not handled. An empty picture alone could not show
// this, because a code that only spends draws nothing either.
auto stalled() {
    return [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); };
}

TEST(PearObject, EveryCodeAsARow) {
    const auto pears = [](std::initializer_list<ScreenPoint> at) { return upright(Fruit::pear, at); };
    // Code 13 draws at (160, 680) twice, so nothing stays there, and once at each held place to
    // take away the fruit held there. It then moves the held places to the hands without drawing
    // at them. Codes 16 and 17 share a rule: the second pear appears only while objectTurnDone is
    // 0.
    const std::vector<ObjectCase> cases = {
        {"0 at its rest place", scene(0, 0), 0, pears({{100, 700}}), turnsAre(1, 0)},
        {"11 beside the subject", scene(0, 0), 11, pears({{160, 680}}), turnsAre(1, 0)},
        {"11 with a figure shown only spends", scene(1, 0), 11, nothing(), turnsAre(1, 0)},
        {"13 blinks into the hands", scene(0, 0), 13, pears({{160, 680}, leftHeld, rightHeld, {160, 680}}),
         [](SceneFixture& f) {
             heldAre(leftHand, rightHand)(f);
             turnsAre(1, 0)(f);
         }},
        {"13 with a figure shown toggles beside the subject", scene(1, 0), 13, pears({{160, 680}}),
         heldAre(leftHeld, rightHeld)},
        {"15 eaten high", scene(0, 0), 15, pears({{100, 600}, {100, 650}}), turnsAre(0, 1)},
        {"16 one always, one on the bite", scene(0, 0), 16, pears({{20, 700}, {100, 750}}), turnsAre(0, 1)},
        {"17 after a bite only the first", scene(0, 1), 17, pears({{20, 500}}), turnsAre(0, 1)},
        {"18 only spends", scene(0, 0), 18, nothing(), turnsAre(0, 0)},
        {"33 at its rest place", scene(0, 0), 33, pears({{100, 700}}), turnsAre(0, 0)},
        {"30 stalls", scene(0, 0), 30, nothing(), stalled()},
    };
    playObjectCases(scenePearObject, object, "0,0,", cases);
}

TEST(OrangeObject, DiffersInCodes0And13And33) {
    // The pear scene draws at code 0 and handles 33, and this one does neither. Code 13 keeps the
    // pear's places but draws apples at the held ones, and 16 shows that a shared code uses this
    // scene's own fruit.
    const std::vector<ObjectCase> cases = {
        {"0 only shows", scene(0, 0), 0, nothing(), turnsAre(1, 0)},
        {"13 takes apples from the held places", scene(0, 0), 13,
         upright(Fruit::orange, {{160, 680}}).apple(leftHeld).apple(rightHeld).orange({160, 680}),
         heldAre(leftHand, rightHand)},
        {"16 an orange", scene(0, 0), 16, upright(Fruit::orange, {{20, 700}, {100, 750}}), turnsAre(0, 1)},
        {"33 stalls", scene(0, 0), 33, nothing(), stalled()},
    };
    playObjectCases(sceneOrangeObject, object, "0,0,", cases);
}

// Both leave the row at (500, 760) and stand at the pair-0 place or (160, 700).
TEST(PearObject, LeavesTheRowAndTheTarget) {
    // A pair of zeros counts as no placement and gives (160, 700), while other values are taken as
    // they are. The first element spells out std::pair so that the type can be deduced and the
    // second can be given in plain braces.
    for (const auto& [file, target] : {std::pair{"0,0,", ScreenPoint{160, 700}}, {"300,650,", ScreenPoint{300, 650}}}) {
        SceneFixture f;
        f.objectFile(file);
        // The test sets no script: the target and the row have to be left by the scene whatever
        // code is next.
        f.play(scenePearObject);
        EXPECT_EQ(f.world.senses.objectTarget, target);
        EXPECT_EQ(f.scene.objectRowOrigin, (ScreenPoint{500, 760}));
        EXPECT_EQ(f.scene.objectRowSpacing, 40);
    }
}

TEST(OrangeObject0402, EveryCodeAsARow) {
    const auto oranges = [](std::initializer_list<ScreenPoint> at) { return upright(Fruit::orange, at); };
    const ScreenPoint own{268, 700};
    // The row starts at objectTarget and has as many fruits as the numeral says, 40 apart: 160,
    // 200 and 240 for the 3 set by the shared setup.
    const auto rowAt160 = [](SceneFixture& f) {
        scene(0, 0)(f);
        f.world.senses.objectTarget = {160, 700};
    };
    // Where held places are drawn before the hands, the first drawings erase and the later ones
    // show. Code 13 fills only the right hand, yet both held places move. The sizes and stem
    // angles for codes 15 and 16 come from the bite tables of the setup: 6, 3 and 2, with the
    // first stem at 1 and the others at 0.
    const std::vector<ObjectCase> cases = {
        {"1 draws the numeral's row", rowAt160, 1, oranges({{160, 700}, {200, 700}, {240, 700}}), turnsAre(1, 0)},
        {"5 erases the row and fills the hands", rowAt160, 5,
         oranges({{160, 700}, {200, 700}, {240, 700}, leftHand, rightHand}), heldAre(leftHand, rightHand)},
        {"5 with an empty row still fills the hands", [](SceneFixture& f) {
             scene(0, 0)(f);
             // The zero has to follow the shared setup, which would put the numeral back to 3.
             f.world.senses.numeralValue = 0;
         }, 5, oranges({leftHand, rightHand}), heldAre(leftHand, rightHand)},
        {"6 from the held places into the hands", scene(0, 0), 6, oranges({leftHeld, rightHeld, leftHand, rightHand}),
         heldAre(leftHand, rightHand)},
        {"7 with a figure shown only toggles the held", scene(1, 0), 7, oranges({leftHeld, rightHeld}),
         heldAre(leftHeld, rightHeld)},
        {"11 with a figure shown is only put down", scene(1, 0), 11, oranges({own, own}), turnsAre(1, 0)},
        {"13 into the right hand", scene(0, 0), 13, oranges({leftHeld, rightHeld, rightHand}),
         heldAre(leftHand, rightHand)},
        {"15 bites twice at hand 0", scene(0, 0), 15,
         oranges({leftHand}).fruit(Fruit::orange, 6, {344, 497}, 0, 1).fruit(Fruit::orange, 6, {344, 497}, 0, 0),
         turnsAre(0, 1)},
        {"16 flashes across the hands", scene(0, 0), 16,
         Picture()
             .fruit(Fruit::orange, 3, {344, 497}, 0, 0)
             .fruit(Fruit::orange, 3, {344, 497}, 0, 0)
             .fruit(Fruit::orange, 2, {364, 534}, 0, 0),
         turnsAre(0, 1)},
        {"17 only waits", scene(0, 0), 17, nothing(), turnsAre(0, 1)},
        {"30 at its own place", scene(0, 0), 30, oranges({own}), turnsAre(0, 0)},
        {"31 an apple there", scene(0, 0), 31, Picture().apple(own), turnsAre(0, 0)},
        {"19 stalls", scene(0, 0), 19, nothing(), stalled()},
    };
    playObjectCases(sceneOrangeObject0402, object, "0,0,0,0,0,0,", cases);
}

TEST(OrangeObject0402, OnceAnAnswerShowedAWordItOnlyShowsItsOrange) {
    SceneFixture f;
    f.objectFile("0,0,0,0,0,0,");
    f.script(object, {1});
    f.world.scene.holds.answerShowMode = 1;
    // Repeated calls must give the same orange at (300, 700) and leave code 1 unplayed, so the
    // mode does not end after one step.
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(f.play(sceneOrangeObject0402), upright(Fruit::orange, {{300, 700}}).strokes());
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 0);
    // The scene's own place is still published in this mode, although the orange is drawn
    // elsewhere.
    EXPECT_EQ(f.scene.actor3ObjectPos, (ScreenPoint{268, 700}));
    EXPECT_EQ(f.sync(), "0");
}

TEST(OrangeObject0402, KeepsThePenOfTheSceneBefore) {
    SceneFixture f;
    f.objectFile("0,0,");
    // A wide green pen is easy to tell from another, so a scene that installed its own pen would
    // fail the comparison below.
    const platform::Pen before = platform::createPen(platform::psSolid, 3, drawing::green);
    f.scene.scenePen = before;
    f.play(sceneOrangeObject0402);
    EXPECT_EQ(f.scene.scenePen, before);
}

}  // namespace
}  // namespace quor::scenes
