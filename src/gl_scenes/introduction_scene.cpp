// The introduction (简介, an object): small spheres near the object or the tube figure's
// hand, apples at the object, or the introduction document shown line by line in the
// scene window and then opened with the shell, the scene window minimised.
#include <algorithm>
#include <string>

#include "gl_scenes/gl_drawers.h"
#include "drawing/gl_pick.h"
#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

constexpr std::string_view documentName = "d:\\简介.txt";
constexpr std::string_view documentPrompt = "仅显示一页，看完整数据，请关闭该窗口后，查看已经打开的文件  ";
constexpr std::string_view openFailed = "===打开文件失败！===";
constexpr std::size_t lineBufferBytes = 1000;  // a longer line is cut to what fits with its zero
constexpr std::size_t readChunk = 4096;
constexpr int textX = 30, promptY = 30, firstLineY = 50, lineStep = 15;
constexpr int sphereRowLimit = 1000;


void sphereNearObject(World& world, double dx, double dy) {
    const WorldPoint& p = world.gl.objectPoint;
    drawSphereAt(*world.os.gl, 0, static_cast<float>(p.x - dx), static_cast<float>(p.y - dy),
                 static_cast<float>(p.z - 10), 0, 0, 0);
}

// A sphere coordinate: the value less its offset, taken in double, then made a float.
float reducedBy(float value, double offset) { return static_cast<float>(static_cast<double>(value) - offset); }

void sphereRow(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    for (int i = 0; i < std::min(world.senses.numeralValue, sphereRowLimit); ++i) {
        sphereNearObject(world, 2.8, 2.2);
        busyWait(world, 100'000'000);
    }
    showFigure(world);
}

void relabel(World& world, SceneContext&) {
    if (!turnOpen(world)) return;
    showFigure(world);
    printPoint(world, objectLabels, world.gl.objectPoint);
}

void sphereAtHand(World& world, SceneContext&) {
    if (turnOpen(world)) {
        setUpView(*world.os.gl);
        const GlState& g = world.gl;
        printHandLabels(world, g.tubeHandY);
        drawSphereAt(*world.os.gl, 0, reducedBy(g.tubeHandX, 4), reducedBy(g.tubeHandY, 0.6), reducedBy(g.tubeHandZ, 10),
                     0, 0, 0);
        busyWait(world, 100'000'000);
    }
    showFigure(world);
}

void viewThenSphere(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    if (turnOpen(world)) {
        sphereNearObject(world, 3.8, 0.6);
        busyWait(world, 180'000'000);
    }
    showFigure(world);
}

void sphereOnce(World& world, SceneContext&) {
    if (turnOpen(world)) {
        setUpView(*world.os.gl);
        sphereNearObject(world, 3.8, 0.6);
        busyWait(world, 180'000'000);
    }
    showFigure(world);
}

void appleAtObject(World& world, SceneContext& ctx) { scenes::appleAt(ctx, world.senses.objectTarget); }

// Lines end at "\n" (not part of the line); each is cut to the line buffer. Lines below
// the scene window fall outside it, so the reading stops there.
void showDocument(World& world, SceneContext& ctx) {
    platform::File document = world.os.files.open(documentName, platform::OpenMode::readOnly);
    if (!document.isOpen()) world.os.console.write(openFailed);
    ctx.dc.textOut(textX, promptY, documentPrompt);
    busyWait(world, 1'880'000'000);
    std::string line, chunk;
    bool cut = false;
    int y = firstLineY;
    const auto drawLine = [&] {
        ctx.dc.textOut(textX, y, line);
        y += lineStep;
        line.clear();
        cut = false;
    };
    while (document.isOpen() && y < platform::sceneHeight && !(chunk = document.read(readChunk)).empty()) {
        for (const char c : chunk) {
            if (c == '\n') {
                drawLine();
                if (y >= platform::sceneHeight) break;
            } else if (line.size() < lineBufferBytes - 1) {
                line.push_back(c);
            } else {
                cut = true;
            }
        }
    }
    if (!line.empty() || cut) drawLine();
    busyWait(world, 2'880'000'000LL);
    world.os.shell.open(documentName);
    minimiseSceneWindow(world);
}

constexpr CodeRow introductionCodes[] = {
    {0, waitUnshown}, {1, sphereRow}, {2, relabel}, {3, showFigure}, {4, showFigure}, {5, showFigure},
    {6, sphereAtHand}, {7, viewThenSphere}, {8, sphereOnce},
    {30, appleAtObject}, {31, appleAtObject}, {32, appleAtObject}, {33, showDocument},
};

// While answers are shown the step ends before its code, the first time with an apple.
void openAndPick(World& world) {
    world.scene.objectRowOrigin = world.senses.objectTarget;
    openGlContext(world);
    pickObject(world, objectLabels);
    if (world.scene.holds.answerShowMode == 1) scenes::appleAt(world.os.windows.drawingDc(), {300, 700});
}

constexpr scenes::SceneDescription introduction{.scene = scenes::sceneNamed("sceneIntroduction"),
                                .positionFile = scenes::PositionFile::object,
                                .position = scenes::Spot::objectTarget,
                                .fallback = {268, 700},
                                .pen = scenes::ScenePen::keep,
                                .hold = scenes::Hold::answerShowMode,
                                .script = &lexicon::ActionScripts::objectActions,
                                .cursor = &lexicon::ScriptCursors::objectCursor,
                                .codes = introductionCodes,
                                .opening = openAndPick};

}  // namespace

void sceneIntroduction(World& world) { scenes::runSceneStep(world, introduction); }

}  // namespace quor::gl
