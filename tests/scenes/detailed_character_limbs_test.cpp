// The named character's statement scene: the detailed figure of codes 8, 22 and 27, and the
// hand and leg codes under every flag combination, with the joints the stride reports.
#include <gtest/gtest.h>

#include <string>

#include "detailed_character.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;
using P = DetailedPose;

TEST(CharacterStatement, TheDetailedFigureOfCodes8_22And27) {
    {
        SceneFixture f;
        std::vector<Detailed> wave;
        // The forearm takes the angles 1.57, 0.57, -0.43 and -1.43, each drawn and erased. The sum
        // is formed in double and then narrowed; adding in float can round differently and shift a
        // stroke.
        for (const double t : {0.0, -1.0, -2.0, -3.0})
            wave.push_back({posed(0, [&](P& p) { p.rightForearmAngle = static_cast<float>(1.57 + t); })});
        EXPECT_EQ(playCode(f, 8), detailedStrokes(wave));
    }
    {
        SceneFixture f;
        // One drawing of the unedited pose that is not erased, unlike the frames of the wave.
        EXPECT_EQ(playCode(f, 22), detailedStrokes({{startPose(1), false}}));
        SceneFixture g;
        g.script(&ActionScripts::subjectActions, {22, 22});
        // The two plays read the first and the second 22 of the script. Only their equality is
        // tested, so it does not matter which argument is evaluated first.
        EXPECT_EQ(g.play(sceneCharacterSubject04), g.play(sceneCharacterSubject04));
    }
    {
        SceneFixture f;
        const auto arm = [](double upper, double fore) {
            return posed(0, [=](P& p) {
                p.rightUpperArmAngle = static_cast<float>(upper), p.rightForearmAngle = static_cast<float>(fore);
            });
        };
        // The upper arm turns by 1 per frame and the forearm by 2.2, giving (1.57, 1.57), (2.57,
        // 3.77) and (3.57, 5.97). The figure left standing has its own pair, (3.57, -0.43), which
        // is not one of the frames.
        EXPECT_EQ(playCode(f, 27), detailedStrokes({{arm(1.57, 1.57)}, {arm(2.57, 1.57 + 2.2)}, {arm(3.57, 1.57 + 4.4)},
                                                    {arm(1.57 + 2, 1.57 - 2), false}}));
        // The whole motion of seven drawings costs one step of the budget.
        EXPECT_EQ(spent(f), 1);
    }
}

// Code 21 swings the forearms the flags name out and back.
std::vector<Detailed> forearmSwing(bool left, bool right) {
    std::vector<Detailed> out;
    const auto frame = [&](float base, float v) {
        return posed(1, [&](P& p) {
            if (left) p.leftForearmAngle = base + v;
            if (right) p.rightForearmAngle = base + v;
        });
    };
    // Runs from 1.57 down to -1.43, and the loop below runs back up from there, so the turning
    // point appears in two frames. All eight frames are erased and none is left standing.
    for (const float v : {0.f, -1.f, -2.f, -3.f}) out.push_back({frame(1.57f, v)});
    for (const float v : {0.f, 1.f, 2.f, 3.f}) out.push_back({frame(-1.43f, v)});
    return out;
}

// Code 25 raises the arms the flags name and leaves them up.
std::vector<Detailed> armRaise(bool left, bool right) {
    std::vector<Detailed> out;
    const auto frame = [&](float v) {
        return posed(0, [&](P& p) {
            // Upper arm and forearm get the same angle, so the arm turns as one piece.
            if (left) p.leftUpperArmAngle = p.leftForearmAngle = 1.57f + v;
            if (right) p.rightUpperArmAngle = p.rightForearmAngle = 1.57f + v;
        });
    };
    for (const float v : {0.f, -1.f, -2.f, -3.f}) out.push_back({frame(v)});
    // The last angle, -1.43, is drawn once more without erasing, after its own frame has been
    // drawn and erased.
    out.push_back({frame(-3.f), false});
    return out;
}

// Code 29 strides with one leg; every drawing reports all joints.
std::vector<Detailed> legStride(bool rightLeg) {
    std::vector<Detailed> out;
    for (const float v : {0.f, -1.f})
        out.push_back({posed(20, [&](P& p) {
            // The right leg's angles grow as v falls and the left leg's shrink. For v = -1 the
            // right thigh is at 0.903 and its shin at 2.57, while both left angles are at 0.57.
            if (rightLeg) p.rightThighAngleA = -0.097f - v, p.rightShinAngle = 1.57f - v;
            else p.leftThighAngleB = p.leftShinAngle = 1.57f + v;
        })});
    out.push_back({posed(20,
                         [&](P& p) {
                             // The striding leg is turned by 0.25 and the other by 0.1, in
                             // opposite directions. With the right leg striding, the left angles
                             // become 1.47, the right thigh 0.153 and the right shin 1.82.
                             const double legs = rightLeg ? -0.1 : -0.25, other = rightLeg ? 0.25 : 0.1;
                             // Only the standing frame moves the hip, and its x depends on the
                             // leg.
                             p.hipX = rightLeg ? 784 : 815, p.hipY = 409;
                             p.leftThighAngleB = static_cast<float>(1.57f + legs);
                             p.leftShinAngle = static_cast<float>(1.57f + legs);
                             p.rightThighAngleA = static_cast<float>(-0.097f + other);
                             p.rightShinAngle = static_cast<float>(1.57f + other);
                         }),
                   false});
    return out;
}

