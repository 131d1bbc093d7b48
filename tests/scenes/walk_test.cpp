// The walk: frame counts, first and last frame points, directions, the fallback forms,
// the rest pose, and the degenerate and hostile cases.
#include "scenes/walk.h"

#include <cmath>

#include <gtest/gtest.h>

#include "scenes/poses.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using testing::hipsOf;
using testing::SceneFixture;

struct Walked {
    std::vector<platform::Point> frames;  // one per frame (each frame is drawn twice)
    std::optional<platform::Point> rest;  // a last figure drawn once
    WalkState state;
};

// Runs one walk on the fixture's drawing context and sorts the hips of the drawn figures into
// pairs, which are frames, and a possible single last figure, which is the rest pose. The caller
// sets the start and the target in the scene first.
Walked walk(SceneFixture& f, const WalkUse& use, int walkStep = 20) {
    f.scene.walk.walkStep = walkStep;
    f.scene.walk.walkStride = 20;
    // Static because the scene description keeps its address.
    static constexpr Cast cast{};
    const SceneDescription desc{.scene = sceneNamed("sceneHeActor1"), .cast = &cast};
    platform::DeviceContext& dc = f.t.os.windows.drawingDc();
    // Leaves only the strokes of this walk in the trace; older ones would shift the pairs.
    dc.clearTrace();
    SceneContext ctx{dc, testing::scenePenForTests, desc};
    walkAsUsed(f.world, ctx, use, 20);
    const auto hips = hipsOf(quor::testing::strokesOf(dc.trace()));
    // Copies the walk state at this point, so later changes to the scene do not reach the result.
    Walked w{{}, {}, f.scene.walk};
    std::size_t i = 0;
    for (; i + 1 < hips.size(); i += 2) {
        EXPECT_EQ(hips[i], hips[i + 1]) << "each frame is drawn and erased";
        w.frames.push_back(hips[i]);
    }
    if (i < hips.size()) w.rest = hips[i];
    return w;
}

// sense is 1 for a walk towards the target and -1 for one away from it. dirX and dirY tell where
// the target lies, so they keep their sign when the figure walks away.
struct WalkCase {
    const char* name;
    ScreenPoint start, target;
    Fallback fallback;
    int sense;
    int span, frames;
    platform::Point first, last;
    int dirX, dirY;
    std::optional<platform::Point> rest;
};

