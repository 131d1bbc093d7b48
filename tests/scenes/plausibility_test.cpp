// The plausibility table and its judgement, and the elephant, ant-nest and stone scenes
// taking turns with their subject.
#include <gtest/gtest.h>

#include "glyph_expect.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/plausibility.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::Expected;
using testing::SceneFixture;

TEST(Plausibility, EveryPairOfComparedThingsWithItsAnswer) {
    // Holds references, so the table has to stay a plain braced array: that keeps the unnamed
    // ComparedThing of the last row alive as long as the table. Elements copied into a std::vector
    // would refer to a temporary that is already gone.
    struct Case {
        const ComparedThing& subject;
        const ComparedThing& object;
        const char* answer;  // "" when the statement passes
        ScreenPoint cross;
    };
    // Volume fails when the subject's is larger, density only when both of the subject's numbers
    // are lower; equal things pass. In the last row the fruit is below 50 but not below 8, so it
    // passes.
    const Case cases[] = {
        {elephantThing, antNestThing, "主语体积大于宾语体积", {540, 500}},
        {antNestThing, elephantThing, "", {}},
        {antNestThing, antNestThing, "", {}},
        {fruitThing, stoneThing, "主语密度小于宾语密度", {580, 500}},
        {stoneThing, fruitThing, "", {}},
        {fruitThing, fruitThing, "", {}},
        {fruitThing, ComparedThing{"", Measure::density, {50, 8}}, "", {}},  // one measure lower only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subject.word) + " / " + std::string(c.object.word));
        SceneFixture f;
        f.world.senses.objectTarget = {500, 600};
        // Filled beforehand so that a passing statement can be seen to leave the verdict 7 and the
        // text "old" untouched; a failing one writes 0 and its answer over them.
        f.world.sentence.sceneResults = {7, "old", 0};
        // Both things must be stored before the judgement, which is handed only the kind of
        // measure and has to find the numbers in the world.
        storeSubject(f.world, c.subject);
        storeObject(f.world, c.object);
        platform::DeviceContext& dc = f.t.os.windows.drawingDc();
        const SceneDescription desc{};
        SceneContext ctx{dc, f.scene.scenePen, desc};
        const bool failed = judgePlausibility(f.world, ctx, c.subject.measure, 1);
        const bool fails = *c.answer != 0;
        EXPECT_EQ(failed, fails);
        const SceneResults& r = f.world.sentence.sceneResults;
        EXPECT_EQ(r.sceneAnswerText, fails ? c.answer : "old");
        EXPECT_EQ(r.sceneVerdict, fails ? 0 : 7);
        EXPECT_EQ(r.implausibleFlag, fails ? 1 : 0);
        Expected e;
        if (fails) drawing::drawCrossMark(e.at(0.8f, c.cross));
        EXPECT_EQ(quor::testing::strokesOf(dc.trace()), e.strokes());
    }
}

// Only the results go back to their defaults. The volume 50 and the densities 50 and 24 outlast
// the sentence, so a judgement made before the next store would still see them.
TEST(Plausibility, TheSentencesEndClearsTheResultsButNotTheMeasures) {
    SceneFixture f;
    f.world.sentence.sceneResults = {1, "爷爷，父亲都是", 1};
    storeSubject(f.world, elephantThing);
    storeObject(f.world, stoneThing);
    f.world.sentence.reset();
    EXPECT_EQ(f.world.sentence.sceneResults, SceneResults{});
    EXPECT_EQ(f.scene.objects.subjectVolume, 50);
    EXPECT_EQ(f.scene.nature.objectDensity, (std::array<int, 2>{50, 24}));
}

