// Person A as actor 1 (its walks, take, steps and strike) and the sprite as the object of
// an exclamation (its row, the apples in the hands and the how-many query).
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/character_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// A frame drawn and then drawn over at the same place: passing frames of a walk or strike stand
// twice in a row in the expected strokes, while a picture that is to stay is listed once.
std::vector<Drawing> twice(const StickFigurePose& p, ScreenPoint at) { return {stick(p, at), stick(p, at)}; }
void append(std::vector<Drawing>& to, const std::vector<Drawing>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Plays nine codes with one call each, so the calls below follow the script in order, and a call
// added or dropped shifts the codes of the later ones. From the bow on, each posing step first
// repeats the pose before it and then draws its own.
TEST(PersonAActor1, TheTakeScript) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    // The target has the same x as the subject file, 1000, and code 1 is then an empty step. With
    // the target at 160, as in the next test, the same code walks.
    f.world.senses.objectTarget = {1000, 700};
    f.world.senses.actionCountOn = 1;
    f.world.intake.book.sentenceIndex = 2;
    f.script(&ActionScripts::actor1Actions, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    constexpr ScreenPoint at{260, 700};
    EXPECT_TRUE(f.play(scenePersonAActor1).empty());
    EXPECT_EQ(f.sync(), "3");
    EXPECT_EQ(f.scene.walk.walkStep, 20);
    EXPECT_TRUE(f.play(scenePersonAActor1).empty());  // the object is not left of it: no step
    // Set by hand because code 2 draws nothing new until a figure is shown: it then draws the
    // arrival once and clears the flag, so the bow starts from 0.
    f.scene.flags.figureShown = 1;
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf({stick(arrivalPose, at)}));
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf({stick(arrivalPose, at), stick(bowPose, at)}));
    // Only the left hand has a point after the bow; the right one stays empty until the next step.
    // Measured from (260, 700), the left hand lies at -27, +24 and the right at +36, -24.
    expectHands(f, {233, 724}, {});
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf({stick(bowPose, at), stick(bowArmsDownPose, at)}));
    expectHands(f, {233, 724}, {296, 676});
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf({stick(bowArmsDownPose, at), stick(armBackPose, at)}));
    expectHands(f, {252, 727}, {280, 704});
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf({stick(armBackPose, at), stick(standingPose, at)}));
    EXPECT_TRUE(f.play(scenePersonAActor1).empty());
    EXPECT_EQ(f.textsOfLastStep().size(), 1u);
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    f.play(scenePersonAActor1);
    EXPECT_EQ(f.scene.flags.figureShown, 1);
    EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 9);
    EXPECT_EQ(f.scene.book.actionCount, 7);
}

// The way from 1000 to 160 is 840, or 42 steps of 20, and half of that, 21, is the pose number
// where the walk turns: 8 to 20 going up, then 21 back down to 8. That makes 13 + 14 = 27 frames,
// the last at 1000 + 27 * 20 = 1540.
TEST(PersonAActor1, WalksOnTheSpotHalfTheStepsToTheObject) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.script(&ActionScripts::actor1Actions, {1});
    std::vector<Drawing> frames;
    int c = 0;
    for (int i = 8; i < 21; ++i) append(frames, twice(walkPose(i, true), {1000 + 20 * ++c, 700}));
    for (int i = 21; i >= 8; --i) append(frames, twice(walkPose(i, false), {1000 + 20 * ++c, 700}));
    EXPECT_EQ(frames.back().at, (ScreenPoint{1540, 700}));
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf(frames));
    EXPECT_EQ(f.scene.walk.walkFrames, 0);
}

// The file gives x 1000, but the steps start at 260 and take only y 650 from it. Poses 8 to 10 and
// then 11 down to 8 make 3 + 4 = 7 frames, the last at 260 + 140 = 400, yet the walk end is stored
// as 260.
TEST(PersonAActor1, StepsFrom260) {
    SceneFixture f;
    f.subjectFile("1000,650,");
    f.script(&ActionScripts::actor1Actions, {17});
    std::vector<Drawing> frames;
    int c = 0;
    for (int i = 8; i <= 10; ++i) append(frames, twice(walkPose(i, true), {260 + 20 * ++c, 650}));
    for (int i = 11; i >= 8; --i) append(frames, twice(walkPose(i, false), {260 + 20 * ++c, 650}));
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf(frames));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{260, 650}));
}

