// The sprite scenes that walk in from the right to the fixed point (260, 700) and take
// there: the placeholder subject 精灵0 of a statement, a question, a command and an
// exclamation, and the sprite 精灵 in an exclamation. They share codes 1 to 10; each
// member adds its own glyphs and standing figures.
#include "drawing/glyphs.h"
#include "drawing/text_labels.h"
#include "scenes/actor_actions.h"
#include "scenes/character_scenes.h"
#include "scenes/walk_in_take.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr auto xorPen = platform::RasterOp::xorPen;

// The sprite 精灵 of an exclamation publishes its left hand between poses 5 and 6.
void takeArmsDownShowingLeftHand(World& world, SceneContext& ctx) {
    world.scene.flags.figureShown = 0;
    drawCastPose(ctx, armBackPose, takePoint);
    publishHands(world, leftOnly(handSet5), takePoint);
    drawCastPose(ctx, standingPose, takePoint);
}

// Codes 1-10, in every member.
constexpr auto walkInRows = joinRows(
    joinRows(std::array<CodeRow, 1>{{{1, walkInFromRight, countBefore | clockBefore}}}, takeAtFixedPointRows),
    std::array<CodeRow, 2>{{{9}, {10}}});

// ---- glyphs and standing figures ----

template <int x, int y>
void barAt(World&, SceneContext& ctx) {
    drawing::drawBar({ctx.dc, xorPen, 6.0f, x, y});
}
void questionMarkAt270(World&, SceneContext& ctx) {
    drawing::drawQuestionMark({ctx.dc, xorPen, 1.57f, 270, 700}, 0.8f, 1.9f);
}
void barDotAt280(World&, SceneContext& ctx) { drawing::drawBarDot({ctx.dc, xorPen, 1.5f, 280, 700}); }
void bigTickAt280(World&, SceneContext& ctx) { drawing::drawTick({ctx.dc, xorPen, 1.5f, 280, 700}); }
void tickAt380(World&, SceneContext& ctx) { drawing::drawTick({ctx.dc, xorPen, 0.5f, 380, 700}); }

template <int x>
void standAt(World&, SceneContext& ctx) {
    drawCastPose(ctx, standingPose, {x, 700});
}
void standAndBarDot(World& world, SceneContext& ctx) {
    standAt<260>(world, ctx);
    barDotAt280(world, ctx);
}

// ---- the giving handshake with the object scene (statement) ----

int& giveFigureFlag(World& world) { return world.scene.flags.poseDrawnFlag; }

void giveFrom60(World& world, SceneContext& ctx) {
    giveFigureFlag(world) = 0;
    standAt<60>(world, ctx);
}
void giveAgainFrom60(World& world, SceneContext& ctx) {
    if (giveFigureFlag(world) != 1) return;
    standAt<60>(world, ctx);
    giveFigureFlag(world) = 0;
}
void endGiving(World& world, SceneContext&) {
    if (giveFigureFlag(world) == 1) giveFigureFlag(world) = 0;
}

// ---- the phrase marks of the placeholder predicate (statement) ----

// An annotation is read into a buffer of this size.
constexpr std::size_t annotationTailBuffer = 20;

// The tag of a slot's word, behind its sense order when that is not 0: the annotation
// with its first ten characters made "0" and every "0" deleted. Empty when no word of
// this sentence entered the slot.
std::string annotationTail(const analysis::WordSlot& slot) {
    if (slot.token.empty()) return {};
    std::string tail = slot.annotation.substr(0, annotationTailBuffer - 1);
    for (std::size_t i = 0; i < tail.size() && i < 10; ++i) tail[i] = '0';
    std::erase(tail, '0');
    return tail;
}

constexpr int attributive = 4, adverbial = 5, complement = 6;

void smallTick(SceneContext& ctx, int x) { drawing::drawTick({ctx.dc, xorPen, 0.48f, x, 700}); }

void phraseMarks(World& world, SceneContext& ctx) {
    const auto& slots = world.sentence.slots;
    if (const std::string a = annotationTail(slots.slot(attributive, 1)); a == "m" || a == "q")
        for (int i = 0; i < 3; ++i) drawing::drawApple({ctx.dc, xorPen, 6.0f, 450 + 5 * i, 700}, 0, 1.57f);
    const std::string adv1 = annotationTail(slots.slot(adverbial, 1)), adv2 = annotationTail(slots.slot(adverbial, 2));
    if (adv1 == "p" && adv2 == "f") {
        smallTick(ctx, 480);
    } else if (adv1 == "p" && adv2 == "r") {
        smallTick(ctx, 480);
        drawing::drawCountLabel({world.labels, world.os.clock, world.os.delay}, ctx.dc, 99, 480, 730);
    }
    if (slots.slot(complement, 1).token == "很_ss00600400d" && slots.slot(complement, 2).token == "多_ss00600400adj")
        for (const int x : {480, 500, 540, 560}) smallTick(ctx, x);
    standAt<260>(world, ctx);
}

