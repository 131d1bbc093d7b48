// The apple as the object of a simple sentence: a row of two apples handed to the
// figure's hands, carried along its walk and eaten (question, command and exclamation),
// and the answer scenes of the apple (statement) and the elder (question), which carry
// the apple along a path or hand it over on a walk of their own, and show their answer
// glyph for good once a dialogue answer has been shown.
#include "scenes/apple_row.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/poses.h"
#include "scenes/scene_step.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// Read afresh on each call, so a caller sees the hand where the last walk or hand-over left it.
ScreenPoint leftHandOf(World& world) { return world.followUp.leftHandPos; }
ScreenPoint rowOrigin(World& world) { return world.scene.objectRowOrigin; }

// How the question, command and exclamation members differ.
struct HandOverMember {
    bool firstApple;          // 07: an apple before codes 0, 1 and 3
    // Read only when firstApple is set, so the members without it leave all three points empty.
    ScreenPoint code0Apple, code1Apple, code3Apple;
    bool pauseInHandOver;
    bool printsLeftHandX;     // 06: after the hand-over
    CarryPauses carry;
    bool pauseIn13;
    EatingStyle eating;
};
// The first flag of the last group lets the question act on the figure's turn as well in the
// eating codes; the other two members act only on the fruit's turn. pauseIn17 is left at its
// default in all three, so code 17 pauses for each.
constexpr HandOverMember question{false, {}, {}, {}, true, false, {1, true, true}, true, {true, false, true}};
constexpr HandOverMember command{false, {}, {}, {}, true, true, {1, false, false}, true, {false, true, false}};
constexpr HandOverMember exclamation{true, {200, 700}, {300, 600}, {500, 400}, false, false, {2, true, false}, false,
                                     {false, false, false}};

// Does nothing when the turn is already taken, so codes built on it can be repeated without harm.
void turnIfOpen(World& world) {
    if (turnOpen(world)) showFigure(world);
}

template <const HandOverMember& M>
void start(World& world, SceneContext& ctx) {
    if (M.firstApple) appleAt(ctx, M.code0Apple);
    // appleRow draws while i < numeralValue, so a row drawn before code 1 sets the count would be
    // empty.
    world.senses.numeralValue = 0;
    showFigure(world);
}

template <const HandOverMember& M>
void layRow(World& world, SceneContext& ctx) {
    if (M.firstApple) appleAt(ctx, M.code1Apple);
    // The count has to be set before the call because appleRow takes it from the world, not as an
    // argument. With a spacing of 40 the two apples stand at x and x + 40.
    world.senses.numeralValue = 2;
    appleRow(world, ctx, rowOrigin(world), world.scene.objectRowSpacing);
    world.senses.numeralValue = 0;
    showFigure(world);
}

void takeTurn(World& world, SceneContext&) { turnIfOpen(world); }

// Only taking the turn depends on whether it is open. The apple and the pause come on every run of
// the code.
template <const HandOverMember& M>
void turnAndPause(World& world, SceneContext& ctx) {
    turnIfOpen(world);
    if (M.firstApple) appleAt(ctx, M.code3Apple);
    busyWait(world, applePause);
}
void turnAndPauseOnly(World& world, SceneContext&) {
    turnIfOpen(world);
    busyWait(world, applePause);
}

// The row is taken up (drawn again) and an apple goes into each hand.
template <const HandOverMember& M>
void handOver(World& world, SceneContext& ctx) {
    // The guard and the showFigure at the end belong together: the hand-over closes the turn it
    // needs, so a repeat of the code does nothing until the turn is opened again.
    if (!turnOpen(world)) return;
    world.senses.numeralValue = 2;
    // Count, origin and spacing must be the same as in layRow, or this second drawing would not
    // fall on the first row.
    appleRow(world, ctx, rowOrigin(world), world.scene.objectRowSpacing);
    if (M.pauseInHandOver) busyWait(world, applePause);
    takeHands(world, ctx, Prop::apple);
    // Printed after takeHands, so the number is the hand's x once the hand-over is done.
    if (M.printsLeftHandX) world.os.console.printf("%d", world.followUp.leftHandPos.x);
    showFigure(world);
}

void queryMark(World& world, SceneContext& ctx) {
    // Drawn on every run, whether or not the turn is open; only the turn below is conditional.
    drawHowManyMark(world, ctx);
    turnIfOpen(world);
}

template <const HandOverMember& M>
void carry(World& world, SceneContext& ctx) { carryWalk(world, ctx, M.carry); }