TEST(PersonAActor1, WalksToTheObjectAndStrikes) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.script(&ActionScripts::actor1Actions, {42, 43});
    // Code 42 has to play before 43, as the strike is drawn from the point where this walk ends:
    // 19 frames of 40 take x from 1000 to 240.
    const auto walked = f.play(scenePersonAActor1);
    EXPECT_EQ(f.scene.walk.walkSpan, 34);
    EXPECT_EQ(f.scene.walk.walkFrames, 19);
    // Compares only the number of strokes: 19 frames, two drawings each, times the strokes of one
    // figure. The position (0, 0) does not matter for that, but the walk poses must have as many
    // strokes as pose 8.
    EXPECT_EQ(walked.size(), 19 * 2 * strokesOf({stick(walkPose(8, true), {0, 0})}).size());
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{240, 700}));
    constexpr ScreenPoint W{240, 700};
    std::vector<Drawing> strike;
    for (const int l : {8, 9, 10}) append(strike, twice(strikeRaisePose(static_cast<float>(0.1 * l)), W));
    append(strike, twice(strikeRaisePose(1.1f), W));
    for (const int x : {320, 340, 360, 380}) append(strike, twice(strideStandPose, {x, 700}));
    strike.push_back(stick(strideStandPose, {370, 700}));
    EXPECT_EQ(f.play(scenePersonAActor1), strokesOf(strike));
}

// With no target set, the walk heads for x 600 and stops one step short of it: 9 frames of 40 end
// at 1000 - 360 = 640.
TEST(PersonAActor1, AnUnplacedObjectSendsItToTheFallbackWhereItStays) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.script(&ActionScripts::actor1Actions, {42});
    const auto walked = f.play(scenePersonAActor1);
    EXPECT_EQ(f.scene.walk.walkFallbackTarget, (ScreenPoint{600, 700}));
    EXPECT_EQ(f.scene.walk.walkFrames, 9);
    EXPECT_EQ(f.scene.walk.walkDirY, 0);
    const auto rest = strokesOf({stick(walkRestPose, {640, 700})});
    // Compares only the tail, because the resting figure has to be the last thing drawn. This
    // needs walked to hold at least as many strokes as rest, or the start iterator would lie
    // before its beginning.
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), walked.end() - static_cast<long>(rest.size())));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{640, 700}));
}

TEST(PersonAActor1, TheBookkeepingOfItsOtherCodes) {
    struct Case {
        int code;
        int spent, count, cursor;
    };
    // With the budget spent: 16 spends nothing, 19 and 43 count, 20 stalls.
    for (const Case& c : {Case{16, 20, 0, 1}, Case{19, 20, 1, 1}, Case{43, 20, 1, 1}, Case{18, 20, 0, 1},
                          Case{20, 20, 0, 0}, Case{30, 20, 0, 0}, Case{15, 20, 0, 0}}) {
        SCOPED_TRACE(c.code);
        SceneFixture f;
        f.subjectFile("");
        f.world.senses.actionCountOn = 1;
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("scenePersonAActor1"))] = 20;
        f.script(&ActionScripts::actor1Actions, {c.code});
        EXPECT_TRUE(f.play(scenePersonAActor1).empty());
        EXPECT_EQ(f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("scenePersonAActor1"))], c.spent);
        EXPECT_EQ(f.scene.book.actionCount, c.count);
        EXPECT_EQ(f.world.senses.cursors.actor1Cursor, c.cursor);
    }
    // The rows above end on 20 whether a code spends nothing or is stopped at the limit. Starting
    // from an unspent budget tells the two apart: code 16 must leave it at 0.
    SceneFixture f;
    f.subjectFile("");
    f.script(&ActionScripts::actor1Actions, {16});
    f.play(scenePersonAActor1);
    EXPECT_EQ(f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("scenePersonAActor1"))], 0);
}

// ---- the sprite as an object ----

