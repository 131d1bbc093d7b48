// The receivers of 给: each code of both scenes as a row, their opposite flags, where
// they stand, the script they share and the budget.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// Where the receivers stand when the object file reads "500,600,0,0,": pair0 is its first pair as
// written, pair1 the default that replaces the second pair of zeros.
constexpr ScreenPoint pair0{500, 600}, pair1{300, 400};
// Pointer to the script member both scenes read; the helpers use it to write a row's code.
constexpr auto give = &ActionScripts::giveObjectActions;

// Builds a row's preparation. The capture is by value because the lambda runs after this function
// has returned. Both hands are set in each row, so a row that expects no stand position shows that
// the left hand was not copied, rather than that there was nothing to copy.
auto flags(int figureShown, int given) {
    return [=](SceneFixture& f) {
        f.scene.flags.figureShown = figureShown, f.scene.flags.poseDrawnFlag2 = given;
        f.world.followUp.leftHandPos = {212, 374};
        f.scene.rightHandPos = {298, 433};
    };
}
// Builds a row's check of the two flags that steer the receivers.
auto flagsAre(int figureShown, int given) {
    return [=](SceneFixture& f) {
        EXPECT_EQ(f.scene.flags.figureShown, figureShown);
        EXPECT_EQ(f.scene.flags.poseDrawnFlag2, given);
    };
}
// Given {}, this expects a default point, which means the scene has not written a stand position.
auto standsAt(ScreenPoint p) {
    return [=](SceneFixture& f) { EXPECT_EQ(f.scene.objects.objectStandPos, p); };
}

// This scene draws its plain figure while figureShown is 1 and clears the flag afterwards; codes 9
// and 10 stand a figure up while it is 0. The other flag stays 0 in the rows that check it.
TEST(SheGiveObject0401, EveryCodeAsARow) {
    const ScreenPoint p = pair1;
    // The number of plain poses decides what remains, as two equal drawings cancel: three for code
    // 13 leave the figure, two for code 14 remove it.
    const std::vector<ObjectCase> cases = {
        {"0 shows", flags(0, 0), 0, nothing(), flagsAre(1, 0)},
        {"3 shows", flags(0, 0), 3, nothing(), flagsAre(1, 0)},
        {"5 only spends", flags(0, 0), 5, nothing(), flagsAre(0, 0)},
        {"9 stands up while nothing shows", flags(0, 0), 9, Picture().stick(standingPose, p), flagsAre(1, 0)},
        {"10 stands up while nothing shows", flags(0, 0), 10, Picture().stick(standingPose, p), flagsAre(1, 0)},
        {"10 with a figure shown draws nothing", flags(1, 0), 10, nothing(), flagsAre(1, 0)},
        {"11 takes what the left hand held", flags(1, 0), 11, Picture().plain(plainPose, p),
         [](SceneFixture& f) {
             // flagsAre returns a check, which is called at once so that this row can test the
             // flags and the stand position together.
             flagsAre(0, 0)(f);
             standsAt({212, 374})(f);
         }},
        {"11 without a figure shown draws nothing", flags(0, 0), 11, nothing(), standsAt({})},
        {"12 raises the hands", flags(1, 0), 12, Picture().plain(plainPose, p).plain(plainHandsUpPose, p),
         flagsAre(0, 0)},
        {"13 with a figure shown leaves it", flags(1, 0), 13,
         Picture().plain(plainPose, p).plain(plainPose, p).plain(plainPose, p), flagsAre(0, 0)},
        {"13 without draws it once", flags(0, 0), 13, Picture().plain(plainPose, p), flagsAre(0, 0)},
        {"14 with a figure shown cancels", flags(1, 0), 14, Picture().plain(plainPose, p).plain(plainPose, p),
         flagsAre(0, 0)},
        {"30 stalls", flags(0, 0), 30, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.giveObjectCursor, 0); }},
    };
    // The first pair, 500,600, must not show up in the pictures: this scene draws at the second
    // pair, here the default.
    playObjectCases(sceneSheGiveObject0401, give, "500,600,0,0,", cases);
}

