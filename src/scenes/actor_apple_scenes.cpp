// The apples that the three actors of a compound sentence hold: one family over each
// actor's object script, at a cursor that no sentence rewinds. The apple is drawn in a
// row, taken into the hands of the figure drawn last, carried along the actor's walk,
// bitten in the hands of the verb-object figure, or put down at its place. Actor 2's
// scene is the fullest member; actor 3's and actor 1's differ in a few codes.
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr Prop apple = Prop::apple;
constexpr ScreenPoint besideSubject{160, 680};


void appleAtRowOrigin(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    appleAt(ctx, world.scene.objectRowOrigin);
    showFigure(world);
}

// Put down beside the subject: for a moment (actor 2) or to stay.
template <bool Stays>
void heldThenBesideSubject(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, apple);
    holdHands(world);
    appleAt(ctx, besideSubject);
    if (!Stays) {
        busyWait(world, 6'000'000);
        appleAt(ctx, besideSubject);
    }
    showFigure(world);
}

template <long long Wait>
void firstBite(World& world, SceneContext& ctx) {
    biteFromLeftHand(world, ctx, apple, Wait, {apple});
}
template <long long Wait>
void flashBite(World& world, SceneContext& ctx) {
    flashBiteAcrossHands(world, ctx, apple, Wait, Wait);
}

// The hands leave the apples there after the frames.
void applesStayInHands(World& world, SceneContext& ctx) {
    appleAt(ctx, world.followUp.leftHandPos);
    appleAt(ctx, world.scene.rightHandPos);
    holdHands(world);
    showFigure(world);
}

// The carry: from the actor's walk end towards actor 3's object, or, where that is not
// placed (and always for actor 3), away from the fallback target, counting its frames.
template <Spot From, bool AlwaysFallback>
void carry(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, apple);
    SceneState& s = world.scene;
    s.carry.carryStart = 8;
    s.carry.carryStride = s.walk.walkStride;
    const ScreenPoint start = spot(world, From);
    if (!AlwaysFallback && s.actor3ObjectPos != ScreenPoint{}) {
        replayWalk(world, ctx, start, s.actor3ObjectPos, apple, 1, false);
    } else {
        s.walk.walkFallbackTarget = walkFallbackPoint;
        replayWalk(world, ctx, start, walkFallbackPoint, apple, -1, true);
    }
    applesStayInHands(world, ctx);
}

// The hand replay: the hands of a figure walking right from the subject's walk end, with
// an apple flashed in each at every frame.
void flashApplesAtHands(World& world, SceneContext& ctx) {
    for (int i = 0; i < 2; ++i) {
        appleAt(ctx, world.followUp.leftHandPos);
        appleAt(ctx, world.scene.rightHandPos);
    }
}
void handReplay(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    SceneState& s = world.scene;
    drawHeld(world, ctx, apple);
    holdHands(world);
    const int stride = s.walk.walkStride;
    s.subjectPos = {s.subjectWalkEnd.x + 2 * stride * s.walk.walkFrames, s.subjectWalkEnd.y};
    world.senses.objectTarget = {160, 700};
    // With no walk yet there is no step to divide by: no frames.
    if (s.walk.walkStep != 0) {
        s.carry = {8, ((s.subjectPos.x - 160) / s.walk.walkStep) / 2, stride};
        swingHands(world, ctx, s.carry.carryStart, s.carry.carrySpan, s.subjectPos, s.carry.carryStride,
                   flashApplesAtHands);
    }
    applesStayInHands(world, ctx);
}

// Actor 1 takes the hands whatever the turn; with the turn open it lets go at once.
void rowIntoHandsAndLetGo(World& world, SceneContext& ctx) {
    drawRow(world, ctx, apple);
    takeHands(world, ctx, apple);
    if (!turnOpen(world)) return;
    appleAt(ctx, world.followUp.leftHandPos);
    appleAt(ctx, world.scene.rightHandPos);
    showFigure(world);
}
void heldIntoHandsAnyTurn(World& world, SceneContext& ctx) {
    drawHeld(world, ctx, apple);
    takeHands(world, ctx, apple);
}
void atActor1Place(World&, SceneContext& ctx) { appleAt(ctx, {268, 700}); }

