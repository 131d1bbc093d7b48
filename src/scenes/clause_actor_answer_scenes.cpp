// The people of a compound sentence's clauses as answer figures: person A and the mouth
// as the object of clause 2 of a question, and the robot as the subject of clause 2 of a
// question (it leaves the harm markers and shows the robot rule) or the object of clause 1.
#include "scenes/nature_answer_scenes.h"
#include "scenes/poses.h"
#include "scenes/scene_glyphs.h"
#include "scenes/scene_step.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr long long shortWait = 2'000, longWait = 20'000;

// Person A and the mouth both name objectDrawPos as their position, so the figure stands 130 to
// the right of it: from the fallback (240, 700) it is drawn at (370, 700).
void standAnswerFigure(World& world, SceneContext& ctx) {
    const ScreenPoint at = world.scene.nature.objectDrawPos;
    drawFigure(ctx, strideStandPose, {at.x + 130, at.y});
}

// Adapts countStep to the signature that the code tables call; the context goes unused because
// nothing is drawn.
void countAction(World& world, SceneContext&) { countStep(world); }

constexpr CodeRow personACodes[] = {
    {0}, codeRange(5, 6), codeRange(8, 10), codeRange(16, 17), codeRange(18, 19, countAction),
    codeRange(23, 25), codeRange(41, 42), {43, standAnswerFigure}, {44},
};
// The mouth draws its figure at code 3, person A at code 43; codes 18 and 19 count a step in both
// tables.
constexpr CodeRow mouthCodes[] = {
    codeRange(0, 2), {3, standAnswerFigure}, codeRange(4, 6), codeRange(8, 10), codeRange(16, 17),
    codeRange(18, 19, countAction), codeRange(23, 25),
};

void robotAtTarget(World& world, SceneContext& ctx) { drawPlain(ctx, plainPose, objectTargetOf(world)); }

constexpr CodeRow robotOfActor1Codes[] = {
    {0}, codeRange(5, 10), codeRange(16, 19), codeRange(23, 25), {41, robotAtTarget}, codeRange(42, 44),
};

// Two of the three harm markers are set here, at code 42, and the third at code 43, so the script
// has to reach 42 first if the test in robotEthicsStep is to find the values of this scene. The
// pose is drawn once and stays.
void robotStands(World& world, SceneContext& ctx) {
    AnswerExchange& a = world.answers;
    a.harmMarker1 = harmMarkerValue1;
    a.harmMarker2 = harmMarkerValue2;
    drawPlain(ctx, plainPose, world.scene.actor2Pos);
}

// The robot rule: the marker printed, the third harm marker, and with all three the cross
// mark and the rule; then the robot walks up, swings once more per 能打, and stands.
void robotEthicsStep(World& world, SceneContext& ctx) {
    AnswerExchange& a = world.answers;
    world.robotVariantObject.variantField = robotMarkerValue;
    world.os.console.printf("%d", world.robotVariantObject.variantField);
    // Has to come before the test below, which looks at this marker along with the two that
    // robotStands leaves.
    a.harmMarker3 = harmMarkerValue3;
    if (a.robotHarmMarkersHold()) {
        drawing::drawCrossMark(placed(ctx, 1.2f, {600, 700}));
        world.os.console.write("机器人不得伤害人类！保护并服务人类是机器人的天职。");
    }
    const ScreenPoint p = world.scene.actor2Pos;
    const ScreenPoint near{p.x + 120, p.y};
    // Every walking and swinging frame is a pair of equal drawings with the wait between them; the
    // final standing pose is drawn once, outside this helper.
    const auto twice = [&](const drawing::StickFigurePose& pose, ScreenPoint at, long long wait) {
        drawPlain(ctx, pose, at);
        busyWait(world, wait);
        drawPlain(ctx, pose, at);
    };
    // The approach goes in three steps of 40: with actor2Pos at (160, 700) the figure appears at x
    // = 200, 240 and then 280, which is `near`.
    twice(plainPose, {p.x + 40, p.y}, 0);
    twice(plainPose, {p.x + 80, p.y}, 0);
    busyWait(world, shortWait);
    twice(plainPose, near, shortWait);
    // The bound is inclusive, so a flag of 0 gives one swing and 1 gives two. The long swing after
    // the loop comes on top of these and does not depend on the flag.
    for (int k = 0; k <= world.followUp.canHitFlag; ++k) twice(robotSwingPose, near, shortWait);
    twice(robotSwingPose, near, longWait);
    busyWait(world, shortWait);
    drawPlain(ctx, plainPose, near);
}

constexpr CodeRow robotActor2Codes[] = {
    {0}, codeRange(5, 10), codeRange(16, 19), codeRange(23, 25), {41}, {42, robotStands}, {43, robotEthicsStep}, {44},
};

// Script and cursor are pointers to members, so the constant holds no state of the world itself.
// The mouth names the same script, cursor and position and differs in its scene name and code
// table.
constexpr SceneDescription personA{.scene = sceneNamed("scenePersonAOfActor2Question"), .positionFile = PositionFile::object,
                            .position = Spot::objectDrawPos, .fallback = {240, 700}, .syncOffset = 2,
                            .script = &ActionScripts::actor2ObjectActions,
                            .cursor = &ScriptCursors::actor2ObjectCursor, .codes = personACodes};
constexpr SceneDescription mouth{.scene = sceneNamed("sceneMouthOfActor2Question"), .positionFile = PositionFile::object,
                          .position = Spot::objectDrawPos, .fallback = {240, 700}, .syncOffset = 2,
                          .script = &ActionScripts::actor2ObjectActions,
                          .cursor = &ScriptCursors::actor2ObjectCursor, .codes = mouthCodes};
// The position named here is the field that robotStands and robotEthicsStep read, so changing one
// means changing the others.
constexpr SceneDescription robotActor2{.scene = sceneNamed("scenePersonCActor2Question"),
                                .positionFile = PositionFile::subject, .position = Spot::actor2Pos,
                                .fallback = {160, 700}, .syncOffset = 2, .script = &ActionScripts::actor2Actions,
                                .cursor = &ScriptCursors::actor2Cursor, .codes = robotActor2Codes};
// As the object of clause 1 the robot follows actor 1's object script and cursor with sync offset
// 1, where the three clause 2 descriptions use 2.
constexpr SceneDescription robotOfActor1{.scene = sceneNamed("scenePersonCOfActor1"), .positionFile = PositionFile::object,
                                  .position = Spot::objectTarget, .fallback = {160, 700}, .syncOffset = 1,
                                  .script = &ActionScripts::actor1ObjectActions,
                                  .cursor = &ScriptCursors::actor1ObjectCursor, .codes = robotOfActor1Codes};

}  // namespace

void scenePersonAOfActor2Question(World& world) { runSceneStep(world, personA); }
void sceneMouthOfActor2Question(World& world) { runSceneStep(world, mouth); }
void scenePersonCActor2Question(World& world) { runSceneStep(world, robotActor2); }
void scenePersonCOfActor1(World& world) { runSceneStep(world, robotOfActor1); }

}  // namespace quor::scenes
