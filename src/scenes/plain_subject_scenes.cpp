// The plain-figure subject scenes: 她 (sentence type 5), which stands at its position and
// eats the fruit its object scene draws, publishing where the fruit is held, and the
// still picture of 我 (sentence type 7), which plays no script.
#include "drawing/glyphs.h"
#include "drawing/text_labels.h"
#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "scenes/object_actions.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

drawing::LabelTools labelTools(World& w) { return {w.labels, w.os.clock, w.os.delay}; }

// 她: every figure at the subject's position, each drawn only when the object side has
// taken its turn (figureShown 1), which hands the turn back.
void sheFigure(World& w, SceneContext& c, std::initializer_list<const StickFigurePose*> poses) {
    if (!takeFigureShown(w)) return;
    for (const StickFigurePose* pose : poses) drawPlain(c, *pose, w.scene.subjectPos);
}

void thinkAndFlash(World& w, SceneContext& c) {
    if (w.senses.thinkFlag == 1) drawing::drawBigText(labelTools(w), c.dc, "想", 400, 600);
    sheFigure(w, c, {&plainPose, &plainPose});
}
void handsIn(World& w, SceneContext& c) { sheFigure(w, c, {&plainHandsUpPose}); }
void mouthOpen(World& w, SceneContext& c) { sheFigure(w, c, {&plainArmRaisedWideMouthPose}); }
void handLowered(World& w, SceneContext& c) { sheFigure(w, c, {&plainArmLoweredPose}); }

// The fruit at the mouth and lowered, and its three stages, then the hand at the mouth.
void handToMouth(World& w, SceneContext& c) {
    if (w.scene.flags.figureShown != 1) return;
    placeHeldItems(w, w.scene.subjectPos);
    sheFigure(w, c, {&plainArmRaisedPose});
}

void hookedMark(World&, SceneContext& c) {
    drawing::drawQuestionMark({c.dc, platform::RasterOp::xorPen, 1.51f, 500, 700}, 1.0f, 1.56f);
}
void barDotMark(World&, SceneContext& c) {
    drawing::drawShortBarDot({c.dc, platform::RasterOp::xorPen, 1.57f, 100, 500});
}

// Codes 0-2, 11-20 and 30-34.
constexpr CodeRow sheSubjectCodes[] = {
    {0}, {1}, {2},
    {11, thinkAndFlash},
    {12, handsIn},
    {13, handsIn},
    {14, clearFigureShown},
    {15, handToMouth},
    {16, mouthOpen},
    {17, handLowered},
    {18, mouthOpen},
    {19, clearFigureShown},
    {20, clearFigureShown},
    {30, hookedMark},
    {31}, {32}, {33},
    {34, barDotMark},
};

// 我 (07): 想 while the think flag is set, and the plain figure at rest at (260, 700).
void stillPicture(World& w, SceneContext& c) {
    if (w.senses.thinkFlag == 1) drawing::drawBigText(labelTools(w), c.dc, "想", 300, 700);
    drawPlain(c, withWish(plainPose, w.senses.wishFlag), {260, 700});
}

constexpr SceneDescription sheSubject05{.scene = sceneNamed("sceneSheSubject05"), .fallback = {160, 700},
                                 .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor,
                                 .codes = sheSubjectCodes};
constexpr SceneDescription iSubject07{
    .scene = sceneNamed("sceneISubject07"),
    .presets = {{Spot::subjectPos, {1000, 700}}, {Amount::walkStep, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}},
    .fixed = stillPicture};

}  // namespace

void sceneSheSubject05(World& world) { runSceneStep(world, sheSubject05); }
void sceneISubject07(World& world) { runSceneStep(world, iSubject07); }

}  // namespace quor::scenes
