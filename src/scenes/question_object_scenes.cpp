// The object scenes of the question words 什么 and 啥: the unnamed object drawn as question
// marks, in a row at the object's place, in the subject's hands, along the path of its
// hands while it walks, and at the hands of the verb-object figure while it eats. The two
// differ in their waits, in which held places code 6 updates, and in 什么's apples.
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr Prop mark = Prop::questionMark;

// What the colloquial 啥 does differently.
struct QuestionWord {
    bool updatesBothHeld;  // code 6
    long long wait;        // codes 13, 15 and (啥) 16
    bool apples;           // code 15
    bool waitsInFlash;     // code 16
};
constexpr QuestionWord what{false, 1'000, true, false};
constexpr QuestionWord whatColloquial{true, 600'000, false, true};

void twoInARow(World& world, SceneContext& ctx) {
    setNumeral(world, 2);
    drawRow(world, ctx, mark);
    setNumeral(world, 0);
    showFigure(world);
}
// Two in the row, which stay counted, and into the hands.
void twoIntoHands(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    setNumeral(world, 2);
    rowIntoHands<mark>(world, ctx);
}
template <const QuestionWord& Q>
void handsAgain(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, mark);
    drawUpright(ctx, mark, world.followUp.leftHandPos);
    drawUpright(ctx, mark, world.scene.rightHandPos);
    if (Q.updatesBothHeld) world.scene.heldObjectPos = world.followUp.leftHandPos;
    world.scene.rightHeldObjectPos = world.scene.rightHandPos;
    showFigure(world);
}
void inLeftHand(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawUpright(ctx, mark, world.followUp.leftHandPos);
    showFigure(world);
}
// Over to the second hand of the hand-over.
template <const QuestionWord& Q>
void handOver(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    const auto& points = world.scene.objectHoldPoints;
    drawUpright(ctx, mark, points[0]);
    busyWait(world, Q.wait);
    drawUpright(ctx, mark, points[0]);
    drawUpright(ctx, mark, points[1]);
    showFigure(world);
}

// The hand walk: a mark in each hand at every frame of the subject's walk, left as a trail.
void marksAtHands(World& world, SceneContext& ctx) {
    drawUpright(ctx, mark, world.followUp.leftHandPos);
    drawUpright(ctx, mark, world.scene.rightHandPos);
    showFigure(world);
}
void handWalk(World& world, SceneContext& ctx) {
    drawHeld(world, ctx, mark);
    if (turnOpen(world)) {
        const CarryHandOver& c = world.scene.carry;
        swingHands(world, ctx, c.carryStart, c.carrySpan, world.scene.subjectPos, c.carryStride, marksAtHands);
        marksAtHands(world, ctx);
    }
    drawUpright(ctx, mark, world.scene.rightHandPos);
    drawUpright(ctx, mark, world.followUp.leftHandPos);
}

template <const QuestionWord& Q>
void bite(World& world, SceneContext& ctx) {
    if (Q.apples) biteFromLeftHand(world, ctx, mark, Q.wait, {Prop::apple, mark});
    else biteFromLeftHand(world, ctx, mark, Q.wait, {mark});
}
template <const QuestionWord& Q>
void flashBite(World& world, SceneContext& ctx) {
    flashBiteAcrossHands(world, ctx, mark, Q.waitsInFlash ? Q.wait : 0, 0);
}

template <const QuestionWord& Q>
constexpr CodeRow questionCodes[] = {
    {0, forgetNumeralShown},
    {1, twoInARow},
    {2, shown}, {3, shown}, {4, shown},
    {5, twoIntoHands},
    {6, handsAgain<Q>},
    {7, heldThenHands<mark>},
    {8, shown},
    {9, shown},
    {10, handWalk},
    {11, shown},
    {12, inLeftHand},
    {13, handOver<Q>},
    {14, shown},
    {15, bite<Q>},
    {16, flashBite<Q>},
    {17, biteTaken},
    {18, biteTaken},
};

template <const QuestionWord& Q>
constexpr SceneDescription questionScene(SceneId scene) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = Spot::objectTarget,
            .fallback = {500, 760}, .presets = {{Spot::objectRowOrigin, Spot::objectTarget}, {Amount::rowSpacing, 40}}, .script = &ActionScripts::objectActions,
            .cursor = &ScriptCursors::objectCursor, .codes = questionCodes<Q>};
}
constexpr SceneDescription whatObject = questionScene<what>(sceneNamed("sceneWhatObject"));
constexpr SceneDescription whatColloquialObject = questionScene<whatColloquial>(sceneNamed("sceneWhatColloquialObject"));

}  // namespace

void sceneWhatObject(World& world) { runSceneStep(world, whatObject); }
void sceneWhatColloquialObject(World& world) { runSceneStep(world, whatColloquialObject); }

}  // namespace quor::scenes
