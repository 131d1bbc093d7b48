// The tube-figure scene's codes, one row each: the figure flag, the frames shown and the
// pauses; then the values the approach, reach, arm, walk and hand codes publish.
#include <gtest/gtest.h>

#include <cmath>

#include "tube_man_fixture.h"

namespace quor::gl::testing {
namespace {

// One expected outcome of a single step. frames and pauses count the two kinds of timeline entry
// separately, so a row fixes how many there are of each but not their order.
struct CodeRow {
    int code;
    int shownBefore, shownAfter;
    std::size_t frames, pauses;
};

// Counts the frame marks when frames is true and the remaining entries, the pauses, when it is
// false: comparing the two booleans adds 1 exactly when the entry is of the wanted kind.
std::size_t countOf(const std::vector<long long>& t, bool frames) {
    std::size_t n = 0;
    for (const long long v : t) n += (v == frameMark) == frames;
    return n;
}

// With the default subject position (1000, 700) and the object point at the origin.
TEST(TubeManCodes, EveryHandledCodeTakesOneStepOfTheBudget) {
    // Codes listed twice differ in the starting flag: 3, 4, 5, 7 and 32 draw nothing from a hidden
    // figure, while 26 draws one frame either way. Codes 0 and 33 are the only rows that leave the
    // flag at 1. The counts of codes 1 and 57 fit 35 walking frames of three poses and two pauses,
    // plus a closing pause and stand: 35 * 3 + 1 = 106 frames and 35 * 2 + 1 = 71 pauses.
    const CodeRow rows[] = {
        {0, 1, 1, 0, 0},     {33, 1, 1, 0, 0},    {8, 1, 0, 0, 0},     {19, 1, 0, 0, 0},    {20, 1, 0, 0, 0},
        {31, 1, 0, 0, 0},    {37, 1, 0, 0, 0},    {30, 0, 0, 0, 0},    {30, 1, 0, 0, 0},    {34, 1, 0, 0, 0},
        {36, 1, 0, 0, 0},    {39, 1, 0, 0, 0},    {1, 1, 0, 106, 71},  {57, 1, 0, 106, 71}, {2, 1, 0, 2, 2},
        {58, 1, 0, 3, 3},    {3, 1, 0, 1, 1},     {3, 0, 0, 0, 0},     {4, 1, 0, 1, 1},     {4, 0, 0, 0, 0},
        {5, 1, 0, 1, 1},     {5, 0, 0, 0, 0},     {6, 1, 0, 2, 2},     {7, 1, 0, 2, 2},     {7, 0, 0, 0, 0},
        {9, 1, 0, 0, 0},     {10, 1, 0, 0, 0},    {11, 1, 0, 0, 0},    {12, 1, 0, 0, 0},    {13, 1, 0, 0, 0},
        {14, 1, 0, 0, 0},    {61, 1, 0, 0, 0},    {62, 1, 0, 0, 0},    {63, 1, 0, 0, 0},    {64, 1, 0, 0, 0},
        {26, 1, 0, 1, 1},    {26, 0, 0, 1, 1},    {27, 1, 0, 9, 10},   {32, 1, 0, 28, 29},  {32, 0, 0, 0, 0},
        {35, 1, 0, 32, 32},  {38, 1, 0, 5, 5},    {40, 1, 0, 5, 5},    {45, 1, 0, 1, 1},    {46, 1, 0, 120, 120},
        {47, 1, 0, 0, 0},    {48, 1, 0, 0, 0},    {49, 1, 0, 300, 400}, {50, 1, 0, 1, 1},   {51, 1, 0, 1, 1},
        {54, 1, 0, 0, 0},    {55, 1, 0, 0, 0},    {56, 1, 0, 1, 1},    {59, 1, 0, 20, 20},  {60, 1, 0, 20, 20},
        {65, 1, 0, 20, 20},  {66, 1, 0, 10, 20},  {67, 1, 0, 10, 20},  {68, 1, 0, 10, 20},  {80, 1, 0, 0, 0},
        {81, 1, 0, 1, 1},    {82, 1, 0, 0, 0},    {83, 1, 0, 0, 0},    {84, 1, 0, 0, 0},    {85, 1, 0, 201, 201},
        {86, 1, 0, 201, 201}, {87, 1, 0, 0, 0},   {88, 1, 0, 0, 0},    {89, 1, 0, 101, 101}, {90, 1, 0, 1, 1},
        {91, 1, 0, 0, 0},    {92, 1, 0, 0, 0},    {93, 1, 0, 90, 90},  {94, 1, 0, 6, 6},    {95, 1, 0, 0, 0},
    };
    for (const CodeRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "code " << r.code << ", figureShown " << r.shownBefore);
        TubeFixture f;
        f.world.scene.flags.figureShown = r.shownBefore;
        f.script({r.code});
        f.play();
        EXPECT_EQ(f.cursor(), 1);
        EXPECT_EQ(f.spent(), 1);
        EXPECT_EQ(f.world.scene.flags.figureShown, r.shownAfter);
        const auto t = f.timeline();
        EXPECT_EQ(countOf(t, true), r.frames);
        EXPECT_EQ(countOf(t, false), r.pauses);
        // frames() and the timeline read the same recorded calls in two ways, and both must find
        // the same number of frames.
        EXPECT_EQ(f.frames().size(), r.frames);
    }
}

// The approach from (x, y, z) picked to an object 0.5 further along x.
TEST(TubeManCodes, TheApproachWalksFixedStepsTowardsTheObject) {
    TubeFixture f;
    f.world.senses.actionCountOn = 1;
    f.script({1});
    // The pick gives (-0.390244, 0.246502, 1); the object stands 0.5 to the right of it.
    f.g.objectPoint = {2000.0 / 3280 - 1 + 0.5, 1 - 1400.0 / 1858, 1};
    f.play();
    // The printed end is the pick plus 16 steps of 0.03: -0.390244 + 0.48 = 0.0897561. The value
    // after bl is the stored frame count, 15, one less than the 16 after fm.
    EXPECT_EQ(f.printedByCode(),
              "====SL=====0.5====ssl=====0.5====fm=====16====cx=====0.03"
              "====posX0 1======0.0897561=====posY0 1=====0.246502=====posZ0 1=====1=====bl 1=====15");
    const Approach& a = f.g.approach;
    EXPECT_EQ(a.dirX, 1);
    EXPECT_EQ(a.dirY, 0);
    EXPECT_EQ(a.dirZ, 0);
    EXPECT_EQ(a.stepX, 0.03f);
    EXPECT_EQ(a.frames, 15);
    EXPECT_EQ(f.world.scene.book.actionCount, 1);
    // 16 walking frames of three poses, a pause after the first two of each, then the stand.
    const auto t = f.timeline();
    // Checked with ASSERT because the iterator ranges below need at least five entries.
    ASSERT_EQ(t.size(), 16u * 5 + 2);
    EXPECT_EQ(std::vector<long long>(t.begin(), t.begin() + 5),
              (std::vector<long long>{frameMark, 100'000'000, frameMark, 100'000'000, frameMark}));
    EXPECT_EQ(std::vector<long long>(t.end() - 2, t.end()), (std::vector<long long>{100'000'000, frameMark}));
}

TEST(TubeManCodes, TheStepTableByTheDirections) {
    struct Case {
        WorldPoint object;  // relative to the picked figure
        // Expected step sizes, which carry no sign: the object at -1 along x still gives 0.03, and
        // the direction is held in dirX.
        float x, y, z;
    };
    // A step along one axis is 0.03, and x with y share it as 0.015 each. With z involved, z takes
    // 0.01: beside y alone, y gets 0.0282843, the root of 0.03 squared less 0.01 squared, and
    // beside both, x and y get 0.0141421 each.
    const Case cases[] = {
        {{1, 0, 0}, 0.03f, 0, 0},
        {{1, 1, 0}, 0.015f, 0.015f, 0},
        {{0, 1, 1}, 0, 0.0282843f, 0.01f},
        {{1, 1, 1}, 0.0141421f, 0.0141421f, 0.01f},
        {{0, 0, 1}, 0, 0, 0.03f},
        {{-1, 0, 0}, 0.03f, 0, 0},
    };
    for (const Case& c : cases) {
        TubeFixture f;
        f.script({1});
        // Repeats the pick of (1000, 700), so an offset of 0 on an axis means no distance there
        // and its direction stays 0.
        const WorldPoint p{2000.0 / 3280 - 1, 1 - 1400.0 / 1858, 1};
        f.g.objectPoint = {p.x + c.object.x, p.y + c.object.y, p.z + c.object.z};
        f.play();
        EXPECT_NEAR(f.g.approach.stepX, c.x, 1e-6);
        EXPECT_NEAR(f.g.approach.stepY, c.y, 1e-6);
        EXPECT_NEAR(f.g.approach.stepZ, c.z, 1e-6);
        EXPECT_EQ(f.g.approach.dirX, c.object.x < 0 ? -1 : c.object.x > 0 ? 1 : 0);
    }
}

TEST(TubeManCodes, TheGuardedApproachWithNoDistanceKeepsTheLastApproach) {
    TubeFixture f;
    f.script({57});
    f.g.objectPoint = {2000.0 / 3280 - 1, 1 - 1400.0 / 1858, 1};
    // The order is the three directions, the three steps, then the frame count. With no distance
    // to cover, the 7 must survive and be printed after bl, and a single frame is drawn without a
    // pause.
    f.g.approach = {1, 0, 0, 0.03f, 0, 0, 7};
    f.play();
    EXPECT_EQ(f.printedByCode(),
              "====SL=====0====ssl=====0"
              "====posX0 1======-0.390244=====posY0 1=====0.246502=====posZ0 1=====1=====bl 1=====7");
    EXPECT_EQ(f.g.approach.frames, 7);
    EXPECT_EQ(f.timeline(), std::vector<long long>{frameMark});
}

TEST(TubeManCodes, TheReachSolvesTheArmForTheReferenceWrist) {
    TubeFixture f;
    f.script({2});
    f.play();
    const std::string p = f.printedByCode();
    // Reads the number after the first occurrence of the label; stod stops at the next equals
    // sign. The label has to be in the text, since a failed find is not caught here.
    const auto valueAfter = [&](const std::string& label) { return std::stod(p.substr(p.find(label) + label.size())); };
    EXPECT_NEAR(valueAfter("=======66 d10======="), 0.9006, 1e-4);
    // The tolerance is wider than for the cosine below because acos is steep near -1: a cosine off
    // by 0.00005 already moves the angle by about 0.01.
    EXPECT_NEAR(valueAfter("=======66 d11======="), 3.14159, 1e-2);
    EXPECT_NEAR(valueAfter("=======66 vd11======="), -1, 1e-4);
    EXPECT_NEAR(valueAfter("=======66 vd10======="), -0.9003, 1e-4);
    EXPECT_NE(p.find("=======66 acos(vd11)=======3.14159=======66 acos(vd11)======="), std::string::npos);
    EXPECT_EQ(p.substr(p.size() - 16), "=======nn=======");
    // The object point becomes the reference wrist: the figure's place + (-0.1306, -0.2701, 0).
    EXPECT_NEAR(f.g.objectPoint.x, 2000.0 / 3280 - 1 - 0.1306, 1e-4);
    EXPECT_NEAR(f.g.objectPoint.y, 1 - 1400.0 / 1858 - 0.2701, 1e-4);
    EXPECT_NEAR(f.g.objectPoint.z, 1, 1e-6);
    // The reaching pose is drawn with its fixed arm, whatever was printed.
    ASSERT_EQ(f.frames().size(), 2u);
    FigureFrame reaching = with(standingAt({2000.0 / 3280 - 1, 1 - 1400.0 / 1858, 1}),
                                {{Param::trunkTilt, 0.5233f}, {Param::thigh1Tilt, 1}, {Param::shin1Tilt, 1},
                                 {Param::thigh2Tilt, 0.5f}, {Param::upperArm1Tilt, -0.2f}, {Param::forearm1Tilt, -0.2f},
                                 {Param::upperArm2Tilt, 0.9006f}, {Param::upperArm2Turn, 3.14159f},
                                 {Param::forearm2Tilt, 0.5233f}});
    EXPECT_EQ(f.frames()[1], frameOf(reaching));
}

TEST(TubeManCodes, ReachAndSettlePublishesTheHand) {
    TubeFixture f;
    f.script({58});
    f.g.approach = {1, 0, 0, 0.03f, 0, 0, 15};
    f.play();
    // The step is multiplied in single precision, from the seeded approach: 15 steps of 0.03 put
    // the figure 0.45 further along x than the pick.
    const double endX = 2000.0 / 3280 - 1 + 0.03f * 15.0f;
    EXPECT_NEAR(f.g.subjectPoint.x, endX, 1e-6);
    EXPECT_NEAR(f.g.tubeHandX, endX - 2.9487, 2e-4);
    EXPECT_NEAR(f.g.tubeHandY, 1 - 1400.0 / 1858 + 1.6471, 2e-4);
    EXPECT_NEAR(f.g.tubeHandZ, 1 - 6.0259, 2e-4);
    EXPECT_EQ(f.timeline(), (std::vector<long long>{frameMark, 180'000'000, frameMark, 100'000'000, frameMark,
                                                    800'000'000}));
}

TEST(TubeManCodes, TheArmCodesPublishTheWrist) {
    const double x0 = 2000.0 / 3280 - 1, y0 = 1 - 1400.0 / 1858;
    {
        // The figure is hidden in a fresh world, and code 4 still publishes the wrist although it
        // draws no frame in that state. Code 6 below publishes only with the flag set.
        TubeFixture f;
        f.script({4});
        f.play();
        EXPECT_NEAR(f.g.tubeHandX, x0 - 0.3234, 1e-4);
        EXPECT_NEAR(f.g.tubeHandY, y0 - 0.4020, 1e-4);
        EXPECT_NEAR(f.g.tubeHandZ, 1, 1e-6);
        EXPECT_EQ(f.world.scene.walk.walkStride, 1);
        const std::string p = f.printedByCode();
        // rfind with position 0 can match only at the very start, so this tests the prefix; the
        // next check covers the last 15 characters.
        EXPECT_EQ(p.rfind("=====pX0 3=====", 0), 0u);
        EXPECT_EQ(p.substr(p.size() - 15), "=====-----=====");
    }
    {
        TubeFixture f;
        f.script({6});
        f.world.scene.flags.figureShown = 1;
        f.play();
        EXPECT_NEAR(f.g.tubeHandX, x0 + 0.0720, 1e-4);
        EXPECT_NEAR(f.g.tubeHandY, y0 - 0.2701, 1e-4);
        EXPECT_NEAR(f.g.tubeHandZ, 1 + 0.0259, 1e-4);
    }
    {
        TubeFixture f;  // not shown: nothing drawn, published or printed
        f.script({6});
        f.play();
        EXPECT_EQ(f.g.tubeHandX, 0);
        EXPECT_EQ(f.printedByCode(), "");
    }
    {
        TubeFixture f;
        f.script({65});
        f.play();
        // Code 65 publishes the picked point itself. The comparison is exact, so the double has to
        // be rounded to float first.
        EXPECT_EQ(f.g.tubeHandX, static_cast<float>(x0));
        EXPECT_EQ(f.g.tubeHandY, static_cast<float>(y0));
        EXPECT_EQ(f.g.tubeHandZ, 1.0f);
    }
}

TEST(TubeManCodes, CodeThreePrintsTheLastApproach) {
    TubeFixture f;
    f.script({3});
    // The mixed signs show that directions print with their sign and steps without. The text
    // appears even though the figure is hidden and nothing is drawn.
    f.g.approach = {1, -1, 0, 0.015f, 0.015f, 0, 15};
    f.play();
    EXPECT_EQ(f.printedByCode(),
              "====k0x 3======1=====k0y 3=====-1=====k0z 3=====0====cx 3======0.015=====cy 3=====0.015"
              "=====cz 3=====0====posX0 3======-0.390244=====posY0 3=====0.246502=====posZ0 3=====1"
              "=====bl 3=====15");
}

TEST(TubeManCodes, TheWalkOnAndTheHandsAtTheSecondTarget) {
    TubeFixture f;
    f.script({10});
    f.world.scene.flags.figureShown = 1;
    f.world.scene.subjectWalkEnd = {160, 700};
    f.world.scene.actor2ObjectPos = {300, 400};
    // Seeded with 5, the value expected in carrySpan afterwards, while walkSpan itself becomes 12.
    f.world.scene.walk.walkSpan = 5;
    f.play();
    const scenes::WalkState& w = f.world.scene.walk;
    EXPECT_NEAR(w.walkSlope, 1.4545, 1e-4);
    EXPECT_EQ(w.walkSpan, 12);
    EXPECT_EQ(w.walkDirX, 1);
    EXPECT_EQ(w.walkDirY, -1);
    EXPECT_EQ(w.walkFrames, 7);
    EXPECT_EQ(f.world.scene.subjectPos, (lexicon::ScreenPoint{440, 400}));
    EXPECT_EQ(f.world.followUp.leftHandPos, (lexicon::ScreenPoint{132, 374}));
    EXPECT_EQ(f.world.scene.rightHandPos, (lexicon::ScreenPoint{218, 433}));
    EXPECT_EQ(f.world.scene.objectHoldPoints[0], (lexicon::ScreenPoint{218, 433}));
    EXPECT_EQ(f.world.scene.objectHoldPoints[1], (lexicon::ScreenPoint{218, 433}));
    EXPECT_EQ(f.world.scene.carry.carryStart, 8);
    EXPECT_EQ(f.world.scene.carry.carrySpan, 5);
    EXPECT_EQ(f.world.scene.carry.carryStride, 20);

    TubeFixture h;
    h.script({13});
    h.world.scene.flags.figureShown = 1;
    h.world.scene.actor2ObjectPos = {300, 400};
    h.play();
    // For the same target (300, 400), code 13 puts both hands 80 further along x than code 10 and
    // at the same heights: 132 becomes 212 and 218 becomes 298.
    EXPECT_EQ(h.world.followUp.leftHandPos, (lexicon::ScreenPoint{212, 374}));
    EXPECT_EQ(h.world.scene.rightHandPos, (lexicon::ScreenPoint{298, 433}));
}

TEST(TubeManCodes, CodeSixtyFourCountsTheWalkToTheObject) {
    TubeFixture f;
    f.script({64});
    // The object lies left of the figure at (1000, 700) and on the same height, hence walkDirX -1
    // and walkDirY 0.
    f.world.senses.objectTarget = {160, 700};
    f.play();
    const scenes::WalkState& w = f.world.scene.walk;
    EXPECT_NEAR(w.walkSlope, 0.0263, 1e-4);
    EXPECT_EQ(w.walkSpan, 37);
    EXPECT_EQ(w.walkDirX, -1);
    EXPECT_EQ(w.walkDirY, 0);
    EXPECT_EQ(w.walkFrames, 19);
    EXPECT_EQ(w.walkStride, 20);
    // Unlike code 10, which moves the subject to (440, 400), this code fills in the walk but
    // leaves the position where the subject file put it.
    EXPECT_EQ(f.world.scene.subjectPos, (lexicon::ScreenPoint{1000, 700}));
}

TEST(TubeManCodes, TheShownFlagsOfTheObjectScenes) {
    struct Case {
        int code, give, object, shown;
        int giveAfter;
    };
    // With the figure hidden, 11 and 61 clear poseDrawnFlag2 while 12 and 62 keep it; 12 clears it
    // too once poseDrawnFlag is set. The last row starts from 0 and checks that code 14 does not
    // raise it.
    const Case cases[] = {
        {11, 1, 0, 0, 0}, {12, 1, 0, 0, 1}, {62, 1, 0, 0, 1}, {12, 1, 1, 0, 0}, {61, 1, 0, 0, 0}, {14, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TubeFixture f;
        f.script({c.code});
        scenes::DrawingFlags& d = f.world.scene.flags;
        d.poseDrawnFlag2 = c.give, d.poseDrawnFlag = c.object, d.figureShown = c.shown;
        f.play();
        EXPECT_EQ(d.poseDrawnFlag2, c.giveAfter);
        EXPECT_EQ(f.spent(), 1);
    }
}

TEST(TubeManCodes, TheSpinningCodesTurnTheSharedAngle) {
    struct Case {
        int code;
        float after;
    };
    float spin46 = 0, spin49 = 0, spin66 = 0;
    // Added up one turn at a time because the scene's angle is compared exactly, and a single
    // multiplication could round differently. The 60 turns of code 46 spread over its 120 frames,
    // two to a turn; code 49 has three to a turn and code 66 one.
    for (int i = 0; i < 60; ++i) spin46 += 31.8f;
    for (int i = 0; i < 100; ++i) spin49 += 16.8f;
    for (int i = 0; i < 10; ++i) spin66 += 16;
    const Case cases[] = {{46, spin46}, {49, spin49}, {66, spin66}, {59, 0}, {45, 0}};
    for (const Case& c : cases) {
        TubeFixture f;
        f.script({c.code});
        f.play();
        EXPECT_EQ(f.g.spinAngle, c.after) << c.code;
    }
    // The angle is not wrapped at 360: 60 * 31.8 = 1908.
    EXPECT_NEAR(spin46, 1908, 0.1);
}

TEST(TubeManCodes, ThePostureCodesClearTheMarksOnlyWithTheFigureShown) {
    struct Case {
        int code, shown;
        int posture1, posture2;
    };
    // Shown, 84, 85 and 87 clear only the first mark, 92 and 95 clear both, and 80 clears neither.
    // Hidden, 84 and 92 leave both standing.
    const Case cases[] = {
        {84, 1, 0, 1}, {85, 1, 0, 1}, {87, 1, 0, 1}, {92, 1, 0, 0}, {95, 1, 0, 0}, {80, 1, 1, 1}, {84, 0, 1, 1},
        {92, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TubeFixture f;
        f.script({c.code});
        f.world.scene.flags.figureShown = c.shown;
        // Both marks start at 1, since a clear would not be visible from 0.
        f.g.posture1Shown = f.g.posture2Shown = 1;
        f.play();
        EXPECT_EQ(f.g.posture1Shown, c.posture1);
        EXPECT_EQ(f.g.posture2Shown, c.posture2);
    }
}

}  // namespace
}  // namespace quor::gl::testing
