// The actor scenes of 他: every code of actors 1, 2 and 3 as a row: what it draws and
// what it leaves for the other scenes.
#include <gtest/gtest.h>

#include <cstring>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"
#include "scenes/walk.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The actor's own position as the subject file gives it. Many rows use it as the walk end too, so
// their poses and hands can be compared directly.
constexpr ScreenPoint O{1000, 700};

// Row preparation: with figureShown at 1 several codes first draw the previous pose again, which
// erases it, before they draw their own.
void shown(SceneFixture& f) { f.scene.flags.figureShown = 1; }
// Row preparation: the rows that check actionCount switch counting on here first.
void counting(SceneFixture& f) { f.world.senses.actionCountOn = 1; }
// Codes 3 to 9 draw at the walk end, while 11 to 14 draw at the actor's own position; a row for
// the first group that skips this draws at (0, 0).
void walkEndAt(SceneFixture& f, ScreenPoint w) { f.scene.subjectWalkEnd = w; }
// The state a walk of 19 frames to the left leaves.
void walkedLeft(SceneFixture& f) { f.scene.walk.walkFrames = 19, f.scene.walk.walkDirX = -1; }

// Each row runs one code from a prepared state and compares the poses in drawing order. A pose
// listed before the code's own one is the erase of the pose before it, so swapping two entries
// changes what the row claims.
TEST(HeActor1, EveryCodeAsARow) {
    // The hands are cut toward zero after the position is added, so they are not a fixed whole
    // offset from the figure. For the bow the left hand is 973 - 1000 = -27 at O but -26 at the
    // origin, and the right hand's y is 676 - 700 = -24 against -23.
    const std::vector<CodeCase> cases = {
        {"0 without a clause link draws nothing", [](SceneFixture&) {}, 0, {}},
        {"2 places the figure at the walk end",
         [](SceneFixture& f) { walkedLeft(f), shown(f), counting(f), f.world.senses.objectTarget = {160, 700}; }, 2,
         {stick(arrivalPose, {240, 700})},
         [](SceneFixture& f) {
             // The walk end follows from the frames walked: 1000 - 19 * 40 = 240. Its y comes from
             // the target, which is why the row without a target ends on y 0, with x still 1000
             // after no frames.
             EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{240, 700}));
             EXPECT_EQ(f.scene.flags.figureShown, 0);
             EXPECT_EQ(f.scene.book.actionCount, 1);
         }},
        {"2 before any target stands on the top edge", [](SceneFixture&) {}, 2, {stick(arrivalPose, {1000, 0})}},
        {"3 erases the arrival and bows, publishing both hands",
         [](SceneFixture& f) { walkEndAt(f, O), shown(f); }, 3, {stick(arrivalPose, O), stick(bowPose, O)},
         [](SceneFixture& f) { expectHands(f, {973, 724}, {1036, 676}); }},
        {"3 truncates the hands toward zero", [](SceneFixture&) {}, 3, {stick(bowPose, {0, 0})},
         [](SceneFixture& f) { expectHands(f, {-26, 24}, {36, -23}); }},
        {"4 lowers arm 2 and publishes the right hand", [](SceneFixture& f) { walkEndAt(f, O), shown(f); }, 4,
         {stick(bowPose, O), stick(bowArmsDownPose, O)},
         [](SceneFixture& f) { expectHands(f, {}, {1036, 676}); }},
        {"5 without figureShown only draws the arms back", [](SceneFixture& f) { walkEndAt(f, O); }, 5,
         {stick(armBackPose, O)}, [](SceneFixture& f) { expectHands(f, {}, {}); }},
        {"5 with figureShown publishes both hands", [](SceneFixture& f) { walkEndAt(f, O), shown(f); }, 5,
         {stick(bowArmsDownPose, O), stick(armBackPose, O)},
         [](SceneFixture& f) { expectHands(f, {992, 727}, {1020, 704}); }},
        {"6 with figureShown erases and lets go", [](SceneFixture& f) { walkEndAt(f, O), shown(f); }, 6,
         {stick(armBackPose, O)}, [](SceneFixture& f) { expectHands(f, {999, 727}, {1028, 711}); }},
        {"6 without figureShown only counts", counting, 6, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.book.actionCount, 1); }},
        {"7 flashes the standing figure", [](SceneFixture& f) { walkEndAt(f, O), shown(f); }, 7,
         {stick(standingPose, O), stick(standingPose, O)}},
        {"8 erases the standing figure", [](SceneFixture& f) { walkEndAt(f, O), shown(f); }, 8,
         {stick(standingPose, O)}},
        {"9 shows the standing figure", [](SceneFixture& f) { walkEndAt(f, O); }, 9, {stick(standingPose, O)}},
        {"10 without figureShown neither walks nor hands over", counting, 10, {},
         [](SceneFixture& f) {
             // carryStart still 0 shows that no carrying walk began, although the action itself is
             // counted.
             EXPECT_EQ(f.scene.carry.carryStart, 0);
             EXPECT_EQ(f.scene.book.actionCount, 1);
         }},
        {"11 bows at the own position", [](SceneFixture&) {}, 11, {stick(arrivalPose, O), stick(bowPose, O)},
         [](SceneFixture& f) { expectHands(f, {973, 724}, {1036, 676}); }},
        {"12 reaches at the own position", [](SceneFixture&) {}, 12, {stick(bowPose, O)},
         [](SceneFixture& f) { expectHands(f, {}, {1036, 676}); }},
        {"13 bows and straightens", [](SceneFixture&) {}, 13,
         {stick(bowArmsDownPose, O), stick(bowArmsDownPose, O), stick(armBackPose, O)},
         [](SceneFixture& f) { expectHands(f, {992, 727}, {1020, 704}); }},
        {"14 poses in sequence", [](SceneFixture&) {}, 14,
         {stick(armBackPose, O), stick(bowArmsDownPose, O), stick(bowArmsDownPose, O), stick(standingPose, O),
          stick(standingPose, O)}},
        {"16 only spends a step", [](SceneFixture&) {}, 16, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 1); }},
    };
    // The subject file holds O, so rows for codes 11 to 14 need no preparation to draw there.
    playCodeCases(sceneHeActor1, &ActionScripts::actor1Actions, "1000,700,", cases);
}

