// The named character's statement scene: its frame and pose state, each plain code, the
// hand and leg codes under every flag combination, and the somersault, waist bend and
// dance sequences as the frames they draw.
#include <gtest/gtest.h>

#include "code_case.h"
#include "drawing/detailed_figure.h"
#include "scenes/character_scenes.h"
#include "scenes/poses.h"
#include "scenes/scene_files.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;
using P = drawing::DetailedFigurePose;

// One expected drawing of the detailed figure, erased at once (twice) or left.
struct Detailed {
    P pose;
    bool twice = true;
};

P startPose(int selector) {
    P p = drawing::detailedRestPose();
    p.reportSelector = selector;
    return p;
}
template <class Edit>
P posed(int selector, Edit edit) {
    P p = startPose(selector);
    edit(p);
    return p;
}

std::vector<Stroke> detailedStrokes(const std::vector<Detailed>& drawings) {
    quor::testing::TestWorld scratch;
    platform::Surface surface(1, 1);
    platform::DeviceContext dc(surface, nullptr, true);
    for (const Detailed& d : drawings)
        for (int i = 0; i < (d.twice ? 2 : 1); ++i)
            drawing::drawDetailedFigure(scratch.os.console, dc, platform::RasterOp::xorPen, d.pose);
    return quor::testing::strokesOf(dc.trace());
}

int spent(SceneFixture& f) { return f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneCharacterSubject04"))]; }
int cursor(SceneFixture& f) { return f.world.senses.cursors.subjectCursor; }

void setFlags(SceneFixture& f, int active, int mode, std::vector<int> args, std::vector<int> members = {}) {
    auto& p = f.world.senses.pose;
    p.poseActive = active, p.poseMode = mode;
    args.resize(4);
    p.poseArg1 = args[0], p.poseArg2 = args[1], p.poseArg3 = args[2], p.poseArg4 = args[3];
    for (std::size_t i = 0; i < members.size(); ++i) p.fullPoseSet[i] = members[i];
}
const std::vector<int> wholeBody{33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 82, 84, 85, 86, 87, 89};
void wholeBodySet(SceneFixture& f) { setFlags(f, 1, 20, {29, 30, 31, 32}, wholeBody); }
void waistSet(SceneFixture& f) { setFlags(f, 1, 14, {29, 30, 31, 32}, {33, 15, 16, 17, 18, 19, 20, 21, 22, 23}); }

// Plays one code; its strokes.
std::vector<Stroke> playCode(SceneFixture& f, int code) {
    if (!f.t.os.files.readUpTo(subjectPositionPath, 10)) f.subjectFile("");
    f.script(&ActionScripts::subjectActions, {code});
    return f.play(sceneCharacterSubject04);
}

TEST(CharacterStatement, TheFrameOfACall) {
    SceneFixture f;
    f.subjectFile("500,300,");
    f.world.intake.book.sentenceIndex = 4;
    f.scene.subjectWalkEnd = {1, 2};
    EXPECT_TRUE(playCode(f, 37).empty());
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{500, 300}));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700}));
    EXPECT_EQ(f.sync(), "4");
    EXPECT_EQ(f.scene.scenePen, platform::createPen(platform::psSolid, 3, drawing::green));
    EXPECT_EQ(cursor(f), 0);
    EXPECT_EQ(spent(f), 0);

    SceneFixture g;
    g.subjectFile("0,0,");
    g.script(&ActionScripts::subjectActions, {-1});
    EXPECT_TRUE(g.play(sceneCharacterSubject04).empty());
    EXPECT_EQ(g.scene.subjectPos, (ScreenPoint{1000, 700}));
    EXPECT_EQ(cursor(g), 0);
}

