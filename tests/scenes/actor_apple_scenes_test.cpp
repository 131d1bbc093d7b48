// The actors' apples: actor 2's codes as rows and where actors 3 and 1 differ, the carry
// towards actor 3's object or away from the fallback target, actor 1's hand replay, and
// the cursors that no sentence rewinds.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// Builds the setup step of a case. The lambda runs after this call has returned, so it captures
// both arguments by value. Its target is why the rows of actors 2 and 3 begin at (500, 760).
auto scene(int figureShown, int turnDone = 0) {
    return [=](SceneFixture& f) {
        placeHands(f, figureShown, turnDone);
        f.world.senses.objectTarget = {500, 760};
    };
}
auto shownIs(int figureShown) {
    return [=](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, figureShown); };
}
Picture apples(std::initializer_list<ScreenPoint> points) {
    Picture p;
    for (const ScreenPoint at : points) p.apple(at);
    return p;
}
// The list's backing array lives as long as this namespace-scope object, so the tests can still
// read it at run time.
const std::initializer_list<ScreenPoint> row{{500, 760}, {540, 760}, {580, 760}};

// Rows that hold for both actors; each test appends the codes in which its actor differs. An apple
// drawn again at the same place is erased, which is why code 6 expects the held places before the
// hands: the old pair goes, then the new pair appears.
std::vector<ObjectCase> actor2And3Cases() {
    return {
        {"0 shows", scene(0), 0, nothing(), shownIs(1)},
        {"1 draws the numeral's row", scene(0), 1, apples(row), shownIs(1)},
        {"5 the row into the hands", scene(0), 5,
         apples({{500, 760}, {540, 760}, {580, 760}, leftHand, rightHand}), heldAre(leftHand, rightHand)},
        {"5 with the turn closed only spends", scene(1), 5, nothing(), heldAre(leftHeld, rightHeld)},
        {"6 from the held places into the hands", scene(0), 6, apples({leftHeld, rightHeld, leftHand, rightHand}),
         heldAre(leftHand, rightHand)},
        {"7 with the turn closed toggles the held apples", scene(1), 7, apples({leftHeld, rightHeld}),
         heldAre(leftHeld, rightHeld)},
        {"15 bites twice at hand 0", scene(0), 15,
         apples({leftHand}).fruit(drawing::Fruit::apple, 6, hand0, 0, 1).fruit(drawing::Fruit::apple, 6, hand0, 0, 0),
         [](SceneFixture& f) { EXPECT_EQ(f.scene.objects.objectTurnDone, 1); }},
        {"16 flashes across the hands", scene(0), 16,
         Picture()
             .fruit(drawing::Fruit::apple, 3, hand0, 0, 0)
             .fruit(drawing::Fruit::apple, 3, hand0, 0, 0)
             .fruit(drawing::Fruit::apple, 2, hand1, 0, 0),
         [](SceneFixture& f) { EXPECT_EQ(f.scene.objects.objectTurnDone, 1); }},
        {"16 after a bite only spends", scene(0, 1), 16, nothing(), [](SceneFixture&) {}},
        {"19 stalls", scene(0), 19, nothing(), shownIs(0)},
        {"40 stalls", scene(0), 40, nothing(), shownIs(0)},
    };
}

TEST(AppleOfActor2, EveryCodeAsARow) {
    auto cases = actor2And3Cases();
    cases.push_back({"8 an apple at the row's start", scene(0), 8, apples({{500, 760}}), shownIs(1)});
    // The second apple at (160, 680) erases the first, so nothing stays there; actor 3's code 13
    // draws it once and it remains.
    cases.push_back({"13 puts it down beside the subject for a moment", scene(0), 13,
                     apples({leftHeld, rightHeld, {160, 680}, {160, 680}}), heldAre(leftHand, rightHand)});
    cases.push_back({"30 at its own place", scene(0), 30, apples({{268, 700}}), shownIs(0)});
    playObjectCases(sceneAppleOfActor2, &ActionScripts::actor2ObjectActions, "0,0,", cases);
}