TEST(SpriteObject, ItsCodesAsRows) {
    constexpr ScreenPoint at{260, 700};
    const auto row = [](SceneFixture& f) {
        f.scene.objectRowOrigin = {500, 760}, f.scene.objectRowSpacing = 40;
        f.world.followUp.leftHandPos = {233, 724}, f.scene.rightHandPos = {296, 676};
        f.scene.heldObjectPos = {10, 20}, f.scene.rightHeldObjectPos = {30, 40};
    };
    const auto rowShown = [&](SceneFixture& f) { row(f), f.scene.flags.figureShown = 1; };
    const auto heldAreHands = [](SceneFixture& f) {
        EXPECT_EQ(f.scene.heldObjectPos, (ScreenPoint{233, 724}));
        EXPECT_EQ(f.scene.rightHeldObjectPos, (ScreenPoint{296, 676}));
        EXPECT_EQ(f.scene.flags.figureShown, 1);
    };
    const auto a = [](int x, int y) { return apple({x, y}, 6, 1.57f); };
    // Codes 6 and 7 draw the apples at the old held places, (10, 20) and (30, 40), before they
    // draw them at the hands. With a figure already shown, 6 does nothing, while 7 still draws at
    // the old places but moves nothing.
    const std::vector<CodeCase> cases = {
        {"0 bends", row, 0, {sprite(arrivalPose, at)}},
        {"1 draws the row of two", [&](SceneFixture& f) { row(f), f.world.senses.numeralValue = 5; }, 1,
         {a(500, 760), a(540, 760)},
         [](SceneFixture& f) {
             EXPECT_EQ(f.world.senses.numeralValue, 0);
             EXPECT_EQ(f.scene.flags.figureShown, 1);
         }},
        {"5 takes the row into the hands", row, 5, {a(500, 760), a(540, 760), a(233, 724), a(296, 676)},
         [&](SceneFixture& f) {
             heldAreHands(f);
             EXPECT_EQ(f.world.senses.numeralValue, 2);
         }},
        {"5 after another drawing does nothing", rowShown, 5, {}},
        {"6 moves the held apples", row, 6, {a(10, 20), a(30, 40), a(233, 724), a(296, 676)}, heldAreHands},
        {"6 after another drawing does nothing", rowShown, 6, {}},
        {"7 after another drawing only redraws the held apples", rowShown, 7, {a(10, 20), a(30, 40)}},
        {"7 moves the held apples", row, 7, {a(10, 20), a(30, 40), a(233, 724), a(296, 676)}, heldAreHands},
        {"8 without a how-many numeral", row, 8, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, 1); }},
        {"32 stands", row, 32, {sprite(standingPose, at)}},
        {"33 stands with the bar and dot", row, 33, {sprite(standingPose, at), barDot({280, 700}, 1.5f)}},
        {"10 is not handled", row, 10, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.objectFile("");
        f.script(&ActionScripts::objectActions, {c.code});
        c.given(f);
        EXPECT_EQ(f.play(sceneSpriteObject07), strokesOf(c.drawn));
        // Holds for the rows that draw nothing too: with an empty object file the target is the
        // row's origin, while a file with a position takes precedence, as the next test shows.
        EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{500, 760}));
        c.then(f);
    }
}

TEST(SpriteObject, TheHowManyQueryAndTheObjectFile) {
    SceneFixture f;
    f.objectFile("300,650,");
    f.world.senses.howManyNumeralFlag = 1;
    f.script(&ActionScripts::objectActions, {8});
    f.scene.scenePen = platform::createPen(platform::psSolid, 4, drawing::cyan);
    EXPECT_EQ(f.play(sceneSpriteObject07), strokesOf({apple({60, 520}, 6, 1.57f)}));
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{300, 650}));
    EXPECT_EQ(f.scene.scenePen, platform::createPen(platform::psSolid, 4, drawing::cyan));
    const auto texts = f.textsOfLastStep();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::pair(texts[0].x, texts[0].y), std::pair(80, 500));
}

// Neither origin nor spacing is set, so both apples of the row fall on (0, 0) and the second is
// drawn exactly over the first.
TEST(SpriteObject, AnUnsetRowCancelsItself) {
    SceneFixture f;
    f.objectFile("");
    f.script(&ActionScripts::objectActions, {1});
    EXPECT_EQ(f.play(sceneSpriteObject07), strokesOf({apple({0, 0}, 6, 1.57f), apple({0, 0}, 6, 1.57f)}));
}

}  // namespace
}  // namespace quor::scenes