TEST(CharacterStatement, ThePlainCodesAsRows) {
    constexpr ScreenPoint at{260, 700};
    const auto countOn = [](SceneFixture& f) { f.world.senses.actionCountOn = 1; };
    const auto countIs = [](int n) { return [=](SceneFixture& f) { EXPECT_EQ(f.scene.book.actionCount, n); }; };
    const std::vector<CodeCase> cases = {
        {"0 draws nothing", countOn, 0, {}, countIs(0)},
        {"2 bends", countOn, 2, {stick(arrivalPose, at)}, countIs(1)},
        {"3 takes with the left hand", countOn, 3, {stick(arrivalPose, at), stick(bowPose, at)},
         [](SceneFixture& f) {
             expectHands(f, {233, 724}, {});
             EXPECT_EQ(f.scene.book.actionCount, 1);
         }},
        {"4 takes with the right hand", countOn, 4, {stick(bowPose, at), stick(bowArmsDownPose, at)},
         [](SceneFixture& f) { expectHands(f, {}, {296, 676}); }},
        {"5 straightens and publishes both hands", countOn, 5, {stick(bowArmsDownPose, at), stick(armBackPose, at)},
         [](SceneFixture& f) { expectHands(f, {252, 727}, {280, 704}); }},
        {"6 lowers the arms", countOn, 6, {stick(armBackPose, at), stick(standingPose, at)}, countIs(1)},
        {"7 draws the triangle after the apple was taken",
         [](SceneFixture& f) { f.world.followUp.predObjEvent = 103; }, 7, {triangle({400, 700}, 2)}, countIs(0)},
        {"7 draws no triangle after the apple was eaten", [](SceneFixture& f) { f.world.followUp.predObjEvent = 101; },
         7, {}},
        {"9 to 20 only spend", countOn, 15, {}, countIs(0)},
        {"23 counts", countOn, 23, {}, countIs(1)},
        {"24 counts", countOn, 24, {}, countIs(1)},
        {"28 does not count", countOn, 28, {}, countIs(0)},
        {"36 counts", countOn, 36, {}, countIs(1)},
    };
    playCodeCases(sceneCharacterSubject04, &ActionScripts::subjectActions, "", cases);
}

// The walk frame with the swing of arms and thighs a and the first forearm f.
drawing::StickFigurePose walkFrame(float a, float f) {
    return {1.57f, 1.13f, 0.75f, 1, 1, a, a, f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f,
            a,     a,     1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f};
}

