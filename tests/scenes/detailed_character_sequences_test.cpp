// The named character's statement scene: the somersault, waist bend and dance sequences as
// the frames they draw under every flag set, and the one pose a sequence leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "detailed_character.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;
using P = DetailedPose;

// The start pose with the trunk, neck, head and arms of a sequence's frame.
struct Body {
    float spine, neck, head, leftArm, rightArm;
};
// Starts from the start pose and overwrites trunk, neck, head and arms, so the legs keep their
// start angles unless withLegs changes them. The chest takes the neck's angle, not the spine's,
// and both parts of an arm share one angle.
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
// Takes the pose by value and returns the changed copy, so it can wrap a bodyPose call without
// touching another frame. The right thigh value goes to rightThighAngleA and the left one to
// leftThighAngleB, two differently suffixed members.
P withLegs(P p, const Legs& l) {
    p.leftHipJointAngle = l.leftHip, p.leftThighAngleB = l.leftThigh, p.leftShinAngle = l.leftShin;
    p.rightHipJointAngle = l.rightHip, p.rightThighAngleA = l.rightThighOffset, p.rightShinAngle = l.rightShin;
    return p;
}
constexpr float up = -1.57f, down = 1.57f;
const Legs startLegs{1.067f, 1.57f, 1.57f, 2.093f, -0.097f, 1.57f};
// The legs on which both the somersault and the dance come to rest; the last test needs exactly
// these to redraw the pose that stays.
const Legs standLegs{0.97f, 1.57f, 1.57f, 2.0f, -0.082f, 1.57f};
// The sum is formed in double and rounded to float once, whereas an expression such as down + 3 is
// computed in float. The two can differ in the last bit, so frames written with d should keep it.
float d(float stored, double plus) { return static_cast<float>(stored + plus); }

std::vector<Detailed> armSwing() {
    std::vector<Detailed> out;
    // The arms part by one unit per frame: the left goes from 1.57 to -1.43 and the right from
    // 1.57 to 4.57. Each frame is drawn twice, which makes the 8 drawings of the fallback case.
    for (const float k : {0.f, 1.f, 2.f, 3.f}) out.push_back({bodyPose({up, up, up, down - k, down + k})});
    return out;
}

// Four swing frames and eight more make twelve. Eleven are drawn twice and the last once, hence
// the 23 drawings in the table below.
std::vector<Detailed> somersault() {
    std::vector<Detailed> out = armSwing();
    out.push_back({bodyPose({down, up, up, down + 3, down + 3})});
    out.push_back({bodyPose({down, down, up, down, down})});
    // The one frame with its own leg angles; from the next frame on the legs are the standing
    // ones.
    out.push_back({withLegs(bodyPose({down, down, up, down, down}), {-0.57f, -1.57f, -1.57f, -3.0f, 3.0f, -1.57f})});
    out.push_back({withLegs(bodyPose({down, down, 1.57f, down, down}), standLegs)});
    out.push_back({withLegs(bodyPose({1.54f, -1.5f, 1.37f, down, down}), standLegs)});
    out.push_back({withLegs(bodyPose({1.5f, -1.53f, -1.07f, d(down, 3.3), d(down, 2.9)}), standLegs)});
    out.push_back({withLegs(bodyPose({-1.5f, -1.54f, -1.27f, d(down, 0.02), d(down, 0.3)}), standLegs)});
    // The false marks a frame drawn a single time. Under an XOR pen a second drawing would erase
    // it, so this is what leaves the figure visible at the end.
    out.push_back({withLegs(bodyPose({up, up, up, d(down, 0.01), d(down, 0.03)}), standLegs), false});
    return out;
}

std::vector<Detailed> waistBend() {
    std::vector<Detailed> out;
    // The first body is the upright one; after it the spine moves to either side of zero while the
    // arms stay at 1.57. Five frames twice and the closing pose once give 11 drawings.
    for (const Body& b : {Body{up, up, up, down, down}, Body{-1.47f, up, up, down, down},
                          Body{1.54f, up, -1.47f, down, down}, Body{-1.47f, -1.53f, -1.47f, down, down},
                          Body{-1.5f, -1.54f, -1.53f, down, down}})
        out.push_back({bodyPose(b)});
    // Ends on the unmodified start pose, unlike the somersault and the dance, which end with
    // standLegs.
    out.push_back({startPose(0), false});
    return out;
}

// Dance: swings and return frames, then C1 to C9.
std::vector<Detailed> danceSwings(bool withArms) {
    std::vector<Detailed> out;
    // The offsets for the arms are separate, but the leg offset reaches the right thigh and shin
    // alone; the left leg stays still. For k = 3 in the first loop the left arm is at -1.43 and
    // the right thigh at -3.097.
    const auto swing = [](float left, float right, float legs) {
        P p = bodyPose({up, up, up, down + left, down + right});
        p.rightThighAngleA = -0.097f + legs, p.rightShinAngle = 1.57f + legs;
        return Detailed{p};
    };
    if (withArms) {
        for (const float k : {0.f, 1.f, 2.f, 3.f}) out.push_back(swing(-k, k, -k));
        for (const float k : {0.f, 1.f, 2.f, 3.f}) out.push_back(swing(k, -k, k));
    }
    // These two frames step back from the widest swing through 2 and 1. They are drawn without the
    // arm swings too, which explains the 4 drawings left when the flags do not match.
    out.push_back(swing(2, -2, 2));
    out.push_back(swing(1, -1, 1));
    return out;
}

