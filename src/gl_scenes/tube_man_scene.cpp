/*
 * Runs the tube figure's script one step at a time: a table ties each action code to the function
 * that plays it, and one description hands that table to runSceneStep with the script, its cursor
 * and the starting amounts. The codes share their state through world.gl, above all the picked
 * subject point and the last approach. The helpers at the end turn these into places and base
 * frames for the other codes. An approach has to have been recorded before approachEnd gives a
 * place other than the picked one, so the arm codes rely on coming after it.
 */
#include "gl_scenes/tube_man_scene.h"

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "gl_scenes/tube_man_codes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::countAfter;
using scenes::countAlways;
using scenes::countBefore;
using scenes::clockBefore;
using scenes::clockEndAlways;

void openAndPickSubject(World& world) {
    // The pick works on the OpenGL context, so that is opened first.
    openGlContext(world);
    pickSubject(world);
}

// Every code the scene handles; any other stays at the cursor.
constexpr CodeRow tubeManCodes[] = {
    {0},
    {1, approach, countBefore | clockBefore},
    {2, reach, countAfter},
    {3, holdFinger, countAlways},
    {4, graspHand, countAfter},
    {5, liftForearm, countAfter},
    {6, straightenAndStep, countAfter},
    {7, moveOff, countAlways | clockEndAlways},
    {8, clearShownOnly},
    {9, publishCarry},
    {10, walkOnToSecondTarget},
    {11, clearShownFlags},
    {12, clearShownFlagsOfObject},
    {13, handsAtSecondTarget},
    {14, clearShownFlags},
    {19, clearShownOnly},
    {20, clearShownOnly},
    {26, restPoseOnce},
    {27, salute},
    {30, scenes::hideFigure},
    {31, clearShownOnly},
    {32, turnOver},
    {33},
    {34, clearShownAndView},
    {35, exerciseRoutine},
    {36, clearShownAndView},
    {37, clearShownOnly},
    {38, singingMouth},
    {39, clearShownAndView},
    {40, standAndStepBack},
    {45, stillFrame},
    {46, spinWithForearm},
    {47, clearShownAndView},
    {48, clearShownAndView},
    {49, swingShins},
    {50, lookTurned},
    {51, lookUnturned},
    {54, clearShownAndView},
    {55, clearShownAndView},
    {56, turnSideways},
    {57, guardedApproach, countBefore | clockBefore},
    {58, reachAndSettle, countAfter},
    {59, raisedArmTurned},
    {60, raisedArmUnturned},
    {61, clearShownFlags},
    {62, clearShownFlagsOfObject},
    {63, handsAtSecondTarget},
    {64, countWalkToObject},
    {65, raisedArmPublished},
    {66, raisedArmSpinning},
    {67, raisedArmSpinning},
    {68, raisedArmSpinning},
    {80, postureView},
    {81, spreadArms},
    {82, postureResetView},
    {83, postureResetView},
    {84, postureResetView1},
    {85, openMouth},
    {86, openMouth},
    {87, postureView1},
    {88, postureView},
    {89, squat},
    {90, squatHeld},
    {91, postureView},
    {92, postureView12},
    {93, lieDown},
    {94, lyingFrames},
    {95, postureView12},
};

// The stride preset of 20 does not hold throughout: codes 4 and 6 set walkStride to 1, and code 64
// sets it to 20.
constexpr scenes::SceneDescription tubeManScene{
    .scene = scenes::sceneNamed("sceneTubeManSubject"),
    .positionFile = scenes::PositionFile::subject,
    .position = scenes::Spot::subjectPos,
    .fallback = {1000, 700},
    .syncOffset = 0,
    .pen = scenes::ScenePen::red10,
    .presets = {{scenes::Amount::walkStep, 20}, {scenes::Amount::walkStride, 20}},
    .hold = scenes::Hold::subjectStepHold,
    .script = &lexicon::ActionScripts::subjectActions,
    .cursor = &lexicon::ScriptCursors::subjectCursor,
    .budget = 20,
    .codes = tubeManCodes,
    .opening = openAndPickSubject,
};

}  // namespace

void sceneTubeManSubject(World& world) { scenes::runSceneStep(world, tubeManScene); }

Place pickedPlace(const World& world) {
    const WorldPoint& p = world.gl.subjectPoint;
    return {p.x, p.y, p.z};
}

Place approachEnd(const World& world) {
    // Worked out from the current subjectPoint at each call, so changing that point moves the end
    // as well. With p.x 3, stepX 0.05, dirX -1 and 40 frames, x is 3 - 2 = 1; with no frames the
    // result is the picked place itself.
    const Approach& a = world.gl.approach;
    const Place p = pickedPlace(world);
    const auto walked = [&](float step, int dir) {
        return static_cast<double>(step * static_cast<float>(dir) * static_cast<float>(a.frames));
    };
    return {p.x + walked(a.stepX, a.dirX), p.y + walked(a.stepY, a.dirY), p.z + walked(a.stepZ, a.dirZ)};
}

FigureFrame standingAt(const Place& p) {
    FigureFrame f;
    f.waistX = static_cast<float>(p.x), f.waistY = static_cast<float>(p.y), f.waistZ = static_cast<float>(p.z);
    return f;
}

// The waist position the pose came with is dropped; all else in it, angles included, is kept.
FigureFrame posed(const FigureFrame& pose, const Place& at) {
    FigureFrame f = pose;
    const FigureFrame s = standingAt(at);
    f.waistX = s.waistX, f.waistY = s.waistY, f.waistZ = s.waistZ;
    return f;
}

void viewOnly(World& world, SceneContext&) { setUpView(*world.os.gl); }
void clearShownOnly(World& world, SceneContext&) { scenes::takeFigureShown(world); }
void clearShownAndView(World& world, SceneContext&) { takeTurnAndView(world); }

platform::Gl& takeTurnAndView(World& world) {
    // The result is ignored, so callers go on to draw whether or not the figure's mark was set.
    scenes::takeFigureShown(world);
    platform::Gl& gl = *world.os.gl;
    setUpView(gl);
    return gl;
}

}  // namespace quor::gl
