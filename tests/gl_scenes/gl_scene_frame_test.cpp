// The frame of the OpenGL scenes: banners, files, the pick and its labels, by form.
#include <gtest/gtest.h>

#include <string>

#include "gl_scenes/gl_scene_frame.h"
#include "scenes/scene_files.h"
#include "support/test_world.h"

namespace quor::gl {
namespace {

// The same one-row table serves every frame, so differences between the plays come from the frames
// and not from the codes.
constexpr scenes::CodeRow codeZero[] = {{0}};

// Finds a frame by its scene's name. An unknown name throws, so a misspelt case fails the test at
// once and no other frame is used in its place.
const GlSceneFrame& frameNamed(std::string_view name) {
    for (const GlSceneFrame& f : glSceneFrames())
        if (scenes::sceneName(f.desc.scene) == name) return f;
    throw std::out_of_range(std::string(name));
}

// Copies of what a step left, taken because the world of the play is gone once play returns. An
// empty sync means the step wrote no speech sync file.
struct Played {
    std::string log;
    WorldPoint object;
    int cursor;
    std::optional<std::string> sync;
};

// Plays one step of a frame in a new world. Both position files are written first, so a frame that
// reads files finds (500, 300) for the object and (1000, 700) for the subject, while one that does
// not read them keeps its starting targets.
Played play(std::string_view name, int answerShowMode = 0) {
    quor::testing::TestWorld t;
    t.os.files.write(scenes::objectPositionPath, "500,300,", platform::OpenMode::createTruncate);
    t.os.files.write(scenes::subjectPositionPath, "1000,700,", platform::OpenMode::createTruncate);
    // No pick on the window gives 7, as device coordinates lie between -1 and 1, so a point that
    // is still (7, 7, 7) was never picked.
    t.world.gl.objectPoint = {7, 7, 7};
    t.world.scene.holds.answerShowMode = answerShowMode;
    runGlSceneStep(t.world, frameNamed(name), codeZero);
    // A frame may move either cursor, so the sum is 1 whichever of the two took the code.
    const int cursor = t.world.senses.cursors.objectCursor + t.world.senses.cursors.subjectCursor;
    return {t.log(), t.world.gl.objectPoint, cursor, t.os.files.readUpTo(scenes::speechSyncPath, 10)};
}

TEST(GlSceneFrame, EveryFormPrintsItsBannersAndLabels) {
    // Both strings hold the point of (500, 300), where 1000 / 3280 - 1 = -0.695122; they differ
    // only in the spacing of the labels.
    const std::string standard = "=====posXb========-0.695122=====posYb========0.677072=====posZb========1";
    const std::string spaced = "=====posXb= =======-0.695122=====posYb= =======0.677072=====posZb= =======1";
    struct Case {
        const char* scene;
        std::string log;
    };
    const Case cases[] = {
        {"sceneMusicMenu", standard + "视频------视频-----视频----"},
        {"sceneGamesMenu", standard + "游戏------游戏-----游戏----"},
        {"sceneVideoMenu", "----视频----视频------视频---\n" + standard + "视频------视频-----视频----"},
        {"sceneFilesMenu", "----文件----文件------文件---\n" + standard + "文件------文件-----文件----"},
        {"scenePicturesMenu", "----图片----图片------图片---\n" + standard + "图片------图片-----图片----"},
        {"sceneBallObject", standard},
        {"sceneDuckSongObject",
         "----鸭歌----鸭歌----鸭歌-------鸭歌---\n" + standard + "鸭歌------鸭歌-----鸭歌-----鸭歌----"},
        {"sceneMountainSongObject",
         "----大山歌----大山歌------大山歌---\n" + standard + "大山歌------大山歌-----大山歌-----大山歌----"},
        {"sceneVideoFileObject",
         "----视频文件----视频文件------视频文件---\n" + standard + "视频文件------视频文件-----视频文件----"},
        // Without files the pick is made where objectTarget stands: (0, 0) at start.
        {"sceneDiscComplement", "----圆盘----圆盘---\n=====posXb= =======-1=====posYb= =======1=====posZb= =======1"},
        {"sceneDiscObject", spaced + "圆盘------圆盘----"},
        {"sceneMuralObject", "----壁画-----壁画---\n" + spaced + "壁-----画----"},
        {"sceneStickObject", "----棍子-----棍子---\n" + spaced + "棍子-----棍子----"},
        {"sceneWallAdverbial", "=====posYb===000=====1"},
        {"sceneSphereSubject", ""},
        {"sceneRectangleSubject", ""},
        {"sceneMorphBodySubject", ""},
        {"sceneTenMinutesAdverbial", ""},
    };
    // Ties the table to the list of frames: a frame added without a case here fails the test.
    ASSERT_EQ(glSceneFrames().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const Played p = play(c.scene);
        EXPECT_EQ(p.log, c.log);
        // The posture scripts of the scenes without files are their own.
        EXPECT_EQ(p.cursor, frameNamed(c.scene).desc.script ? 1 : 0);
    }
}

TEST(GlSceneFrame, TheFilesAndThePickOfEachForm) {
    const Played object = play("sceneDiscObject");
    EXPECT_EQ(object.sync, "0");
    EXPECT_NEAR(object.object.x, -0.695122, 1e-6);
    const Played spinning = play("sceneSphereSubject");
    EXPECT_EQ(spinning.sync, "0");
    EXPECT_EQ(spinning.object, (WorldPoint{7, 7, 7}));  // no pick
    const Played silent = play("sceneTenMinutesAdverbial");
    EXPECT_EQ(silent.sync, std::nullopt);  // no files
    // The silent form still picks, only without printing. It ignores the position files, so the
    // point is that of (0, 0), which is (-1, 1, 1).
    EXPECT_EQ(silent.object, (WorldPoint{-1, 1, 1}));
}

// With an answer shown, the pick and its labels are made as usual, but the code is not taken: the
// cursor stays at 0 where the same play without an answer moves it to 1.
TEST(GlSceneFrame, TheBallHoldsWhileAnAnswerIsShown) {
    const Played p = play("sceneBallObject", 1);
    EXPECT_EQ(p.log, "=====posXb========-0.695122=====posYb========0.677072=====posZb========1");
    EXPECT_EQ(p.cursor, 0);
}

}  // namespace
}  // namespace quor::gl
