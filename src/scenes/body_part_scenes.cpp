// The body-part and whole-body scenes: they draw nothing; each code names a pose for the
// character scene's detailed figure (the pose flags and the full-pose slots), or releases
// it, and leaves figureShown. One pose code per row; every scene's table lists its codes
// as the text lists them. Three scenes also pick the object's world position through
// OpenGL, and two of them set up its view on some codes.
#include <array>
#include <cstdint>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/scene_glyphs.h"
#include "scenes/scene_step.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr int keep = -1;

// The flags a code writes, in the order active, mode, arg1 .. arg4 (keep: not written),
// and how many full-pose slots it sets to their numbers (or, releasing, to 0).
struct PoseWrite {
    std::array<int, 6> flags{keep, keep, keep, keep, keep, keep};
    int fullSlots = 0;
};

// The numbers the sixteen full-pose slots hold when set.
constexpr std::array<int, lexicon::fullPoseSetSize> fullPoseNumbers{33, 15, 16, 17, 18, 19, 20, 21,
                                                                   22, 23, 82, 84, 85, 86, 87, 89};

constexpr PoseWrite noWrite{};
constexpr PoseWrite leftSwing{{1, 1, 30, keep, keep, keep}};
constexpr PoseWrite rightSwing{{1, 1, 32, keep, keep, keep}};
constexpr PoseWrite bothSwing{{1, 2, 30, 32, keep, keep}};
constexpr PoseWrite leftRaise{{1, 1, 29, 30, keep, keep}};
constexpr PoseWrite rightRaise{{1, 1, 31, 32, keep, keep}};
constexpr PoseWrite bothRaise{{1, 4, 29, 30, 31, 32}};
constexpr PoseWrite leftStride{{1, 3, 88, 89, 120, keep}};
constexpr PoseWrite rightStride{{1, 3, 84, 85, 120, keep}};
constexpr PoseWrite waistBow{{1, 14, 29, 30, 31, 32}, 10};
constexpr PoseWrite wholeBody{{1, 20, 29, 30, 31, 32}, 16};
// Releases: active, mode and the first one to four numbers; the waist's and the whole
// body's also their full-pose slots.
constexpr PoseWrite release1{{0, 0, 0, keep, keep, keep}};
constexpr PoseWrite release2{{0, 0, 0, 0, keep, keep}};
constexpr PoseWrite release3{{0, 0, 0, 0, 0, keep}};
constexpr PoseWrite release4{{0, 0, 0, 0, 0, 0}};
constexpr PoseWrite waistRelease{{0, 0, 0, 0, 0, 0}, 10};
constexpr PoseWrite wholeRelease{{0, 0, 0, 0, 0, 0}, 16};

enum class Shown : std::uint8_t { unchanged, zero, one };

struct PoseCode {
    PoseWrite write;
    Shown shown = Shown::one;
    bool latched = false;  // writes only while figureShown is 0 as the code starts
};

void writePose(lexicon::PoseFlags& pose, const PoseWrite& w) {
    int* const all[] = {&pose.poseActive, &pose.poseMode, &pose.poseArg1, &pose.poseArg2, &pose.poseArg3, &pose.poseArg4};
    for (std::size_t i = 0; i < std::size(all); ++i)
        if (w.flags[i] != keep) *all[i] = w.flags[i];
    const bool sets = w.flags[0] == 1;
    for (int k = 0; k < w.fullSlots; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        pose.fullPoseSet[slot] = sets ? fullPoseNumbers[slot] : 0;
    }
}

template <PoseCode C>
void poseCode(World& world, SceneContext&) {
    int& shown = world.scene.flags.figureShown;
    if (!C.latched || shown == 0) writePose(world.senses.pose, C.write);
    if (C.shown == Shown::one) shown = 1;
    if (C.shown == Shown::zero) shown = 0;
}

// The codes' actions by what they write and leave.
template <const PoseWrite& W>
constexpr Action mark = poseCode<PoseCode{W, Shown::one}>;
template <const PoseWrite& W>
constexpr Action markIfOpen = poseCode<PoseCode{W, Shown::one, true}>;
template <const PoseWrite& W>
constexpr Action clear = poseCode<PoseCode{W, Shown::zero}>;
constexpr Action onlyBudget = poseCode<PoseCode{noWrite, Shown::unchanged}>;