TEST(AppleOfActor3, EveryCodeAsARow) {
    auto cases = actor2And3Cases();
    cases.push_back({"8 only shows", scene(0), 8, nothing(), shownIs(1)});
    cases.push_back({"13 puts it down beside the subject to stay", scene(0), 13,
                     apples({leftHeld, rightHeld, {160, 680}}), heldAre(leftHand, rightHand)});
    // The place is the file's own pair, 300,650; a pair of 0,0 would give (268, 700) instead.
    cases.push_back({"33 at its own place", scene(0), 33, apples({{300, 650}}), shownIs(0)});
    playObjectCases(sceneAppleOfActor3, &ActionScripts::actor3ObjectActions, "300,650,", cases);
}

// Code 0 leaves figureShown at 0 here, where actors 2 and 3 set it to 1. Code 5 with the turn open
// draws the hand pair twice, so the apples vanish and figureShown becomes 1; with the turn closed
// the pair is drawn once and stays held.
TEST(AppleOfActor1, EveryCodeAsARow) {
    const std::vector<ObjectCase> cases = {
        {"0 leaves the turn", scene(0), 0, nothing(), shownIs(0)},
        {"5 with the turn open lets go at once", scene(0), 5,
         apples({{500, 760}, {540, 760}, {580, 760}, leftHand, rightHand, leftHand, rightHand}), shownIs(1)},
        {"5 with the turn closed keeps them", scene(1), 5,
         apples({{500, 760}, {540, 760}, {580, 760}, leftHand, rightHand}), heldAre(leftHand, rightHand)},
        {"6 whatever the turn", scene(1), 6, apples({leftHeld, rightHeld, leftHand, rightHand}),
         heldAre(leftHand, rightHand)},
        {"7 leaves the turn", scene(0), 7, apples({leftHeld, rightHeld, leftHand, rightHand}), shownIs(0)},
        {"8 only spends", scene(0), 8, nothing(), shownIs(0)},
        {"13 puts it down to stay", scene(0), 13, apples({leftHeld, rightHeld, {160, 680}}), shownIs(1)},
        {"31 at the fixed place", scene(0), 31, apples({{268, 700}}), shownIs(0)},
    };
    playObjectCases(sceneAppleOfActor1, &ActionScripts::actor1ObjectActions, "100,100,", cases);
}

// An empty expected point means the scene left that field at zero. Actor 1 overwrites the shared
// objectTarget with (160, 700) and starts its row at a fixed point, while actors 2 and 3 keep the
// target and take the row origin from it.
TEST(ActorApples, EachPublishesItsPlaceAndItsActorsSync) {
    struct Case {
        void (*scene)(World&);
        const char* sync;
        ScreenPoint target, second, third, row;
    } const cases[] = {
        {sceneAppleOfActor1, "1", {160, 700}, {}, {}, {500, 760}},
        {sceneAppleOfActor2, "2", {77, 88}, {268, 700}, {}, {77, 88}},
        {sceneAppleOfActor3, "3", {77, 88}, {}, {268, 700}, {77, 88}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sync);
        SceneFixture f;
        f.objectFile("0,0,5,6,");
        f.world.senses.objectTarget = {77, 88};
        f.play(c.scene);
        EXPECT_EQ(f.sync(), c.sync);
        EXPECT_EQ(f.world.senses.objectTarget, c.target);
        EXPECT_EQ(f.scene.actor2ObjectPos, c.second);
        EXPECT_EQ(f.scene.actor3ObjectPos, c.third);
        EXPECT_EQ(f.scene.objectRowOrigin, c.row);
    }
}

