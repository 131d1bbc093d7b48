// The fixed sequences of the tube figure: the rest pose, the salute, the turn-over, the
// exercise routine, the singing mouth and the step back. Each is a table of frames over
// the rest pose at the picked place.
#include "drawing/gl_view.h"
#include "gl_scenes/tube_man_codes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using P = Param;

// Fingers a of both sides bent; everything else at rest.
FigureFrame restAt(const Place& p) { return with(standingAt(p), {{P::finger1aTilt, 1}, {P::finger2aTilt, 1}}); }

constexpr std::array<P, 5> saluteColumns{P::upperArm1Tilt, P::forearm1Tilt, P::finger1aTilt, P::finger1bTilt,
                                         P::finger2aTilt};
// The upper arm rises to 1.1 by the fourth row and stays there while the forearm goes on to 3.6,
// so the later rows move only forearm and fingers. From the sixth row finger1b takes the same tilt
// as finger1a, and finger2a drops from 1 to 0.
constexpr FrameRow<5> saluteFrames[] = {
    {longPause, {0, 0, 1, 0, 1}},       {longPause, {0.5f, 0.5f, 1, 0, 1}}, {longPause, {0.8f, 0.8f, 1, 0, 1}},
    {longPause, {1.1f, 1.3f, 1, 0, 1}}, {longPause, {1.1f, 1.8f, 1, 0, 1}}, {longPause, {1.1f, 2.3f, 0.6f, 0.6f, 0}},
    {longPause, {1.1f, 2.8f, 2.3f, 2.3f, 0}}, {longPause, {1.1f, 3.2f, 3, 3, 0}}, {longPause, {1.1f, 3.6f, 3.6f, 3.6f, 0}},
};

// The order here must match the order of the values in each row, since playFrames pairs them by
// index alone. Fingers have no column, so both keep the bend of restAt through the whole turn.
constexpr std::array<P, 12> turnOverColumns{P::trunkTilt,     P::hipTilt,      P::thigh1Tilt,    P::thigh2Tilt,
                                            P::shin1Tilt,     P::shin2Tilt,    P::upperArm1Tilt, P::forearm1Tilt,
                                            P::upperArm2Tilt, P::forearm2Tilt, P::neckTilt,      P::headTilt};