// ---- the members ----

// The question and the command: codes 0-13 and 30-33.
constexpr auto questionAndCommandCodes = joinRows(joinRows(std::array<CodeRow, 1>{{{0}}}, walkInRows),
                                                  std::array<CodeRow, 7>{{
                                                      {11, barAt<400, 700>},
                                                      {12},
                                                      {13},
                                                      {30, questionMarkAt270},
                                                      {31},
                                                      {32},
                                                      {33, bigTickAt280},
                                                  }});
// The statement: codes 0-14 and 27-33.
constexpr auto statementCodes = joinRows(joinRows(std::array<CodeRow, 1>{{{0, tickAt380}}}, walkInRows),
                                         std::array<CodeRow, 11>{{
                                             {11, giveFrom60},
                                             {12, giveAgainFrom60},
                                             {13, endGiving},
                                             {14, endGiving},
                                             {27, standAt<260>},
                                             {28, standAt<290>},
                                             {29, tickAt380},
                                             {30, standAt<260>},
                                             {31, standAt<260>},
                                             {32, standAt<260>},
                                             {33, phraseMarks},
                                         }});
// The exclamations: codes 0-13 and 30-33; the sprite's own code 6 shows its left hand.
constexpr std::array<CodeRow, 7> exclamationGlyphRows{{
    {11, barAt<400, 700>},
    {12},
    {13},
    {30, barDotAt280},
    {31, standAt<260>},
    {32, standAt<260>},
    {33, standAndBarDot},
}};
constexpr auto placeholderExclamationCodes =
    joinRows(joinRows(std::array<CodeRow, 1>{{{0, takeBend}}}, walkInRows), exclamationGlyphRows);
constexpr auto spriteExclamationCodes = [] {
    auto rows = placeholderExclamationCodes;
    for (CodeRow& r : rows)
        if (r.code == 6) r.action = takeArmsDownShowingLeftHand;
    return rows;
}();

// The question and the statement pause after some poses; the command never pauses.
constexpr long long spritePause = 20'000;
constexpr RowWaits questionWaits[] = {{2, 0, 1}, {3, 0, 1}, {8, 0, 1}};
constexpr RowWaits statementWaits[] = {{6, 0, 1}, {8, 0, 1}};
constexpr auto questionCodes = withWaits(questionAndCommandCodes, questionWaits);
constexpr auto pausingStatementCodes = withWaits(statementCodes, statementWaits);

constexpr WalkUse noWalk{Spot::origin, Spot::origin};
constexpr Cast spriteCast{.own = Spot::origin, .target = Spot::origin, .walkEnd = Spot::subjectWalkEnd,
                          .second = Spot::origin, .walk = noWalk, .walkOn = noWalk, .walkAway = noWalk,
                          .markFlight = noWalk, .spritePoses = true};

// One member: its scene, its codes and its pauses (in every walk-in frame, and once more
// before each return frame); the rest is common.
constexpr SceneDescription walkInSprite(SceneId scene, CodeTable codes, long long framePause,
                                        long long returnFramePause = 0) {
    return {.scene = scene, .presets = {{Spot::subjectWalkEnd, {1000, 700}}}, .script = &ActionScripts::subjectActions,
            .cursor = &ScriptCursors::subjectCursor, .codes = codes, .cast = &spriteCast, .rowWait = spritePause,
            .framePause = framePause, .returnFramePause = returnFramePause};
}

constexpr SceneDescription walkInSprites[] = {
    walkInSprite(sceneNamed("sceneSpriteZeroSubject04"), pausingStatementCodes, spritePause),
    walkInSprite(sceneNamed("sceneSpriteZeroSubject05"), questionCodes, spritePause),
    walkInSprite(sceneNamed("sceneSpriteZeroSubject06"), questionAndCommandCodes, 0),
    walkInSprite(sceneNamed("sceneSpriteZeroSubject07"), placeholderExclamationCodes, spritePause),
    walkInSprite(sceneNamed("sceneSpriteSubject07"), spriteExclamationCodes, spritePause, spritePause),
};

}  // namespace

void sceneSpriteZeroSubject04(World& world) { runSceneStep(world, walkInSprites[0]); }
void sceneSpriteZeroSubject05(World& world) { runSceneStep(world, walkInSprites[1]); }
void sceneSpriteZeroSubject06(World& world) { runSceneStep(world, walkInSprites[2]); }
void sceneSpriteZeroSubject07(World& world) { runSceneStep(world, walkInSprites[3]); }
void sceneSpriteSubject07(World& world) { runSceneStep(world, walkInSprites[4]); }

}  // namespace quor::scenes