TEST(CharacterStatement, TheWalkRunsFrom980To260WhateverTheFile) {
    SceneFixture f;
    f.subjectFile("300,200,");
    const auto drawn = playCode(f, 1);
    // Tenths of the swing: out from 0.8 to 2.5 with the first forearm following, back from
    // 2.6 to 0.8 with it at 1.57; the frames 20 pixels apart from x 980 on, each drawn twice.
    const int outbound[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    const int back[] = {26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8};
    std::vector<Drawing> frames;
    const auto frame = [&](float a, float forearm) {
        const int x = 980 - 20 * static_cast<int>(frames.size() / 2);
        frames.insert(frames.end(), 2, stick(walkFrame(a, forearm), {x, 700}));
    };
    for (const int s : outbound) frame(static_cast<float>(0.1 * s), static_cast<float>(0.1 * s));
    for (const int s : back) frame(static_cast<float>(0.1 * s), 1.57f);
    ASSERT_EQ(frames.size(), 2u * 37u);
    EXPECT_EQ(frames.back().at, (ScreenPoint{260, 700}));
    EXPECT_EQ(drawn, strokesOf(frames));
}

TEST(CharacterStatement, TheLabelsOfCodes7And27AlsoAfterTheBudget) {
    for (const int code : {7, 27}) {
        SCOPED_TRACE(code);
        SceneFixture f;
        f.world.senses.actionCountOn = 1, f.world.senses.elapsedTimeOn = 1;
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneCharacterSubject04"))] = 20;
        EXPECT_TRUE(playCode(f, code).empty());
        const auto texts = f.textsOfLastStep();
        ASSERT_EQ(texts.size(), code == 7 ? 2u : 1u);
        EXPECT_EQ(texts[0].x, 50);
        EXPECT_EQ(texts[0].y, 500);
        if (code == 7) {
            EXPECT_EQ(texts[1].y, 550);
        }
        EXPECT_EQ(f.scene.book.actionCount, 1);
        EXPECT_EQ(cursor(f), 1);
    }
}

TEST(CharacterStatement, TheSpentBudgetOnlyAdvancesTheCursor) {
    for (const int code : {1, 3, 8, 21, 22, 23, 25, 29, 32, 35}) {
        SCOPED_TRACE(code);
        SceneFixture f;
        wholeBodySet(f);
        f.world.senses.actionCountOn = 1;
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneCharacterSubject04"))] = 20;
        EXPECT_TRUE(playCode(f, code).empty());
        EXPECT_EQ(cursor(f), 1);
        EXPECT_EQ(spent(f), 20);
        EXPECT_EQ(f.scene.book.actionCount, code == 3 || code == 23 ? 1 : 0);
        EXPECT_EQ(f.log(), "");
    }
}

TEST(CharacterStatement, TheDetailedFigureOfCodes8_22And27) {
    {
        SceneFixture f;
        std::vector<Detailed> wave;
        for (const double t : {0.0, -1.0, -2.0, -3.0})
            wave.push_back({posed(0, [&](P& p) { p.rightForearmAngle = static_cast<float>(1.57 + t); })});
        EXPECT_EQ(playCode(f, 8), detailedStrokes(wave));
    }
    {
        SceneFixture f;
        EXPECT_EQ(playCode(f, 22), detailedStrokes({{startPose(1), false}}));
        SceneFixture g;
        g.script(&ActionScripts::subjectActions, {22, 22});
        EXPECT_EQ(g.play(sceneCharacterSubject04), g.play(sceneCharacterSubject04));
    }
    {
        SceneFixture f;
        const auto arm = [](double upper, double fore) {
            return posed(0, [=](P& p) {
                p.rightUpperArmAngle = static_cast<float>(upper), p.rightForearmAngle = static_cast<float>(fore);
            });
        };
        EXPECT_EQ(playCode(f, 27), detailedStrokes({{arm(1.57, 1.57)}, {arm(2.57, 1.57 + 2.2)}, {arm(3.57, 1.57 + 4.4)},
                                                    {arm(1.57 + 2, 1.57 - 2), false}}));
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
    for (const float v : {0.f, -1.f, -2.f, -3.f}) out.push_back({frame(1.57f, v)});
    for (const float v : {0.f, 1.f, 2.f, 3.f}) out.push_back({frame(-1.43f, v)});
    return out;
}

// Code 25 raises the arms the flags name and leaves them up.
std::vector<Detailed> armRaise(bool left, bool right) {
    std::vector<Detailed> out;
    const auto frame = [&](float v) {
        return posed(0, [&](P& p) {
            if (left) p.leftUpperArmAngle = p.leftForearmAngle = 1.57f + v;
            if (right) p.rightUpperArmAngle = p.rightForearmAngle = 1.57f + v;
        });
    };
    for (const float v : {0.f, -1.f, -2.f, -3.f}) out.push_back({frame(v)});
    out.push_back({frame(-3.f), false});
    return out;
}

// Code 29 strides with one leg; every drawing reports all joints.
std::vector<Detailed> legStride(bool rightLeg) {
    std::vector<Detailed> out;
    for (const float v : {0.f, -1.f})
        out.push_back({posed(20, [&](P& p) {
            if (rightLeg) p.rightThighAngleA = -0.097f - v, p.rightShinAngle = 1.57f - v;
            else p.leftThighAngleB = p.leftShinAngle = 1.57f + v;
        })});
    out.push_back({posed(20,
                         [&](P& p) {
                             const double legs = rightLeg ? -0.1 : -0.25, other = rightLeg ? 0.25 : 0.1;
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
        setFlags(f, 1, c.mode, c.args);
        f.world.senses.actionCountOn = 1;
        EXPECT_EQ(playCode(f, c.code), detailedStrokes(c.drawn));
        EXPECT_EQ(spent(f), 1);
        EXPECT_EQ(cursor(f), 1);
        EXPECT_EQ(f.scene.book.actionCount, c.code == 29 ? 0 : 1);
    }
    SceneFixture f;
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
    for (int drawing = 0; drawing < 5; ++drawing) {
        for (const std::string& header : headers) {
            const std::size_t found = log.find(header, at);
            ASSERT_NE(found, std::string::npos) << "drawing " << drawing << " lacks " << header;
            at = found + header.size();
        }
    }
    EXPECT_EQ(log.find(headers[0], at), std::string::npos) << "a sixth report";
    // Each joint's two values stand three blanks apart.
    std::size_t joints = 0;
    for (std::size_t p = log.find("   "); p != std::string::npos; p = log.find("   ", p + 3)) ++joints;
    EXPECT_EQ(joints, 5u * 43u);
    EXPECT_EQ(log.find("鼻尖坐标(h4x,h4y)："), log.find(headers[0]) + headers[0].size());
}

// The start pose with the trunk, neck, head and arms of a sequence's frame.
struct Body {
    float spine, neck, head, leftArm, rightArm;
};
P bodyPose(const Body& b) {
    return posed(0, [&](P& p) {
        p.spineAngles.fill(b.spine);
        p.neckAngles.fill(b.neck);
        p.chestAngle = b.neck, p.headAngle = b.head;
        p.leftUpperArmAngle = p.leftForearmAngle = b.leftArm;
        p.rightUpperArmAngle = p.rightForearmAngle = b.rightArm;
    });
}
struct Legs {
    float leftHip, leftThigh, leftShin, rightHip, rightThighOffset, rightShin;
};
P withLegs(P p, const Legs& l) {
    p.leftHipJointAngle = l.leftHip, p.leftThighAngleB = l.leftThigh, p.leftShinAngle = l.leftShin;
    p.rightHipJointAngle = l.rightHip, p.rightThighAngleA = l.rightThighOffset, p.rightShinAngle = l.rightShin;
    return p;
}
constexpr float up = -1.57f, down = 1.57f;
const Legs startLegs{1.067f, 1.57f, 1.57f, 2.093f, -0.097f, 1.57f};
const Legs standLegs{0.97f, 1.57f, 1.57f, 2.0f, -0.082f, 1.57f};
float d(float stored, double plus) { return static_cast<float>(stored + plus); }

std::vector<Detailed> armSwing() {
    std::vector<Detailed> out;
    for (const float k : {0.f, 1.f, 2.f, 3.f}) out.push_back({bodyPose({up, up, up, down - k, down + k})});
    return out;
}

std::vector<Detailed> somersault() {
    std::vector<Detailed> out = armSwing();
    out.push_back({bodyPose({down, up, up, down + 3, down + 3})});
    out.push_back({bodyPose({down, down, up, down, down})});
    out.push_back({withLegs(bodyPose({down, down, up, down, down}), {-0.57f, -1.57f, -1.57f, -3.0f, 3.0f, -1.57f})});
    out.push_back({withLegs(bodyPose({down, down, 1.57f, down, down}), standLegs)});
    out.push_back({withLegs(bodyPose({1.54f, -1.5f, 1.37f, down, down}), standLegs)});
    out.push_back({withLegs(bodyPose({1.5f, -1.53f, -1.07f, d(down, 3.3), d(down, 2.9)}), standLegs)});
    out.push_back({withLegs(bodyPose({-1.5f, -1.54f, -1.27f, d(down, 0.02), d(down, 0.3)}), standLegs)});
    out.push_back({withLegs(bodyPose({up, up, up, d(down, 0.01), d(down, 0.03)}), standLegs), false});
    return out;
}

std::vector<Detailed> waistBend() {
    std::vector<Detailed> out;
    for (const Body& b : {Body{up, up, up, down, down}, Body{-1.47f, up, up, down, down},
                          Body{1.54f, up, -1.47f, down, down}, Body{-1.47f, -1.53f, -1.47f, down, down},
                          Body{-1.5f, -1.54f, -1.53f, down, down}})
        out.push_back({bodyPose(b)});
    out.push_back({startPose(0), false});
    return out;
}

// Dance: swings and return frames, then C1 to C9.
std::vector<Detailed> danceSwings(bool withArms) {
    std::vector<Detailed> out;
    const auto swing = [](float left, float right, float legs) {
        P p = bodyPose({up, up, up, down + left, down + right});
        p.rightThighAngleA = -0.097f + legs, p.rightShinAngle = 1.57f + legs;
        return Detailed{p};
    };
    if (withArms) {
        for (const float k : {0.f, 1.f, 2.f, 3.f}) out.push_back(swing(-k, k, -k));
        for (const float k : {0.f, 1.f, 2.f, 3.f}) out.push_back(swing(k, -k, k));
    }
    out.push_back(swing(2, -2, 2));
    out.push_back(swing(1, -1, 1));
    return out;
}

std::vector<Detailed> dance() {
    std::vector<Detailed> out = danceSwings(true);
    const auto armsApart = [](P p, float upper, float fore) {
        p.leftUpperArmAngle = p.rightUpperArmAngle = upper;
        p.leftForearmAngle = p.rightForearmAngle = fore;
        return p;
    };
    P c1 = armsApart(bodyPose({-1.27f, -1.34f, up, down, down}), down + 3, down - 2);
    c1.rightHipJointAngle = 2.093f + 1, c1.rightThighAngleA = -0.097f + 1;
    P c2 = armsApart(bodyPose({-1.27f, -1.34f, up, down, down}), down + 2, down - 2);
    c2.rightHipJointAngle = d(2.093f, 0.5), c2.rightThighAngleA = d(-0.097f, 0.5);
    out.push_back({c1});
    out.push_back({c2});
    out.push_back({bodyPose({-1.37f, -1.37f, up, -0.57f, -0.57f})});
    out.push_back({withLegs(bodyPose({-1.37f, -1.37f, up, -0.57f, -0.57f}), {-0.57f, -0.57f, 0.57f, 2.0f, 0.63f, 0.57f})});
    out.push_back({withLegs(bodyPose({-1.37f, -1.37f, -1.37f, 0.57f, 0.57f}), standLegs)});
    out.push_back({withLegs(bodyPose({1.54f, 1.5f, -1.37f, 0.57f, 0.57f}), standLegs)});
    out.push_back({withLegs(bodyPose({-1.47f, -1.53f, -1.47f, d(0.57f, 3.3), d(0.57f, 2.9)}), standLegs)});
    out.push_back({withLegs(bodyPose({-1.5f, -1.54f, -1.27f, d(0.57f, 0.02), d(0.57f, 0.3)}), standLegs)});
    out.push_back({withLegs(bodyPose({up, up, up, down, down}), standLegs), false});
    return out;
}

TEST(CharacterStatement, TheSequencesUnderEveryFlagSet) {
    const auto memberDiffers = [](SceneFixture& f) {
        wholeBodySet(f);
        f.world.senses.pose.fullPoseSet[15] = 88;
    };
    const auto waistOverWholeBody = [](SceneFixture& f) {
        wholeBodySet(f);
        waistSet(f);
    };
    const auto atStart = [](SceneFixture&) {};
    struct Case {
        const char* name;
        std::function<void(SceneFixture&)> flags;
        int code;
        std::vector<Detailed> drawn;
        std::size_t drawings;
    };
    const std::vector<Case> cases = {
        {"32, whole-body set", wholeBodySet, 32, somersault(), 23},
        {"32, one member differs", memberDiffers, 32, armSwing(), 8},
        {"32, waist set", waistSet, 32, {}, 0},
        {"32, flags as at the start", atStart, 32, {}, 0},
        {"34, waist set", waistSet, 34, waistBend(), 11},
        {"34, waist set over the whole-body set", waistOverWholeBody, 34, waistBend(), 11},
        {"34, whole-body set", wholeBodySet, 34, {}, 0},
        {"35, whole-body set", wholeBodySet, 35, dance(), 37},
        {"35, one member differs", memberDiffers, 35, danceSwings(true), 20},
        {"35, waist set", waistSet, 35, danceSwings(false), 4},
        {"35, flags as at the start", atStart, 35, danceSwings(false), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        c.flags(f);
        f.world.senses.actionCountOn = 1;
        std::size_t drawings = 0;
        for (const Detailed& x : c.drawn) drawings += x.twice ? 2 : 1;
        EXPECT_EQ(drawings, c.drawings);
        EXPECT_EQ(playCode(f, c.code), detailedStrokes(c.drawn));
        EXPECT_EQ(f.log(), "");
        EXPECT_EQ(spent(f), 1);
        EXPECT_EQ(cursor(f), 1);
        EXPECT_EQ(f.scene.book.actionCount, 1);
    }
}

TEST(CharacterStatement, OnlyTheLastPoseOfASequenceStays) {
    SceneFixture f;
    f.script(&ActionScripts::subjectActions, {0, 35});
    wholeBodySet(f);
    f.play(sceneCharacterSubject04);
    const platform::Surface* surface = f.t.os.windows.sceneSurface();
    ASSERT_NE(surface, nullptr);
    const std::vector<std::uint8_t> before(surface->rgb().begin(), surface->rgb().end());
    f.play(sceneCharacterSubject04);
    EXPECT_FALSE(std::equal(before.begin(), before.end(), surface->rgb().begin()));
    // The standing pose C9 drawn once more under XOR gives back the surface.
    drawing::drawDetailedFigure(f.t.os.console, f.t.os.windows.drawingDc(), platform::RasterOp::xorPen,
                                withLegs(bodyPose({up, up, up, down, down}), standLegs));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), surface->rgb().begin()));
}

}  // namespace
}  // namespace quor::scenes
