// The motions of the detailed figure as frame tables: a frame moves some joints of the
// step's pose (storing a value for the frames after it, or passing a changed value to
// this frame only), is drawn and, unless it is the last pose left standing, at once
// drawn again to erase it. A motion is a list of sections, each played only while the
// pose flags hold its test; one routine plays them all.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "drawing/detailed_figure.h"
#include "scenes/scene_description.h"

namespace quor::scenes {

using drawing::DetailedFigurePose;

// The vocabulary of the frame tables.
namespace frames {

// The parameters the motions move, as bits; the spine stands for its five segments, the
// neck for its three and the chest.
enum Joint : std::uint32_t {
    spine = 1 << 0,
    neckAndChest = 1 << 1,
    head = 1 << 2,
    leftUpperArm = 1 << 3,
    leftForearm = 1 << 4,
    rightUpperArm = 1 << 5,
    rightForearm = 1 << 6,
    leftHip = 1 << 7,
    leftThigh = 1 << 8,
    leftShin = 1 << 9,
    rightHip = 1 << 10,
    rightThighOffset = 1 << 11,
    rightShin = 1 << 12,
    hipX = 1 << 13,
    hipY = 1 << 14,
    namedJoints = 1 << 15,  // the joints the section's flag test names
};
inline constexpr std::uint32_t leftArm = leftUpperArm | leftForearm;
inline constexpr std::uint32_t rightArm = rightUpperArm | rightForearm;
inline constexpr std::uint32_t upperArms = leftUpperArm | rightUpperArm;
inline constexpr std::uint32_t forearms = leftForearm | rightForearm;
inline constexpr std::uint32_t arms = leftArm | rightArm;

// set: the value is stored (a double constant rounded to single precision);
// plusFloat / plusDouble: the stored value plus the amount, added in single or in double
// precision, is drawn in this frame only.
enum class Op : std::uint8_t { none, set, plusFloat, plusDouble };

struct Move {
    std::uint32_t joints = 0;
    Op op = Op::none;
    double amount = 0;
};
constexpr Move set(std::uint32_t j, double v) { return {j, Op::set, v}; }
constexpr Move plusF(std::uint32_t j, double d) { return {j, Op::plusFloat, d}; }
constexpr Move plusD(std::uint32_t j, double d) { return {j, Op::plusDouble, d}; }

inline constexpr std::size_t movesPerFrame = 10;

enum class Shown : std::uint8_t { erased, left };

struct DetailedFrame {
    std::array<Move, movesPerFrame> moves{};
    Shown shown = Shown::erased;
};

}  // namespace frames

// The members of fullPoseSet, in order, that name the whole body's other parameters.
inline constexpr std::array<int, lexicon::fullPoseSetSize> wholeBodyMembers{33, 15, 16, 17, 18, 19, 20, 21,
                                                                            22, 23, 82, 84, 85, 86, 87, 89};

// poseActive 1, poseMode `mode`, the first `argCount` pose arguments `args` and the first
// `memberCount` members of fullPoseSet those of wholeBodyMembers.
struct FlagTest {
    int mode;
    std::array<int, 4> args{};
    int argCount = 0;
    int memberCount = 0;
};

struct Section {
    std::optional<FlagTest> when;  // none: always
    std::span<const frames::DetailedFrame> frames;
    std::uint32_t named = 0;  // the joints namedJoints stands for
};

struct DetailedMotion {
    int reportSelector;  // what the drawer prints after each drawing
    std::span<const Section> sections;
};

bool flagsHold(const lexicon::PoseFlags& flags, const FlagTest& test);

// Plays the motion from the figure's start pose on the step's device context.
void playDetailedMotion(World& world, SceneContext& ctx, const DetailedMotion& motion);

// The figure's motions, by the codes that play them.
extern const DetailedMotion forearmWave;      // 8
extern const DetailedMotion standStill;       // 22
extern const DetailedMotion rightArmRaise;    // 27
extern const DetailedMotion forearmSwing;     // 21
extern const DetailedMotion armRaise;         // 25
extern const DetailedMotion legStride;        // 29
extern const DetailedMotion somersault;       // 32
extern const DetailedMotion waistBend;        // 34
extern const DetailedMotion dance;            // 35

}  // namespace quor::scenes