void appleAtLeftHand(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    appleAt(ctx, leftHandOf(world));
    showFigure(world);
}

template <const HandOverMember& M>
void betweenSubjectPoints(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    const auto& points = world.scene.nature.subjectApplePos;
    // The first point is drawn twice and the second once. The optional pause lies between the two
    // drawings at the first point, so it sets how long the first of them stands alone.
    appleAt(ctx, points[0]);
    if (M.pauseIn13) busyWait(world, applePause);
    appleAt(ctx, points[0]);
    appleAt(ctx, points[1]);
    showFigure(world);
}

// Binds the style and the code number at compile time, because a code row takes a plain function
// of world and context. No guard is needed here, since eatingCode checks the turn itself.
template <const EatingStyle& E, int Code>
void eat(World& world, SceneContext& ctx) { eatingCode(world, ctx, Code, E); }

// One table per member, built at compile time from its constants. M.eating is passed on by
// reference, which works for a member of a constant only from C++20 on.
template <const HandOverMember& M>
constexpr CodeRow handOverCodes[] = {
    {0, start<M>},        {1, layRow<M>},        {2, takeTurn},          {3, turnAndPause<M>},
    {4, turnAndPauseOnly}, {5, handOver<M>},     {6, heldIntoHands<Prop::apple>},       {7, heldThenHands<Prop::apple>},
    {8, queryMark},       {9, takeTurn},         {10, carry<M>},         {11, takeTurn},
    {12, appleAtLeftHand}, {13, betweenSubjectPoints<M>}, {14, takeTurn},
    {15, eat<M.eating, 15>}, {16, eat<M.eating, 16>}, {17, eat<M.eating, 17>}, {18, eat<M.eating, 18>},
};

// The question's row stands where the object stood before this step's file is read.
void rowAtLastTarget(World& world, SceneContext&) { setRow(world, objectTargetOf(world), 40); }

constexpr SceneDescription appleObject05{.scene = sceneNamed("sceneAppleObject05"), .positionFile = PositionFile::object,
                                  .position = Spot::objectTarget, .fallback = {300, 360}, .pen = ScenePen::keep,
                                  .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                                  .codes = handOverCodes<question>, .prepare = rowAtLastTarget};
// The row is set through settings here and through prepare in the question, so the same function
// reads the object target at another moment of the step.
constexpr SceneDescription appleObject06{.scene = sceneNamed("sceneAppleObject06"), .positionFile = PositionFile::object,
                                  .position = Spot::objectTarget, .fallback = {500, 760},
                                  .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                                  .codes = handOverCodes<command>, .settings = rowAtLastTarget};
// Sets no row of its own: codes 1 and 5 use the origin and spacing already in the world.
constexpr SceneDescription appleObject07{.scene = sceneNamed("sceneAppleObject07"), .positionFile = PositionFile::object,
                                  .position = Spot::objectTarget, .fallback = {500, 760}, .pen = ScenePen::keep,
                                  .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                                  .codes = handOverCodes<exclamation>};

// The answer scenes of the apple (04 at its object point, 0402 at the second one) and the elder.
constexpr EatingStyle answerEating{false, false, false};
constexpr EatingStyle elderEating{false, true, true};

// Has to agree with the position spot in the two descriptions below, objectTarget for 04 and
// actor2ObjectPos for 0402.
template <bool Second>
ScreenPoint ownPoint(World& world) { return Second ? world.scene.actor2ObjectPos : objectTargetOf(world); }

void markTurn(World& world, SceneContext&) { showFigure(world); }
// The opposite of markTurn: the actions that test turnOpen can run after it.
void openTurn(World& world, SceneContext&) { hideFigure(world); }

void rowOfAnswer(World& world, SceneContext& ctx) {
    // Unlike layRow it sets no count, so the number of apples is whatever numeralValue holds: 3
    // gives x, x + 40 and x + 80, and 0 gives none. The spacing is a fixed 40, not
    // objectRowSpacing, and handOverFromRow must use the same figure to meet this row.
    appleRow(world, ctx, rowOrigin(world), 40);
    showFigure(world);
}
void handOverFromRow(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    appleRow(world, ctx, rowOrigin(world), 40);
    takeHands(world, ctx, Prop::apple);
    showFigure(world);
}

template <bool Second>
void carryToObject(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    // The turn is taken before the path is drawn; the guard above has already read it.
    showFigure(world);
    drawHeld(world, ctx, Prop::apple);
    carryPath(world, ctx);
    appleAt(ctx, ownPoint<Second>(world));
    appleAt(ctx, ownPoint<Second>(world));
}

