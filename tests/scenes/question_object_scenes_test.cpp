// The question-word objects 什么 and 啥: their codes as rows (question marks in the row,
// in the hands, handed over and bitten), the hand walk's trail, and where they differ.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

constexpr auto object = &ActionScripts::objectActions;
auto hands(int figureShown, int turnDone = 0) { return handsPlaced(figureShown, turnDone); }
// The held places, the numeral, and the figure shown after the step.
auto heldAndCounted(ScreenPoint left, ScreenPoint right, int numeral) {
    // The returned check copies the points and the numeral, as it runs after this call has ended.
    // It also expects figureShown to be 1, so it fits only rows whose step ends with a figure
    // shown, whether or not it began with one.
    return [=](SceneFixture& f) {
        heldAre(left, right)(f);
        EXPECT_EQ(f.world.senses.numeralValue, numeral);
        EXPECT_EQ(f.scene.flags.figureShown, 1);
    };
}

// The order of the points is the order of the strokes, and a point given twice yields two marks,
// one over the other.
Picture marksAt(std::initializer_list<ScreenPoint> points) {
    Picture p;
    for (const ScreenPoint at : points) p.question(at);
    return p;
}
// The bite marks at scale 6 (and 什么's apples before them).
Picture firstBite(bool apples) {
    Picture p;
    // The mark in the left hand comes first, then each bite picture as a pair that differs only in
    // the last argument, 1 before 0.
    p.question(leftHand);
    if (apples) p.fruit(drawing::Fruit::apple, 6, {344, 497}, 0, 1).fruit(drawing::Fruit::apple, 6, {344, 497}, 0, 0);
    return p.mark(6, {344, 497}, 0, 1).mark(6, {344, 497}, 0, 0);
}

std::vector<ObjectCase> sharedCases() {
    // Returned by value, so each test can add its own rows for the codes where the two words
    // differ. The numeral starts at 3: codes 0 and 1 clear it, 5 sets it to 2, and the other rows
    // that check it find it unchanged.
    return {
        {"0 forgets the numeral", hands(0), 0, nothing(), heldAndCounted(leftHeld, rightHeld, 0)},
        {"1 draws two in the row", hands(0), 1, marksAt({{500, 760}, {540, 760}}), heldAndCounted(leftHeld, rightHeld, 0)},
        {"5 puts the row into the hands", hands(0), 5, marksAt({{500, 760}, {540, 760}, leftHand, rightHand}),
         heldAndCounted(leftHand, rightHand, 2)},
        {"5 with a figure shown only spends", hands(1), 5, nothing(), heldAndCounted(leftHeld, rightHeld, 3)},
        {"7 erases the held marks, then takes the hands", hands(0), 7,
         marksAt({leftHeld, rightHeld, leftHand, rightHand}), heldAndCounted(leftHand, rightHand, 3)},
        {"7 with a figure shown only erases", hands(1), 7, marksAt({leftHeld, rightHeld}),
         heldAndCounted(leftHeld, rightHeld, 3)},
        {"12 puts one in the left hand", hands(0), 12, marksAt({leftHand}), heldAndCounted(leftHeld, rightHeld, 3)},
        {"13 with one point leaves one mark", [](SceneFixture& f) {
             hands(0)(f);
             // Set after hands(0), so that these points are the ones the step finds. As both are
             // the same, three marks fall on one place: the second covers the first and the third
             // remains.
             f.scene.objectHoldPoints = {ScreenPoint{218, 433}, ScreenPoint{218, 433}};
         }, 13, marksAt({{218, 433}, {218, 433}, {218, 433}}), heldAndCounted(leftHeld, rightHeld, 3)},
        {"10 with a figure shown erases the held and draws at the hands", hands(1), 10,
         marksAt({leftHeld, rightHeld, rightHand, leftHand}), heldAndCounted(leftHeld, rightHeld, 3)},
        {"17 ends the bite", hands(0), 17, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.scene.objects.objectTurnDone, 1); }},
        {"15 after a bite draws nothing", hands(0, 1), 15, nothing(), [](SceneFixture&) {}},
        {"19 stalls", hands(0), 19, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
    };
}

