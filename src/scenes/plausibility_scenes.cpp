// The elephant, ant-nest and stone scenes: they draw their thing, store its measure on
// their turn (figureShown 0 for the subject, 1 for the object) and hand the turn back;
// the elephant judges its size against the nest's, then walks by.
#include "scenes/nature_answer_scenes.h"
#include "scenes/plausibility.h"
#include "scenes/scene_step.h"
#include "scenes/walk_by.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr float elephantScale = 1.67f;
constexpr float stoneAngle = 0.1f;
constexpr long long walkByPause = 60'000;


void elephantAt(SceneContext& ctx, ScreenPoint p) { drawing::drawElephant(placed(ctx, elephantScale, p)); }

// Runs after the position file and presets, so these values replace what the file gave; the walk
// end comes last because it copies the position just set.
void elephantSettings(World& world, SceneContext&) {
    SceneState& s = world.scene;
    s.subjectPos = {1000, 600};
    s.walk.walkStep = 20;
    s.subjectWalkEnd = s.subjectPos;
}

// Stores volume 50 and passes the turn to the nest, whose own code 26 stores 9 and passes it back.
// Code 27 compares the two, so both sides must have played code 26 first.
void showElephant(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    storeSubject(world, elephantThing);
    showFigure(world);
    elephantAt(ctx, world.scene.subjectPos);
}

// The size test, then the walk-by towards the nest and back.
void judgeAndWalkBy(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    SceneState& s = world.scene;
    // With 50 against 9 the test fails, which leaves verdict 0 and sets implausibleFlag to 1. The
    // returned result is not used, so the walk follows either way.
    judgePlausibility(world, ctx, Measure::volume, 1);
    const int n = walkByReach(s.subjectPos.x, objectTargetOf(world).x, s.walk.walkStep);
    // showElephant drew the same figure at this point; with an inverting pen this second drawing
    // removes it before the walk begins.
    elephantAt(ctx, s.subjectPos);
    walkBy(world, n, {s.subjectWalkEnd.x, 600}, -2 * s.walk.walkStep, 1, walkByPause,
           [&](ScreenPoint p) { elephantAt(ctx, p); });
    showFigure(world);
}

void elephantAtNest(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    elephantAt(ctx, objectTargetOf(world));
    showFigure(world);
}

constexpr CodeRow elephantCodes[] = {
    {0, forgetNumeral}, {1}, {26, showElephant}, {27, judgeAndWalkBy}, {28, elephantAtNest}, codeRange(29, 33),
};

void placeObject(World& world, ScreenPoint target) {
    setRow(world, {160, 760}, 40);
    objectTargetOf(world) = target;
}

void nestSettings(World& world, SceneContext&) { placeObject(world, {500, 600}); }

void showNest(World& world, SceneContext& ctx) {
    if (turnOpen(world)) return;
    storeObject(world, antNestThing);
    hideFigure(world);
    drawing::drawAntNest(placed(ctx, 1.5f, objectTargetOf(world)));
}

// The turn goes back to the subject only while it is the larger.
void yieldToLarger(World& world, SceneContext&) {
    if (!turnOpen(world) && storedSubjectFails(world, Measure::volume)) hideFigure(world);
}

// Codes 27 and 28 answer judgeAndWalkBy and elephantAtNest, which both end by passing the turn
// here; yieldToLarger gives it back without drawing.
constexpr CodeRow nestCodes[] = {
    {0, forgetNumeral}, {1}, {26, showNest}, codeRange(27, 28, yieldToLarger), codeRange(29, 33),
};

void stoneSettings(World& world, SceneContext&) { placeObject(world, {500, 700}); }

void stoneAt(SceneContext& ctx, float scale, ScreenPoint p) { drawing::drawStone(placed(ctx, scale, p), stoneAngle); }

void showStone(World& world, SceneContext& ctx) {
    if (turnOpen(world)) return;
    storeObject(world, stoneThing);
    hideFigure(world);
    stoneAt(ctx, 10.5f, objectTargetOf(world));
}

// With the fruit's {10, 8} against the stone's {50, 24} the turn goes back; if either subject
// measure is equal or greater, it stays with the object.
void yieldToLessDense(World& world, SceneContext&) {
    if (!turnOpen(world) && storedSubjectFails(world, Measure::density)) hideFigure(world);
}

// The stone breaks: pieces fly left and up, and three stay.
void breakUp(World& world, SceneContext& ctx) {
    const NatureAnswerState& m = world.scene.nature;
    // Only the first density measures count here: a subject of {10, 30} breaks a stone of {50,
    // 24}, although yieldToLessDense would keep the turn for that pair.
    if (!(m.subjectDensity[0] < m.objectDensity[0] && !turnOpen(world))) return;
    const ScreenPoint t = objectTargetOf(world);
    stoneAt(ctx, 10.5f, t);
    // Runs 17 frames of 40 each: from the target (500, 700) the large piece reaches x = 500 - 680
    // = -180 and the small one y = 20. Drawing each piece twice at one point erases it again under
    // an inverting pen.
    for (int k = 1; k <= 25 - 8; ++k) {
        for (int twice = 0; twice < 2; ++twice) stoneAt(ctx, 7.5f, {t.x - 40 * k, t.y});
        for (int twice = 0; twice < 2; ++twice) stoneAt(ctx, 2.5f, {t.x, t.y - 40 * k});
        world.scene.walk.walkFrames = k;
    }
    // The resting places do not continue the last frame: with the target at (500, 700) they are
    // (80, 700), (500, 600) and (440, 660).
    stoneAt(ctx, 7.5f, {80, t.y});
    stoneAt(ctx, 2.5f, {t.x, 600});
    stoneAt(ctx, 1.5f, {t.x - 60, 660});
    hideFigure(world);
}


// Code 23 has to come before 24 and 25, since it stores the stone's density that both of them
// compare.
constexpr CodeRow stoneCodes[] = {
    {0, forgetNumeral}, {1}, {23, showStone}, {24, yieldToLessDense}, {25, breakUp},
    {29}, {30, markAt270}, codeRange(31, 33),
};

constexpr SceneDescription elephant05{.scene = sceneNamed("sceneElephantSubject05"), .positionFile = PositionFile::subject,
                               .position = Spot::subjectPos, .script = &ActionScripts::subjectActions,
                               .cursor = &ScriptCursors::subjectCursor, .codes = elephantCodes,
                               .settings = elephantSettings};
constexpr SceneDescription antNest05{.scene = sceneNamed("sceneAntNestObject05"), .positionFile = PositionFile::none,
                              .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                              .codes = nestCodes, .settings = nestSettings};
constexpr SceneDescription stone{.scene = sceneNamed("sceneStoneObject"), .positionFile = PositionFile::none,
                          .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                          .codes = stoneCodes, .settings = stoneSettings};

}  // namespace

void sceneElephantSubject05(World& world) { runSceneStep(world, elephant05); }
void sceneAntNestObject05(World& world) { runSceneStep(world, antNest05); }
void sceneStoneObject(World& world) { runSceneStep(world, stone); }

}  // namespace quor::scenes