// What the members do differently, by code.
struct AppleMember {
    Action code0, code3, code5, code6, code7, code8, code10, code13, code15, code16, code30;
};
constexpr AppleMember actor2Apple{shown, shown, rowIntoHands<apple>, heldIntoHands<apple>, heldThenHands<apple>,
                                  appleAtRowOrigin, carry<Spot::actor2WalkEnd, false>, heldThenBesideSubject<false>,
                                  firstBite<0>, flashBite<0>, atOwnPlace<apple>};
constexpr AppleMember actor3Apple{shown, shown, rowIntoHands<apple>, heldIntoHands<apple>, heldThenHands<apple>,
                                  shown, carry<Spot::actor3WalkEnd, true>, heldThenBesideSubject<true>,
                                  firstBite<0>, flashBite<0>, atOwnPlace<apple>};
constexpr AppleMember actor1Apple{nullptr, nullptr, rowIntoHandsAndLetGo, heldIntoHandsAnyTurn, heldIntoHandsAnyTurn,
                                  nullptr, handReplay, heldThenBesideSubject<true>,
                                  firstBite<100>, flashBite<100>, atActor1Place};

// Codes 0-18 and 30-33.
constexpr std::array<CodeRow, 23> appleCodes(const AppleMember& m) {
    return {{
        {0, m.code0},
        {1, rowShown<apple>},
        {2, shown},
        {3, m.code3},
        {4, m.code3},
        {5, m.code5},
        {6, m.code6},
        {7, m.code7},
        {8, m.code8},
        {9, shown},
        {10, m.code10},
        {11, shown},
        {12, shown},
        {13, m.code13},
        {14, shown},
        {15, m.code15},
        {16, m.code16},
        {17, biteTaken},
        {18, biteTaken},
        {30, m.code30}, {31, m.code30}, {32, m.code30}, {33, m.code30},
    }};
}
constexpr auto actor1AppleCodes = appleCodes(actor1Apple);
constexpr auto actor2AppleCodes = appleCodes(actor2Apple);
constexpr auto actor3AppleCodes = appleCodes(actor3Apple);

constexpr SceneDescription appleOfActor1{
    .scene = sceneNamed("sceneAppleOfActor1"), .positionFile = PositionFile::object, .position = Spot::objectTarget,
    .fallback = {160, 700}, .syncOffset = 1, .presets = {{Spot::objectRowOrigin, {500, 760}}, {Amount::rowSpacing, 40}},
    .script = &ActionScripts::actor1ObjectActions, .cursor = &ScriptCursors::actor1ObjectCursor,
    .codes = actor1AppleCodes};
constexpr SceneDescription appleOfActor2{
    .scene = sceneNamed("sceneAppleOfActor2"), .positionFile = PositionFile::object,
    .position = Spot::actor2ObjectPos, .fallback = {268, 700}, .syncOffset = 2, .presets = {{Spot::objectRowOrigin, Spot::objectTarget}, {Amount::rowSpacing, 40}},
    .script = &ActionScripts::actor2ObjectActions, .cursor = &ScriptCursors::actor2ObjectCursor,
    .codes = actor2AppleCodes};
constexpr SceneDescription appleOfActor3{
    .scene = sceneNamed("sceneAppleOfActor3"), .positionFile = PositionFile::object,
    .position = Spot::actor3ObjectPos, .fallback = {268, 700}, .syncOffset = 3, .presets = {{Spot::objectRowOrigin, Spot::objectTarget}, {Amount::rowSpacing, 40}},
    .script = &ActionScripts::actor3ObjectActions, .cursor = &ScriptCursors::actor3ObjectCursor,
    .codes = actor3AppleCodes};

}  // namespace

void sceneAppleOfActor1(World& world) { runSceneStep(world, appleOfActor1); }
void sceneAppleOfActor2(World& world) { runSceneStep(world, appleOfActor2); }
void sceneAppleOfActor3(World& world) { runSceneStep(world, appleOfActor3); }

}  // namespace quor::scenes
