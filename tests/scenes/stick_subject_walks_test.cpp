// The walks of the stick-figure subject scenes: to the object, on to the second target,
// and the mark 你 (06) flies instead.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// One point per walk frame: each frame is drawn twice.
std::vector<platform::Point> framesOf(const std::vector<Stroke>& strokes) {
    const auto hips = hipsOf(strokes);
    std::vector<platform::Point> frames;
    // An odd last figure, one drawn only once, is left out because the loop needs a full pair; i +
    // 1 < size also keeps an empty list from being read.
    for (std::size_t i = 0; i + 1 < hips.size(); i += 2) {
        EXPECT_EQ(hips[i], hips[i + 1]);
        frames.push_back(hips[i]);
    }
    return frames;
}

TEST(StickSubjects, TheWalkToTheObject) {
    struct Case {
        const char* name;
        ScreenPoint object;
        int frames, span;
        platform::Point first, last;
    };
    // The figure heads for a point 80 px right of the object and 20 px above it, while its
    // direction comes from the unshifted positions. So an object at 950 still sends the figure
    // left from 1000 to 960. Straight up, the slope is -320 / 80 = -4, so x stays at 1000 and each
    // 40 px frame climbs 160 px: 540, 380, 220, 60, -100.
    const Case cases[] = {
        {"to the left", {160, 700}, 19, 37, {960, 700}, {240, 700}},
        {"straight up", {1000, 400}, 5, 7, {1000, 540}, {1000, -100}},
        {"the object at the subject", {1000, 700}, 3, 3, {1000, 700}, {1000, 700}},
        {"less than 80 px to the left", {950, 700}, 1, 1, {960, 700}, {960, 700}},
        {"no object yet", {0, 0}, 23, 43, {960, 668}, {80, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("1000,700,");
        f.world.senses.objectTarget = c.object;
        f.world.senses.actionCountOn = 1;
        f.scene.flags.figureShown = 1;
        f.script(&ActionScripts::subjectActions, {1});
        const auto frames = framesOf(f.play(sceneHeSubject04));
        ASSERT_EQ(static_cast<int>(frames.size()), c.frames);
        EXPECT_EQ(frames.front(), c.first);
        EXPECT_EQ(frames.back(), c.last);
        EXPECT_EQ(f.scene.walk.walkFrames, c.frames);
        EXPECT_EQ(f.scene.walk.walkSpan, c.span);
        EXPECT_EQ(f.scene.book.actionCount, 1);
        // The walk uses up the shown figure, so a caller that plays another step has to set the
        // flag again.
        EXPECT_EQ(f.scene.flags.figureShown, 0);
    }
}

// Walk, stand, and walk on to the second target (300, 400).
TEST(StickSubjects, TheSecondWalkCarriesOnFromWhereTheFigureStood) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.scene.actor2ObjectPos = {300, 400};
    f.script(&ActionScripts::subjectActions, {1, 7, 8, 10});
    // Plays codes 1, 7 and 8, which leaves the cursor on 10 for the second walk.
    for (int i = 0; i < 3; ++i) {
        f.scene.flags.figureShown = 1;
        sceneHeSubject04(f.world);
    }
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{240, 700}));
    f.scene.flags.figureShown = 1;
    const auto frames = framesOf(f.play(sceneHeSubject04));
    // From (240, 700) to the shifted target (380, 380) the slope is -320 / 140, about 91.4 px up
    // per 40 px frame, with the fraction cut off: 608.6 becomes 608.
    const std::vector<platform::Point> expected = {{280, 608}, {320, 517}, {360, 425}, {400, 334}, {440, 242}};
    EXPECT_EQ(frames, expected);
    // x is 240 + 5 * 40 and y is the target's own height, not the 242 of the last frame.
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{440, 400}));
    expectHands(f, {132, 374}, {218, 433});
    EXPECT_EQ(f.scene.objectHoldPoints[0], (ScreenPoint{218, 433}));
    EXPECT_EQ(f.scene.objectHoldPoints[1], (ScreenPoint{218, 433}));
    EXPECT_EQ(f.scene.carry.carrySpan, 37);  // the first walk's
    EXPECT_EQ(f.scene.walk.walkFrames, 5);
}

TEST(StickSubjects, YouStartsTheSecondWalkAtItsOwnPosition) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.scene.actor2ObjectPos = {300, 400};
    f.scene.flags.figureShown = 1;
    f.script(&ActionScripts::subjectActions, {10});
    const auto frames = framesOf(f.play(sceneYouSubject06));
    ASSERT_EQ(frames.size(), 15u);
    EXPECT_EQ(frames.front(), (platform::Point{960, 679}));
    EXPECT_EQ(frames.back(), (platform::Point{400, 390}));
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{400, 400}));
    // These are the hand points of the test above, although that figure ended at x = 440 and this
    // one at 400, so they do not depend on where the walk ends.
    expectHands(f, {132, 374}, {218, 433});
}

TEST(StickSubjects, YouFliesTheMarkThenDrawsTheArmBackAtItsPosition) {
    for (const int shown : {0, 1}) {
        SceneFixture f;
        f.subjectFile("1000,700,");
        f.world.senses.objectTarget = {160, 700};
        f.scene.flags.figureShown = shown;
        f.script(&ActionScripts::subjectActions, {14});
        std::vector<Drawing> expected;
        // 19 marks from 960 down to 240 inclusive, each entered twice because a second drawing
        // erases the first.
        for (int x = 960; x >= 240; x -= 40) expected.insert(expected.end(), 2, mark({x, 700}));
        // The arm drawings belong to a figure that is already on the screen, and they stay at
        // (1000, 700) instead of following the mark. The half reach is drawn an odd number of
        // times, so it is left visible.
        if (shown) {
            expected.push_back(stick(heldFigurePose, {1000, 700}));
            expected.insert(expected.end(), 3, stick(halfReachPose, {1000, 700}));
        }
        EXPECT_EQ(f.play(sceneYouSubject06), strokesOf(expected));
        EXPECT_EQ(f.scene.walk.walkFrames, 19);
        EXPECT_EQ(f.scene.walk.walkDirY, 0);
    }
}

}  // namespace
}  // namespace quor::scenes
