// The player of the detailed figure's motions; detailed_motions.cpp holds their frames.
#include "scenes/detailed_sequences.h"

#include <array>
#include <cstddef>

#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using namespace frames;

// Pointers into one pose, usable only while that pose exists; entries from `count` on are null.
struct FloatSlots {
    std::array<float*, 5> at{};
    std::size_t count = 0;
};

// The order within a joint matters: applyMove pairs the slots of the stored and the drawn pose by
// index. Joints without float fields, such as hipX, give an empty list.
FloatSlots floatsOf(DetailedFigurePose& p, Joint j) {
    switch (j) {
    case spine: {
        auto& s = p.spineAngles;
        return {{&s[0], &s[1], &s[2], &s[3], &s[4]}, 5};
    }
    case neckAndChest: return {{&p.neckAngles[0], &p.neckAngles[1], &p.neckAngles[2], &p.chestAngle}, 4};
    case head: return {{&p.headAngle}, 1};
    case leftUpperArm: return {{&p.leftUpperArmAngle}, 1};
    case leftForearm: return {{&p.leftForearmAngle}, 1};
    case rightUpperArm: return {{&p.rightUpperArmAngle}, 1};
    case rightForearm: return {{&p.rightForearmAngle}, 1};
    case leftHip: return {{&p.leftHipJointAngle}, 1};
    case leftThigh: return {{&p.leftThighAngleB}, 1};
    case leftShin: return {{&p.leftShinAngle}, 1};
    case rightHip: return {{&p.rightHipJointAngle}, 1};
    case rightThighOffset: return {{&p.rightThighAngleA}, 1};
    case rightShin: return {{&p.rightShinAngle}, 1};
    default: return {};
    }
}

// Null means the joint is not an integer field, and applyMove then turns to floatsOf.
int* intOf(DetailedFigurePose& p, Joint j) {
    if (j == hipX) return &p.hipX;
    if (j == hipY) return &p.hipY;
    return nullptr;
}

// A set writes both poses, so later frames inherit it; the plus forms read the stored value and
// write only the drawn one. Hence a plus after a set in the same frame builds on the new value,
// and of two plus moves on one joint the last wins. For an integer field the cast drops the
// fraction.
template <class T>
void moveOne(T& stored, T& drawn, Op op, double amount) {
    switch (op) {
    case Op::set: stored = drawn = static_cast<T>(amount); break;
    case Op::plusFloat: drawn = static_cast<T>(static_cast<float>(stored) + static_cast<float>(amount)); break;
    case Op::plusDouble: drawn = static_cast<T>(static_cast<double>(stored) + amount); break;
    case Op::none: break;
    }
}

void applyMove(DetailedFigurePose& stored, DetailedFigurePose& drawn, const Move& m, std::uint32_t named) {
    std::uint32_t mask = m.joints;
    // The placeholder bit is swapped for the section's joints while other bits stay. With `named`
    // at 0 it moves nothing.
    if (mask & namedJoints) mask = (mask & ~static_cast<std::uint32_t>(namedJoints)) | named;
    // Stopping below namedJoints visits bits 0 to 14, the real joints.
    for (std::uint32_t bit = 1; bit < namedJoints; bit <<= 1) {
        if (!(mask & bit)) continue;
        const auto j = static_cast<Joint>(bit);
        if (int* s = intOf(stored, j)) {
            moveOne(*s, *intOf(drawn, j), m.op, m.amount);
            continue;
        }
        const FloatSlots s = floatsOf(stored, j), d = floatsOf(drawn, j);
        for (std::size_t i = 0; i < s.count; ++i) moveOne(*s.at[i], *d.at[i], m.op, m.amount);
    }
}

void drawDetailed(World& world, SceneContext& ctx, const DetailedFigurePose& pose) {
    // Under an XOR pen a second identical drawing restores the pixels, which is how frames are
    // erased.
    drawing::drawDetailedFigure(world.os.console, ctx.dc, platform::RasterOp::xorPen, pose);
}

}  // namespace

bool flagsHold(const lexicon::PoseFlags& f, const FlagTest& t) {
    if (f.poseActive != 1 || f.poseMode != t.mode) return false;
    const std::array<int, 4> args{f.poseArg1, f.poseArg2, f.poseArg3, f.poseArg4};
    // The counts are not checked against the array sizes, so argCount must not exceed 4, nor
    // memberCount the size of fullPoseSet.
    for (int i = 0; i < t.argCount; ++i)
        if (args[static_cast<std::size_t>(i)] != t.args[static_cast<std::size_t>(i)]) return false;
    for (int i = 0; i < t.memberCount; ++i)
        if (f.fullPoseSet[static_cast<std::size_t>(i)] != wholeBodyMembers[static_cast<std::size_t>(i)]) return false;
    return true;
}

void playDetailedMotion(World& world, SceneContext& ctx, const DetailedMotion& motion) {
    // One stored pose serves all sections, so values set in one carry into the next; each call
    // starts again from rest.
    DetailedFigurePose stored = drawing::detailedRestPose();
    stored.reportSelector = motion.reportSelector;
    for (const Section& section : motion.sections) {
        if (section.when && !flagsHold(world.senses.pose, *section.when)) continue;
        for (const DetailedFrame& frame : section.frames) {
            // A fresh copy per frame drops the plus offsets of the frame before.
            DetailedFigurePose drawn = stored;
            for (const Move& m : frame.moves) applyMove(stored, drawn, m, section.named);
            drawDetailed(world, ctx, drawn);
            if (frame.shown == Shown::left) continue;
            paceFrame(world);
            // Must be the very pose drawn above, or traces would remain.
            drawDetailed(world, ctx, drawn);
        }
    }
}

}  // namespace quor::scenes