// The elephant walks into the ant nest: both scripts 0, 1, 26, 27, 28, subject first.
TEST(PlausibilityScenes, TheElephantAndTheNestTakeTurns) {
    SceneFixture f;
    f.subjectFile("0,0,");
    f.script(&ActionScripts::subjectActions, {0, 1, 26, 27, 28});
    f.script(&ActionScripts::objectActions, {0, 1, 26, 27, 28});
    std::vector<std::vector<quor::testing::Stroke>> elephantSteps, nestSteps;
    // The subject goes first in each pass: the elephant appears with its code 26, the nest answers
    // with its own, and the elephant's 27 in the next pass can then judge and walk. The index into
    // the step lists is the place in the script, so 2 stands for code 26.
    for (int pass = 0; pass < 5; ++pass) {
        elephantSteps.push_back(f.play(sceneElephantSubject05));
        nestSteps.push_back(f.play(sceneAntNestObject05));
    }
    const auto elephantAt = [](Expected& e, ScreenPoint p) { drawing::drawElephant(e.at(1.67f, p)); };
    Expected show, walk, arrive, nest;
    elephantAt(show, {1000, 600});
    // The judgement's cross comes before any movement. Then the elephant is drawn over at 1000 and
    // passes nine places, each drawn twice, down to 1000 - 9 * 40 = 640; its picture at 500
    // belongs to the next step.
    drawing::drawCrossMark(walk.at(0.8f, {540, 500}));
    elephantAt(walk, {1000, 600});
    for (const int x : {960, 920, 880, 840, 800, 760, 720, 680, 640})
        for (int twice = 0; twice < 2; ++twice) elephantAt(walk, {x, 600});
    elephantAt(arrive, {500, 600});
    drawing::drawAntNest(nest.at(1.5f, {500, 600}));
    EXPECT_EQ(elephantSteps[2], show.strokes());
    EXPECT_EQ(elephantSteps[3], walk.strokes());
    EXPECT_EQ(elephantSteps[4], arrive.strokes());
    EXPECT_EQ(nestSteps[2], nest.strokes());
    EXPECT_TRUE(nestSteps[3].empty());
    const SceneResults& r = f.world.sentence.sceneResults;
    EXPECT_EQ(r.sceneAnswerText, "主语体积大于宾语体积");
    EXPECT_EQ(r.implausibleFlag, 1);
    EXPECT_EQ(f.scene.walk.walkFrames, 9);
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 600}));
}

// No nest step comes between the two codes, so 27 draws nothing and leaves the results at their
// defaults. Both codes are still stepped over and charged to the budget.
TEST(PlausibilityScenes, TheElephantWithoutTheNestsTurnTestsNothing) {
    SceneFixture f;
    f.subjectFile("0,0,");
    f.script(&ActionScripts::subjectActions, {26, 27});
    sceneElephantSubject05(f.world);
    EXPECT_TRUE(f.play(sceneElephantSubject05).empty());
    EXPECT_EQ(f.world.sentence.sceneResults, SceneResults{});
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 2);
    EXPECT_EQ(f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneElephantSubject05"))], 2);
}

TEST(PlausibilityScenes, TheStoneBreaksWhenTheFirstMeasureIsLower) {
    SceneFixture f;
    // Against the subject's 10 and 30, the first number is higher here and the second is not. Code
    // 24 therefore leaves the turn as it is, and 25 breaks the stone.
    f.scene.nature.subjectDensity = {10, 30};
    f.scene.nature.objectDensity = {50, 24};
    f.scene.flags.figureShown = 1;
    f.script(&ActionScripts::objectActions, {24, 25});
    EXPECT_TRUE(f.play(sceneStoneObject).empty());
    EXPECT_EQ(f.scene.flags.figureShown, 1);  // the second measure is not lower
    const auto drawn = f.play(sceneStoneObject);
    Expected e;
    const auto stone = [&](float scale, ScreenPoint p) { drawing::drawStone(e.at(scale, p), 0.1f); };
    stone(10.5f, {500, 700});
    // The larger piece goes left and the smaller one up in the same frame, 40 at a time and each
    // drawn twice. After 17 frames they are at x 500 - 680 = -180 and y 700 - 680 = 20; the three
    // pieces that follow are drawn once and stay.
    for (int k = 1; k <= 17; ++k) {
        stone(7.5f, {500 - 40 * k, 700});
        stone(7.5f, {500 - 40 * k, 700});
        stone(2.5f, {500, 700 - 40 * k});
        stone(2.5f, {500, 700 - 40 * k});
    }
    stone(7.5f, {80, 700});
    stone(2.5f, {500, 600});
    stone(1.5f, {440, 660});
    EXPECT_EQ(drawn, e.strokes());
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    EXPECT_EQ(f.scene.walk.walkFrames, 17);
    EXPECT_EQ(f.scene.objectRowOrigin.y, 760);
}

}  // namespace
}  // namespace quor::scenes
