// The two songs and the video file: object scenes that mark the figure, hand the
// character scene the whole-body dance, sing their lyric, or open the video.
#include "drawing/text_labels.h"
#include "gl_scenes/scene_actions.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;
using scenes::sceneNamed;

constexpr std::string_view wildlifeVideo = "d:\\Wildlife.WMV";
constexpr int clearedLineX = 300, clearedLineY = 100;

void openVideo(World& world, SceneContext& ctx) {
    viewAndShow(world, ctx);
    world.os.shell.open(wildlifeVideo);
}

struct Song {
    scenes::SceneId scene;
    std::string_view lyric;
    bool blanksLine;  // the duck song blanks the spoken sentence's label line afterwards
};

constexpr Song songs[] = {
    {sceneNamed("sceneDuckSongObject"), "鸭，鸭，鸭，展翅向天歌；无论蓝天多宽广；总愿双掌戏清波。", true},
    {sceneNamed("sceneMountainSongObject"), "山离天三尺三，披云衣映霞光灿烂；唤龙王翻云覆雨，育大地川河涛涛。", false},
};

const Song& songOf(scenes::SceneId scene) { return scene == songs[0].scene ? songs[0] : songs[1]; }

// The lyric is spoken through the speech layer and the step waits until it has been said.
void sing(World& world, SceneContext& ctx) {
    viewAndShow(world, ctx);
    const Song& song = songOf(ctx.desc.scene);
    world.os.speech.speak(song.lyric);
    if (!song.blanksLine) return;
    world.speechActing.speechText = std::string(song.lyric.substr(0, dialogue::speechTextBytes));
    const drawing::LabelTools tools{world.labels, world.os.clock, world.os.delay};
    drawing::clearTextArea(tools, ctx.dc, clearedLineX, clearedLineY);
}

// Both songs play the same codes.
constexpr CodeRow songCodes[] = {{30, hideFigure}, {31, hideFigure}, {32, hideFigure}, {33, hideFigure},
                                 {34, wholeBodyPose}, {35, showFigure}, {36, showFigure}, {37, viewAndShow},
                                 {38, sing}};

constexpr CodeRow videoFileCodes[] = {{35, showFigure}, {36, showFigure}, {37, viewAndShow},
                                      {38, viewAndShow}, {39, viewAndShow}, {40, openVideo}};

}  // namespace

void sceneDuckSongObject(World& world) { playGlScene(world, sceneNamed("sceneDuckSongObject"), songCodes); }
void sceneMountainSongObject(World& world) { playGlScene(world, sceneNamed("sceneMountainSongObject"), songCodes); }
void sceneVideoFileObject(World& world) { playGlScene(world, sceneNamed("sceneVideoFileObject"), videoFileCodes); }

}  // namespace quor::gl