// The counterpart works on poseDrawnFlag2 the other way round: 0 lets codes 11 and 12 draw, and 1
// means given and silences them. figureShown keeps its value in the rows that check it.
TEST(SheGiveObject05, EveryCodeAsARow) {
    const ScreenPoint p = pair0;
    // Code 30 takes its place from the right hand set by flags(), not from p: 298 + 100 gives the
    // glyph's x of 398, and 298 + 120 the mark's 418, both at y 433.
    const std::vector<ObjectCase> cases = {
        {"0 marks it given", flags(0, 0), 0, nothing(), flagsAre(0, 1)},
        {"9 only spends", flags(0, 0), 9, nothing(), flagsAre(0, 0)},
        {"10 marks it given", flags(0, 0), 10, nothing(), flagsAre(0, 1)},
        {"11 takes what the left hand held", flags(0, 0), 11, Picture().plain(plainPose, p),
         [](SceneFixture& f) {
             flagsAre(0, 1)(f);
             standsAt({212, 374})(f);
         }},
        {"11 once given draws nothing", flags(0, 1), 11, nothing(), standsAt({})},
        {"12 raises the hands", flags(0, 0), 12, Picture().plain(plainPose, p).plain(plainHandsUpPose, p),
         flagsAre(0, 1)},
        {"12 once given draws nothing", flags(1, 1), 12, nothing(), flagsAre(1, 1)},
        {"13 marks it given", flags(0, 0), 13, nothing(), flagsAre(0, 1)},
        {"30 marks the giver's right hand", flags(0, 0), 30,
         Picture()
             .glyph(drawing::StraightGlyph::barDot, 0.5f, {398, 433})
             .mark(0.5f, {418, 433}, 0, 1.57f),
         flagsAre(0, 1)},
        {"15 stalls", flags(0, 0), 15, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.giveObjectCursor, 0); }},
    };
    playObjectCases(sceneSheGiveObject05, give, "500,600,0,0,", cases);
}

TEST(GiveObject, ThePairsPublishTheReceiversOrTheirDefault) {
    // `second` is the position expected for actor 2's object, `target` the shared object target.
    // The rows show that a pair is replaced by 300,400 when both numbers are 0, while 0,5 is kept
    // although its x is 0.
    struct Case {
        const char* file;
        ScreenPoint second, target;
    } const cases[] = {
        {"0,0,0,0,", {300, 400}, {300, 400}},
        {"500,600,0,0,", {300, 400}, {500, 600}},
        {"500,600,0,5,", {0, 5}, {500, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SceneFixture f;
        f.objectFile(c.file);
        // Both scenes play in one world without a script being written, so the positions are
        // published whatever the scripted action.
        f.play(sceneSheGiveObject0401);
        f.play(sceneSheGiveObject05);
        EXPECT_EQ(f.scene.actor2ObjectPos, c.second);
        EXPECT_EQ(f.world.senses.objectTarget, c.target);
        EXPECT_EQ(f.sync(), "0");
    }
}

// The four codes of 给 from one cursor; unwritten zeros then spend the budget.
TEST(GiveObject, BothScenesShareTheCursorAndKeepTheirOwnBudget) {
    SceneFixture f;
    f.objectFile("0,0,0,0,");
    f.script(give, {11, 12, 13, 14});
    // Needed by the second play: scene 0401 draws code 12 only with a figure shown. Scene 05 does
    // not depend on it for code 11.
    f.scene.flags.figureShown = 1;
    f.world.followUp.leftHandPos = {212, 374};
    EXPECT_EQ(f.play(sceneSheGiveObject05), Picture().plain(plainPose, {300, 400}).strokes());
    // The first play moved the shared cursor to 1, so this scene meets code 12 and not 11.
    EXPECT_EQ(f.play(sceneSheGiveObject0401),
              Picture().plain(plainPose, {300, 400}).plain(plainHandsUpPose, {300, 400}).strokes());
    EXPECT_EQ(f.world.senses.cursors.giveObjectCursor, 2);
    // Together with its first play this makes 21 steps for scene 05, one more than its budget of
    // twenty. The cursor still goes from 2 to 22, so a step without budget moves it as well.
    for (int i = 0; i < 20; ++i) f.play(sceneSheGiveObject05);
    EXPECT_EQ(f.world.senses.cursors.giveObjectCursor, 22);
    EXPECT_EQ(f.scene.flags.poseDrawnFlag2, 1);
    // Flag, script and cursor are put back to where code 11 would draw, which leaves the spent
    // budget as the one reason for the empty picture.
    f.scene.flags.poseDrawnFlag2 = 0;
    f.script(give, {11});
    f.world.senses.cursors.giveObjectCursor = 0;
    EXPECT_TRUE(f.play(sceneSheGiveObject05).empty()) << "spent";
    // Without budget code 11 does not mark the object as given either; just the cursor moves.
    EXPECT_EQ(f.scene.flags.poseDrawnFlag2, 0);
    EXPECT_EQ(f.world.senses.cursors.giveObjectCursor, 1);
    EXPECT_EQ(f.sync(), "0");
}

}  // namespace
}  // namespace quor::scenes
