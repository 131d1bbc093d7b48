// The tree, the elephant and the ant nest: the tree's codes, the size test of 大象走进蚁窝
// played pass by pass (volumes, the token, the cross, the walk-by frames and the flag the
// answers read), and the walk's bounds.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"

namespace quor::scenes {
namespace {

using drawing::StraightGlyph;
using lexicon::ActionScripts;
using namespace testing;

// Plays the tree, elephant and ant nest scenes and compares their strokes with pictures built by
// the helpers here. In the size test the elephant and the nest run in turn on the same codes and
// share the two volumes and figureShown, which serves as a token. The elephant acts while the
// token is 0 and passes it on as 1; the nest waits for that 1 and gives it back only to a larger
// subject. The elephant therefore has to be played first in each pass.
Picture branches(std::initializer_list<ScreenPoint> points) {
    Picture p;
    for (const ScreenPoint at : points) p.glyph(StraightGlyph::branch, 2.1f, at);
    return p;
}
Picture elephants(std::initializer_list<ScreenPoint> points) {
    Picture p;
    for (const ScreenPoint at : points) p.glyph(StraightGlyph::elephant, 1.67f, at);
    return p;
}
// Frames from x = 960 to the left, 40 apart on y = 600, each drawn and erased.
Picture& walkBy(Picture& p, StraightGlyph g, float scale, int frames) {
    // The second drawing at a position erases the first. Frame c stands at x = 1000 - 40 * c, so 9
    // frames end at 640 and 19 at 240.
    for (int c = 1; c <= frames; ++c) p.glyph(g, scale, {1000 - 40 * c, 600}).glyph(g, scale, {1000 - 40 * c, 600});
    return p;
}

TEST(TreeObject, EveryCodeAsARow) {
    Picture walk = branches({{1000, 600}});
    // walkBy changes walk itself and returns it, so the final branch at the target joins the same
    // picture although the result is not used.
    walkBy(walk, StraightGlyph::branch, 2.1f, 19).glyph(StraightGlyph::branch, 2.1f, {300, 600});
    // Codes 20 and 24 both draw nothing; a stall shows only in the cursor, which stays at 0.
    const std::vector<ObjectCase> cases = {
        {"0 forgets the numeral", [](SceneFixture& f) { f.world.senses.numeralValue = 2; }, 0, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.numeralValue, 0); }},
        {"19 blinks the branch", noSetup(), 19, branches({{260, 700}, {260, 700}, {260, 700}})},
        {"21 at the subject's place", noSetup(), 21, branches({{1000, 600}})},
        {"22 walks its branch from the subject to the target", noSetup(), 22, walk,
         [](SceneFixture& f) { EXPECT_EQ(f.scene.walk.walkFrames, 19); }},
        {"29 toggles the leaning limb", noSetup(), 29, Picture().mark(1.57f, {270, 700}, 0.8f, 1.9f)},
        {"20 only spends", noSetup(), 20, nothing()},
        {"24 stalls", noSetup(), 24, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
    };
    playObjectCases(sceneTreeObject, &ActionScripts::objectActions, "0,0,", cases);
}

TEST(TreeObject, StagesTheSceneWithoutFiles) {
    SceneFixture f;
    // Were this file read, subjectPos would be (1, 2) and not (1000, 600).
    f.subjectFile("1,2,");
    f.play(sceneTreeObject);
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 600}));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 600}));
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{300, 600}));
    EXPECT_EQ(f.scene.walk.walkStep, 20);
    EXPECT_FALSE(f.sync());
    EXPECT_EQ(f.log(), "");
}

