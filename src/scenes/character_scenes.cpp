// The two scenes of the named character: as the subject of a statement a detailed jointed
// figure that picks things up as a stick figure and moves the joints the pose flags name;
// as the subject of a question a stick figure that walks, takes, carries on to a second
// target and plays the giving steps.
#include "drawing/glyphs.h"
#include "scenes/actor_actions.h"
#include "scenes/character_scenes.h"
#include "scenes/detailed_sequences.h"
#include "scenes/walk_in_take.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// ---- The statement: the detailed figure ----

// The predicate-object event of 拿苹果.
constexpr int takeAppleEvent = 103;

void triangleAfterTakingApple(World& world, SceneContext& ctx) {
    if (world.followUp.predObjEvent == takeAppleEvent)
        drawing::drawTriangle(ctx.dc, ctx.pen, platform::r2XorPen, 2.0f, 400, 700);
}

template <const DetailedMotion& motion>
void play(World& world, SceneContext& ctx) {
    playDetailedMotion(world, ctx, motion);
}

// Codes 0-36, every one handled.
constexpr CodeRow detailedCharacterCodes[] = {
    {0},
    {1, walkInFromRight, countBefore | clockBefore},
    {2, takeBend, countAfter},
    {3, takeFirstHand, countAlways},
    {4, takeSecondHand, countAfter},
    {5, takeStraighten, countAfter},
    {6, takeArmsDown, countAfter},
    {7, triangleAfterTakingApple, labelsAlways},
    {8, play<forearmWave>},
    {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20},
    {21, play<forearmSwing>, countBefore},
    {22, play<standStill>, countAfter},
    {23, nullptr, countAlways},
    {24, nullptr, countAfter},
    {25, play<armRaise>, countAfter},
    {26, nullptr, countAfter},
    {27, play<rightArmRaise>, countLabelAlways},
    {28},
    {29, play<legStride>},
    {30, nullptr, countAfter},
    {31, nullptr, countAfter},
    {32, play<somersault>, countAfter},
    {33, nullptr, countAfter},
    {34, play<waistBend>, countAfter},
    {35, play<dance>, countAfter},
    {36, nullptr, countAfter},
};

constexpr SceneSpec characterSubject04{
    .scene = sceneNamed("sceneCharacterSubject04"), .pen = ScenePen::green3,
    .presets = {Preset::subjectWalkEndAt1000x700}, .script = &ActionScripts::subjectActions,
    .cursor = &ScriptCursors::subjectCursor, .codes = detailedCharacterCodes};

}  // namespace

void sceneCharacterSubject04(World& world) { runSceneStep(world, characterSubject04); }

}  // namespace quor::scenes
