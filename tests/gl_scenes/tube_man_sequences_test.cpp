// The tube figure's frames as tables: the poses a code shows, compared with the frames
// those poses draw, and the pauses between them (the counted waits of the scene).
#include <gtest/gtest.h>

#include "tube_man_fixture.h"

namespace quor::gl::testing {
namespace {

using P = Param;
// Lengths of the long and the short wait as they appear in a timeline; a long one is ten short
// ones.
constexpr long long L = 1'000'000'000, S = 100'000'000;

// The picked default position (1000, 700).
const Place picked{2000.0 / 3280 - 1, 1 - 1400.0 / 1858, 1};

// The pose from which most expected frames are built: standing at the picked place with both "a"
// finger joints tilted by 1. Each table entry then names only the parameters that differ from its
// base.
FigureFrame rest() { return with(standingAt(picked), {{P::finger1aTilt, 1}, {P::finger2aTilt, 1}}); }

// One expected frame, with its zero-based place among the frames that the code draws.
struct Shown {
    std::size_t index;
    FigureFrame frame;
};

// Plays one code in a fresh fixture and compares chosen frames; the total is checked too, so
// frames not listed are still counted. The pose is drawn through frameOf, so the comparison is
// between drawings and not between parameter lists. "given" can change the fixture after the flag
// is set and before the step runs.
void expectFrames(int code, int shown, std::size_t count, const std::vector<Shown>& expected,
                  const std::function<void(TubeFixture&)>& given = {}) {
    SCOPED_TRACE(code);
    TubeFixture f;
    f.world.scene.flags.figureShown = shown;
    // An empty std::function throws when called, and most callers pass none.
    if (given) given(f);
    f.script({code});
    f.play();
    const auto frames = f.frames();
    // Must come before the loop, which indexes the frames without a bounds check. A failure leaves
    // only this helper; the calling test goes on with its next code.
    ASSERT_EQ(frames.size(), count);
    for (const Shown& s : expected) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(frames[s.index], frameOf(s.frame));
    }
}

// Nine frames: the upper arm is at 1.1 in both raised poses, while the forearm goes on from 2.3 to
// 3.6 and the fingers of arm one from 0.6 to 3.6. Code 26 draws the resting pose alone.
TEST(TubeManSequences, TheSaluteRaisesArmOneToTheHead) {
    expectFrames(27, 0, 9,
                 {{0, rest()},
                  {5, with(rest(), {{P::upperArm1Tilt, 1.1f}, {P::forearm1Tilt, 2.3f}, {P::finger1aTilt, 0.6f},
                                    {P::finger1bTilt, 0.6f}, {P::finger2aTilt, 0}})},
                  {8, with(rest(), {{P::upperArm1Tilt, 1.1f}, {P::forearm1Tilt, 3.6f}, {P::finger1aTilt, 3.6f},
                                    {P::finger1bTilt, 3.6f}, {P::finger2aTilt, 0}})}});
    expectFrames(26, 0, 1, {{0, rest()}});
}

TEST(TubeManSequences, TheTurnOverGoesOnceRoundTheFiguresSide) {
    // Shorthand for a turning pose: "thighs" sets both thighs and "head" sets both neck and head,
    // while the shins and arms have their own values.
    const auto turned = [](float trunk, float hip, float thighs, float shin1, float shin2, float ua1, float fa1,
                           float ua2, float fa2, float head) {
        return with(rest(), {{P::trunkTilt, trunk}, {P::hipTilt, hip}, {P::thigh1Tilt, thighs}, {P::thigh2Tilt, thighs},
                             {P::shin1Tilt, shin1}, {P::shin2Tilt, shin2}, {P::upperArm1Tilt, ua1},
                             {P::forearm1Tilt, fa1}, {P::upperArm2Tilt, ua2}, {P::forearm2Tilt, fa2},
                             {P::neckTilt, head}, {P::headTilt, head}});
    };
    // The flag starts at 1 here, unlike in the other tables. The trunk passes 3 and 3.3 and stops
    // at 6.4, just over two pi; in the last frames only the arms still catch up, from about 5 to
    // 6.4.
    expectFrames(32, 1, 28,
                 {{0, rest()},
                  {13, turned(3, 2.8f, 2.3f, 3, 3, 0.6f, 0.2f, 0.6f, 0.2f, 3.6f)},
                  {14, turned(3.3f, 3, 2.6f, 3.3f, 3.4f, 0.8f, 0.4f, 0.8f, 0.4f, 4)},
                  {24, turned(6.4f, 6.4f, 6, 6.2f, 6.2f, 5.2f, 4.4f, 5, 4.6f, 0)},
                  {27, turned(6.4f, 6.4f, 6, 6.2f, 6.2f, 6.4f, 6.2f, 6.4f, 6.2f, 0)}});
}

TEST(TubeManSequences, TheExerciseRoutineMovesTheWaistAndHoldsItsPoses) {
    // The routine ends away from where it began: x goes from -0.390244 to 0.609756 and y from
    // 0.246502 to 0.746502. Frame 31 is the resting pose at that new place.
    const Place moved{picked.x + 1, picked.y + 0.5, picked.z};
    expectFrames(35, 0, 32,
                 {{1, with(rest(), {{P::trunkTilt, 0.3f}, {P::trunkTurn, 0.003f}, {P::upperArm1Tilt, 0.5f},
                                    {P::forearm1Tilt, 0.5f}, {P::upperArm2Tilt, 0.5f}, {P::headTilt, 0.03f},
                                    {P::headTurn, 0.003f}})},
                  {8, with(rest(), {{P::waistDX, 0.5f}, {P::thigh1Tilt, 0.8f}, {P::shin1Tilt, 1},
                                    {P::thigh2Tilt, -0.5f}, {P::shin2Tilt, -0.5f}, {P::forearm1Tilt, -0.5f},
                                    {P::forearm2Tilt, -0.8f}, {P::headTurn, 0.6f}},
                           picked)},
                  {29, with(standingAt(moved), {{P::finger1aTilt, 1}, {P::finger2aTilt, 1}, {P::trunkTilt, 0.7f},
                                                {P::hipTilt, 0.7f}, {P::thigh1Tilt, 0.7f}, {P::shin1Tilt, 0.7f},
                                                {P::upperArm1Tilt, 0.5f}, {P::forearm1Tilt, 0.5f},
                                                {P::upperArm2Tilt, -0.8f}, {P::forearm2Tilt, -0.8f},
                                                {P::headTilt, 0.6f}})},
                  {31, with(standingAt(moved), {{P::finger1aTilt, 1}, {P::finger2aTilt, 1}})}});
}

TEST(TubeManSequences, TheSingingMouthAndTheStepBackStandNearer) {
    // Both codes share this place. Code 38 opens the mouth to 1 and then 2, code 40 leaves it
    // alone, and each ends with one frame a step further back, at -6.
    const FigureFrame near = with(rest(), {{P::shiftX, -2}, {P::shiftZ, -5}});
    expectFrames(38, 0, 5,
                 {{0, near}, {1, with(near, {{P::mouthSize, 1}})}, {3, with(near, {{P::mouthSize, 2}})},
                  {4, with(near, {{P::shiftZ, -6}})}});
    expectFrames(40, 0, 5, {{0, near}, {3, near}, {4, with(near, {{P::shiftZ, -6}})}});
}

TEST(TubeManSequences, TheTurningCodesStandTheFigureInTheirFrames) {
    const FigureFrame standing = with(standingAt(picked), {{P::mouthSize, 1}, {P::shiftY, 3}, {P::scale, 3},
                                                           {P::shin1Tilt, 1}, {P::foot2aTurn, 1}, {P::forearm2Tilt, 1}});
    expectFrames(45, 0, 1, {{0, standing}});
    expectFrames(56, 0, 1,
                 {{0, with(standing, {{P::turnAngle, 30}, {P::shiftX, 0}, {P::shiftY, 2}, {P::shiftZ, -10},
                                      {P::shin1Tilt, 0}})}});
    // The picked place lands one parameter later: waist (0, x, y), axis (z, 1, 0).
    FigureFrame look = with(standing, {{P::turnAngle, 1}, {P::shiftX, 2.5f}, {P::shiftY, 1}});
    // With the picked default this gives the waist (0, -0.390244, 0.246502), and the axis takes
    // the picked z, which is 1, as its x.
    look.waistX = 0, look.waistY = static_cast<float>(picked.x), look.waistZ = static_cast<float>(picked.y);
    look.axisX = 1;
    expectFrames(50, 0, 1, {{0, look}});
    // Codes 50 and 51 draw the same pose and differ only in the turn angle, 1 against 0.
    look.turnAngle = 0;
    expectFrames(51, 0, 1, {{0, look}});

    const FigureFrame raised = with(standing, {{P::shiftY, 1}, {P::scale, 2}, {P::trunkTilt, 0.5233f},
                                               {P::thigh1Tilt, 1}, {P::thigh2Tilt, 0.5f}, {P::foot2aTurn, 0},
                                               {P::upperArm1Tilt, -0.2f}, {P::forearm1Tilt, -0.2f},
                                               {P::upperArm2Tilt, 4}, {P::forearm2Tilt, 4}});
    // Two hand poses of the raised figure that differ only in the fingers of arm two. Codes 60 and
    // 65 begin with the first and have the second in frame 1.
    const FigureFrame handA = with(raised, {{P::finger2aTilt, 0.57f}, {P::finger2aTurn, 0.5f},
                                            {P::finger2bTilt, 0.1f}, {P::finger2bTurn, 0.2f}});
    const FigureFrame handB = with(raised, {{P::finger2aTilt, 1}, {P::finger2bTilt, 1}});
    expectFrames(60, 0, 20, {{0, handA}, {1, handB}, {19, handB}});
    // The angle comes from the scene's spin angle, so the 7 set before the step must show up in
    // the first frame.
    expectFrames(59, 0, 20, {{0, with(handA, {{P::turnAngle, 7}})}},
                 [](TubeFixture& f) { f.g.spinAngle = 7; });
    expectFrames(65, 0, 20, {{0, with(handA, {{P::shiftY, 3}})}, {1, with(handB, {{P::shiftY, 3}})}});
    // Code 66 keeps the hand pose but drops the picked place: its waist is at the origin.
    FigureFrame atOrigin = with(handA, {{P::turnAngle, 16}});
    atOrigin.waistX = atOrigin.waistY = atOrigin.waistZ = 0;
    expectFrames(66, 0, 10, {{1, atOrigin}});
}

TEST(TubeManSequences, ThePostureFrames) {
    FigureFrame posture = with(standingAt(picked), {{P::turnAngle, 3}, {P::mouthSize, 1}, {P::shiftX, -2},
                                                    {P::shiftY, 1}, {P::shiftZ, -10}, {P::scale, 3},
                                                    {P::foot2aTurn, 1}});
    // Without slow motion only the last frame of the spread arms, at the picked place.
    FigureFrame spread = with(posture, {{P::mouthSize, 0}, {P::upperArm1Tilt, 1.5f}, {P::forearm1Tilt, 1.5f},
                                        {P::upperArm2Tilt, -1.5f}, {P::forearm2Tilt, -1.5f}});
    expectFrames(81, 0, 1, {{0, spread}});
    const FigureFrame open = with(posture, {{P::turnAngle, 0}, {P::shiftX, 2.5f}});
    // The entries stand on both sides of each change of the mouth: 0 in frame 89, 1 from 90 to
    // 189, 2 from 190 to the last frame, 200. A change one frame early or late fails.
    expectFrames(85, 0, 201,
                 {{89, with(open, {{P::mouthSize, 0}})}, {90, open}, {189, open}, {190, with(open, {{P::mouthSize, 2}})},
                  {200, with(open, {{P::mouthSize, 2}})}});
    // The squat and the lying pose are built on a zero place, not the picked one, and their axis
    // has no y part.
    FigureFrame squat = with(standingAt({}), {{P::turnAngle, 3}, {P::mouthSize, 0}, {P::shiftX, -2}, {P::shiftY, 1},
                                              {P::shiftZ, -10}, {P::scale, 3}, {P::foot2aTurn, 1},
                                              {P::thigh1Tilt, -3.14f}, {P::thigh2Tilt, 3.14f}});
    squat.waistY = -0.414f;
    squat.axisY = 0;
    expectFrames(90, 0, 1, {{0, squat}});
    // Code 89 reaches in its last frame, 100, the pose that code 90 shows at once.
    expectFrames(89, 0, 101, {{100, squat}});
    FigureFrame lying = with(standingAt({}), {{P::turnAngle, 0}, {P::mouthSize, 1}, {P::shiftX, -2}, {P::shiftY, 0.52f},
                                              {P::shiftZ, -10}, {P::scale, 3}, {P::foot2aTurn, 1}, {P::trunkTilt, 1.4f},
                                              {P::hipTilt, 1.4f}, {P::thigh1Tilt, 0.032f}, {P::thigh1Turn, -3.57f},
                                              {P::thigh2Tilt, -0.032f}, {P::forearm2Tilt, 0.03f}});
    lying.axisY = 0;
    expectFrames(94, 0, 6, {{0, lying}, {5, lying}});
}

// A slow motion value of 150 gives 151 frames where code 81 otherwise draws one, and it leaves the
// subject's point at zero. The waits grow from 10,000,000 to 20,800,000 passes.
TEST(TubeManSequences, SlowMotionSpreadsTheArmsFromThePlaceZeroed) {
    TubeFixture f;
    f.world.senses.slowMotionValue = 150;
    f.script({81});
    f.play();
    EXPECT_EQ(f.frames().size(), 151u);
    EXPECT_EQ(f.g.subjectPoint, WorldPoint{});
    const auto t = f.timeline();
    EXPECT_EQ(t[1], 10'000'000);
    EXPECT_EQ(t.back(), 20'800'000);
}

// The waits of a code are counted passes between its frames: one before the salute, one
// after each of its frames; the exercise shows frame 24 only as long as frame 25 takes.
TEST(TubeManSequences, ThePausesBetweenTheFrames) {
    // Each call plays its code in a fresh fixture, so no wait or mark of one code reaches the next
    // timeline.
    const auto timelineOfCode = [](int code, int shown) {
        TubeFixture f;
        f.world.scene.flags.figureShown = shown;
        f.script({code});
        f.play();
        return f.timeline();
    };
    const long long F = frameMark;
    std::vector<long long> salute{L};
    // One leading wait and nine pairs of frame and wait: 19 entries.
    for (int i = 0; i < 9; ++i) salute.insert(salute.end(), {F, L});
    EXPECT_EQ(timelineOfCode(27, 0), salute);

    const auto exercise = timelineOfCode(35, 0);
    // 64 is the leading wait, 32 frames and 31 waits, as the 24th frame has none after it. Counted
    // from one, frame 23 stands at 1 + 2 * 22 = 45, where the slice below begins.
    ASSERT_EQ(exercise.size(), 64u);
    EXPECT_EQ(exercise[0], L);
    EXPECT_EQ(std::vector<long long>(exercise.begin() + 45, exercise.begin() + 50),
              (std::vector<long long>{F, L, F, F, L}));  // frames 23, 24 and 25

    // The last wait is much shorter than the others, 100,000 passes.
    EXPECT_EQ(timelineOfCode(40, 0), (std::vector<long long>{F, L, F, L, F, L, F, L, F, 100'000}));
    const auto turnOver = timelineOfCode(32, 1);
    EXPECT_EQ(std::vector<long long>(turnOver.begin(), turnOver.begin() + 5), (std::vector<long long>{L, F, L, F, S}));
    // The second frame is followed by two waits in a row, so marks and waits do not simply
    // alternate here.
    const auto shins = timelineOfCode(49, 0);
    EXPECT_EQ(std::vector<long long>(shins.begin(), shins.begin() + 7),
              (std::vector<long long>{F, 90'000'000, F, 90'000'000, 90'000'000, F, 90'000'000}));
}

}  // namespace
}  // namespace quor::gl::testing
