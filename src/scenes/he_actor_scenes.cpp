// The actor scenes of 他: actors 1 and 2 (one family, one code table with the walk and
// the placement codes swapped) and actor 3, with the clause-link label, the step labels
// and the walk-end poses.
#include <array>

#include "drawing/text_labels.h"
#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ClauseLinkSlotId;
using lexicon::ScriptCursors;

void drawClauseLink(World& world, SceneContext& ctx, ClauseLinkSlotId id) {
    const lexicon::ClauseLinkSlot& slot = world.senses.clauseLink(id);
    // Views the mark in place by the size of its array, so it needs no terminating zero.
    const std::string_view mark(slot.mark.data(), slot.mark.size());
    drawing::drawLevelLabel({world.labels, world.os.clock, world.os.delay}, ctx.dc, mark, slot.level,
                            slot.value, 80, 600);
}
// Slot b is gated by its value but slot c by its level; a zero or negative number there leaves the
// label undrawn, whatever the other field holds.
void showClauseLinkB(World& world, SceneContext& ctx) {
    if (world.senses.clauseLink(ClauseLinkSlotId::b).value > 0) drawClauseLink(world, ctx, ClauseLinkSlotId::b);
}
void showClauseLinkC(World& world, SceneContext& ctx) {
    if (world.senses.clauseLink(ClauseLinkSlotId::c).level > 0) drawClauseLink(world, ctx, ClauseLinkSlotId::c);
}

// Actor 2 stands at its walk end unseen.
void placeWalkEndUnseen(World& world, SceneContext& ctx) {
    // Called for its effect on the flag alone: the result is dropped, so the walk end is placed
    // whether or not a figure was shown.
    takeFigureShown(world);
    placeWalkEnd(world, ctx);
}

// Bows and straightens at the own position; the right hand published from `rightBase`.
void bowAndStraightenAtOwn(World& world, SceneContext& ctx, ScreenPoint rightBase) {
    const ScreenPoint o = ownOf(world, ctx);
    drawFigure(ctx, bowArmsDownPose, o);
    // publishHands writes just the hands a set names, so splitting handSet5 lets each hand take
    // its own base. The actors share these two points, and a later publisher overwrites them.
    publishHands(world, leftOnly(handSet5), o);
    publishHands(world, rightOnly(handSet5), rightBase);
    drawFigure(ctx, bowArmsDownPose, o);
    drawFigure(ctx, armBackPose, o);
}
void bowAndStraightenAtOwn(World& world, SceneContext& ctx) { bowAndStraightenAtOwn(world, ctx, ownOf(world, ctx)); }
// Only the right hand uses the fixed base; the figure and the left hand stay at the own position.
// In handPoint the arm of handSet5 adds about 28.8 to x and 70.8 to y, and the constants about
// -7.9 and -66, so (260, 700) gives (280, 704) after truncation.
void bowAndStraightenBeside(World& world, SceneContext& ctx) { bowAndStraightenAtOwn(world, ctx, {260, 700}); }

// Actor 3 erases the previous pose by drawing it twice and only publishes the hands.
void eraseTwiceAndPublish(World& world, SceneContext& ctx, const StickFigurePose& pose, const HandSet& hands) {
    // Without a shown figure the step ends here, before the walk end is placed, and the hands keep
    // their earlier points.
    if (!takeFigureShown(world)) return;
    const ScreenPoint w = placeWalkEnd(world, ctx);
    drawFigure(ctx, pose, w);
    drawFigure(ctx, pose, w);
    publishHands(world, hands, w);
}
// These serve codes 5 and 6 of actor 3. They publish the sets that usualTakeHands lists as armBack
// and letGo, although the pose drawn at code 5 is still the arms-down bow.
void armsDownTwice(World& world, SceneContext& ctx) { eraseTwiceAndPublish(world, ctx, bowArmsDownPose, handSet5); }
void armBackTwice(World& world, SceneContext& ctx) { eraseTwiceAndPublish(world, ctx, armBackPose, handSet6); }

constexpr std::uint8_t walkBook = countBefore | clockBefore;

// What the members of the family do differently, by code.
struct HeMember {
    Action clauseLink, code1;
    // Each bookkeeping byte belongs to the action just before it. The tables below fill this
    // struct by position, so a walk that moves between codes 1 and 2 must take its walkBook along.
    std::uint8_t book1;
    Action code2;
    std::uint8_t book2;
    Action code5, code6, code13;
};

// Codes 0-24 and 36-38.
constexpr std::array<CodeRow, 28> heCodes(const HeMember& m) {
    // Codes 0 to 24 give 25 rows and 36 to 38 three more, the 28 of the return type. A surplus row
    // fails to compile, but a missing one is silently filled up with a default row.
    return {{
        {0, m.clauseLink},
        {1, m.code1, m.book1},
        {2, m.code2, m.book2},
        {3, bowAtWalkEnd, countAlways},
        {4, lowerArmAtWalkEnd, countAfter},
        {5, m.code5, countAfter},
        {6, m.code6, countAfter},
        {7, flashUprightAtWalkEnd, labelsAlways},
        {8, uprightAtWalkEnd},
        {9, showUprightAtWalkEnd},
        {10, walkOnWhenShown, countAfter},
        {11, bowAtOwn, countAlways},
        {12, reachAtOwn, countAfter},
        {13, m.code13, countAfter},
        {14, poseSequenceAtOwn, countAfter},
        {15, nullptr, labelsAlways},
        {16},
        {17, walkAway, walkBook},
        {18, nullptr, countAfter},
        {19, nullptr, countAlways},
        {20, nullptr, countAfter},
        {21, nullptr, countAfter},
        {22, nullptr, countAfter},
        {23, nullptr, labelsAlways},
        {24}, {36}, {37}, {38},
    }};
}
// Actors 1 and 2 swap the walk and the placement; actor 3 walks on code 2 only.
constexpr auto heActor1Codes = heCodes({showClauseLinkB, walkToObject, walkBook, arriveAtWalkEnd, countAfter,
                                        armBackAtWalkEnd, letGoAtWalkEnd, bowAndStraightenAtOwn});
