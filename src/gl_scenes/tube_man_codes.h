// The action codes of the tube-figure scene, by family, and what they share: the picked
// place, the end of the last approach, the frames of a pose over the scene's base frames
// and the tables of frames a code plays.
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "gl_scenes/figure_frame.h"
#include "world/gl_state.h"
#include "gl_scenes/tube_figure.h"
#include "scenes/scene_description.h"

namespace quor::gl {

using scenes::SceneContext;

// The pauses of the scene's frames, as counted passes.
inline constexpr long long shortPause = 100'000'000;
inline constexpr long long longPause = 1'000'000'000;

inline constexpr long long reachPause = 180'000'000;
inline constexpr long long settlePause = 800'000'000;

// At most this many walking frames, however far the picked points lie apart.
inline constexpr int maxApproachFrames = 1000;

// The poses the approach ends in and the reach shows, at the model origin.
inline constexpr FigureFrame standPose = with({}, {{Param::trunkTilt, 1.0f}, {Param::thigh1Tilt, 1.0f}, {Param::shin1Tilt, 1.0f},
                                        {Param::thigh2Tilt, 0.5f}, {Param::upperArm1Tilt, -0.2f},
                                        {Param::forearm1Tilt, -0.2f}});
inline constexpr FigureFrame reachPose =
    with(standPose, {{Param::trunkTilt, 0.5233f}, {Param::upperArm2Tilt, 0.9006f}, {Param::upperArm2Turn, 3.14159f},
                     {Param::forearm2Tilt, 0.5233f}});
// A pose with its waist at `at`.
FigureFrame posed(const FigureFrame& pose, const Place& at);

// The segments of the side-2 arm chain, by the figure's geometry, at a length unit.
Vec3 trunkVector(float tilt, float turn, int unit);
Vec3 upperArm2Vector(float tilt, float turn, int unit);
Vec3 forearm2Vector(float tilt, float turn, int unit);
Vec3 finger2aVector(float tilt, float turn, int unit);

Place pickedPlace(const World& world);
// The figure's place after the last approach.
Place approachEnd(const World& world);
// The base frame of the approach, arm and sequence codes, standing at `p`.
FigureFrame standingAt(const Place& p);

// The opening most sequence codes share: the figure's turn flag taken where it is set,
// then the view set up on the step's context, which it returns.
platform::Gl& takeTurnAndView(World& world);
void viewOnly(World& world, SceneContext&);
void clearShownAndView(World& world, SceneContext&);
void clearShownOnly(World& world, SceneContext&);

// A table of frames: the values of a few parameters per row over a base frame, and the
// pause after each row (0: none).
template <std::size_t N>
struct FrameRow {
    long long pause;
    std::array<float, N> values;
};

template <std::size_t N>
void playFrames(platform::Gl& gl, const FigureFrame& base, const Place& place, const std::array<Param, N>& columns,
                std::span<const FrameRow<N>> rows) {
    for (const FrameRow<N>& row : rows) {
        FigureFrame f = base;
        for (std::size_t k = 0; k < N; ++k) set(f, columns[k], row.values[k], place);
        drawFigure3d(gl, f);
        if (row.pause) gl.pace(row.pause);
    }
}

// Approach and reach.
void approach(World& world, SceneContext&);
void guardedApproach(World& world, SceneContext&);
void reach(World& world, SceneContext&);
void reachAndSettle(World& world, SceneContext&);

// Grasp, carry and hand-over.
void holdFinger(World& world, SceneContext&);
void graspHand(World& world, SceneContext&);
void liftForearm(World& world, SceneContext&);
void straightenAndStep(World& world, SceneContext&);
void moveOff(World& world, SceneContext&);
void publishCarry(World& world, SceneContext&);
void walkOnToSecondTarget(World& world, SceneContext&);
void clearShownFlags(World& world, SceneContext&);
void clearShownFlagsOfObject(World& world, SceneContext&);
void handsAtSecondTarget(World& world, SceneContext&);
void countWalkToObject(World& world, SceneContext&);

// Salute, turn-over, exercise, singing and stepping back.
void restPoseOnce(World& world, SceneContext&);
void salute(World& world, SceneContext&);
void turnOver(World& world, SceneContext&);
void exerciseRoutine(World& world, SceneContext&);
void singingMouth(World& world, SceneContext&);
void standAndStepBack(World& world, SceneContext&);

// Turning and standing.
void stillFrame(World& world, SceneContext&);
void spinWithForearm(World& world, SceneContext&);
void swingShins(World& world, SceneContext&);
void lookTurned(World& world, SceneContext&);
void lookUnturned(World& world, SceneContext&);
void turnSideways(World& world, SceneContext&);
void raisedArmTurned(World& world, SceneContext&);
void raisedArmUnturned(World& world, SceneContext&);
void raisedArmPublished(World& world, SceneContext&);
void raisedArmSpinning(World& world, SceneContext&);

// Postures.
void postureView(World& world, SceneContext&);
void spreadArms(World& world, SceneContext&);
void postureResetView(World& world, SceneContext&);
void postureResetView1(World& world, SceneContext&);
void postureView1(World& world, SceneContext&);
void openMouth(World& world, SceneContext&);
void squat(World& world, SceneContext&);
void squatHeld(World& world, SceneContext&);
void postureView12(World& world, SceneContext&);
void lieDown(World& world, SceneContext&);
void lyingFrames(World& world, SceneContext&);

}  // namespace quor::gl