TEST(WhatObject, EveryCodeAsARow) {
    auto cases = sharedCases();
    // Marks are drawn at both hands, but only the right held place takes over its hand's point;
    // the left one keeps its old place. The other word moves both.
    cases.push_back({"6 moves only the right held place", hands(0), 6,
                     marksAt({leftHeld, rightHeld, leftHand, rightHand}), heldAndCounted(leftHeld, rightHand, 3)});
    cases.push_back({"15 bites with apples first", hands(0), 15, firstBite(true), [](SceneFixture& f) {
                         EXPECT_EQ(f.scene.objects.objectTurnDone, 1);
                         EXPECT_EQ(f.scene.objects.biteScales, (std::array<int, 3>{6, 3, 2}));
                     }});
    playObjectCases(sceneWhatObject, object, "0,0,", cases);
}

TEST(WhatColloquialObject, EveryCodeAsARow) {
    auto cases = sharedCases();
    cases.push_back({"6 moves both held places", hands(0), 6, marksAt({leftHeld, rightHeld, leftHand, rightHand}),
                     heldAndCounted(leftHand, rightHand, 3)});
    cases.push_back({"15 bites without apples", hands(0), 15, firstBite(false), [](SceneFixture&) {}});
    cases.push_back({"16 flashes across the hands", [](SceneFixture& f) {
                         hands(0)(f);
                         // Set by hand because the row plays code 16 alone. Of the three scales it
                         // uses the second, 3, twice at the first point and the third, 2, once at
                         // the next.
                         f.scene.objects.biteScales = {6, 3, 2};
                     }, 16, Picture().mark(3, {344, 497}, 0, 0).mark(3, {344, 497}, 0, 0).mark(2, {364, 534}, 0, 0),
                     [](SceneFixture& f) { EXPECT_EQ(f.scene.objects.objectTurnDone, 1); }});
    playObjectCases(sceneWhatColloquialObject, object, "0,0,", cases);
}

// The subject walked from (1000, 700): its hands leave a trail of marks, frame by frame.
TEST(WhatObject, TheHandWalkLeavesATrail) {
    // The pose numbers go up from first to last and back again, so 8 to 10 gives 2 * (10 - 8) + 1
    // = 5 frames, 8 to 8 gives one and 8 to 7 none. Each frame holds the left hand's point and
    // then the right's.
    struct Case {
        int first, last;
        std::vector<std::pair<ScreenPoint, ScreenPoint>> frames;
    } const cases[] = {
        {8, 10,
         {{{1057, 716}, {1060, 704}},
          {{1094, 719}, {1100, 704}},
          {{1131, 721}, {1140, 704}},
          {{1174, 719}, {1180, 704}},
          {{1217, 716}, {1220, 704}}}},
        {8, 8, {{{1057, 716}, {1060, 704}}}},
        {8, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        SceneFixture f;
        f.objectFile("0,0,");
        f.script(object, {10});
        hands(0)(f);
        f.scene.subjectPos = {1000, 700};
        f.scene.carry = {c.first, c.last, 20};
        Picture expected = marksAt({leftHeld, rightHeld});
        for (const auto& [l, r] : c.frames) expected.question(l).question(r);
        // An empty range has no last frame to read, so the hands are then expected where hands(0)
        // placed them.
        const ScreenPoint lastLeft = c.frames.empty() ? leftHand : c.frames.back().first;
        const ScreenPoint lastRight = c.frames.empty() ? rightHand : c.frames.back().second;
        // After the frames the hands are marked left, right and then right, left. With frames,
        // each final place thus gets three marks, counting the frame's own; with none it gets two.
        expected.question(lastLeft).question(lastRight).question(lastRight).question(lastLeft);
        EXPECT_EQ(f.play(sceneWhatObject), expected.strokes());
        // The last frame's points are published as the hand positions, so a later step starts from
        // where the walk ended and not from where the hands were placed.
        EXPECT_EQ(f.world.followUp.leftHandPos, lastLeft);
        EXPECT_EQ(f.scene.rightHandPos, lastRight);
        EXPECT_EQ(f.scene.flags.figureShown, 1);
        EXPECT_EQ(f.sync(), "0");
    }
}

}  // namespace
}  // namespace quor::scenes
