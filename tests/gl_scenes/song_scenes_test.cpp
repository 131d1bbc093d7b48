/*
 * Steps the two song scenes and the video file scene through script codes and checks what each
 * step leaves behind: the cursor, the figure flag, the pose, speech, opened files, drawn text and
 * the console log. A test writes codes into the object action script of a fresh fixture, plays a
 * handler and reads the results back from the world and the recording platform. The cursor picks
 * the code the next play meets, so a test that plays twice relies on the first step having moved
 * it. Lyrics and banners are compared whole, so a single changed character fails.
 */
#include <gtest/gtest.h>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"
#include "support/spoken_phonemes.h"

namespace quor::gl {
namespace {

using testing::GlFixture;

// view, sing and open share one expectation in the table, that the view is set up. open must also
// open the file, while the words spoken by sing are checked in a separate test.
enum class Does { nothing, hide, dance, show, view, sing, open };

struct SongCase {
    void (*handler)(World&);
    int code;
    Does does;
};

const SongCase songCases[] = {
    {sceneDuckSongObject, 29, Does::nothing}, {sceneDuckSongObject, 30, Does::hide},
    {sceneDuckSongObject, 33, Does::hide}, {sceneDuckSongObject, 34, Does::dance},
    {sceneDuckSongObject, 35, Does::show}, {sceneDuckSongObject, 37, Does::view},
    {sceneDuckSongObject, 38, Does::sing}, {sceneDuckSongObject, 39, Does::nothing},
    {sceneMountainSongObject, 31, Does::hide}, {sceneMountainSongObject, 34, Does::dance},
    {sceneMountainSongObject, 36, Does::show}, {sceneMountainSongObject, 38, Does::sing},
    {sceneMountainSongObject, 40, Does::nothing},
    {sceneVideoFileObject, 34, Does::nothing}, {sceneVideoFileObject, 35, Does::show},
    {sceneVideoFileObject, 37, Does::view}, {sceneVideoFileObject, 39, Does::view},
    {sceneVideoFileObject, 40, Does::open}, {sceneVideoFileObject, 41, Does::nothing},
};

TEST(SongScenes, EveryCode) {
    // Every row from a hidden and from a shown figure: hide clears it, nothing leaves it,
    // every other code shows it.
    for (const auto& c : songCases) {
        // Both start values are needed: from 0 a hide looks the same as doing nothing, and from 1
        // a show does.
        for (const int shownBefore : {0, 1}) {
            SCOPED_TRACE(c.code);
            SCOPED_TRACE(shownBefore);
            GlFixture f;
            f.world.scene.flags.figureShown = shownBefore;
            f.script(&lexicon::ActionScripts::objectActions, {c.code});
            f.play(c.handler);
            // A code without an action leaves the cursor at 0, so the script does not move past
            // it; the others advance it by exactly one.
            EXPECT_EQ(f.objectCursor(), c.does == Does::nothing ? 0 : 1);
            EXPECT_EQ(f.world.scene.flags.figureShown,
                      c.does == Does::hide ? 0 : c.does == Does::nothing ? shownBefore : 1);
            EXPECT_EQ(f.viewSetUp(), c.does == Does::view || c.does == Does::sing || c.does == Does::open);
            EXPECT_EQ(f.world.senses.pose.poseMode, c.does == Does::dance ? 20 : 0);
            EXPECT_EQ(f.opened(), c.does == Does::open ? std::vector<std::string>{"d:\\Wildlife.WMV"}
                                                       : std::vector<std::string>{});
        }
    }
}

TEST(SongScenes, TheDanceIsTheWholeBodyPose) {
    GlFixture f;
    f.script(&lexicon::ActionScripts::objectActions, {34});
    f.play(sceneMountainSongObject);
    const auto& p = f.world.senses.pose;
    EXPECT_EQ(p.poseActive, 1);
    EXPECT_EQ((std::array<int, 4>{p.poseArg1, p.poseArg2, p.poseArg3, p.poseArg4}), (std::array<int, 4>{29, 30, 31, 32}));
    // The sixteen values fill the array, so an entry dropped or shifted in the pose fails here.
    // The stretch from 82 to 89 goes without 83 and 88.
    EXPECT_EQ(p.fullPoseSet, (std::array<int, 16>{33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 82, 84, 85, 86, 87, 89}));
}

TEST(SongScenes, EachSongSpeaksItsLyricAndOnlyTheDuckSongKeepsItAndBlanksTheLabelLine) {
    const std::string duck = "鸭，鸭，鸭，展翅向天歌；无论蓝天多宽广；总愿双掌戏清波。";
    const std::string mountain = "山离天三尺三，披云衣映霞光灿烂；唤龙王翻云覆雨，育大地川河涛涛。";
    for (const auto handler : {sceneDuckSongObject, sceneMountainSongObject}) {
        GlFixture f;
        // Seeded so that a song that leaves speechText alone can be told from one that overwrites
        // it.
        f.world.speechActing.speechText = "earlier";
        f.script(&lexicon::ActionScripts::objectActions, {37, 38});
        f.play(handler);
        EXPECT_TRUE(f.t.os.speech.recorded().empty());  // code 37 only sets up the view
        // The first play moved the cursor past 37, so this one meets 38 and speaks.
        f.play(handler);
        const bool isDuck = handler == sceneDuckSongObject;
        EXPECT_EQ(f.t.os.speech.recorded(), std::vector<std::string>{isDuck ? duck : mountain});
        EXPECT_EQ(f.world.speechActing.speechText, isDuck ? duck : "earlier");
        const auto texts = f.textsOfLastStep();
        if (isDuck) {
            // 25 blanks where the spoken sentence's line stands, in its font and colours.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].x, 300);
            EXPECT_EQ(texts[0].y, 100);
            EXPECT_EQ(texts[0].text, std::string(25, ' '));
            EXPECT_EQ(texts[0].font.height, 20);
            EXPECT_EQ(texts[0].font.weight, 400);
            EXPECT_FALSE(texts[0].font.italic);
            EXPECT_EQ(texts[0].font.face, "微软雅黑");
            EXPECT_EQ(texts[0].textColour, platform::Colorref::rgb(0xff, 0, 0xff));
            EXPECT_EQ(texts[0].bkColour, platform::Colorref::rgb(0xff, 0xff, 0xff));
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

TEST(SongScenes, BothLyricsAreReadAsMandarin) {
    if (!quor::testing::espeakInstalled()) GTEST_SKIP() << "espeak-ng is not installed";
    std::vector<std::string> sung;
    for (const auto handler : {sceneDuckSongObject, sceneMountainSongObject}) {
        GlFixture f;
        f.script(&lexicon::ActionScripts::objectActions, {38});
        f.play(handler);
        // Ends the test before the index below if the scene spoke nothing.
        ASSERT_EQ(f.t.os.speech.recorded().size(), 1u);
        sung.push_back(f.t.os.speech.recorded()[0]);
    }
    quor::testing::expectReadAsMandarin(sung);
}

TEST(SongScenes, BannersFrameEveryCallHandledOrNot) {
    struct Case { void (*handler)(World&); const char* opening; const char* closing; };
    const Case cases[] = {
        {sceneDuckSongObject, "----鸭歌----鸭歌----鸭歌-------鸭歌---\n", "鸭歌------鸭歌-----鸭歌-----鸭歌----"},
        {sceneMountainSongObject, "----大山歌----大山歌------大山歌---\n", "大山歌------大山歌-----大山歌-----大山歌----"},
        {sceneVideoFileObject, "----视频文件----视频文件------视频文件---\n", "视频文件------视频文件-----视频文件----"},
    };
    for (const auto& c : cases) {
        GlFixture f;
        f.objectFile("500,300,");
        // Code 1 is in none of the songCases rows, so the log should hold just the two banners
        // around the picked position.
        f.script(&lexicon::ActionScripts::objectActions, {1});
        f.play(c.handler);
        // (500, 300): 2 * 500 / 3280 - 1 and 1 - 2 * 300 / 1858.
        EXPECT_EQ(f.log(), std::string(c.opening) + "=====posXb========-0.695122=====posYb========0.677072" +
                               "=====posZb========1" + c.closing);
    }
}

TEST(SongScenes, AfterTwentyStepsNothingIsSungOrOpened) {
    GlFixture f;
    // Each scene has its own budget entry, so both must be filled for the two halves of the test.
    for (const auto id : {scenes::sceneNamed("sceneVideoFileObject"), scenes::sceneNamed("sceneDuckSongObject")})
        f.world.scene.budgetSpent[static_cast<std::size_t>(id)] = 20;
    f.script(&lexicon::ActionScripts::objectActions, {40});
    f.play(sceneVideoFileObject);
    EXPECT_TRUE(f.opened().empty());
    EXPECT_EQ(f.objectCursor(), 1);
    // The cursor already stands at 1 after the video step, so 38 goes into the second slot and the
    // 0 before it is never met. The code is still consumed with the budget spent, which takes the
    // cursor to 2.
    f.script(&lexicon::ActionScripts::objectActions, {0, 38});
    f.play(sceneDuckSongObject);
    EXPECT_TRUE(f.t.os.speech.recorded().empty());
    EXPECT_EQ(f.objectCursor(), 2);
}

}  // namespace
}  // namespace quor::gl
