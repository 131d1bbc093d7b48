/*
 * Plays the five menu scenes headlessly through GlFixture and checks what an action code leaves
 * behind: the cursor, the figure flag, the view, the texts drawn, the files opened and the console
 * log. A test scripts the object actions, sets whatever state the scene reads, plays the handler
 * once and only then looks at the results. The table of cases drives the first test; the later
 * ones cover the banners, the typed choice, its parsing and a spent budget.
 */
#include <gtest/gtest.h>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"
#include "gl_scenes/menu_choice.h"

namespace quor::gl {
namespace {

using testing::GlFixture;
using scenes::sceneNamed;

constexpr const char* menuPrompt = "请在开始的输入框中输人目录数字后：关闭窗口 ";
constexpr const char* picturesPrompt = "图片即将播放，看图片，关闭该窗口后，可看到已经打开图片播放窗口  ";

// Effects as the checks below see them. Nothing leaves the cursor at 0, spend moves it but leaves
// figureShown at 0, and mark sets both. View also sets up the view; wildlife and notice do that
// and open a file. Menu draws two texts and posts quit.
enum class Does { nothing, mark, view, wildlife, spend, notice, menu };

// The scene name is more than a trace label: it selects the line in menuLine and the video
// exception in the first test, so it has to agree with the handler beside it.
struct MenuCase {
    const char* scene;
    void (*handler)(World&);
    int code;
    Does does;
};

// The menus' code table, column by column; every code not listed stays at the cursor.
const MenuCase menuCases[] = {
    {"music", sceneMusicMenu, 35, Does::mark}, {"music", sceneMusicMenu, 36, Does::mark},
    {"music", sceneMusicMenu, 37, Does::view}, {"music", sceneMusicMenu, 39, Does::view},
    {"music", sceneMusicMenu, 40, Does::wildlife}, {"music", sceneMusicMenu, 41, Does::nothing},
    {"music", sceneMusicMenu, 50, Does::nothing}, {"music", sceneMusicMenu, 52, Does::menu},
    {"music", sceneMusicMenu, 53, Does::mark}, {"music", sceneMusicMenu, 0, Does::nothing},

    {"games", sceneGamesMenu, 35, Does::mark}, {"games", sceneGamesMenu, 38, Does::view},
    {"games", sceneGamesMenu, 40, Does::wildlife}, {"games", sceneGamesMenu, 41, Does::menu},
    {"games", sceneGamesMenu, 42, Does::mark}, {"games", sceneGamesMenu, 43, Does::nothing},
    {"games", sceneGamesMenu, 52, Does::nothing},

    {"video", sceneVideoMenu, 36, Does::mark}, {"video", sceneVideoMenu, 39, Does::view},
    {"video", sceneVideoMenu, 40, Does::wildlife}, {"video", sceneVideoMenu, 49, Does::nothing},
    {"video", sceneVideoMenu, 50, Does::menu}, {"video", sceneVideoMenu, 51, Does::view},
    {"video", sceneVideoMenu, 52, Does::nothing},

    {"files", sceneFilesMenu, 35, Does::nothing}, {"files", sceneFilesMenu, 36, Does::nothing},
    {"files", sceneFilesMenu, 37, Does::view}, {"files", sceneFilesMenu, 40, Does::spend},
    {"files", sceneFilesMenu, 50, Does::menu}, {"files", sceneFilesMenu, 51, Does::mark},

    {"pictures", scenePicturesMenu, 35, Does::nothing}, {"pictures", scenePicturesMenu, 38, Does::view},
    {"pictures", scenePicturesMenu, 40, Does::notice}, {"pictures", scenePicturesMenu, 50, Does::menu},
    {"pictures", scenePicturesMenu, 51, Does::mark}, {"pictures", scenePicturesMenu, 53, Does::nothing},
};

// Gives the second text a menu draws. Any name but the first four falls through to the pictures
// line, so a new menu needs its own branch. The texts are compared exactly, trailing spaces
// included.
const char* menuLine(const std::string& scene) {
    if (scene == "music") return "菜单目录：1.Kalimba    2.------   3.------";
    if (scene == "games") return "游戏目录：1.键盘控制机器人    2.尺规法三等分角   3.------";
    if (scene == "video") return "菜单目录：1.广场舞    2.wilelife   3.------";
    if (scene == "files") return "文件目录：1.简介    2.规则   3.使用说明 ";
    return "图片目录：1.李明    2.88.png   3.------";
}

TEST(MenuScenes, EveryCodeOfEveryMenu) {
    // These sizes hold only when a Chinese character takes two bytes, as in GBK: 21 characters and
    // a space make 43, and 31 characters and two spaces make 64. With UTF-8's three bytes they
    // would be 64 and 95.
    EXPECT_EQ(std::string(menuPrompt).size(), 43u);
    EXPECT_EQ(std::string(picturesPrompt).size(), 64u);
    for (const MenuCase& c : menuCases) {
        SCOPED_TRACE(std::string(c.scene) + " code " + std::to_string(c.code));
        GlFixture f;
        f.script(&lexicon::ActionScripts::objectActions, {c.code});
        f.play(c.handler);
        const auto texts = f.textsOfLastStep();
        const bool handled = c.does != Does::nothing;
        EXPECT_EQ(f.objectCursor(), handled ? 1 : 0);
        // Spend is the one handled effect that shows no figure: files code 40 expects cursor 1 and
        // flag 0.
        EXPECT_EQ(f.world.scene.flags.figureShown, handled && c.does != Does::spend ? 1 : 0);
        // Of the menu effects only video's sets up the view too, so video 50 expects true where
        // music 52 expects false.
        const bool views = c.does == Does::view || c.does == Does::wildlife || c.does == Does::notice ||
                           (c.does == Does::menu && std::string(c.scene) == "video");
        EXPECT_EQ(f.viewSetUp(), views);
        // Headless, the main window counts as closed at once and nothing was typed.
        EXPECT_EQ(f.t.os.windows.quitPosted(), c.does == Does::menu);
        // Both lists stay empty unless the effect fills them, so the comparisons also catch a code
        // that opens or draws something it should not.
        std::vector<std::string> opened, drawn;
        if (c.does == Does::wildlife) opened = {"d:\\Wildlife.WMV"};
        if (c.does == Does::notice) opened = {"d:\\李明.jpg"}, drawn = {picturesPrompt};
        if (c.does == Does::menu) drawn = {menuPrompt, menuLine(c.scene)};
        EXPECT_EQ(f.opened(), opened);
        std::vector<std::string> got;
        for (const auto& t : texts) got.push_back(t.text);
        EXPECT_EQ(got, drawn);
        if (c.does == Does::menu) {
            // Texts come in drawing order: the prompt first at y 160, then the list of items at y
            // 130.
            EXPECT_EQ(texts[0].x, 30);
            EXPECT_EQ(texts[0].y, 160);
            EXPECT_EQ(texts[1].x, 30);
            EXPECT_EQ(texts[1].y, 130);
        }
        if (c.does == Does::notice) {
            EXPECT_EQ(texts[0].y, 60);
        }
    }
}

TEST(MenuScenes, BannersAndPickLabelsAroundTheCode) {
    struct Case { void (*handler)(World&); const char* opening; const char* closing; };
    const Case cases[] = {
        {sceneMusicMenu, "", "视频------视频-----视频----"},
        {sceneGamesMenu, "", "游戏------游戏-----游戏----"},
        {sceneVideoMenu, "----视频----视频------视频---\n", "视频------视频-----视频----"},
        {sceneFilesMenu, "----文件----文件------文件---\n", "文件------文件-----文件----"},
        {scenePicturesMenu, "----图片----图片------图片---\n", "图片------图片-----图片----"},
    };
    for (const auto& c : cases) {
        GlFixture f;
        f.objectFile("0,0,");
        // Code 99 is in no row of the table, so the log holds only what a scene prints around its
        // code.
        f.script(&lexicon::ActionScripts::objectActions, {99});
        // The logged x and y run from -1 to 1, with y upward: 160 / 3280 * 2 - 1 = -0.902439 and 1
        // - 700 / 1858 * 2 = 0.246502.
        f.play(c.handler);
        // The default (160, 700) on the 3280 x 1858 window, the depth of an uncleared buffer 1.
        EXPECT_EQ(f.log(), std::string(c.opening) + "=====posXb========-0.902439=====posYb========0.246502" +
                               "=====posZb========1" + c.closing);
        EXPECT_EQ(f.world.senses.objectTarget, (scenes::ScreenPoint{160, 700}));
        EXPECT_EQ(f.sync(), "0");
    }
}

// Leading spaces and trailing letters do not spoil a number: " 1" and "1x" both pick item 1. 12,
// -1, abc and an empty text match no item and open nothing, yet the cursor still moves.
TEST(MenuScenes, TheTypedChoiceOpensItsItem) {
    struct Case { void (*handler)(World&); int code; const char* typed; std::vector<std::string> opened; };
    const Case cases[] = {
        {sceneMusicMenu, 52, "1", {"d:\\Kalimba.Mp3"}},
        {sceneMusicMenu, 52, "2", {}},
        {sceneGamesMenu, 41, " 1", {"d:\\quor00cd - 副本0\\x64\\Release\\quor00cd.exe"}},
        {sceneGamesMenu, 41, "2", {}},
        {sceneVideoMenu, 50, "2", {"d:\\wildlife.WMV"}},
        {sceneVideoMenu, 50, "1x", {"d:\\QlDownload\\C哩C哩广场舞 高清(480P).QLV"}},
        {sceneFilesMenu, 50, "3", {"d:\\使用说明.doc"}},
        {sceneFilesMenu, 50, "12", {}},
        {sceneFilesMenu, 50, "abc", {}},
        {sceneFilesMenu, 50, "-1", {}},
        {scenePicturesMenu, 50, "2", {"d:\\88.png.jpg"}},
        {scenePicturesMenu, 50, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        GlFixture f;
        f.world.mainWindow.typedText = c.typed;
        f.script(&lexicon::ActionScripts::objectActions, {c.code});
        f.play(c.handler);
        EXPECT_EQ(f.opened(), c.opened);
        EXPECT_EQ(f.objectCursor(), 1);
    }
}

// The parse stops at the first character that cannot continue the number, so "2 1" gives 2, and
// text without a leading number gives 0. A number too large for an int, where atoi has no defined
// result, gives 10000.
TEST(MenuScenes, TheChoiceReadsAsAtoiDoes) {
    struct Case { const char* text; int choice; };
    const Case cases[] = {{"", 0}, {"3", 3}, {"  2", 2}, {"\t+1", 1}, {"-2", -2}, {"2 1", 2}, {"x1", 0},
                          {"99999999999999999999", 10000}, {"1 ", 1}};
    for (const auto& c : cases) EXPECT_EQ(menuChoice(c.text), c.choice) << c.text;
}

TEST(MenuScenes, OnceTheBudgetIsSpentTheMenuOnlyMovesTheCursor) {
    GlFixture f;
    // budgetSpent is indexed by the scene's own number, so the name looked up must be that of the
    // handler played. With 20 spent, code 52 and a typed 1, which otherwise open Kalimba, do
    // nothing but move the cursor.
    f.world.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneMusicMenu"))] = 20;
    f.world.mainWindow.typedText = "1";
    f.script(&lexicon::ActionScripts::objectActions, {52});
    const auto drawn = f.play(sceneMusicMenu);
    EXPECT_TRUE(f.textsOfLastStep().empty());
    EXPECT_FALSE(f.t.os.windows.quitPosted());
    EXPECT_TRUE(f.opened().empty());
    EXPECT_EQ(f.objectCursor(), 1);
    EXPECT_EQ(f.world.scene.flags.figureShown, 0);
}

}  // namespace
}  // namespace quor::gl