template <bool Second>
void appleAtOwnIfOpen(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    showFigure(world);
    if (!Second) appleAt(ctx, ownPoint<Second>(world));
}
void markTurnOnly(World& world, SceneContext&) { showFigure(world); }

// The held apples are let go; the new ones are not drawn at the hands.
template <bool Second>
void handOnToObject(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    // The held apples are drawn before holdHands records the hands anew. In the other order they
    // would be drawn at the new record instead of where they were held.
    drawHeld(world, ctx, Prop::apple);
    holdHands(world);
    // The second apple goes to the right held-object position here, not to its own point as in
    // codes 11 and 30 to 33.
    appleAt(ctx, Second ? world.scene.rightHeldObjectPos : objectTargetOf(world));
    showFigure(world);
}

// Neither tests nor changes the turn, so each run of codes 30 to 33 draws at the same point again.
template <bool Second>
void appleAtOwn(World& world, SceneContext& ctx) { appleAt(ctx, ownPoint<Second>(world)); }

template <bool Second>
constexpr CodeRow answerAppleCodes[] = {
    {0, markTurn}, {1, rowOfAnswer}, codeRange(2, 4, markTurn), {5, handOverFromRow}, {6, heldIntoHands<Prop::apple>},
    {7, heldThenHands<Prop::apple>}, codeRange(8, 10, markTurn), {11, carryToObject<Second>},
    {12, Second ? markTurnOnly : appleAtOwnIfOpen<false>}, {13, handOnToObject<Second>},
    {14, Second ? markTurnOnly : appleAtOwnIfOpen<false>},
    {15, eat<answerEating, 15>}, {16, eat<answerEating, 16>}, {17, eat<answerEating, 17>}, {18, eat<answerEating, 18>},
    codeRange(30, 33, appleAtOwn<Second>),
};

void answerApple(World&, SceneContext& ctx) { appleAt(ctx, {300, 700}); }

// The statement's row starts at this step's object point; its spacing is left alone.
void rowAtThisTarget(World& world, SceneContext&) {
    // setRow wants a spacing too, so the present one is handed back to it.
    setRow(world, objectTargetOf(world), world.scene.objectRowSpacing);
}

constexpr SceneDescription appleObject04{.scene = sceneNamed("sceneAppleObject04"), .positionFile = PositionFile::object,
                                  .position = Spot::objectTarget, .fallback = {268, 700}, .pen = ScenePen::keep,
                                  .hold = Hold::answerShowMode,
                                  .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                                  .codes = answerAppleCodes<false>, .holdMark = answerApple, .settings = rowAtThisTarget};
// This step's position goes to actor2ObjectPos, from the file's second pair, so the object target
// that rowAtLastTarget reads is not this scene's own point.
constexpr SceneDescription appleObject0402{.scene = sceneNamed("sceneAppleObject0402"), .positionFile = PositionFile::object,
                                    .position = Spot::actor2ObjectPos, .objectPair = 2, .fallback = {268, 700},
                                    .pen = ScenePen::keep, .hold = Hold::answerShowMode,
                                    .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                                    .codes = answerAppleCodes<true>, .holdMark = answerApple, .settings = rowAtLastTarget};

// The elder: a stick figure standing with its hands out.
void elderAt(SceneContext& ctx, ScreenPoint p) { drawFigure(ctx, standingPose, p); }