// Actor 2 stood at (400, 700) after its walk.
TEST(AppleOfActor2, TheCarryGoesTowardsActor3sObjectOrAwayFromTheFallback) {
    // A frame moves the apple by twice the stride, 2 * 20 = 40. With actor 3's object at x 268 the
    // carry from 400 ends at 280; one more frame, at 240, would lie past it. A zero
    // actor3ObjectPos counts as no object, and the carry then runs seven frames to 120.
    struct Case {
        ScreenPoint third;
        std::vector<int> frameXs;
        int walkFrames;
    } const cases[] = {
        {{268, 700}, {360, 320, 280}, 4},
        {{0, 0}, {360, 320, 280, 240, 200, 160, 120}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walkFrames);
        SceneFixture f;
        f.objectFile("0,0,");
        f.script(&ActionScripts::actor2ObjectActions, {10});
        scene(0)(f);
        f.scene.actor2WalkEnd = {400, 700};
        f.scene.actor3ObjectPos = c.third;
        f.scene.walk = {.walkStep = 20, .walkStride = 20, .walkFrames = 4, .walkFallbackTarget = {}};
        Picture expected = apples({leftHeld, rightHeld});
        // The second apple of each frame erases the first before the carry moves on.
        for (const int x : c.frameXs) expected.apple({x, 700}).apple({x, 700});
        const ScreenPoint last{c.frameXs.back(), 700};
        // The closing pair is drawn once and becomes the held pair, which later codes erase by
        // drawing at the held places.
        expected.apple(last).apple(rightHand);
        EXPECT_EQ(f.play(sceneAppleOfActor2), expected.strokes());
        EXPECT_EQ(f.scene.walk.walkFrames, c.walkFrames);
        heldAre(last, rightHand)(f);
        EXPECT_EQ(f.scene.flags.figureShown, 1);
        EXPECT_EQ(f.scene.carry.carryStart, 8);
        EXPECT_EQ(f.scene.carry.carryStride, 20);
        // walkFallbackTarget is written only when there is no object to walk to; otherwise it
        // keeps the empty value set above.
        const ScreenPoint fallback = c.third == ScreenPoint{} ? ScreenPoint{600, 700} : ScreenPoint{};
        EXPECT_EQ(f.scene.walk.walkFallbackTarget, fallback);
    }
}

TEST(AppleOfActor1, TheHandReplayFlashesApplesAtTheSwingingHands) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(&ActionScripts::actor1ObjectActions, {10});
    scene(0)(f);
    f.scene.subjectWalkEnd = {560, 700};
    f.scene.walk.walkStep = f.scene.walk.walkStride = 20;
    // Frame c puts the body at 560 + 40 * c and the right hand 20 further, so 620 for c = 1 and
    // 780 for c = 5. The left hand swings from 17 ahead of the body to 11 and back: 617, 691, 777.
    const std::pair<ScreenPoint, ScreenPoint> frames[] = {
        {{617, 716}, {620, 704}}, {{654, 719}, {660, 704}}, {{691, 721}, {700, 704}},
        {{734, 719}, {740, 704}}, {{777, 716}, {780, 704}},
    };
    Picture expected = apples({leftHeld, rightHeld});
    for (const auto& [l, r] : frames) expected.apple(l).apple(r).apple(l).apple(r);
    expected.apple({777, 716}).apple({780, 704});
    EXPECT_EQ(f.play(sceneAppleOfActor1), expected.strokes());
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{560, 700}));
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{160, 700}));
    // The distance from the walk end to the published target gives (560 - 160) / 20 / 2 = 10.
    EXPECT_EQ(f.scene.carry.carrySpan, 10);
    heldAre({777, 716}, {780, 704})(f);
}

// No step is set, so the frames drop out: the held pair is erased, the pair at the placed hands is
// drawn, and figureShown still becomes 1.
TEST(AppleOfActor1, WithoutAWalkStepTheHandReplayHasNoFrames) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(&ActionScripts::actor1ObjectActions, {10});
    scene(0)(f);
    EXPECT_EQ(f.play(sceneAppleOfActor1), apples({leftHeld, rightHeld, leftHand, rightHand}).strokes());
    EXPECT_EQ(f.scene.flags.figureShown, 1);
}

TEST(ActorApples, TheirCursorsGoOnAcrossSentences) {
    SceneFixture f;
    f.objectFile("0,0,");
    f.script(&ActionScripts::actor3ObjectActions, {0, 1, 2});
    f.play(sceneAppleOfActor3);
    f.play(sceneAppleOfActor3);
    // The sentence rewind leaves this cursor at 2, so the next sentence goes on with the third
    // code.
    f.world.senses.cursors.rewindAfterSentence(false);
    EXPECT_EQ(f.world.senses.cursors.actor3ObjectCursor, 2);
    // Position 199 is the last that plays: the first call moves the cursor to 200 and the second
    // leaves it there.
    f.world.senses.cursors.actor3ObjectCursor = 199;
    f.play(sceneAppleOfActor3);
    f.play(sceneAppleOfActor3);
    EXPECT_EQ(f.world.senses.cursors.actor3ObjectCursor, 200) << "past the script nothing plays";
}

}  // namespace
}  // namespace quor::scenes