TEST(HeActor1, TheClauseLinkAndTheStepLabels) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    // A reference into the world, so the assignments below change the link the scene reads.
    auto& link = f.world.senses.clauseLink(lexicon::ClauseLinkSlotId::b);
    // Three bytes: the two characters of the mark and the terminating zero.
    std::memcpy(link.mark.data(), "||", 3);
    link.level = link.value = 2;
    // Both labels are switched on before the first step, yet code 0 shows the clause link alone;
    // they appear with code 15.
    f.world.senses.actionCountOn = f.world.senses.elapsedTimeOn = 1;
    f.script(&ActionScripts::actor1Actions, {0, 15});
    sceneHeActor1(f.world);
    auto texts = f.textsOfLastStep();
    // Stops the test before texts[0] is read from an empty list.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "2层级2|| ");
    EXPECT_EQ((platform::Point{texts[0].x, texts[0].y}), (platform::Point{80, 600}));
    sceneHeActor1(f.world);
    // Fetched again, because the earlier vector holds the texts of the step before.
    texts = f.textsOfLastStep();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "动作次数=1 ");
    EXPECT_EQ((platform::Point{texts[1].x, texts[1].y}), (platform::Point{50, 550}));
    // rfind with position 0 tests for a prefix; the time after it depends on the run and is left
    // unchecked.
    EXPECT_EQ(texts[1].text.rfind("过程时间=", 0), 0u);
}

// Runs the two codes as a pair: the walk leaves its frame count and direction in the shared walk
// state, and code 2 works out the standing place from them. The rows above set that state by hand.
TEST(HeActor1, AWalkToTheObjectAndThePlacementAtItsEnd) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.scene.walk.walkStep = 20;  // another scene set it
    f.scene.flags.figureShown = 1;
    f.world.senses.actionCountOn = 1;
    f.script(&ActionScripts::actor1Actions, {1, 2});
    const auto walked = f.play(sceneHeActor1);
    // Equal numbers of drawings and erasures give an even stroke count, so an odd one would mean
    // that a frame was left standing.
    EXPECT_EQ(walked.size() % 2, 0u);  // every frame drawn and erased
    // 19 frames of 40 cover 760, from 1000 to 240, which is 80 short of the target at 160.
    EXPECT_EQ(f.scene.walk.walkFrames, 19);
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    EXPECT_EQ(f.play(sceneHeActor1), strokesOf({stick(arrivalPose, {240, 700})}));
    // The walk and the placement each count as one action.
    EXPECT_EQ(f.scene.book.actionCount, 2);
}

// Same walk as above, but walkStep keeps its initial value. The walk relies on another scene
// having set it: without that it ends with no frame and no stroke instead of looping.
TEST(HeActor1, BeforeAnyStepIsSetTheWalkDrawsNoFrame) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.script(&ActionScripts::actor1Actions, {1});
    EXPECT_TRUE(f.play(sceneHeActor1).empty());
    EXPECT_EQ(f.scene.walk.walkFrames, 0);
}

