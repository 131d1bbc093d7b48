// The tree, elephant and ant-nest scenes. The tree blinks and walks its branch; the
// elephant (a subject) and the ant nest (an object) make the size test: each stores its
// volume, passing figureShown between them as a token, and the elephant, walking to the
// nest, marks the statement implausible with a cross above the nest when it is larger.
#include "drawing/glyphs.h"
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "scenes/plausibility.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// What the elephant leaves in implausibleFlag; the answers react only to 1.
constexpr int elephantImplausible = 10000002;

constexpr long long blinkWait = 3'000'000;
constexpr long long slowWait = 6'000'000;
constexpr long long fastWait = 60'000;

ScreenPoint target(World& world) { return world.senses.objectTarget; }

void branchAt(SceneContext& ctx, ScreenPoint at) {
    drawing::drawBranch({ctx.dc, platform::RasterOp::xorPen, 2.1f, at.x, at.y});
}
void elephantAt(SceneContext& ctx, ScreenPoint at) {
    drawing::drawElephant({ctx.dc, platform::RasterOp::xorPen, 1.67f, at.x, at.y});
}

using SizeTestFrame = void (*)(World&, SceneContext&, ScreenPoint);

// From the subject's stand to the left along y = 600, 2 walkSteps a frame: indexes 8 up to
// L - 1 and back from L to 8, L = ((subjectPos.x - objectTarget.x) / walkStep) / 2; the
// return frames count in walkFrames.
void sizeTestWalk(World& world, SceneContext& ctx, SizeTestFrame outbound, SizeTestFrame back) {
    WalkState& w = world.scene.walk;
    if (w.walkStep == 0) return;
    const int last = std::min(((world.scene.subjectPos.x - target(world).x) / w.walkStep) / 2, 8 + maxObjectFrames / 2);
    int c = 0;
    const auto frame = [&] { return ScreenPoint{world.scene.subjectWalkEnd.x - 2 * w.walkStep * ++c, 600}; };
    for (int n = 8; n < last; ++n) outbound(world, ctx, frame());
    for (int n = last; n >= 8; --n) {
        back(world, ctx, frame());
        w.walkFrames = c;
    }
}

// The tree.
void blinkBranch(World& world, SceneContext& ctx) {
    for (int i = 0; i < 3; ++i) {
        busyWait(world, blinkWait);
        branchAt(ctx, {260, 700});
    }
    for (int i = 0; i < 4; ++i) busyWait(world, blinkWait);
}
void branchAtSubject(World& world, SceneContext& ctx) { branchAt(ctx, world.scene.subjectPos); }
void flashBranch(World& world, SceneContext& ctx, ScreenPoint at) {
    branchAt(ctx, at);
    paceFrame(world);
    branchAt(ctx, at);
}
void walkBranch(World& world, SceneContext& ctx) {
    branchAtSubject(world, ctx);
    sizeTestWalk(world, ctx, flashBranch, flashBranch);
    branchAt(ctx, {target(world).x, 600});
}
void leaningLimb(World&, SceneContext& ctx) {
    drawing::drawQuestionMark({ctx.dc, platform::RasterOp::xorPen, 1.57f, 270, 700}, 0.8f, 1.9f);
}

// Codes 0, 1, 19-23 and 29-33.
constexpr CodeRow treeCodes[] = {
    {0, forgetNumeral}, {1},
    {19, blinkBranch},
    {20},
    {21, branchAtSubject},
    {22, walkBranch},
    {23},
    {29, leaningLimb},
    {30, leaningLimb},
    {31}, {32}, {33},
};

// The elephant: it acts while figureShown is 0 and leaves it 1.
void elephantArrives(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    storeSubject(world, elephantThing);
    showFigure(world);
    elephantAt(ctx, world.scene.subjectPos);
    busyWait(world, slowWait);
}
void elephantFast(World& world, SceneContext& ctx, ScreenPoint at) {
    elephantAt(ctx, at);
    busyWait(world, fastWait);
    elephantAt(ctx, at);
    busyWait(world, fastWait);
}
void elephantSlow(World& world, SceneContext& ctx, ScreenPoint at) {
    busyWait(world, slowWait);
    elephantAt(ctx, at);
    busyWait(world, slowWait);
    elephantAt(ctx, at);
    busyWait(world, slowWait);
}
void sizeTestAndWalk(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    judgePlausibility(world, ctx, Measure::volume, elephantImplausible, true);
    elephantAt(ctx, world.scene.subjectPos);
    busyWait(world, slowWait);
    sizeTestWalk(world, ctx, elephantFast, elephantSlow);
    showFigure(world);
}
void elephantAtNest(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    elephantAt(ctx, target(world));
    showFigure(world);
}

// Codes 0, 1 and 26-33.
constexpr CodeRow elephantCodes[] = {
    {0, forgetNumeral}, {1},
    {26, elephantArrives},
    {27, sizeTestAndWalk},
    {28, elephantAtNest},
    {29}, {30}, {31}, {32}, {33},
};

// The ant nest: it acts while figureShown is 1 and leaves it 0.
void nestAppears(World& world, SceneContext& ctx) {
    if (turnOpen(world)) return;
    storeObject(world, antNestThing);
    world.scene.flags.figureShown = 0;
    const ScreenPoint t = target(world);
    drawing::drawAntNest({ctx.dc, platform::RasterOp::xorPen, 1.5f, t.x, t.y});
}
void nestYields(World& world, SceneContext&) {
    if (!turnOpen(world) && storedSubjectFails(world, Measure::volume)) world.scene.flags.figureShown = 0;
}

// Codes 0, 1 and 26-33.
constexpr CodeRow antNestCodes[] = {
    {0, forgetNumeral}, {1},
    {26, nestAppears},
    {27, nestYields},
    {28, nestYields},
    {29}, {30}, {31}, {32}, {33},
};

constexpr SceneDescription treeObject{
    .scene = sceneNamed("sceneTreeObject"), .positionFile = PositionFile::none,
    .presets = {{Spot::subjectPos, {1000, 600}}, {Spot::objectTarget, {300, 600}}, {Amount::walkStep, 20},
                {Spot::subjectWalkEnd, Spot::subjectPos}},
    .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor, .codes = treeCodes};
constexpr SceneDescription elephantSubject04{
    .scene = sceneNamed("sceneElephantSubject04"), .position = Spot::subjectPos,
    .presets = {{Spot::subjectPos, {1000, 600}}, {Amount::walkStep, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}},
    .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor, .codes = elephantCodes};
constexpr SceneDescription antNestObject04{
    .scene = sceneNamed("sceneAntNestObject04"), .positionFile = PositionFile::none,
    .presets = {{Spot::objectRowOrigin, {160, 760}}, {Amount::rowSpacing, 40}, {Spot::objectTarget, {500, 600}}}, .script = &ActionScripts::objectActions,
    .cursor = &ScriptCursors::objectCursor, .codes = antNestCodes};

}  // namespace

void sceneTreeObject(World& world) { runSceneStep(world, treeObject); }
void sceneElephantSubject04(World& world) { runSceneStep(world, elephantSubject04); }
void sceneAntNestObject04(World& world) { runSceneStep(world, antNestObject04); }

}  // namespace quor::scenes