// Simple declarative sentences: the latch-guarded codes write only while figureShown is 0.
constexpr CodeRow leftHand04Codes[] = {
    codeRange(0, 19, mark<noWrite>),   {20, mark<leftSwing>},       {21, markIfOpen<leftSwing>},
    {22, mark<noWrite>},               {23, markIfOpen<release1>},  {24, markIfOpen<leftRaise>},
    {25, mark<noWrite>},               {26, mark<release2>},        codeRange(27, 29, mark<noWrite>),
};
constexpr CodeRow rightHand04Codes[] = {
    {20, mark<rightSwing>}, codeRange(21, 22, mark<noWrite>), {23, mark<release1>}, {24, mark<rightRaise>},
    {25, mark<noWrite>},    {26, mark<release2>},             {27, mark<noWrite>},  {28, mark<release1>},
};
constexpr CodeRow bothHands04Codes[] = {
    {20, mark<bothSwing>}, codeRange(21, 23, mark<noWrite>), {24, mark<bothRaise>}, {25, onlyBudget},
    {26, mark<release4>},  {27, mark<noWrite>},              {28, mark<release2>},
};
template <const PoseWrite& Stride>
constexpr CodeRow leg04Codes[] = {
    {20, mark<bothSwing>}, codeRange(21, 23, mark<noWrite>), {24, mark<bothRaise>},
    codeRange(25, 27, mark<noWrite>), {28, mark<Stride>}, {29, mark<noWrite>}, {30, mark<release3>},
};
constexpr CodeRow waist04Codes[] = {{33, mark<waistBow>}, {34, markIfOpen<waistRelease>}};
constexpr CodeRow somersault04Codes[] = {
    {30, mark<noWrite>}, {31, mark<wholeBody>}, {32, mark<noWrite>}, {33, mark<wholeRelease>}, {34, mark<noWrite>},
};
constexpr CodeRow dance04Codes[] = {
    codeRange(30, 33, mark<noWrite>), {34, mark<wholeBody>}, {35, mark<noWrite>}, {36, mark<wholeRelease>},
};
// Codes 80 to 82 and 84 to 86 also set up the view on the step's OpenGL context.
void setUpViewAndMark(World& world, SceneContext& ctx) {
    gl::setUpView(*world.os.gl);
    mark<noWrite>(world, ctx);
}
constexpr CodeRow bothArmsCodes[] = {{51, mark<noWrite>}, codeRange(80, 82, setUpViewAndMark), {83, mark<noWrite>}};
constexpr CodeRow mouthCodes[] = {codeRange(84, 86, setUpViewAndMark), {87, mark<noWrite>}};

// Bare object words: every code leaves figureShown as its row says.
constexpr CodeRow leftHand00Codes[] = {
    codeRange(0, 19, mark<noWrite>), {20, mark<leftSwing>}, codeRange(21, 22, clear<noWrite>),
    {23, clear<release1>},           {24, clear<leftRaise>}, {25, mark<noWrite>},
    {26, mark<release2>},            {27, mark<noWrite>},    {28, clear<noWrite>},
    {29, mark<noWrite>},
};
constexpr CodeRow rightHand00Codes[] = {
    {20, mark<rightSwing>}, {21, mark<noWrite>}, {22, clear<noWrite>}, {23, clear<release1>}, {24, clear<rightRaise>},
    {25, mark<noWrite>},    {26, mark<release2>}, {27, mark<noWrite>}, {28, clear<release1>},
};
constexpr CodeRow bothHands00Codes[] = {
    {20, mark<bothSwing>}, {21, mark<noWrite>},  codeRange(22, 23, clear<noWrite>), {24, clear<bothRaise>},
    {25, onlyBudget},      {26, mark<release4>}, {27, mark<noWrite>},               {28, clear<release2>},
};
template <const PoseWrite& Stride>
constexpr CodeRow leg00Codes[] = {
    {20, mark<bothSwing>}, {21, mark<noWrite>}, codeRange(22, 23, clear<noWrite>), {24, clear<bothRaise>},
    codeRange(25, 27, mark<noWrite>), {28, clear<Stride>}, {29, clear<noWrite>}, {30, clear<release3>},
};
constexpr CodeRow waist00Codes[] = {{33, clear<waistBow>}, {34, clear<waistRelease>}};
constexpr CodeRow somersault00Codes[] = {
    {30, clear<noWrite>}, {31, clear<wholeBody>}, {32, clear<noWrite>}, {33, clear<wholeRelease>}, {34, clear<noWrite>},
};
constexpr CodeRow dance00Codes[] = {
    codeRange(30, 33, clear<noWrite>), {34, clear<wholeBody>}, {35, clear<noWrite>}, {36, clear<wholeRelease>},
};