// 大象走进蚁窝: 走进 writes 0, 1, 26, 27, 28 into both scripts; each pass plays the
// elephant, then the nest.
TEST(SizeTest, TheElephantWalksToTheNestAndCrossesItOut) {
    SceneFixture f;
    f.subjectFile("0,0,");
    f.script(&ActionScripts::subjectActions, {0, 1, 26, 27, 28});
    f.script(&ActionScripts::objectActions, {0, 1, 26, 27, 28});
    // The cross mark comes first in the stroke order, before the elephant and its 9 frames.
    Picture slowWalk = Picture().glyph(StraightGlyph::crossMark, 0.8f, {540, 500});
    slowWalk.glyph(StraightGlyph::elephant, 1.67f, {1000, 600});
    walkBy(slowWalk, StraightGlyph::elephant, 1.67f, 9);
    // Holds the state after both scenes of a pass. The token is 0 in every row because the nest
    // has given it back by then; the 1 in between is not seen here.
    struct Pass {
        Picture elephant, nest;
        int token, subjectVolume, objectVolume;
    } const passes[] = {
        {nothing(), nothing(), 0, 0, 0},
        {nothing(), nothing(), 0, 0, 0},
        {elephants({{1000, 600}}), Picture().glyph(StraightGlyph::antNest, 1.5f, {500, 600}), 0, 50, 9},
        {slowWalk, nothing(), 0, 50, 9},
        {elephants({{500, 600}}), nothing(), 0, 50, 9},
    };
    for (std::size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(f.play(sceneElephantSubject04), passes[i].elephant.strokes());
        EXPECT_EQ(f.play(sceneAntNestObject04), passes[i].nest.strokes());
        EXPECT_EQ(f.scene.flags.figureShown, passes[i].token);
        EXPECT_EQ(f.scene.objects.subjectVolume, passes[i].subjectVolume);
        EXPECT_EQ(f.scene.objects.objectVolume, passes[i].objectVolume);
    }
    EXPECT_EQ(f.scene.walk.walkFrames, 9);
    // Pass 5 drew the elephant at (500, 600), but subjectPos did not move with it.
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 600}));
    // Not 1: the answers do not read it as an implausible statement.
    EXPECT_EQ(f.world.sentence.sceneResults.implausibleFlag, 10000002);
    EXPECT_EQ(f.world.sentence.sceneResults.sceneAnswerText, "") << "its failures change no answer";
    EXPECT_EQ(f.sync(), "0");
    f.world.sentence.reset();
    EXPECT_EQ(f.world.sentence.sceneResults.implausibleFlag, 0);
    EXPECT_EQ(f.scene.objects.subjectVolume, 50) << "the volumes last for the run";
}

TEST(SizeTest, TheTokenAndTheVolumesGateEachSide) {
    // In the second row objectVolume is 0, so 50 is larger and the elephant walks, leaving the
    // token at 1. In the fourth the nest's 9 meets a subject of 0, so the token stays at 1.
    struct Case {
        const char* name;
        void (*scene)(World&);
        int code, token, subjectVolume, objectVolume;
        bool draws;
        int tokenAfter;
    } const cases[] = {
        {"the elephant waits for the token", sceneElephantSubject04, 27, 1, 50, 9, false, 1},
        {"with no nest yet the elephant still finds itself larger", sceneElephantSubject04, 27, 0, 50, 0, true, 1},
        {"the nest waits for the token", sceneAntNestObject04, 26, 0, 0, 0, false, 0},
        {"the nest yields only to a larger subject", sceneAntNestObject04, 27, 1, 0, 9, false, 1},
        {"a larger subject takes the token back", sceneAntNestObject04, 28, 1, 50, 9, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("0,0,");
        // The code goes into both scripts so that a row can name either scene.
        f.script(&ActionScripts::subjectActions, {c.code});
        f.script(&ActionScripts::objectActions, {c.code});
        f.scene.flags.figureShown = c.token;
        f.scene.objects.subjectVolume = c.subjectVolume;
        f.scene.objects.objectVolume = c.objectVolume;
        EXPECT_EQ(!f.play(c.scene).empty(), c.draws);
        EXPECT_EQ(f.scene.flags.figureShown, c.tokenAfter);
        // A side kept back by the token or the volumes still spends its code, which keeps the two
        // scripts in step.
        EXPECT_EQ(f.world.senses.cursors.subjectCursor + f.world.senses.cursors.objectCursor, 1);
    }
}

TEST(SizeTest, TheWalkBoundsFollowTheTarget) {
    struct Case {
        int targetX, frames;
    } const cases[] = {{680, 1}, {700, 0}, {500, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetX);
        SceneFixture f;
        f.subjectFile("0,0,");
        f.script(&ActionScripts::subjectActions, {27});
        f.world.senses.objectTarget = {c.targetX, 600};
        // Set beforehand to show that a walk without frames leaves walkFrames alone: target 700
        // keeps 33, while 680 writes 1 and 500 writes 9.
        f.scene.walk.walkFrames = 33;
        Picture expected = elephants({{1000, 600}});
        walkBy(expected, StraightGlyph::elephant, 1.67f, c.frames);
        EXPECT_EQ(f.play(sceneElephantSubject04), expected.strokes());
        EXPECT_EQ(f.scene.walk.walkFrames, c.frames ? c.frames : 33);
    }
}

}  // namespace
}  // namespace quor::scenes
