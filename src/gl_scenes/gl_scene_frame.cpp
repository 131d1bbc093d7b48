/*
 * Runs a scene from a table row plus the caller's codes: a row holds a constant scene description,
 * the kind of opening and two banners, and `runGlSceneStep` completes a copy of the description
 * before handing it to `scenes::runSceneStep`. Three small builders fill the rows by the scene's
 * input: an object file, a subject file or no file. The table is never changed, so a row reads the
 * same at every call.
 */
#include "gl_scenes/gl_scene_frame.h"

#include "drawing/gl_pick.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::Amount;
using scenes::Hold;
using scenes::PositionFile;
using scenes::Preset;
using scenes::SceneDescription;
using scenes::Spot;
using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// The label set is a template argument, so each name is a plain function that needs only the World
// and can be returned by `openingStep`.
constexpr auto pickStandard = openAndPickObject<objectLabels>;
constexpr auto pickSpaced = openAndPickObject<objectSpacedLabels>;
constexpr auto pickWall = openAndPickObject<objectWallLabels>;
constexpr auto pickSilent = openAndPickObject<silentLabels>;

// Leaves codes and opening unset, as the other two builders do, because `runGlSceneStep` writes
// both.
constexpr SceneDescription objectFileScene(scenes::SceneId scene, lexicon::ScreenPoint fallback,
                                    scenes::ScenePen pen = scenes::ScenePen::red10, Hold hold = Hold::none,
                                    Preset preset = {}) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = Spot::objectTarget,
            .fallback = fallback, .pen = pen, .presets = {preset}, .hold = hold,
            .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor};
}
// The table uses this with contextOnly: these scenes open a context and pick nothing, so no
// position file or fallback point is given.
constexpr SceneDescription subjectFileScene(scenes::SceneId scene) {
    return {.scene = scene, .script = &ActionScripts::subjectActions,
            .cursor = &ScriptCursors::subjectCursor};
}
// Without files the pick takes objectTarget as the last step left it; their posture
// scripts are played by the scenes themselves.
constexpr SceneDescription fileLessScene(scenes::SceneId scene, Preset preset = {}, Preset second = {}) {
    // Two presets are accepted for the wall scene, which gives walkStep with 20 and also pairs
    // subjectWalkEnd with subjectPos; the other file-less rows leave both at their defaults.
    return {.scene = scene, .positionFile = PositionFile::none, .presets = {preset, second}};
}

constexpr lexicon::ScreenPoint menuDefault{160, 700};
constexpr auto S = GlOpening::pickStandard, W = GlOpening::pickSpaced;

// An empty banner prints nothing. A scene with an opening function of its own, such as the
// introduction, has no row here and calls `runSceneStep` directly.
const GlSceneFrame frames[] = {
    {objectFileScene(scenes::sceneNamed("sceneMusicMenu"), menuDefault), S, "", "视频------视频-----视频----"},
    {objectFileScene(scenes::sceneNamed("sceneGamesMenu"), menuDefault), S, "", "游戏------游戏-----游戏----"},
    {objectFileScene(scenes::sceneNamed("sceneVideoMenu"), menuDefault), S, "----视频----视频------视频---", "视频------视频-----视频----"},
    {objectFileScene(scenes::sceneNamed("sceneFilesMenu"), menuDefault), S, "----文件----文件------文件---", "文件------文件-----文件----"},
    {objectFileScene(scenes::sceneNamed("scenePicturesMenu"), menuDefault), S, "----图片----图片------图片---",
     "图片------图片-----图片----"},
    {objectFileScene(scenes::sceneNamed("sceneBallObject"), {268, 700}, scenes::ScenePen::keep, Hold::answerShowMode,
                     {Spot::objectRowOrigin, Spot::objectTarget}), S, "", ""},
    {objectFileScene(scenes::sceneNamed("sceneDuckSongObject"), menuDefault), S, "----鸭歌----鸭歌----鸭歌-------鸭歌---",
     "鸭歌------鸭歌-----鸭歌-----鸭歌----"},
    {objectFileScene(scenes::sceneNamed("sceneMountainSongObject"), menuDefault), S, "----大山歌----大山歌------大山歌---",
     "大山歌------大山歌-----大山歌-----大山歌----"},
    {objectFileScene(scenes::sceneNamed("sceneVideoFileObject"), menuDefault), S, "----视频文件----视频文件------视频文件---",
     "视频文件------视频文件-----视频文件----"},
    {fileLessScene(scenes::sceneNamed("sceneDiscComplement")), W, "----圆盘----圆盘---", ""},
    {objectFileScene(scenes::sceneNamed("sceneDiscObject"), menuDefault), W, "", "圆盘------圆盘----"},
    {objectFileScene(scenes::sceneNamed("sceneMuralObject"), menuDefault), W, "----壁画-----壁画---", "壁-----画----"},
    {objectFileScene(scenes::sceneNamed("sceneStickObject"), menuDefault), W, "----棍子-----棍子---", "棍子-----棍子----"},
    {fileLessScene(scenes::sceneNamed("sceneWallAdverbial"), {Amount::walkStep, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}), GlOpening::pickWall, "", ""},
    {subjectFileScene(scenes::sceneNamed("sceneSphereSubject")), GlOpening::contextOnly, "", ""},
    {subjectFileScene(scenes::sceneNamed("sceneRectangleSubject")), GlOpening::contextOnly, "", ""},
    {subjectFileScene(scenes::sceneNamed("sceneMorphBodySubject")), GlOpening::contextOnly, "", ""},
    {fileLessScene(scenes::sceneNamed("sceneTenMinutesAdverbial")), GlOpening::pickSilent, "", ""},
};

}  // namespace

void (*openingStep(GlOpening opening))(World&) {
    switch (opening) {
    case GlOpening::pickStandard: return pickStandard;
    case GlOpening::pickSpaced: return pickSpaced;
    case GlOpening::pickWall: return pickWall;
    case GlOpening::pickSilent: return pickSilent;
    case GlOpening::contextOnly: return openGlContext;
    }
    // Reached only by a value outside the enumerators, which then gets the context without a pick.
    return openGlContext;
}

void runGlSceneStep(World& world, const GlSceneFrame& frame, scenes::CodeTable codes) {
    if (!frame.openingBanner.empty()) world.os.console.writeLine(frame.openingBanner);
    // A copy, since the row is const and shared by later calls; any codes or opening already in
    // its desc are replaced.
    scenes::SceneDescription desc = frame.desc;
    desc.codes = codes;
    desc.opening = openingStep(frame.opening);
    scenes::runSceneStep(world, desc);
    if (!frame.closingBanner.empty()) world.os.console.write(frame.closingBanner);
}

// The table has static storage, so the span stays valid until the program ends.
std::span<const GlSceneFrame> glSceneFrames() { return frames; }

}  // namespace quor::gl