// The three picking scenes open an OpenGL context on their window and unproject the
// object position; two print it.
constexpr auto pickSpaced = gl::openAndPickObject<gl::objectSpacedLabels>;
constexpr auto pickPrinted = gl::openAndPickObject<gl::objectLabels>;
constexpr auto pickSilently = gl::openAndPickObject<gl::silentLabels>;

// Every body-part scene: the object file's first pair, or (160, 700); its own budget.
constexpr SceneDescription bodyPart(SceneId scene, CodeTable codes, void (*opening)(World&) = nullptr) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = Spot::objectTarget,
            .fallback = {160, 700}, .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
            .codes = codes, .opening = opening};
}

constexpr SceneDescription leftHand04 = bodyPart(sceneNamed("sceneLeftHandObject04"), leftHand04Codes);
constexpr SceneDescription rightHand04 = bodyPart(sceneNamed("sceneRightHandObject04"), rightHand04Codes);
constexpr SceneDescription bothHands04 = bodyPart(sceneNamed("sceneBothHandsObject04"), bothHands04Codes);
constexpr SceneDescription leftLeg04 = bodyPart(sceneNamed("sceneLeftLegObject04"), leg04Codes<leftStride>);
constexpr SceneDescription rightLeg04 = bodyPart(sceneNamed("sceneRightLegObject04"), leg04Codes<rightStride>);
constexpr SceneDescription waist04 = bodyPart(sceneNamed("sceneWaistObject04"), waist04Codes);
constexpr SceneDescription somersault04 =
    bodyPart(sceneNamed("sceneSomersaultObject04"), somersault04Codes, pickSpaced);
constexpr SceneDescription dance04 = bodyPart(sceneNamed("sceneDanceObject04"), dance04Codes);
constexpr SceneDescription bothArms = bodyPart(sceneNamed("sceneBothArmsObject"), bothArmsCodes, pickPrinted);
constexpr SceneDescription mouth = bodyPart(sceneNamed("sceneMouthObject"), mouthCodes, pickSilently);
constexpr SceneDescription leftHand00 = bodyPart(sceneNamed("sceneLeftHandObject00"), leftHand00Codes);
constexpr SceneDescription rightHand00 = bodyPart(sceneNamed("sceneRightHandObject00"), rightHand00Codes);
constexpr SceneDescription bothHands00 = bodyPart(sceneNamed("sceneBothHandsObject00"), bothHands00Codes);
constexpr SceneDescription leftLeg00 = bodyPart(sceneNamed("sceneLeftLegObject00"), leg00Codes<leftStride>);
constexpr SceneDescription rightLeg00 = bodyPart(sceneNamed("sceneRightLegObject00"), leg00Codes<rightStride>);
constexpr SceneDescription waist00 = bodyPart(sceneNamed("sceneWaistObject00"), waist00Codes);
constexpr SceneDescription somersault00 = bodyPart(sceneNamed("sceneSomersaultObject00"), somersault00Codes);
constexpr SceneDescription dance00 = bodyPart(sceneNamed("sceneDanceObject00"), dance00Codes);

}  // namespace

void sceneLeftHandObject04(World& world) { runSceneStep(world, leftHand04); }
void sceneRightHandObject04(World& world) { runSceneStep(world, rightHand04); }
void sceneBothHandsObject04(World& world) { runSceneStep(world, bothHands04); }
void sceneLeftLegObject04(World& world) { runSceneStep(world, leftLeg04); }
void sceneRightLegObject04(World& world) { runSceneStep(world, rightLeg04); }
void sceneWaistObject04(World& world) { runSceneStep(world, waist04); }
void sceneSomersaultObject04(World& world) { runSceneStep(world, somersault04); }
void sceneDanceObject04(World& world) { runSceneStep(world, dance04); }
void sceneBothArmsObject(World& world) { runSceneStep(world, bothArms); }
void sceneMouthObject(World& world) { runSceneStep(world, mouth); }
void sceneLeftHandObject00(World& world) { runSceneStep(world, leftHand00); }
void sceneRightHandObject00(World& world) { runSceneStep(world, rightHand00); }
void sceneBothHandsObject00(World& world) { runSceneStep(world, bothHands00); }
void sceneLeftLegObject00(World& world) { runSceneStep(world, leftLeg00); }
void sceneRightLegObject00(World& world) { runSceneStep(world, rightLeg00); }
void sceneWaistObject00(World& world) { runSceneStep(world, waist00); }
void sceneSomersaultObject00(World& world) { runSceneStep(world, somersault00); }
void sceneDanceObject00(World& world) { runSceneStep(world, dance00); }

}  // namespace quor::scenes