constexpr long long s = shortPause;
// Rows 2 to 5 swing the arms to -2.2 before the trunk moves in row 6. From there the trunk climbs
// to 6.4, with the hip behind it until row 24, and the two thighs share one value in each row. The
// angles keep growing instead of starting again from 0, except for neck and head, which reach 6 in
// row 20 and are 0 from row 21.
constexpr FrameRow<12> turnOverFrames[] = {
    {longPause, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {s, {0, 0, 0, 0, 0, 0, -0.6f, -0.6f, -0.6f, -0.6f, 0, 0}},
    {s, {0, 0, 0, 0, 0, 0, -0.8f, -0.8f, -0.8f, -0.8f, 0, 0}},
    {s, {0, 0, 0, 0, 0, 0, -1.8f, -1.8f, -1.8f, -1.8f, 0, 0}},
    {s, {0, 0, 0, 0, 0, 0, -2.2f, -2.2f, -2.2f, -2.2f, 0, 0}},
    {s, {0.6f, 0.2f, 0, 0, 0, 0, -1.8f, -1.8f, -1.8f, -1.8f, 0.5f, 0.5f}},
    {s, {0.9f, 0.5f, 0, 0, 0, 0, -1.2f, -1.2f, -1.2f, -1.2f, 0.8f, 0.8f}},
    {s, {1.3f, 0.8f, 0.5f, 0.5f, 0, 0, -0.8f, -0.8f, -0.8f, -0.8f, 1.2f, 1.2f}},
    {s, {1.8f, 1.2f, 0.8f, 0.8f, 1.5f, 1.5f, -0.2f, -0.2f, -0.2f, -0.2f, 1.6f, 1.6f}},
    {s, {2, 1.8f, 1, 1, 2, 2, -0.2f, -0.2f, -0.2f, -0.2f, 2, 2}},
    {s, {2, 1.8f, 1.3f, 1.3f, 2.3f, 2.3f, 0, -0.2f, 0, -0.2f, 2.4f, 2.4f}},
    {s, {2.3f, 2, 1.6f, 1.6f, 2.6f, 2.6f, 0.4f, 0.2f, 0.4f, 0.2f, 2.8f, 2.8f}},
    {s, {2.6f, 2.4f, 2, 2, 2.8f, 2.8f, 0.4f, 0.2f, 0.4f, 0.2f, 3.2f, 3.2f}},
    {s, {3, 2.8f, 2.3f, 2.3f, 3, 3, 0.6f, 0.2f, 0.6f, 0.2f, 3.6f, 3.6f}},
    {s, {3.3f, 3, 2.6f, 2.6f, 3.3f, 3.4f, 0.8f, 0.4f, 0.8f, 0.4f, 4, 4}},
    {s, {3.8f, 3.3f, 3, 3, 3.8f, 3.8f, 1.2f, 0.8f, 1.2f, 0.8f, 4.4f, 4.4f}},
    {s, {4.2f, 3.8f, 3.4f, 3.4f, 4.2f, 4.2f, 1.6f, 1.2f, 1.6f, 1.2f, 4.8f, 4.8f}},
    {s, {4.6f, 4.2f, 3.8f, 3.8f, 4.6f, 4.6f, 2, 1.6f, 2, 1.6f, 5.2f, 5.2f}},
    {s, {5, 4.6f, 4.2f, 4.2f, 5, 5, 2.4f, 2, 2.4f, 2, 5.6f, 5.6f}},
    {s, {5.4f, 5, 4.6f, 4.6f, 5.4f, 5.4f, 2.8f, 2.4f, 2.8f, 2.4f, 6, 6}},
    {s, {6, 5.4f, 5, 5, 5.8f, 5.8f, 3.2f, 2.8f, 3.2f, 2.8f, 0, 0}},
    {s, {6.4f, 5.8f, 5.4f, 5.4f, 6.2f, 6.2f, 3.6f, 3.2f, 3.6f, 3.2f, 0, 0}},
    {s, {6.4f, 5.8f, 6, 6, 6.2f, 6.2f, 4, 3.6f, 4, 3.6f, 0, 0}},
    {s, {6.4f, 6.4f, 6, 6, 6.2f, 6.2f, 4.4f, 4, 4.4f, 4, 0, 0}},
    {s, {6.4f, 6.4f, 6, 6, 6.2f, 6.2f, 5.2f, 4.4f, 5, 4.6f, 0, 0}},
    {s, {6.4f, 6.4f, 6, 6, 6.2f, 6.2f, 5.8f, 5, 5.8f, 5, 0, 0}},
    {s, {6.4f, 6.4f, 6, 6, 6.2f, 6.2f, 6.2f, 5.8f, 6.2f, 5.8f, 0, 0}},
    {s, {6.4f, 6.4f, 6, 6, 6.2f, 6.2f, 6.4f, 6.2f, 6.4f, 6.2f, 0, 0}},
};

// waistDX and waistDY count from the picked place, not from the row before, so a step once taken
// has to be repeated in the later rows: waistDX reaches 1 in row 10 and stays 1 to the end.
constexpr std::array<P, 16> exerciseColumns{P::waistDX,       P::waistDY,       P::trunkTilt,     P::trunkTurn,
                                            P::hipTilt,       P::thigh1Tilt,    P::shin1Tilt,     P::thigh2Tilt,
                                            P::shin2Tilt,     P::upperArm1Tilt, P::forearm1Tilt,  P::upperArm2Tilt,
                                            P::forearm2Tilt,  P::headTilt,      P::headTurn,      P::turnAngle};
constexpr long long l = longPause;
// Frames 24 to 32 switch on a turn that nothing sets; it is 0 here, so the figure keeps facing the viewer.
constexpr float exerciseTurn = 0;
// A row carries one pause, so equal rows hold a pose longer: rows 10 to 12 for three long pauses,
// rows 19 to 23 for five. Row 24 has pause 0, so row 25 follows it at once. The last row brings
// the angles to 0 but keeps the waist offsets at 1 and 0.5, so the routine ends away from the
// place where it began.
constexpr FrameRow<16> exerciseFrames[] = {
    {l, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {l, {0, 0, 0.3f, 0.003f, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0, 0.03f, 0.003f, 0}},
    {l, {0, 0, 0.6f, 0.006f, 0, 0, 0, 0.5f, 0.5f, 0.8f, 0.8f, 0.8f, 0, 0.06f, 0.006f, 0}},
    {l, {0, 0, 1, 0, 0, 0, 0, 0.8f, 0.8f, 0, 0.5f, 0, 0.5f, 0.08f, 0.3f, 0}},
    {l, {0, 0, 0, 0, 0, 0.5f, 0.6f, 1, 1, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {0, 0, 0, 0, 0, 0.8f, 1, 1, 1, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {0, 0, 0, 0, 0, 0.5f, 0.6f, 0.5f, 0.5f, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {0, 0, 0, 0, 0, 0.8f, 1, 0, 0, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {0.5f, 0, 0, 0, 0, 0.8f, 1, -0.5f, -0.5f, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {1, 0, 0, 0, 0, 0.8f, 1, -1, -1, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {1, 0, 0, 0, 0, 0.8f, 1, -1, -1, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {1, 0, 0, 0, 0, 0.8f, 1, -1, -1, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {1, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {1, 0, 0, 0, 0, 0, 0.8f, 0, 0, 0, -0.5f, 0, -0.8f, 0, 0.6f, 0}},
    {l, {1, 1, 0, 0, 0, 0, 0.5f, 0, 0, 0, -0.5f, 0.5f, -0.8f, 0, 0.6f, 0}},
    {l, {1, 1, 0, 0, 0, 0.8f, 0.8f, 0, 0, 0.5f, 0.5f, -0.5f, -0.5f, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0, 1.3f, 1.3f, 0, 0, 1, 1, -1, -1.5f, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0.5f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -1.5f, -2, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0.8f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0.8f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0.8f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0.8f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0, 0.6f, 0}},
    {l, {1, 0.5f, 0, 0, 0.8f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0, 0.6f, 0}},
    {0, {1, 0.5f, 0.8f, 0, 1.3f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 1.3f, 0, 1.5f, 1.3f, 1.3f, 0, 0, 1.5f, 1.5f, -2.5f, -2.5f, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 1.3f, 0, 1.5f, 1.3f, 1.3f, 0, 0, 1, 1, -2.5f, -2.5f, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 1.3f, 0, 1.5f, 1.3f, 1.3f, 0, 0, 0.5f, 0.5f, -2.5f, -2.5f, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 1.3f, 0, 1.5f, 1.3f, 1.3f, 0, 0, 0.5f, 0.5f, -2, -2, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 1, 0, 1, 1, 1, 0, 0, 0.5f, 0.5f, -1, -1, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 0.7f, 0, 0.7f, 0.7f, 0.7f, 0, 0, 0.5f, 0.5f, -0.8f, -0.8f, 0.6f, 0, exerciseTurn}},
    {l, {1, 0.5f, 0.3f, 0, 0.3f, 0.3f, 0.3f, 0, 0, 0.5f, 0.5f, -0.8f, -0.8f, 0.6f, 0.6f, exerciseTurn}},
    {l, {1, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, exerciseTurn}},
};

constexpr std::array<P, 2> mouthColumns{P::mouthSize, P::shiftZ};
// The mouth goes 0, 1, 1, 2, 0, and the repeated row holds size 1 for twice as long. The last row
// also takes shiftZ to -6 in place of the -5 of nearRestAt.
constexpr FrameRow<2> mouthFrames[] = {
    {longPause, {0, -5}}, {longPause, {1, -5}}, {longPause, {1, -5}}, {longPause, {2, -5}}, {longPause, {0, -6}},
};

constexpr std::array<P, 1> stepBackColumns{P::shiftZ};
// Four equal rows hold the figure at -5 for four long pauses; the step to -6 is the last row
// alone, with a pause ten thousand times shorter.
constexpr FrameRow<1> stepBackFrames[] = {
    {longPause, {-5}}, {longPause, {-5}}, {longPause, {-5}}, {longPause, {-5}}, {100'000, {-6}},
};

// The singing and stepping-back frames stand nearer: shift (-2, 1, -5).
FigureFrame nearRestAt(const Place& p) { return with(restAt(p), {{P::shiftX, -2}, {P::shiftZ, -5}}); }

}  // namespace

// Draws and pauses on every call, without asking for the figure's mark, and calls hideFigure last,
// once the pose has had its pause.
void restPoseOnce(World& world, SceneContext&) {
    platform::Gl& gl = *world.os.gl;
    setUpView(gl);
    drawFigure3d(gl, restAt(pickedPlace(world)));
    gl.pace(longPause);
    scenes::hideFigure(world);
}

void salute(World& world, SceneContext&) {
    platform::Gl& gl = *world.os.gl;
    setUpView(gl);
    // Comes before the first frame, so with the nine rows of the table the code takes ten long
    // pauses.
    gl.pace(longPause);
    const Place p = pickedPlace(world);
    // The number of columns is spelled out because the compiler cannot deduce it from a plain
    // array passed where a span is expected.
    playFrames<5>(gl, restAt(p), p, saluteColumns, saluteFrames);
    scenes::hideFigure(world);
}

void turnOver(World& world, SceneContext&) {
    // Without the mark the code leaves at once, with neither view nor pause; salute and
    // exerciseRoutine play in any case.
    if (!scenes::takeFigureShown(world)) return;
    platform::Gl& gl = *world.os.gl;
    setUpView(gl);
    gl.pace(longPause);
    const Place p = pickedPlace(world);
    playFrames<12>(gl, restAt(p), p, turnOverColumns, turnOverFrames);
}

void exerciseRoutine(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    gl.pace(longPause);
    const Place p = pickedPlace(world);
    // One long pause before the table and 31 within it make 32 billion counted passes.
    playFrames<16>(gl, restAt(p), p, exerciseColumns, exerciseFrames);
}

void singingMouth(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    const Place p = pickedPlace(world);
    // No column of this table moves the waist, so the picked place shows only through the base
    // frame.
    playFrames<2>(gl, nearRestAt(p), p, mouthColumns, mouthFrames);
}

void standAndStepBack(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    const Place p = pickedPlace(world);
    playFrames<1>(gl, nearRestAt(p), p, stepBackColumns, stepBackFrames);
}

}  // namespace quor::gl
