// The counting-answer scenes of a two-clause counting sentence: the item and the money of
// clause 1 as rows, apples or pears and tally bars; the money of clause 2 as one 元 per
// yuan; the item of clause 2 asked for as a row and then the answer (an arrow, the mark
// once 几 was seen, the item, and the figure six when the answer is 6). Budget 12 each;
// no position or sync file.
#include <optional>
#include <string_view>

#include "scenes/nature_answer_scenes.h"
#include "scenes/scene_step.h"
#include "scenes/scene_glyphs.h"

namespace quor::scenes {
namespace {

using drawing::Fruit;
using intake::Component;
using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr int countingBudget = 12;

// The first of slots `from` to `to` of a component that holds the key.
std::optional<int> firstSlotHolding(const World& world, int component, std::string_view key, int from, int to) {
    for (int k = from; k <= to; ++k)
        if (world.sentence.slots.slot(component, k).token == key) return k;
    return std::nullopt;
}

bool slotHolds(const World& world, int component, int k, std::string_view key) {
    return k >= 1 && k <= analysis::slotsPerComponent && world.sentence.slots.slot(component, k).token == key;
}

// The count of a clause-2 row: with c (clause 1's words of the component) from 1 to 5, the
// value when slot c + 1 holds the key and 0 otherwise; any other c gives 1.
int clause2Count(const World& world, int c, int component, std::string_view key, int value) {
    if (c < 1 || c > 5) return 1;
    return slotHolds(world, component, c + 1, key) ? value : 0;
}

void fruitRow(SceneContext& ctx, Fruit fruit, int n, ScreenPoint first, int spacing) {
    for (int i = 0; i < n; ++i)
        drawing::drawFruit(fruit, placed(ctx, 6, {first.x + i * spacing, first.y}), 0, drawing::quarterTurn);
}

CountingAnswers& counting(World& world) { return world.scene.nature.counting; }
const lexicon::FollowUpState& phrases(const World& world) { return world.followUp; }

// Money asked for in clause 2.
void moneyStarts(World& world, SceneContext&) {
    world.senses.numeralValue = 0;
    world.scene.flags.figureShown = 1;
    world.scene.flags.figureToggleMode = 0;
}

void yuanRow(World& world, SceneContext& ctx) {
    const int n = clause2Count(world, counting(world).clause1SubjectCount, Component::subject, "钱_ss11000520n",
                               phrases(world).sixYuanPhraseValue);
    for (int i = 0; i < n; ++i) drawing::drawYuanGlyph(placed(ctx, 1, rowPoint(world, i)));
}

constexpr CodeRow moneyActor2Codes[] = {
    {0, moneyStarts}, codeRange(1, 13), codeRange(30, 33), {40, yuanRow}, codeRange(41, 43),
};

// Money of clause 1: tally bars, then 元.
void barsAndYuan(World& world, SceneContext& ctx) {
    int& bars = counting(world).moneyBarCount;
    if (const auto k = firstSlotHolding(world, Component::object, "钱_ss13000410n", 1, 5))
        bars = *k == 1 ? phrases(world).oneYuanPhraseFlag : 0;
    for (int i = 0; i < bars; ++i) drawing::drawBar(placed(ctx, 2, {330 + 40 * i, 600}));
    drawing::drawYuanGlyph(placed(ctx, 1, {rowPoint(world, 0).x + 40, rowPoint(world, 0).y}));
}

constexpr CodeRow moneyOfActor1Codes[] = {codeRange(0, 10), {17}, {18, barsAndYuan}, {19}, codeRange(30, 33)};

// The item of clause 1.
void appleRowOfClause1(World& world, SceneContext& ctx) {
    const auto k = firstSlotHolding(world, Component::subject, "苹果_ss11000410n", 1, 5);
    const int n = !k ? 1 : *k == 1 ? phrases(world).oneApplePhraseFlag : 0;
    fruitRow(ctx, Fruit::apple, n, {260, 600}, 40);
    counting(world).appleCountAnswer = n;
}
void pearRowOfClause1(World& world, SceneContext& ctx) {
    fruitRow(ctx, Fruit::pear, world.senses.oneItemFlag, {260, 600}, 40);
}
void markBesideHeld(World& world, SceneContext& ctx) {
    const ScreenPoint held = world.scene.heldObjectPos;
    drawing::drawBarDot(placed(ctx, 2, {held.x + 100, held.y}));
}

template <Action Row>
constexpr CodeRow itemOfClause1Codes[] = {
    codeRange(0, 10), {17}, {18, Row}, {19}, {30, markBesideHeld}, codeRange(31, 33),
};

// The item asked for in clause 2.
void appleRowAsked(World& world, SceneContext& ctx) {
    const int n = clause2Count(world, counting(world).clause1ObjectCount, Component::object, "苹果_ss13000520n",
                               world.answers.howManyAnswer);
    fruitRow(ctx, Fruit::apple, n, {160, 760}, 40);
    const auto& p = phrases(world);
    // Until the price phrase has been seen there is no answer to compute.
    if (p.oneYuanPhraseFlag != 0) counting(world).appleCountAnswer = p.oneApplePhraseFlag / p.oneYuanPhraseFlag * p.sixYuanPhraseValue;
}
void pearRowAsked(World& world, SceneContext& ctx) { fruitRow(ctx, Fruit::pear, world.senses.numeralValue, {160, 760}, 40); }

void markRightOfTarget(World& world, SceneContext& ctx) {
    const ScreenPoint t = objectTargetOf(world);
    hookMark(ctx, {t.x + 30, t.y});
}

// The arrow, the mark once 几 was seen, and the item at the target.
void answerHead(World& world, SceneContext& ctx, Fruit fruit) {
    const ScreenPoint t = objectTargetOf(world);
    drawing::drawDoubleLineArrow(placed(ctx, 0.6f, {t.x - 200, t.y}));
    if (world.senses.howManyFlag == 1) hookMark(ctx, {t.x - 60, t.y});
    fruitRow(ctx, fruit, 1, t, 0);
}
void sixIf(SceneContext& ctx, int answer) {
    if (answer == 6) drawing::drawLoopGlyph(placed(ctx, 1, {670, 700}));
}

void appleAnswer(World& world, SceneContext& ctx) {
    answerHead(world, ctx, Fruit::apple);
    sixIf(ctx, counting(world).appleCountAnswer);
}
void pearAnswer(World& world, SceneContext& ctx) {
    answerHead(world, ctx, Fruit::pear);
    const lexicon::SenseState& s = world.senses;
    int& answer = counting(world).pearCountAnswer;
    // Until a price in yuan has been seen there is no answer to compute.
    if (slotHolds(world, Component::predicate, 2, "买_ss12000521v") &&
        slotHolds(world, Component::attributive, 4, "几_ss14000520ry") && s.oneYuanFlag != 0)
        answer = s.oneItemFlag * s.sixYuanValue / s.oneYuanFlag;
    sixIf(ctx, answer);
}

template <Action Row, Action Answer>
constexpr CodeRow itemAskedCodes[] = {
    {0}, {1, Row}, codeRange(2, 10), {30, markRightOfTarget}, codeRange(31, 32), {40, Answer}, codeRange(41, 43),
};

template <int X, int Y, int Spacing>
void rowAt(World& world, SceneContext&) { setRow(world, {X, Y}, Spacing); }
template <int X, int Y, int Spacing>
void rowAndTargetAt(World& world, SceneContext&) {
    setRow(world, {X, Y}, Spacing);
    objectTargetOf(world) = {700, 700};
}

constexpr SceneDescription counted(SceneId scene, lexicon::ActionCodes ActionScripts::*script, int ScriptCursors::*cursor,
                            CodeTable codes, Action settings) {
    return {.scene = scene, .positionFile = PositionFile::none, .script = script, .cursor = cursor,
            .budget = countingBudget, .codes = codes, .settings = settings};
}

constexpr SceneDescription moneyActor2 = counted(sceneNamed("sceneMoneyActor2Question"), &ActionScripts::actor2Actions,
                                          &ScriptCursors::actor2Cursor, moneyActor2Codes, rowAt<130, 700, 60>);
constexpr SceneDescription moneyOfActor1 =
    counted(sceneNamed("sceneMoneyOfActor1"), &ActionScripts::actor1ObjectActions, &ScriptCursors::actor1ObjectCursor,
            moneyOfActor1Codes, rowAt<330, 600, 40>);
constexpr SceneDescription appleActor1 = counted(sceneNamed("sceneAppleActor1"), &ActionScripts::actor1Actions,
                                          &ScriptCursors::actor1Cursor, itemOfClause1Codes<appleRowOfClause1>,
                                          rowAt<260, 600, 40>);
constexpr SceneDescription pearActor1 = counted(sceneNamed("scenePearActor1"), &ActionScripts::actor1Actions,
                                         &ScriptCursors::actor1Cursor, itemOfClause1Codes<pearRowOfClause1>,
                                         rowAt<260, 600, 40>);
constexpr SceneDescription appleAsked =
    counted(sceneNamed("sceneAppleOfActor2Question"), &ActionScripts::actor2ObjectActions,
            &ScriptCursors::actor2ObjectCursor, itemAskedCodes<appleRowAsked, appleAnswer>, rowAndTargetAt<160, 760, 40>);
constexpr SceneDescription pearAsked =
    counted(sceneNamed("scenePearOfActor2Question"), &ActionScripts::actor2ObjectActions,
            &ScriptCursors::actor2ObjectCursor, itemAskedCodes<pearRowAsked, pearAnswer>, rowAndTargetAt<160, 760, 40>);

}  // namespace

void sceneMoneyActor2Question(World& world) { runSceneStep(world, moneyActor2); }
void sceneMoneyOfActor1(World& world) { runSceneStep(world, moneyOfActor1); }
void sceneAppleActor1(World& world) { runSceneStep(world, appleActor1); }
void scenePearActor1(World& world) { runSceneStep(world, pearActor1); }
void sceneAppleOfActor2Question(World& world) { runSceneStep(world, appleAsked); }
void scenePearOfActor2Question(World& world) { runSceneStep(world, pearAsked); }

}  // namespace quor::scenes
