// Music (音乐, a subject): the scene tells the user that music is about to play, asks the
// shell to open the music file with its player and minimises the scene window.
#include "drawing/gl_pick.h"
#include "gl_scenes/scene_actions.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

constexpr std::string_view musicFile = "d:\\Kalimba.Mp3";
constexpr std::string_view musicPrompt = "音乐即将播放，听音乐，关闭该窗口后，可看到已经打开音乐播放窗口  ";
constexpr std::string_view musicFailed = "===打开文件失败！999===";

void announceAndPlay(World& world, SceneContext& ctx) {
    ctx.dc.textOut(30, 60, musicPrompt);
    world.os.shell.open(musicFile);
    minimiseSceneWindow(world);
}

void playAfterFailure(World& world, SceneContext&) {
    world.os.console.write(musicFailed);
    world.os.shell.open(musicFile);
    minimiseSceneWindow(world);
}

constexpr CodeRow musicCodes[] = {{0, announceAndPlay}, {9}, {10}, {33, playAfterFailure}};

// The subject's point is picked and nothing is printed.
void openAndPickSubject(World& world) {
    openGlContext(world);
    PickWork& w = world.gl.pick;
    world.gl.subjectPoint = unprojectWindowPoint(*world.os.gl, world.os.notes, w, world.scene.subjectPos,
                                                 w.subjectPickX, w.subjectPickY, w.subjectPickDepth);
}

constexpr scenes::SceneDescription music{.scene = scenes::sceneNamed("sceneMusic"),
                         .positionFile = scenes::PositionFile::subject,
                         .position = scenes::Spot::subjectPos,
                         .fallback = {1000, 700},
                         .script = &lexicon::ActionScripts::subjectActions,
                         .cursor = &lexicon::ScriptCursors::subjectCursor,
                         .codes = musicCodes,
                         .opening = openAndPickSubject};

}  // namespace

void sceneMusic(World& world) { scenes::runSceneStep(world, music); }

}  // namespace quor::gl