TEST(Walk, FramesFollowTheSpanAndTheSlope) {
    constexpr auto none = std::nullopt;
    // A frame moves 40 px across, and the height follows the slope to the target shifted by (+80,
    // -20). Up and to the left, that is -320 over -620, so the first frame is at 700 - 20.6 = 679
    // and the fifteenth at 700 - 309.7 = 390. With start and target at one height y does not
    // change at all. A target of (0, 0) brings in the fallback; forms A and B differ in span, 17
    // and 15, but both give 9 frames.
    const WalkCase cases[] = {
        {"level, to the left", {1000, 700}, {160, 700}, Fallback::none, 1, 37, 19, {960, 700}, {240, 700}, -1, 0, none},
        {"up and to the left", {1000, 700}, {300, 400}, Fallback::none, 1, 28, 15, {960, 679}, {400, 390}, -1, -1, none},
        {"to the apple of actor 3", {800, 700}, {268, 700}, Fallback::none, 1, 22, 13, {760, 700}, {280, 700}, -1, 0, none},
        {"up and to the right", {800, 700}, {1200, 300}, Fallback::none, 1, 23, 13, {840, 665}, {1320, 245}, 1, -1, none},
        {"a short walk", {500, 700}, {268, 700}, Fallback::none, 1, 7, 5, {460, 700}, {300, 700}, -1, 0, none},
        {"away from the target", {1000, 700}, {268, 700}, Fallback::none, -1, 32, 17, {1040, 700}, {1680, 700}, -1, 0, none},
        {"form A to the fallback", {1000, 700}, {0, 0}, Fallback::formA, 1, 17, 9, {960, 700}, {640, 700}, -1, 0,
         platform::Point{640, 700}},
        {"form B to the fallback", {1000, 700}, {0, 0}, Fallback::formB, 1, 15, 9, {960, 700}, {640, 700}, -1, 0,
         platform::Point{640, 700}},
        {"form C towards the fallback", {1000, 700}, {0, 0}, Fallback::formC, 1, 71, 37, {960, 700}, {-480, 700}, -1, 0,
         platform::Point{-480, 700}},
        {"form C away from the fallback", {1000, 700}, {0, 0}, Fallback::formC, -1, 71, 37, {1040, 700},
         {2480, 700}, -1, 0, platform::Point{2480, 700}},
        {"straight down", {500, 300}, {500, 700}, Fallback::none, 1, 8, 5, {500, 490}, {500, 1250}, 0, 1, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.scene.subjectPos = c.start;
        f.scene.actor2ObjectPos = c.target;
        // The rest pose is asked for only with a fallback, so the rows without one expect no
        // single last figure.
        const WalkUse use{Spot::subjectPos, Spot::actor2ObjectPos, c.sense, c.fallback, c.sense, Mover::figure,
                          RestPose::fallbackOnly};
        const Walked w = walk(f, use);
        EXPECT_EQ(w.state.walkSpan, c.span);
        ASSERT_EQ(w.frames.size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(w.state.walkFrames, c.frames);
        EXPECT_EQ(w.frames.front(), c.first);
        EXPECT_EQ(w.frames.back(), c.last);
        EXPECT_EQ(w.state.walkDirX, c.dirX);
        EXPECT_EQ(w.state.walkDirY, c.dirY);
        EXPECT_EQ(w.rest, c.rest);
        EXPECT_EQ(f.scene.walk.walkFallbackTarget, c.fallback == Fallback::none ? ScreenPoint{} : walkFallbackPoint);
    }
}

TEST(Walk, TheWalkEndIsWhereTheLastFrameStoodAtTheTargetsHeight) {
    SceneFixture f;
    f.scene.subjectPos = {1000, 700};
    f.scene.actor2ObjectPos = {300, 400};
    walk(f, {Spot::subjectPos, Spot::actor2ObjectPos});
    // 1000 - 15 * 40 = 400 across; the height is the target's 400, although the last frame was
    // drawn at 390.
    EXPECT_EQ(walkEnd(f.scene.walk, {1000, 700}, {300, 400}, 20), (ScreenPoint{400, 400}));
    // Another actor's start with the same walk.
    EXPECT_EQ(walkEnd(f.scene.walk, {800, 500}, {300, 400}, 20), (ScreenPoint{200, 400}));
}

TEST(Walk, FrameCountsOfSmallSpans) {
    // N = 0, 1, 2, 5, 6 give 1, 1, 3, 3, 5 frames: the distance sets N with walkStep 20.
    const std::pair<int, int> spans[] = {{0, 1}, {1, 1}, {2, 3}, {5, 3}, {6, 5}};
    for (const auto& [span, frames] : spans) {
        SceneFixture f;
        f.scene.subjectPos = {1000, 720};
        // dx = 20 span + 10 (within one step of the span), dy = 0: N = span.
        f.scene.actor2ObjectPos = {1000 + 20 * span + 10 - 80, 740};
        const Walked w = walk(f, {Spot::subjectPos, Spot::actor2ObjectPos});
        EXPECT_EQ(w.state.walkSpan, span);
        EXPECT_EQ(static_cast<int>(w.frames.size()), frames) << span;
    }
}

TEST(Walk, WithoutAFiniteSlopeNoFrameIsDrawn) {
    // dx = 0 and dy not 0: an infinite slope, span 0, one frame without a finite y.
    // dx = 0 and dy = 0: no slope, no span, no frame, and the frame count stays.
    struct Case {
        ScreenPoint target;
        bool infinite;
        int span, frames;
    };
    // With x = 920 the shifted target lies exactly above the start, so dx is 0. At y = 300 dy is
    // -420 and the slope is infinite; at y = 720 dy is 0 too and the slope is not a number. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (const Case c : {Case{{920, 300}, true, 0, 1}, Case{{920, 720}, false, -2147483647 - 1, 7}}) {
        SceneFixture f;
        f.scene.walk.walkFrames = 7;
        f.scene.subjectPos = {1000, 700};
        f.scene.actor2ObjectPos = c.target;
        const Walked w = walk(f, {Spot::subjectPos, Spot::actor2ObjectPos, 1, Fallback::none, 1, Mover::figure,
                                  RestPose::always});
        EXPECT_TRUE(w.frames.empty());
        // The rest pose is asked for every time, yet it is missing too, since it has no finite
        // height to stand at.
        EXPECT_FALSE(w.rest);
        EXPECT_EQ(w.state.walkSpan, c.span);
        EXPECT_EQ(w.state.walkFrames, c.frames);
        EXPECT_EQ(std::isinf(w.state.walkSlope), c.infinite);
        EXPECT_EQ(std::isnan(w.state.walkSlope), !c.infinite);
        // The direction is taken from the unshifted x, 920 against 1000, so it is -1 even with dx
        // = 0.
        EXPECT_EQ(w.state.walkDirX, -1);
    }
}

TEST(Walk, WithoutAStepNoFrameIsDrawnAndTheRestPoseUsesTheOldFrameCount) {
    SceneFixture f;
    f.scene.walk.walkFrames = 3;
    f.scene.subjectPos = {1000, 700};
    f.scene.actor2ObjectPos = {160, 700};
    const Walked w = walk(f, {Spot::subjectPos, Spot::actor2ObjectPos, -1, Fallback::none, -1, Mover::figure,
                              RestPose::always}, 0);
    EXPECT_TRUE(w.frames.empty());
    EXPECT_EQ(w.state.walkSpan, -2147483647 - 1);
    EXPECT_EQ(w.state.walkFrames, 3);
    // Walking away from the target, the three frames of the old count carry the figure to 1000 + 3
    // * 40 = 1120.
    EXPECT_EQ(w.rest, (platform::Point{1120, 700}));
}

TEST(Walk, AFarTargetWalksAtMostAThousandFrames) {
    SceneFixture f;
    f.scene.subjectPos = {-50000, 700};
    f.scene.actor2ObjectPos = {50000, -50000};
    const Walked w = walk(f, {Spot::subjectPos, Spot::actor2ObjectPos});
    // The distance of about 100000 px at 20 px a step would give thousands of steps, so the span
    // is cut to its upper limit.
    EXPECT_EQ(w.state.walkSpan, maxWalkSpan);
    EXPECT_EQ(w.state.walkFrames, 999);
}

TEST(Walk, TheMarkFliesTheSameFrames) {
    SceneFixture f;
    f.scene.subjectPos = {1000, 700};
    f.scene.actor2ObjectPos = {268, 700};
    // The same context that walk() draws on; its trace is read after the call.
    platform::DeviceContext& dc = f.t.os.windows.drawingDc();
    walk(f, {Spot::subjectPos, Spot::actor2ObjectPos, 1, Fallback::none, 1, Mover::mark});
    const auto strokes = quor::testing::strokesOf(dc.trace());
    EXPECT_EQ(strokes.size(), 17u * 2 * 2);  // 17 frames, two strokes drawn twice
    EXPECT_EQ(strokes.front(), testing::strokesOf({testing::mark({960, 700})}).front());
    EXPECT_EQ(f.scene.walk.walkFrames, 17);
}

TEST(Walk, TheFixedCourseWalks37FramesToTheLeft) {
    // A new fixture, so the trace holds only this walk and needs no clearing.
    SceneFixture f;
    static constexpr Cast cast{};
    const SceneDescription desc{.scene = sceneNamed("scenePersonBActor2"), .cast = &cast};
    platform::DeviceContext& dc = f.t.os.windows.drawingDc();
    SceneContext ctx{dc, testing::scenePenForTests, desc};
    f.scene.walk.walkFrames = 4;
    fixedWalk(f.world, ctx, {1000, 700});
    const auto hips = hipsOf(quor::testing::strokesOf(dc.trace()));
    // 37 frames drawn twice. Each moves 20 px, half the step of the other walks: 1000 - 20 = 980
    // for the first and 1000 - 37 * 20 = 260 for the last.
    ASSERT_EQ(hips.size(), 74u);
    EXPECT_EQ(hips.front(), (platform::Point{980, 700}));
    EXPECT_EQ(hips.back(), (platform::Point{260, 700}));
    // The fixed course does not write the shared frame count, so the 4 put in above survives.
    EXPECT_EQ(f.scene.walk.walkFrames, 4);
}

}  // namespace
}  // namespace quor::scenes