constexpr auto heActor2Codes = heCodes({showClauseLinkB, placeWalkEndUnseen, countAfter, walkToObject, walkBook,
                                        armBackAtWalkEnd, letGoAtWalkEnd, bowAndStraightenAtOwn});
// Differs from actor 2 in five entries: the link comes from slot c, code 1 clears the flag without
// placing anything, and codes 5, 6 and 13 have handlers of their own.
constexpr auto heActor3Codes = heCodes({showClauseLinkC, clearFigureShown, countAfter, walkToObject, walkBook,
                                        armsDownTwice, armBackTwice, bowAndStraightenBeside});

// walkAway names the same two spots as walk, with both 1s turned into -1, while walkOn starts from
// the walk end and heads for the second target.
constexpr Cast heActor1Cast{
    .own = Spot::subjectPos, .target = Spot::objectTarget, .walkEnd = Spot::subjectWalkEnd,
    .second = Spot::actor2ObjectPos, .replacesWalkEnd = false,
    .walk = {Spot::subjectPos, Spot::objectTarget, 1, Fallback::formA, 1, Mover::figure, RestPose::fallbackOnly},
    .walkOn = {Spot::subjectWalkEnd, Spot::actor2ObjectPos, 1, Fallback::formB, -1},
    .walkAway = {Spot::subjectPos, Spot::objectTarget, -1, Fallback::formA, -1, Mover::figure, RestPose::always},
    .markFlight = {}};
// The second target is actor 3's object, just as actor 1's is actor 2's. The stride of 20 is given
// here as ownStride, because the scene description of actor 2 has no walkStride preset.
constexpr Cast heActor2Cast{
    .own = Spot::actor2Pos, .target = Spot::actor2ObjectPos, .walkEnd = Spot::actor2WalkEnd,
    .second = Spot::actor3ObjectPos, .ownStride = 20, .replacesWalkEnd = false,
    .walk = {Spot::actor2Pos, Spot::actor2ObjectPos, 1, Fallback::formC, 1, Mover::figure, RestPose::fallbackOnly},
    .walkOn = {Spot::actor2WalkEnd, Spot::actor3ObjectPos, 1, Fallback::formB, -1},
    .walkAway = {Spot::actor2Pos, Spot::actor2ObjectPos, -1, Fallback::formC, -1, Mover::figure, RestPose::always},
    .markFlight = {}};
// Actor 3's second walk heads for the window's corner unless its object is not placed.
constexpr Cast heActor3Cast{
    .own = Spot::actor3Pos, .target = Spot::actor3ObjectPos, .walkEnd = Spot::actor3WalkEnd,
    .second = Spot::actor3ObjectPos,
    .walk = {Spot::actor3Pos, Spot::actor3ObjectPos},
    .walkOn = {Spot::actor3WalkEnd, Spot::origin, 1, Fallback::formB, -1, Mover::figure, RestPose::none,
               Spot::actor3ObjectPos},
    .walkAway = {Spot::actor3Pos, Spot::actor3ObjectPos, -1, Fallback::formC, -1, Mover::figure, RestPose::always},
    .markFlight = {}};

// Each actor plays its own script at its own cursor, so a step of one does not advance another.
constexpr SceneDescription heActor1{.scene = sceneNamed("sceneHeActor1"), .position = Spot::subjectPos, .syncOffset = 1,
                             .presets = {{Amount::walkStride, 20}}, .script = &ActionScripts::actor1Actions,
                             .cursor = &ScriptCursors::actor1Cursor, .codes = heActor1Codes, .cast = &heActor1Cast};
constexpr SceneDescription heActor2{.scene = sceneNamed("sceneHeActor2"), .position = Spot::actor2Pos, .syncOffset = 2,
                             .script = &ActionScripts::actor2Actions, .cursor = &ScriptCursors::actor2Cursor,
                             .codes = heActor2Codes, .cast = &heActor2Cast};
constexpr SceneDescription heActor3{.scene = sceneNamed("sceneHeActor3"), .position = Spot::actor3Pos,
                             .fallback = {800, 700}, .syncOffset = 3, .presets = {{Amount::walkStride, 20}},
                             .script = &ActionScripts::actor3Actions, .cursor = &ScriptCursors::actor3Cursor,
                             .codes = heActor3Codes, .cast = &heActor3Cast};

}  // namespace

void sceneHeActor1(World& world) { runSceneStep(world, heActor1); }
void sceneHeActor2(World& world) { runSceneStep(world, heActor2); }
void sceneHeActor3(World& world) { runSceneStep(world, heActor3); }

}  // namespace quor::scenes
