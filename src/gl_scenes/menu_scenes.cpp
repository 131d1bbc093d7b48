// The five menus: one behaviour over a table of members. A menu step shows its prompt and
// item line, waits until the main window closes, and opens the item whose number was
// typed there.
#include <array>
#include <string_view>

#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "gl_scenes/menu_choice.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;
using scenes::sceneNamed;

constexpr std::string_view menuPrompt = "请在开始的输入框中输人目录数字后：关闭窗口 ";
constexpr std::string_view picturesPrompt = "图片即将播放，看图片，关闭该窗口后，可看到已经打开图片播放窗口  ";
constexpr std::string_view wildlifeVideo = "d:\\Wildlife.WMV";
constexpr int menuPromptX = 30, menuPromptY = 160, menuLineY = 130, noticeY = 60;
constexpr long long noticePasses = 8'000'000;

enum class Opens { nothing, file, secondCopy };

struct MenuItem {
    Opens opens = Opens::nothing;
    std::string_view target;
};

struct Menu {
    scenes::SceneId scene;
    std::string_view line;
    std::array<MenuItem, 3> items;  // items 1 to 3
};

// The picture name of the pictures menu and the document name of the files menu are ours.
constexpr Menu menus[] = {
    {sceneNamed("sceneMusicMenu"), "菜单目录：1.Kalimba    2.------   3.------",
     {{{Opens::file, "d:\\Kalimba.Mp3"}, {}, {}}}},
    {sceneNamed("sceneGamesMenu"), "游戏目录：1.键盘控制机器人    2.尺规法三等分角   3.------",
     {{{Opens::secondCopy, "d:\\quor00cd - 副本0\\x64\\Release\\quor00cd.exe"}, {}, {}}}},
    {sceneNamed("sceneVideoMenu"), "菜单目录：1.广场舞    2.wilelife   3.------",
     {{{Opens::file, "d:\\QlDownload\\C哩C哩广场舞 高清(480P).QLV"}, {Opens::file, "d:\\wildlife.WMV"}, {}}}},
    {sceneNamed("sceneFilesMenu"), "文件目录：1.简介    2.规则   3.使用说明 ",
     {{{Opens::file, "d:\\简介.txt"}, {Opens::file, "d:\\规则.txt"}, {Opens::file, "d:\\使用说明.doc"}}}},
    {sceneNamed("scenePicturesMenu"), "图片目录：1.李明    2.88.png   3.------",
     {{{Opens::file, "d:\\李明.jpg"}, {Opens::file, "d:\\88.png.jpg"}, {}}}},
};

const Menu& menuOf(scenes::SceneId scene) {
    for (const Menu& m : menus)
        if (m.scene == scene) return m;
    return menus[0];
}

void openItem(World& world, const MenuItem& item) {
    switch (item.opens) {
    case Opens::file: world.os.shell.open(item.target); break;
    case Opens::secondCopy: world.os.shell.startSecondCopy(item.target); break;
    case Opens::nothing: break;
    }
}

void mark(World& world, SceneContext&) {
    if (world.scene.flags.figureShown == 0) world.scene.flags.figureShown = 1;
}

void view(World& world, SceneContext& ctx) {
    setUpView(*world.os.gl);
    mark(world, ctx);
}

void wildlife(World& world, SceneContext& ctx) {
    view(world, ctx);
    world.os.shell.open(wildlifeVideo);
}

void pictureNotice(World& world, SceneContext& ctx) {
    view(world, ctx);
    ctx.dc.textOut(menuPromptX, noticeY, picturesPrompt);
    busyWait(world, noticePasses);
    openItem(world, menuOf(scenes::sceneNamed("scenePicturesMenu")).items[0]);
}

// The prompt and the line were drawn 8000 times in a row at the same place, which leaves
// the pixels of drawing them once.
void menu(World& world, SceneContext& ctx) {
    const Menu& m = menuOf(ctx.desc.scene);
    mark(world, ctx);
    ctx.dc.textOut(menuPromptX, menuPromptY, menuPrompt);
    ctx.dc.textOut(menuPromptX, menuLineY, m.line);
    world.os.windows.waitForQuit();
    const int choice = menuChoice(world.mainWindow.typedText);
    if (choice >= 1 && choice <= static_cast<int>(m.items.size())) openItem(world, m.items[choice - 1]);
}

void viewThenMenu(World& world, SceneContext& ctx) {
    setUpView(*world.os.gl);
    menu(world, ctx);
}

// One table per menu, row by row as the menus' code table reads.
constexpr CodeRow musicCodes[] = {{35, mark}, {36, mark}, {37, view}, {38, view}, {39, view}, {40, wildlife},
                                  {52, menu}, {53, mark}};
constexpr CodeRow gamesCodes[] = {{35, mark}, {36, mark}, {37, view}, {38, view}, {39, view}, {40, wildlife},
                                  {41, menu}, {42, mark}};
constexpr CodeRow videoCodes[] = {{35, mark}, {36, mark}, {37, view}, {38, view}, {39, view}, {40, wildlife},
                                  {50, viewThenMenu}, {51, view}};
constexpr CodeRow filesCodes[] = {{37, view}, {38, view}, {39, view}, {40}, {50, menu}, {51, mark}};
constexpr CodeRow picturesCodes[] = {{37, view}, {38, view}, {39, view}, {40, pictureNotice}, {50, menu}, {51, mark}};

}  // namespace

void sceneMusicMenu(World& world) { playGlScene(world, sceneNamed("sceneMusicMenu"), musicCodes); }
void sceneGamesMenu(World& world) { playGlScene(world, sceneNamed("sceneGamesMenu"), gamesCodes); }
void sceneVideoMenu(World& world) { playGlScene(world, sceneNamed("sceneVideoMenu"), videoCodes); }
void sceneFilesMenu(World& world) { playGlScene(world, sceneNamed("sceneFilesMenu"), filesCodes); }
void scenePicturesMenu(World& world) { playGlScene(world, sceneNamed("scenePicturesMenu"), picturesCodes); }

}  // namespace quor::gl
