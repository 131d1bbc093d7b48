// The fruit's year: an apple or pear subject drawn through its stages under big labels,
// the apple that falls, and the density half of the plausibility test against the stone,
// after which the fruit travels towards the object. One table of stages; the members
// differ in their fruit, their travel and the codes the text lists for them.
#include <string_view>

#include "drawing/text_labels.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/plausibility.h"
#include "scenes/scene_step.h"
#include "scenes/walk_by.h"

namespace quor::scenes {
namespace {

using drawing::Fruit;
using lexicon::ActionScripts;
using lexicon::ScriptCursors;

struct FruitMember {
    Fruit fruit;
    ScreenPoint seedAt;       // where code 0 draws (04 and the pear)
    bool travelsLeft;         // by -2 walkStep with a pause; else by 2 walkDrawStep at once
    long long travelPause;
    int implausibleValue;     // 0: a failed test leaves implausibleFlag
};
constexpr FruitMember apple04{Fruit::apple, {260, 700}, false, 0, 0};
constexpr FruitMember apple05{Fruit::apple, {260, 700}, true, 6'000'000, 1};
constexpr FruitMember apple105{Fruit::apple, {260, 700}, true, 20'000, 0};
constexpr FruitMember pearMember{Fruit::pear, {500, 500}, false, 0, 0};

// The stages of the year: code, label, the label's y (x is 530) and where the fruit is.
struct Stage {
    int code;
    std::string_view label;
    int labelY;
    ScreenPoint fruitAt;
};
constexpr Stage stages[] = {
    {1, "开花结果", 450, {530, 500}}, {2, "生长", 460, {530, 500}}, {3, "立夏", 470, {530, 500}},
    {4, "生长", 480, {530, 500}},     {5, "立秋", 490, {500, 500}}, {6, "变红", 500, {510, 500}},
    {7, "成熟", 650, {520, 530}},
};

template <const FruitMember& M>
void fruitAt(SceneContext& ctx, ScreenPoint p) {
    drawing::drawFruit(M.fruit, placed(ctx, 6, p), 0, drawing::quarterTurn);
}

template <const FruitMember& M, int Code, bool Labelled = true>
void stage(World& world, SceneContext& ctx) {
    const Stage& s = stages[Code - 1];
    if (Labelled) drawing::drawBigText({world.labels, world.os.clock, world.os.delay}, ctx.dc, s.label, 530, s.labelY);
    fruitAt<M>(ctx, s.fruitAt);
}


template <const FruitMember& M>
void seed(World& world, SceneContext& ctx) {
    fruitAt<M>(ctx, M.seedAt);
    world.senses.numeralValue = 0;
}

template <const FruitMember& M, ScreenPoint P>
void fruitAtFixed(World&, SceneContext& ctx) { fruitAt<M>(ctx, P); }

template <const FruitMember& M>
void fruitTwice(World&, SceneContext& ctx) {
    fruitAt<M>(ctx, {260, 700});
    fruitAt<M>(ctx, {530, 500});
}


template <const FruitMember& M>
void storeDensity(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    storeSubject(world, fruitThing);
    showFigure(world);
    fruitAt<M>(ctx, world.scene.subjectPos);
}

// The density test, the fruit at the subject, then its travel.
template <const FruitMember& M>
void testAndTravel(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    SceneState& s = world.scene;
    judgePlausibility(world, ctx, Measure::density, M.implausibleValue);
    fruitAt<M>(ctx, s.subjectPos);
    const int n = walkByReach(s.subjectPos.x, objectTargetOf(world).x, s.walk.walkStep);
    const int dx = M.travelsLeft ? -2 * s.walk.walkStep : 2 * s.walk.walkStride;
    walkBy(world, n, {s.subjectWalkEnd.x, 700}, dx, 1, M.travelPause, [&](ScreenPoint p) { fruitAt<M>(ctx, p); });
    showFigure(world);
}

template <const FruitMember& M>
void fruitAtObject(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    fruitAt<M>(ctx, objectTargetOf(world));
    showFigure(world);
}


// The apple falls from (700, 400), 40 px a frame, on the first half of the travel's frames.
void fall(World& world, SceneContext& ctx) {
    const SceneState& s = world.scene;
    fruitAt<apple105>(ctx, {700, 400});
    const int n = std::min(walkByReach(s.subjectPos.x, objectTargetOf(world).x, s.walk.walkStep), maxWalkByReach);
    for (int i = 8, count = 1; i < n; ++i, ++count) {
        const ScreenPoint p{700, 400 + 2 * s.walk.walkStep * count};
        fruitAt<apple105>(ctx, p);
        busyWait(world, apple105.travelPause);
        fruitAt<apple105>(ctx, p);
        busyWait(world, apple105.travelPause);
    }
}

template <const FruitMember& M>
constexpr CodeRow yearCodes[] = {
    {0, seed<M>},       {1, stage<M, 1>},          {2, stage<M, 2>},       {3, stage<M, 3>},
    {4, stage<M, 4>},   {5, stage<M, 5>},          {6, stage<M, 6>},       {7, stage<M, 7>},
    {23, storeDensity<M>}, {24, testAndTravel<M>}, {25, fruitAtObject<M>}, {30, markAt270},
    codeRange(31, 32),  {33, fruitTwice<M>},       {34, fruitAtFixed<M, ScreenPoint{260, 700}>},
};

constexpr CodeRow apple05Codes[] = {
    {0, forgetNumeral},  {1, stage<apple05, 1, false>}, {2, stage<apple05, 2>},
    {3, stage<apple05, 3>}, {4, stage<apple05, 4>},    {5, stage<apple05, 5>},
    {6, stage<apple05, 6>}, {7, stage<apple05, 7>},    {23, storeDensity<apple05>},
    {24, testAndTravel<apple05>}, {25, fruitAtObject<apple05>}, {30, markAt270}, codeRange(31, 34),
};

constexpr CodeRow apple105Codes[] = {
    {0, forgetNumeral}, {1}, {2, fruitAtFixed<apple105, ScreenPoint{700, 400}>}, {3, fall}, {4}, {18},
    {23, storeDensity<apple105>}, {24, testAndTravel<apple105>}, {25, fruitAtObject<apple105>},
    {30, markAt270}, codeRange(31, 34),
};

constexpr SceneDescription fruitSubject(SceneId scene, CodeTable codes, bool keepsFilePosition) {
    SceneDescription desc{.scene = scene, .positionFile = PositionFile::subject, .position = Spot::subjectPos,
                   .presets = {{Spot::subjectPos, {1000, 700}}, {Amount::walkStep, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}},
                   .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor, .codes = codes};
    if (keepsFilePosition) desc.presets[0] = {};
    return desc;
}

constexpr SceneDescription appleSubject04 = fruitSubject(sceneNamed("sceneAppleSubject04"), yearCodes<apple04>, false);
constexpr SceneDescription appleSubject05 = fruitSubject(sceneNamed("sceneAppleSubject05"), apple05Codes, false);
constexpr SceneDescription appleSubject105 = fruitSubject(sceneNamed("sceneAppleSubject105"), apple105Codes, true);
constexpr SceneDescription pearSubject = fruitSubject(sceneNamed("scenePearSubject"), yearCodes<pearMember>, false);

}  // namespace

void sceneAppleSubject04(World& world) { runSceneStep(world, appleSubject04); }
void sceneAppleSubject05(World& world) { runSceneStep(world, appleSubject05); }
void sceneAppleSubject105(World& world) { runSceneStep(world, appleSubject105); }
void scenePearSubject(World& world) { runSceneStep(world, pearSubject); }

}  // namespace quor::scenes