TEST(HeActor2, PlacesUnseenWithAStrideOfItsOwnAndWalksFormCToTheFallback) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    // Assigns the whole walk state, so members not named here go back to their defaults. The
    // stride of 7 is there to be ignored: the expected 240 is 1000 - 19 * 40, and strides of 7
    // would give 867.
    f.scene.walk = {.walkStep = 20, .walkStride = 7, .walkDirX = -1, .walkFrames = 19, .walkFallbackTarget = {}};
    f.scene.actor2ObjectPos = {160, 700};
    f.script(&ActionScripts::actor2Actions, {1});
    // The placement leaves no stroke; its result is the walk end that later codes of actor 2 can
    // read.
    EXPECT_TRUE(f.play(sceneHeActor2).empty());
    EXPECT_EQ(f.scene.actor2WalkEnd, (ScreenPoint{240, 700}));

    // A second fixture, so that the 19 frames, the direction and the object position above do not
    // reach the walk of code 2.
    SceneFixture g;
    g.subjectFile("1000,700,");
    g.scene.walk.walkStep = 20;
    g.script(&ActionScripts::actor2Actions, {2});
    const auto drawn = g.play(sceneHeActor2);
    // With no object position set the walk heads for the fallback point: 37 frames of 40 lead from
    // 1000 to 1000 - 1480 = -480, where the rest pose is expected.
    EXPECT_EQ(g.scene.walk.walkFrames, 37);
    EXPECT_EQ(g.scene.walk.walkFallbackTarget, walkFallbackPoint);
    const auto rest = strokesOf({stick(walkRestPose, {-480, 700})});
    // Guards the subtraction below, which would point before the first stroke if fewer were drawn
    // than the rest pose has.
    ASSERT_GE(drawn.size(), rest.size());
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), drawn.end() - static_cast<long>(rest.size())));
}

// Actor 3 uses codes of the same numbers but not always in the same way: its codes 5 and 6 draw
// the old pose twice, where actor 1 draws it once.
TEST(HeActor3, EveryCodeAsARow) {
    // The actor's default position: the rows play with a subject file of "0,0," and still expect
    // the figure here.
    constexpr ScreenPoint O3{800, 700};
    // State after a walk of 13 frames to the left: 800 - 13 * 40 = 280, the x the rows expect. The
    // stride of 20 stored here does not enter into it, and the object at 268 lies 12 beyond.
    const auto at280 = [](SceneFixture& f) {
        f.scene.walk.walkFrames = 13, f.scene.walk.walkDirX = -1, f.scene.walk.walkStride = 20;
        f.scene.actor3ObjectPos = {268, 700};
        shown(f);
    };
    // budgetSpent is indexed by the scene's number, looked up by its name. Setting 20 there makes
    // the budget used up, and code 19 still counts. In the row for code 13 the right hand's x is
    // 280, although the figure at 800 would put it at 820.
    const std::vector<CodeCase> cases = {
        {"1 clears figureShown and counts", [](SceneFixture& f) { shown(f), counting(f); }, 1, {},
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.flags.figureShown, 0);
             EXPECT_EQ(f.scene.book.actionCount, 1);
         }},
        {"3 after the walk places the walk end, erases and bows", at280, 3,
         {stick(arrivalPose, {280, 700}), stick(bowPose, {280, 700})},
         [](SceneFixture& f) {
             // Code 3 does the placement itself, so the walk end is checked along with the hands;
             // they lie at the same offsets from 280 as actor 1's do from 1000.
             EXPECT_EQ(f.scene.actor3WalkEnd, (ScreenPoint{280, 700}));
             expectHands(f, {253, 724}, {316, 676});
         }},
        {"5 erases the lowered arm twice and publishes", at280, 5,
         {stick(bowArmsDownPose, {280, 700}), stick(bowArmsDownPose, {280, 700})},
         [](SceneFixture& f) { expectHands(f, {272, 727}, {300, 704}); }},
        {"6 erases the arms back twice and publishes", at280, 6,
         {stick(armBackPose, {280, 700}), stick(armBackPose, {280, 700})},
         [](SceneFixture& f) { expectHands(f, {279, 727}, {308, 711}); }},
        {"13 publishes the right hand beside the object", [](SceneFixture&) {}, 13,
         {stick(bowArmsDownPose, O3), stick(bowArmsDownPose, O3), stick(armBackPose, O3)},
         [](SceneFixture& f) { expectHands(f, {792, 727}, {280, 704}); }},
        {"14 poses in sequence from the arms back", [](SceneFixture&) {}, 14,
         {stick(armBackPose, O3), stick(bowArmsDownPose, O3), stick(bowArmsDownPose, O3), stick(standingPose, O3),
          stick(standingPose, O3)}},
        {"19 counts also when the budget is spent",
         [](SceneFixture& f) { counting(f), f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneHeActor3"))] = 20; },
         19, {}, [](SceneFixture& f) { EXPECT_EQ(f.scene.book.actionCount, 1); }},
        {"36 only spends a step", [](SceneFixture&) {}, 36, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneHeActor3"))], 1); }},
    };
    playCodeCases(sceneHeActor3, &ActionScripts::actor3Actions, "0,0,", cases);
}