TEST(CharacterStatement, HandAndLegCodesUnderEveryFlagSet) {
    struct Case {
        const char* name;
        int mode;
        std::vector<int> args;
        int code;
        std::vector<Detailed> drawn;
    };
    // The mode and the arguments must both fit the code: mode 4 with only 29 and 30 draws nothing
    // on 25. For code 29 the flags of one leg move the other, so 88 and 89 stride with the right
    // leg and 84 and 85 with the left.
    const std::vector<Case> cases = {
        {"21, right-hand swing flags", 1, {32}, 21, forearmSwing(false, true)},
        {"21, left-hand swing flags", 1, {30}, 21, forearmSwing(true, false)},
        {"21, both-hands swing flags", 2, {30, 32}, 21, forearmSwing(true, true)},
        {"21, right-hand raise flags", 1, {31, 32}, 21, {}},
        {"21, both-hands raise flags", 4, {29, 30, 31, 32}, 21, {}},
        {"25, right-hand raise flags", 1, {31, 32}, 25, armRaise(false, true)},
        {"25, left-hand raise flags", 1, {29, 30}, 25, armRaise(true, false)},
        {"25, both-hands raise flags", 4, {29, 30, 31, 32}, 25, armRaise(true, true)},
        {"25, both-hands mode with two arguments", 4, {29, 30}, 25, {}},
        {"25, right-hand swing flags", 1, {32}, 25, {}},
        {"25, both-hands swing flags", 2, {30, 32}, 25, {}},
        {"29, left-leg flags", 3, {88, 89, 120}, 29, legStride(true)},
        {"29, right-leg flags", 3, {84, 85, 120}, 29, legStride(false)},
        {"29, hand flags", 1, {32}, 29, {}},
        {"21, leg flags", 3, {88, 89, 120}, 21, {}},
        {"21, flags as at the start", 0, {}, 21, {}},
        {"25, whole-body flags", 20, {29, 30, 31, 32}, 25, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        // Arguments a row leaves out become 0, so {32} also states that the other three are clear.
        setFlags(f, 1, c.mode, c.args);
        f.world.senses.actionCountOn = 1;
        EXPECT_EQ(playCode(f, c.code), detailedStrokes(c.drawn));
        // A step is spent and the cursor moves even on the rows where the flags do not fit and
        // nothing is drawn.
        EXPECT_EQ(spent(f), 1);
        EXPECT_EQ(cursor(f), 1);
        // Codes 21 and 25 are counted whether or not they draw; 29 is not counted even when it
        // strides.
        EXPECT_EQ(f.scene.book.actionCount, c.code == 29 ? 0 : 1);
    }
    SceneFixture f;
    // The same mode and argument as the first row, but with poseActive at 0, which alone is enough
    // to stop the swing.
    setFlags(f, 0, 1, {32});
    EXPECT_TRUE(playCode(f, 21).empty());
}

// The stride's three frames are five drawings (the first two erased at once), and each
// reports all six groups of joints, 43 in all, in the order head, height, left arm, right
// arm, left leg, right leg.
TEST(CharacterStatement, TheLegStrideReportsEveryJointFiveTimes) {
    SceneFixture f;
    setFlags(f, 1, 3, {84, 85, 120});
    playCode(f, 29);
    const std::string headers[] = {"----------头部坐标-------------", "----------身高---------------",
                                   "--------左上肢----------- ",      "--------右上肢----------- ",
                                   "--------左下肢----------- ",      "--------右下肢----------- "};
    const std::string& log = f.log();
    std::size_t at = 0;
    // The search position moves past each header found, so the headers must follow in this order
    // within a drawing and from one drawing to the next.
    for (int drawing = 0; drawing < 5; ++drawing) {
        for (const std::string& header : headers) {
            const std::size_t found = log.find(header, at);
            // Has to end the test here: going on with npos plus the header's length would wrap
            // round to a small position and search the start of the log again.
            ASSERT_NE(found, std::string::npos) << "drawing " << drawing << " lacks " << header;
            at = found + header.size();
        }
    }
    EXPECT_EQ(log.find(headers[0], at), std::string::npos) << "a sixth report";
    // Each joint's two values stand three blanks apart.
    std::size_t joints = 0;
    // Stepping three characters past each hit keeps one gap from being counted twice. Five reports
    // of 43 joints make 215 gaps.
    for (std::size_t p = log.find("   "); p != std::string::npos; p = log.find("   ", p + 3)) ++joints;
    EXPECT_EQ(joints, 5u * 43u);
    // The first joint's label follows its header directly, with nothing in between.
    EXPECT_EQ(log.find("鼻尖坐标(h4x,h4y)："), log.find(headers[0]) + headers[0].size());
}

}  // namespace
}  // namespace quor::scenes
