// The detailed figure's motions as frame tables, each row one frame; detailed_sequences.cpp
// plays them.
#include "scenes/detailed_sequences.h"

namespace quor::scenes {
namespace {

using namespace frames;
using F = DetailedFrame;
// Marks the closing frame of a motion that is to stay on screen: the player then skips both the
// pause and the second drawing that would erase it.
constexpr Shown left = Shown::left;

// Code 8: the right forearm swings up, t = 0 .. -3 (1.57 + t).
constexpr F waveFrames[] = {
    {{set(rightForearm, 1.57 + 0)}},
    {{set(rightForearm, 1.57 - 1)}},
    {{set(rightForearm, 1.57 - 2)}},
    {{set(rightForearm, 1.57 - 3)}},
};
// The forearm goes through 1.57, 0.57, -0.43 and -1.43. No frame is marked left, so the last one
// is erased too and the motion leaves nothing standing.
constexpr Section waveSections[] = {{std::nullopt, waveFrames}};

// Code 22: the start pose, left standing.
constexpr F standFrames[] = {{{}, left}};
// The one frame has no moves, so the stored rest pose is drawn unchanged, once.
constexpr Section standSections[] = {{std::nullopt, standFrames}};

// Code 27: t = 0 .. -2, upper arm 1.57 - t, forearm 1.57 - 2.2 t; then held up.
constexpr F rightArmRaiseFrames[] = {
    {{set(rightUpperArm, 1.57 - 0), set(rightForearm, 1.57 - 2.2 * 0)}},
    {{set(rightUpperArm, 1.57 + 1), set(rightForearm, 1.57 + 2.2 * 1)}},
    {{set(rightUpperArm, 1.57 + 2), set(rightForearm, 1.57 + 2.2 * 2)}},
    {{set(rightUpperArm, 1.57 + 2), set(rightForearm, 1.57 - 2)}, left},
};
// The upper arm goes 1.57, 2.57, 3.57 and the forearm 1.57, 3.77, 5.97. The held frame keeps the
// upper arm at 3.57 but gives the forearm its own value, -0.43.
constexpr Section rightArmRaiseSections[] = {{std::nullopt, rightArmRaiseFrames}};

// Code 21: the named forearms swing out (start + v, v = 0 .. -3) and back (-1.43 + v, v = 0 .. 3).
constexpr F forearmSwingFrames[] = {
    {{plusF(namedJoints, 0)}},
    {{plusF(namedJoints, -1)}},
    {{plusF(namedJoints, -2)}},
    {{plusF(namedJoints, -3)}},
    {{set(namedJoints, -1.43), plusF(namedJoints, 0)}},
    {{plusF(namedJoints, 1)}},
    {{plusF(namedJoints, 2)}},
    {{plusF(namedJoints, 3)}},
};
// The tests exclude one another by mode or first argument, so at most one section plays, and none
// if no test holds. The fifth frame stores -1.43, which is where the outward swing ends (1.57 -
// 3); the later offsets count from there, and the last returns to 1.57.
constexpr Section forearmSwingSections[] = {
    {FlagTest{1, {32}, 1}, forearmSwingFrames, rightForearm},
    {FlagTest{1, {30}, 1}, forearmSwingFrames, leftForearm},
    {FlagTest{2, {30, 32}, 2}, forearmSwingFrames, forearms},
};

// Code 25: the named arms rise (start + v, v = 0 .. -3) and stay up at start - 3.
constexpr F armRaiseFrames[] = {
    {{plusF(namedJoints, 0)}},
    {{plusF(namedJoints, -1)}},
    {{plusF(namedJoints, -2)}},
    {{plusF(namedJoints, -3)}},
    {{plusF(namedJoints, -3)}, left},
};
// One frame table serves either arm or both, as `named` supplies the joints. The offsets are never
// stored, so the held frame has to repeat the -3 of the frame before it, which has already been
// erased.
constexpr Section armRaiseSections[] = {
    {FlagTest{1, {31, 32}, 2}, armRaiseFrames, rightArm},
    {FlagTest{1, {29, 30}, 2}, armRaiseFrames, leftArm},
    {FlagTest{4, {29, 30, 31, 32}, 4}, armRaiseFrames, arms},
};

// Code 29: one leg swings out (v = 0, -1) and the figure stays in a stride, hip shifted.
constexpr F rightLegStrideFrames[] = {
    {{plusF(rightThighOffset | rightShin, -0.0)}},
    {{plusF(rightThighOffset | rightShin, +1.0)}},
    {{plusD(hipX, -15.6), plusD(hipY, 9), plusD(leftThigh | leftShin, -0.1), plusD(rightThighOffset | rightShin, 0.25)},
     left},
};
// Mirror of the right leg's table. The hip fields are integers and the sum is cut toward zero: a
// hipX of 300 becomes 315 here (315.6), but 284 in the right leg's table (284.4).
constexpr F leftLegStrideFrames[] = {
    {{plusF(leftThigh | leftShin, 0)}},
    {{plusF(leftThigh | leftShin, -1)}},
    {{plusD(hipX, 15.6), plusD(hipY, 9), plusD(leftThigh | leftShin, -0.25), plusD(rightThighOffset | rightShin, 0.1)},
     left},
};
// The first argument, 88 or 84, decides which leg strides, so the two sections cannot both play.
// Only three arguments are compared; the fourth may hold anything.
constexpr Section legStrideSections[] = {
    {FlagTest{3, {88, 89, 120}, 3}, rightLegStrideFrames},
    {FlagTest{3, {84, 85, 120}, 3}, leftLegStrideFrames},
};

// wholeBodyFlags repeats this mode and these arguments and adds 16 set members, so whenever it
// holds, this test holds as well.
constexpr FlagTest armFlags{20, {29, 30, 31, 32}, 4};
constexpr FlagTest wholeBodyFlags{20, {29, 30, 31, 32}, 4, 16};
// Only the first ten members of wholeBodyMembers are compared, 33 up to 23; the entries from 82 on
// do not matter for the waist bend.
constexpr FlagTest waistFlags{14, {29, 30, 31, 32}, 4, 10};

// Code 32, part A: the arms swing out to opposite sides (left 1.57 - k, right 1.57 + k).
constexpr F armSwingFrames[] = {
    {{plusF(leftArm, -0), plusF(rightArm, 0)}},
    {{plusF(leftArm, -1), plusF(rightArm, 1)}},
    {{plusF(leftArm, -2), plusF(rightArm, 2)}},
    {{plusF(leftArm, -3), plusF(rightArm, 3)}},
};
// Code 32, part B: the somersault.
constexpr F somersaultFrames[] = {
    {{set(spine, 1.57), plusF(arms, 3)}},
    {{set(neckAndChest, 1.57), set(arms, 1.57)}},
    {{set(leftHip, -0.57), set(leftThigh, -1.57), set(leftShin, -1.57), set(rightHip, -3.0),
      set(rightThighOffset, 3.0), set(rightShin, -1.57)}},
    {{set(head, 1.57), set(leftHip, 0.97), set(leftThigh, 1.57), set(leftShin, 1.57), set(rightHip, 2.0),
      set(rightThighOffset, -0.082), set(rightShin, 1.57)}},
    {{set(spine, 1.54), set(neckAndChest, -1.5), set(arms, 1.57), set(head, 1.37)}},
    {{set(spine, 1.5), set(neckAndChest, -1.53), plusD(leftArm, 3.3), plusD(rightArm, 2.9), set(head, -1.07)}},
    {{set(spine, -1.5), set(neckAndChest, -1.54), plusD(leftArm, 0.02), plusD(rightArm, 0.3), set(head, -1.27)}},
    {{set(spine, -1.57), set(neckAndChest, -1.57), plusD(leftArm, 0.01), plusD(rightArm, 0.03), set(head, -1.57)},
     left},
};
// With the arm flags alone, only the swing plays and all of it is erased. The swing stores
// nothing, so the somersault starts from the rest pose. Within the somersault the leg values set
// in the fourth row stay stored to the end, which is why later rows do not name the legs.
constexpr Section somersaultSections[] = {
    {armFlags, armSwingFrames},
    {wholeBodyFlags, somersaultFrames},
};

// Code 34: the waist bend; the columns are spine, neck and chest, head, arms.
constexpr F waistBendFrames[] = {
    {{set(spine, -1.57), set(neckAndChest, -1.57), set(head, -1.57), set(arms, 1.57)}},
    {{set(spine, -1.47), set(neckAndChest, -1.57), set(head, -1.57), set(arms, 1.57)}},
    {{set(spine, 1.54), set(neckAndChest, -1.57), set(head, -1.47), set(arms, 1.57)}},
    {{set(spine, -1.47), set(neckAndChest, -1.53), set(head, -1.47), set(arms, 1.57)}},
    {{set(spine, -1.5), set(neckAndChest, -1.54), set(head, -1.53), set(arms, 1.57)}},
    {{set(spine, -1.57), set(neckAndChest, -1.57), set(head, -1.57), set(arms, 1.57)}, left},
};
// Every row sets all four columns, so no row depends on the one before it, and rows can be changed
// singly. Joints outside the columns keep their rest values.
constexpr Section waistBendSections[] = {{waistFlags, waistBendFrames}};

// Code 35: the arms and the right leg swing out and back (k = 0 .. 3), two return frames,
// then the eight whole-body poses C1 .. C8 and the standing C9.
constexpr std::uint32_t rightLeg = rightThighOffset | rightShin;
// All offsets count from the stored start, not from the previous frame. The left arm therefore
// goes 1.57, 0.57, -0.43, -1.43, then is back at 1.57 and goes to the other side, 2.57, 3.57,
// 4.57.
constexpr F danceSwingFrames[] = {
    {{plusF(leftArm, -0), plusF(rightArm, 0), plusF(rightLeg, -0)}},
    {{plusF(leftArm, -1), plusF(rightArm, 1), plusF(rightLeg, -1)}},
    {{plusF(leftArm, -2), plusF(rightArm, 2), plusF(rightLeg, -2)}},
    {{plusF(leftArm, -3), plusF(rightArm, 3), plusF(rightLeg, -3)}},
    {{plusF(leftArm, 0), plusF(rightArm, -0), plusF(rightLeg, 0)}},
    {{plusF(leftArm, 1), plusF(rightArm, -1), plusF(rightLeg, 1)}},
    {{plusF(leftArm, 2), plusF(rightArm, -2), plusF(rightLeg, 2)}},
    {{plusF(leftArm, 3), plusF(rightArm, -3), plusF(rightLeg, 3)}},
};
// Walks the second half of the swing back from offset 3 through 2 and 1: the left arm is drawn at
// 3.57 and 2.57.
constexpr F danceReturnFrames[] = {
    {{plusF(leftArm, 2), plusF(rightArm, -2), plusF(rightLeg, 2)}},
    {{plusF(leftArm, 1), plusF(rightArm, -1), plusF(rightLeg, 1)}},
};
// The right thigh is left out because the poses that use this mask give rightThighOffset its own
// value, -0.082, next to 1.57 for these three.
constexpr std::uint32_t thighsAndShins = leftThigh | leftShin | rightShin;
// Set values carry from pose to pose, while the offsets of C1 and C2 vanish after their frame. C7
// adds its arm offsets to the 0.57 stored by C6, giving 3.87 left and 3.47 right; changing the
// arms in C6 would move C7 and C8 too.
constexpr F danceBodyFrames[] = {
    // C1
    {{set(spine, -1.27), set(neckAndChest, -1.34), plusF(upperArms, 3), plusF(forearms, -2),
      plusF(rightHip | rightThighOffset, 1)}},
    // C2
    {{set(spine, -1.27), set(neckAndChest, -1.34), plusF(upperArms, 2), plusF(forearms, -2),
      plusD(rightHip | rightThighOffset, 0.5)}},
    // C3
    {{set(spine, -1.37), set(neckAndChest, -1.37), set(arms, -0.57)}},
    // C4
    {{set(spine, -1.37), set(neckAndChest, -1.37), set(arms, -0.57), set(leftHip | leftThigh, -0.57),
      set(leftShin, 0.57), set(rightHip, 2.0), set(rightThighOffset, 0.63), set(rightShin, 0.57)}},
    // C5
    {{set(spine, -1.37), set(neckAndChest, -1.37), set(head, -1.37), set(arms, 0.57), set(leftHip, 0.97),
      set(thighsAndShins, 1.57), set(rightHip, 2.0), set(rightThighOffset, -0.082)}},
    // C6
    {{set(spine, 1.54), set(neckAndChest, 1.5), set(head, -1.37), set(arms, 0.57), set(leftHip, 0.97),
      set(thighsAndShins, 1.57), set(rightHip, 2.0), set(rightThighOffset, -0.082)}},
    // C7
    {{set(spine, -1.47), set(neckAndChest, -1.53), set(head, -1.47), plusD(leftArm, 3.3), plusD(rightArm, 2.9),
      set(leftHip, 0.97), set(thighsAndShins, 1.57), set(rightHip, 2.0), set(rightThighOffset, -0.082)}},
    // C8
    {{set(spine, -1.5), set(neckAndChest, -1.54), set(head, -1.27), plusD(leftArm, 0.02), plusD(rightArm, 0.3),
      set(leftHip, 0.97), set(thighsAndShins, 1.57), set(rightHip, 2.0), set(rightThighOffset, -0.082)}},
    // C9
    {{set(spine, -1.57), set(neckAndChest, -1.57), set(head, -1.57), set(arms, 1.57), set(leftHip, 0.97),
      set(thighsAndShins, 1.57), set(rightHip, 2.0), set(rightThighOffset, -0.082)},
     left},
};
// The middle section has no test, so its two frames are drawn and erased whatever the flags say.
// Neither of the first two sections stores anything, so C1 starts from the rest pose.
constexpr Section danceSections[] = {
    {armFlags, danceSwingFrames},
    {std::nullopt, danceReturnFrames},
    {wholeBodyFlags, danceBodyFrames},
};

}  // namespace

// A const at namespace scope would be local to its source file; the extern declarations in the
// included header give these definitions external linkage. The spans inside them point to the
// static tables above.
const DetailedMotion forearmWave{0, waveSections};
const DetailedMotion standStill{1, standSections};
const DetailedMotion rightArmRaise{0, rightArmRaiseSections};
const DetailedMotion forearmSwing{1, forearmSwingSections};
const DetailedMotion armRaise{0, armRaiseSections};
const DetailedMotion legStride{20, legStrideSections};
const DetailedMotion somersault{0, somersaultSections};
const DetailedMotion waistBend{0, waistBendSections};
const DetailedMotion dance{0, danceSections};

}  // namespace quor::scenes