TEST(HeActor3, WalksToTheAppleThenOnTowardsTheCorner) {
    SceneFixture f;
    // With no subject file the actor starts from the same default of (800, 700) as with zeros in
    // it, hence the 13 frames to 280.
    f.removeSubjectFile();
    f.scene.walk.walkStep = 20;
    f.scene.actor3ObjectPos = {268, 700};
    f.script(&ActionScripts::actor3Actions, {2, 10});
    sceneHeActor3(f.world);
    EXPECT_EQ(f.scene.walk.walkFrames, 13);
    EXPECT_EQ(f.scene.walk.walkSpan, 22);
    // Set by hand because the script goes from the walk straight to code 10, skipping code 3,
    // which would have placed the walk end.
    f.scene.actor3WalkEnd = {280, 700};
    f.scene.flags.figureShown = 1;
    sceneHeActor3(f.world);
    // The second walk keeps its figures in the carry state, with a stride of 20, but its direction
    // goes into the shared walk state, overwriting what the first walk left there.
    EXPECT_EQ(f.scene.carry.carryStart, 8);
    EXPECT_EQ(f.scene.carry.carrySpan, 22);
    EXPECT_EQ(f.scene.carry.carryStride, 20);
    EXPECT_EQ(f.scene.walk.walkDirX, -1);
    EXPECT_EQ(f.scene.walk.walkDirY, -1);  // up, towards (0, 0)
}

// Level and value differ here, which fixes the order of the label: level 1, the word, value 3,
// then the mark and a space. Actor 1's test has 2 for both and could not tell them apart.
TEST(HeActor3, TheClauseLinkOfClause3IsShownByItsLevel) {
    SceneFixture f;
    f.subjectFile("800,700,");
    auto& link = f.world.senses.clauseLink(lexicon::ClauseLinkSlotId::c);
    std::memcpy(link.mark.data(), "->", 3);
    link.level = 1;
    link.value = 3;
    f.script(&ActionScripts::actor3Actions, {0});
    sceneHeActor3(f.world);
    const auto texts = f.textsOfLastStep();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "1层级3-> ");
}

}  // namespace
}  // namespace quor::scenes

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::SceneFixture;

// Each step draws on a window that opened blank: the erase of code 8 paints the standing
// figure into its own window, the picture code 9 showed, and a walk leaves nothing.
TEST(HeActor1, TheEraseShowsThePoseOnItsOwnWindowAndAWalkLeavesNothing) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.scene.walk.walkStep = 20;
    // Codes 9 and 8 draw at this walk end, the walk of code 1 starts from the subject's own
    // position.
    f.scene.subjectWalkEnd = {640, 700};
    // Code 16 comes first because it draws nothing: its window supplies the blank picture for the
    // later comparisons.
    f.script(&ActionScripts::actor1Actions, {16, 9, 8, 1});
    // Asks for the surface on each call, as each step has its own window, and returns a copy of
    // the bytes, so that later steps cannot change a picture already taken.
    const auto pixels = [&] {
        const platform::Surface* s = f.t.os.windows.sceneSurface();
        return std::vector<std::uint8_t>(s->rgb().begin(), s->rgb().end());
    };
    sceneHeActor1(f.world);
    const auto blank = pixels();
    sceneHeActor1(f.world);  // 9: the standing figure
    const auto standing = pixels();
    // Without this the comparison after code 8 could hold between two blank windows.
    EXPECT_NE(standing, blank);
    // Set by hand so that code 8 meets a shown figure to erase.
    f.scene.flags.figureShown = 1;
    sceneHeActor1(f.world);  // 8: the same pose once, on its own window
    EXPECT_EQ(pixels(), standing);
    sceneHeActor1(f.world);  // 1: a walk leaves nothing
    // Shows that the walk did run; a walk without frames would leave a blank window too.
    EXPECT_EQ(f.scene.walk.walkFrames, 19);
    EXPECT_EQ(pixels(), blank);
}

}  // namespace
}  // namespace quor::scenes