// The elder takes the apples on a walk of its own: both hands move while they hold them.
void handOverWalk(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    SceneState& s = world.scene;
    drawHeld(world, ctx, Prop::apple);
    holdHands(world);
    // The walk starts beyond the figure's walk end by two strides for each walk frame: an end at
    // 400, a stride of 5 and 10 frames give 400 + 2 * 5 * 10 = 500.
    s.subjectPos = {s.subjectWalkEnd.x + 2 * s.walk.walkStride * s.walk.walkFrames, s.subjectWalkEnd.y};
    // The span below is measured to the same x of 160, so the two numbers must change together.
    // From 500 with a walk step of 10 it is 340 / 10 / 2 = 17.
    objectTargetOf(world) = {160, 700};
    // Without a walk step there is no range to walk.
    s.carry.carrySpan = s.walk.walkStep == 0 ? 0 : (s.subjectPos.x - 160) / s.walk.walkStep / 2;
    // The arm angle is 0.1 i, so the first frame has the left arm at 0.8.
    s.carry.carryStart = 8;
    s.carry.carryStride = s.walk.walkStride;
    const int first = s.carry.carryStart;
    // The lower bound first - 1 makes both loops empty for a zero, negative or short span: a span
    // of 0 gives last = 7, and neither loop runs from 8. The upper bound caps the number of
    // frames.
    const int last = std::clamp(s.carry.carrySpan, first - 1, first + maxObjectFrames / 2);
    // References, not copies: swingHandsAt moves the hands in the world, and the drawings in each
    // frame must follow them.
    ScreenPoint& left = world.followUp.leftHandPos;
    ScreenPoint& right = s.rightHandPos;
    int c = 0;
    const auto frame = [&](int i, bool forward) {
        // Counts frames over both loops and never runs back, so the hip keeps moving the same way
        // while the arm swings out and returns. With a stride of 5 the first frame is 10 beyond
        // subjectPos and the nineteenth 190.
        ++c;
        swingHandsAt(world, i, {s.subjectPos.x + 2 * s.carry.carryStride * c, s.subjectPos.y});
        // Each hand's apple is drawn twice at the same place within the frame, with the pauses in
        // between, before the hands move on. Forward frames pause twice and return frames once.
        appleAt(ctx, left);
        busyWait(world, applePause);
        appleAt(ctx, right);
        if (forward) busyWait(world, applePause);
        appleAt(ctx, left);
        appleAt(ctx, right);
    };
    // Stops short of last, which the return loop plays, so the turning point comes only once. A
    // span of 17 gives 9 frames forward (8 to 16) and 10 back (17 to 8), unless the cap is lower.
    for (int i = first; i < last; ++i) frame(i, true);
    for (int i = last; i >= first; --i) frame(i, false);
    // Drawn once, unlike in the frames, at the hands' final places; holdHands then records those
    // places for later codes.
    appleAt(ctx, left);
    appleAt(ctx, right);
    holdHands(world);
    showFigure(world);
}

void elderAfterEating(World& world, SceneContext& ctx) {
    // The figure depends on the turn being open, but the turn is closed either way, so a repeat of
    // code 18 does not draw it again.
    if (turnOpen(world)) elderAt(ctx, {760, 700});
    showFigure(world);
}
// Serves both codes 30 to 33 and the hold mark, so the two show the figure at the same place.
void elderStands(World&, SceneContext& ctx) { elderAt(ctx, {260, 700}); }

// Codes 1 to 7 follow the answer apple's table. Code 10 has the walk that takes the apples, and
// code 18 draws the figure, where the apple's tables run the eating code.
constexpr CodeRow elderCodes[] = {
    {0, markTurn}, {1, rowOfAnswer}, codeRange(2, 4, markTurn), {5, handOverFromRow}, {6, heldIntoHands<Prop::apple>},
    {7, heldThenHands<Prop::apple>}, {8, openTurn}, {9, markTurn}, {10, handOverWalk}, codeRange(11, 12, markTurn),
    {13, handOnAside}, {14, markTurn}, {15, eat<elderEating, 15>}, {16, eat<elderEating, 16>},
    {17, eat<elderEating, 17>}, {18, elderAfterEating}, codeRange(30, 33, elderStands),
};

void elderPrepares(World& world, SceneContext&) {
    // Must come before setRow, which is given this target: the row then starts at (500, 760), with
    // a second apple at x 540.
    objectTargetOf(world) = {500, 760};
    setRow(world, objectTargetOf(world), 40);
}

constexpr SceneDescription elder{.scene = sceneNamed("sceneElderObject"), .positionFile = PositionFile::object,
                          .position = Spot::objectTarget, .fallback = {160, 700}, .hold = Hold::answerShowMode,
                          .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                          .codes = elderCodes, .holdMark = elderStands, .prepare = elderPrepares};

}  // namespace

// The descriptions are constants, so whatever lasts from one step to the next lives in World. All
// six scenes name the same object script and cursor, and so share one place in it.
void sceneAppleObject05(World& world) { runSceneStep(world, appleObject05); }
void sceneAppleObject06(World& world) { runSceneStep(world, appleObject06); }
void sceneAppleObject07(World& world) { runSceneStep(world, appleObject07); }
void sceneAppleObject04(World& world) { runSceneStep(world, appleObject04); }
void sceneAppleObject0402(World& world) { runSceneStep(world, appleObject0402); }
void sceneElderObject(World& world) { runSceneStep(world, elder); }

}  // namespace quor::scenes