std::vector<Detailed> dance() {
    std::vector<Detailed> out = danceSwings(true);
    // Overrides the arms given to bodyPose: both upper arms share one angle and both forearms
    // another, so C1 has 4.57 above and -0.43 below.
    const auto armsApart = [](P p, float upper, float fore) {
        p.leftUpperArmAngle = p.rightUpperArmAngle = upper;
        p.leftForearmAngle = p.rightForearmAngle = fore;
        return p;
    };
    P c1 = armsApart(bodyPose({-1.27f, -1.34f, up, down, down}), down + 3, down - 2);
    c1.rightHipJointAngle = 2.093f + 1, c1.rightThighAngleA = -0.097f + 1;
    P c2 = armsApart(bodyPose({-1.27f, -1.34f, up, down, down}), down + 2, down - 2);
    // Half of C1's shift of the right leg: the hip joint goes to 2.593 and the thigh to 0.403, on
    // the way back to the start angles.
    c2.rightHipJointAngle = d(2.093f, 0.5), c2.rightThighAngleA = d(-0.097f, 0.5);
    out.push_back({c1});
    out.push_back({c2});
    out.push_back({bodyPose({-1.37f, -1.37f, up, -0.57f, -0.57f})});
    out.push_back({withLegs(bodyPose({-1.37f, -1.37f, up, -0.57f, -0.57f}), {-0.57f, -0.57f, 0.57f, 2.0f, 0.63f, 0.57f})});
    out.push_back({withLegs(bodyPose({-1.37f, -1.37f, -1.37f, 0.57f, 0.57f}), standLegs)});
    out.push_back({withLegs(bodyPose({1.54f, 1.5f, -1.37f, 0.57f, 0.57f}), standLegs)});
    out.push_back({withLegs(bodyPose({-1.47f, -1.53f, -1.47f, d(0.57f, 3.3), d(0.57f, 2.9)}), standLegs)});
    out.push_back({withLegs(bodyPose({-1.5f, -1.54f, -1.27f, d(0.57f, 0.02), d(0.57f, 0.3)}), standLegs)});
    // C9 closes ten swing frames and nine C frames. Eighteen frames twice and this one once make
    // 37 drawings.
    out.push_back({withLegs(bodyPose({up, up, up, down, down}), standLegs), false});
    return out;
}

TEST(CharacterStatement, TheSequencesUnderEveryFlagSet) {
    const auto memberDiffers = [](SceneFixture& f) {
        wholeBodySet(f);
        // One entry that differs is enough to fail the whole-body match: code 32 then stops after
        // the arm swing, and code 35 after its swing and return frames.
        f.world.senses.pose.fullPoseSet[15] = 88;
    };
    // Both sets at once, the waist applied last; code 34 must still play its bend.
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
        // Checks the expected table against a separately written total, so a frame lost from a
        // builder, or a wrong twice mark, shows up before the scene itself is blamed.
        EXPECT_EQ(drawings, c.drawings);
        EXPECT_EQ(playCode(f, c.code), detailedStrokes(c.drawn));
        EXPECT_EQ(f.log(), "");
        // Holds for the rows that draw nothing as well: unmet flags suppress the drawing, but the
        // call still spends, advances and counts.
        EXPECT_EQ(spent(f), 1);
        EXPECT_EQ(cursor(f), 1);
        EXPECT_EQ(f.scene.book.actionCount, 1);
    }
}

TEST(CharacterStatement, OnlyTheLastPoseOfASequenceStays) {
    SceneFixture f;
    // Code 0 comes first so that one call sets up the surface before the sequence is played on it.
    f.script(&ActionScripts::subjectActions, {0, 35});
    wholeBodySet(f);
    f.play(sceneCharacterSubject04);
    const platform::Surface* surface = f.t.os.windows.sceneSurface();
    ASSERT_NE(surface, nullptr);
    // A copy of the bytes is needed, because the next call draws into the same surface.
    const std::vector<std::uint8_t> before(surface->rgb().begin(), surface->rgb().end());
    f.play(sceneCharacterSubject04);
    // Guards the final comparison: it shows that the sequence left something on the surface to be
    // removed.
    EXPECT_FALSE(std::equal(before.begin(), before.end(), surface->rgb().begin()));
    // The standing pose C9 drawn once more under XOR gives back the surface.
    drawing::drawDetailedFigure(f.t.os.console, f.t.os.windows.drawingDc(), platform::RasterOp::xorPen,
                                withLegs(bodyPose({up, up, up, down, down}), standLegs));
    // Equality holds only if the frames before C9 cancelled out completely and C9 was drawn an odd
    // number of times in exactly this pose.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), surface->rgb().begin()));
}

}  // namespace
}  // namespace quor::scenes
