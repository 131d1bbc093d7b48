// Milliseconds per frame of the 3-D tube figure drawn by OSMesa headless onto the scene
// surface (a 3280 x 1858 context, the 1200 x 700 view of the scene's codes), with no one
// looking and with every frame looked at, and the cost of a scene step's new context and
// pick.
// Usage: tube_bench FRAMES DATA_DIR
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "gl_scenes/tube_figure.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/time/time_units.h"
#include "world/world.h"

namespace {

using namespace quor;

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tube_bench FRAMES DATA_DIR\n");
        return 2;
    }
    const long frames = std::max(1L, std::strtol(argv[1], nullptr, 10));
    auto settings = platform::Settings::forTests(argv[2], argv[2]);
    settings.traceDrawing = false;
    settings.recordGl = false;
    settings.consoleMode = platform::ConsoleMode::gbk;
    platform::Platform os(settings, nullptr, stderr);
    lexicon::WordTables wordTables;
    lexicon::SenseTables senseTables;
    World world(os, wordTables, senseTables);
    platform::WindowSystem& windows = os.windows;
    windows.registerClass({"RenderWindow", 0, 0, nullptr});
    windows.attachSceneSurface(*windows.createWindow({"RenderWindow", "Drumel", 0, 0, 3280, 1858}));

    const int contexts = 20;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < contexts; ++i) {
        gl::openGlContext(world);
        gl::pickSubject(world);
    }
    const double contextMillis = millisSince(start) / contexts;

    // A frame is rendered only when something looks at the scene surface (the display does
    // at most once a refresh). Frames nobody sees and frames each looked at are timed.
    gl::setUpView(*os.gl);
    const auto frameMillis = [&](bool lookEachFrame) {
        std::vector<double> each;
        each.reserve(static_cast<std::size_t>(frames));
        for (long i = 0; i < frames; ++i) {
            gl::FigureFrame f;
            f.turnAngle = static_cast<float>(i) * 16;  // a spinning figure, as the turning codes draw it
            f[gl::Part::forearm2].tilt = static_cast<float>(i % 2) * 1.5f;
            const auto t = std::chrono::steady_clock::now();
            gl::drawFigure3d(*os.gl, f);
            if (lookEachFrame) (void)windows.sceneSurface()->pixel(0, 0);
            each.push_back(millisSince(t));
        }
        (void)windows.sceneSurface()->pixel(0, 0);
        std::sort(each.begin(), each.end());
        return each[each.size() / 2];
    };
    std::printf("tube figure, frames nobody sees: %ld frames, median %.2f ms per frame\n", frames, frameMillis(false));
    std::printf("tube figure, each frame looked at: %ld frames, median %.2f ms per frame\n", frames, frameMillis(true));
    std::printf("new context and pick per scene step: %.2f ms\n", contextMillis);
    return 0;
}
