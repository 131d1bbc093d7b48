// Ten minutes, as an adverbial of time: while the figure lies down (the first posture
// script) an apple blinks twenty times in XOR, so that the screen ends as it began.
#include "drawing/glyphs.h"
#include "drawing/strokes.h"
#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

constexpr int blinks = 20;
constexpr float appleScale = 6;
constexpr scenes::ScreenPoint applePlace{200, 300};

void forgetNumeral(World& world, SceneContext&) { world.senses.numeralValue = 0; }

void postureView(World& world, SceneContext&) {
    markPostureShown(world);
    setUpView(*world.os.gl);
}

void blinkingApple(World& world, SceneContext& ctx) {
    postureView(world, ctx);
    for (int i = 0; i < blinks; ++i) {
        drawing::drawApple({ctx.dc, platform::RasterOp::xorPen, appleScale, applePlace.x, applePlace.y}, 0,
                           drawing::quarterTurn);
        busyWait(world, 100'000'000);
    }
}

constexpr CodeRow tenMinutesCodes[] = {{0, forgetNumeral}, {92, blinkingApple}, {93, blinkingApple},
                                       {94, postureView}, {95}};

}  // namespace

void sceneTenMinutesAdverbial(World& world) {
    playGlScene(world, scenes::sceneNamed("sceneTenMinutesAdverbial"), tenMinutesCodes,
                &lexicon::ActionScripts::postureActions1, &lexicon::ScriptCursors::postureCursor1);
}

}  // namespace quor::gl
