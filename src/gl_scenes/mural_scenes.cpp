// The mural (an object) and the wall (an adverbial, on the first posture script): JPG
// pictures loaded as textures and shown one after the other on a wall drawn by
// `drawMural`.
#include "gl_scenes/gl_drawers.h"
#include "drawing/gl_pick.h"
#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "platform/media/pictures.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

constexpr std::string_view personPicture = "d:\\李明.JPG";  // the person of the pictures menu
constexpr std::string_view picture88 = "d:\\88.JPG";
constexpr std::string_view picture0 = "d:\\0.JPG";
constexpr float muralTurn = 10.5f;

struct Showing {
    std::string_view picture;
    long long wait;
};

void prepareTextures(World& world) {
    platform::Gl& gl = *world.os.gl;
    setUpView(gl);
    gl.enable(GL_DEPTH_TEST);
    gl.enable(GL_TEXTURE_2D);
}

// Each picture of a show in turn; the first picture, loaded before, is not drawn.
void pictureShow(World& world, std::string_view first, std::span<const Showing> shows) {
    GlState& g = world.gl;
    g.muralBaseTexture = static_cast<int>(loadTexture(world, first));
    for (const Showing& s : shows) {
        g.muralTexture = static_cast<int>(loadTexture(world, s.picture));
        drawMural(*world.os.gl, g.muralTexture);
        busyWait(world, s.wait);
    }
    g.muralAngle += muralTurn;
}

void muralShow(World& world, SceneContext& ctx) {
    showFigure(world, ctx);
    prepareTextures(world);
    constexpr Showing shows[] = {{personPicture, 80'000'000}, {picture88, 800'000'000}, {picture0, 18'000'000}};
    pictureShow(world, picture88, shows);
    // GLUT's idle callback; nothing initialises GLUT, so nothing ever calls it.
    world.gl.idleCallback = idleRotateMural;
}

void handLine(World& world, SceneContext& ctx) {
    viewAndShow(world, ctx);
    printHandLine(world);
}

void wallShow(World& world, SceneContext&) {
    markPostureShown(world);
    prepareTextures(world);
    constexpr Showing shows[] = {{picture0, 80'000'000}, {picture0, 800'000'000}, {picture0, 800'000'000}};
    pictureShow(world, picture0, shows);
}

void forgetNumeral(World& world, SceneContext&) { world.senses.numeralValue = 0; }

constexpr CodeRow muralCodes[] = {{0, hideFigure}, {33, hideFigure}, {50, showFigure}, {51, muralShow},
                                  {58, handLine},  {59, viewAndShow}, {60, viewAndShow}};
constexpr CodeRow wallCodes[] = {{0, forgetNumeral}, {84, wallShow}, {85, wallShow}, {86, wallShow}, {87}};

}  // namespace

unsigned loadTexture(World& world, std::string_view picture) {
    const auto p = platform::loadPicture(world.os.files, picture, &world.os.notes);
    if (!p) {
        world.os.console.write("xxxxxxxxxxxxxxx");
        return 0;
    }
    return world.os.gl->createTexture(p->width, p->height, p->bgrRows);
}

void sceneMuralObject(World& world) { playGlScene(world, scenes::sceneNamed("sceneMuralObject"), muralCodes); }
void sceneWallAdverbial(World& world) {
    playGlScene(world, scenes::sceneNamed("sceneWallAdverbial"), wallCodes, &lexicon::ActionScripts::postureActions1,
                &lexicon::ScriptCursors::postureCursor1);
}

}  // namespace quor::gl
