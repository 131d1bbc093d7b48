/*
 * Plays the sphere, rectangle and morph body scenes with scripted subject actions and checks the
 * recorded GL calls. A run shows in its swapped frames and in how far it advances spinAngle or
 * squareAngle, which stay in the world and carry over between plays in one fixture.
 */
#include <gtest/gtest.h>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"

namespace quor::gl {
namespace {

using testing::GlFixture;
using platform::GlOp;

TEST(ShapeScenes, EveryCodeOfTheSphereAndTheRectangle) {
    struct Case { void (*scene)(World&); int code; int frames; bool released; float spin; float square; int cursor; };
    // Each run listed swaps 100 frames and turns one angle, by 80 or, for rectangle code 33, by
    // 200. No frames with cursor 1 means the code is taken without drawing; cursor 0 means it is
    // not taken.
    const Case cases[] = {
        {sceneSphereSubject, 0, 100, true, 80, 0, 1},      {sceneSphereSubject, 9, 100, true, 80, 0, 1},
        {sceneSphereSubject, 10, 0, false, 0, 0, 1},       {sceneSphereSubject, 33, 100, true, 80, 0, 1},
        {sceneSphereSubject, 1, 0, false, 0, 0, 0},
        {sceneRectangleSubject, 0, 0, false, 0, 0, 1},     {sceneRectangleSubject, 9, 100, true, 80, 0, 1},
        {sceneRectangleSubject, 33, 100, true, 0, 200, 1}, {sceneRectangleSubject, 34, 0, false, 0, 0, 0},
        {sceneMorphBodySubject, 0, 0, false, 0, 0, 1},     {sceneMorphBodySubject, 10, 0, false, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        f.subjectFile("0,0,");
        f.world.senses.objectTarget = {400, 300};
        f.script(&lexicon::ActionScripts::subjectActions, {c.code});
        f.play(c.scene);
        EXPECT_EQ(f.calls(GlOp::swap).size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(f.calls(GlOp::release).size(), c.released ? 1u : 0u);
        EXPECT_FLOAT_EQ(f.world.gl.spinAngle, c.spin);
        EXPECT_FLOAT_EQ(f.world.gl.squareAngle, c.square);
        EXPECT_EQ(f.subjectCursor(), c.cursor);
        EXPECT_TRUE(f.calls(GlOp::readDepth).empty());  // these scenes pick nothing
        EXPECT_EQ(f.log(), "");
    }
}

TEST(ShapeScenes, SphereRunsAreSizedByTheirPosition) {
    for (const int code : {0, 9}) {
        GlFixture f;
        f.subjectFile("0,0,");
        f.world.senses.objectTarget = {400, 0};  // a height of 0 counts as 1
        f.script(&lexicon::ActionScripts::subjectActions, {code});
        f.play(sceneSphereSubject);
        // Code 0 has a fixed size whatever the target, while code 9 takes the target's x and y as
        // width and height.
        const auto v = f.calls(GlOp::viewport).front().args;
        EXPECT_EQ(v, (code == 0 ? std::array<double, 4>{0, 0, 1000, 700} : std::array<double, 4>{0, 0, 400, 1}));
    }
}

TEST(ShapeScenes, TwoRectangleRunsTurnFourHundredDegreesAndKeepTheAngleWithin360) {
    GlFixture f;
    f.subjectFile("0,0,");
    // Two entries, because each play uses one and moves the cursor on. Each run turns 200 degrees,
    // and 400 wraps to 40.
    f.script(&lexicon::ActionScripts::subjectActions, {33, 33});
    f.play(sceneRectangleSubject);
    f.play(sceneRectangleSubject);
    EXPECT_FLOAT_EQ(f.world.gl.squareAngle, 40);
    EXPECT_EQ(f.calls(GlOp::ortho).front().args, (std::array<double, 4>{-50, 50, -50, 50}));
}

TEST(ShapeScenes, TheTubeBodyTurnsTenThousandDegreesAndPublishesItsLastRun) {
    GlFixture f;
    f.subjectFile("0,0,");
    f.script(&lexicon::ActionScripts::subjectActions, {33});
    f.play(sceneMorphBodySubject);
    // Unlike squareAngle, this angle is not wrapped: within 360 it would read 280.
    EXPECT_FLOAT_EQ(f.world.gl.spinAngle, 10000);
    EXPECT_EQ(f.world.scene.carry.carryStride, 2);
    EXPECT_EQ(f.calls(GlOp::swap).size(), 12000u);
    EXPECT_TRUE(f.calls(GlOp::release).empty());
}

}  // namespace
}  // namespace quor::gl
