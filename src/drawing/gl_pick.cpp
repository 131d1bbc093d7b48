/*
 * Turns window positions into world points through the current OpenGL context and prints them to
 * the console. pickObject and pickSubject differ in the window position they read and the fields
 * they fill; both go through unprojectWindowPoint, then printPoint. A context must be current
 * before either runs, since the matrices, the viewport and the depth are read back from it.
 */
#include "drawing/gl_pick.h"

#include <cstdio>
#include <string>

#include "platform/gl/gl_functions.h"
#include "world/world.h"

namespace quor::gl {

void printPoint(World& world, const PickLabels& labels, const WorldPoint& p) {
    auto& console = world.os.console;
    const auto print = [&](std::string_view label, double v) {
        if (label.empty()) return;
        console.write(label);
        console.write(formatDouble(v));
    };
    print(labels.x, p.x);
    print(labels.y, p.y);
    print(labels.z, p.z);
}

std::string formatDouble(double value) {
    char text[32];
    // Six significant digits at most, so 0.1234567 gives "0.123457"; the longest results, such as
    // "-1.23457e-308", fit well inside 32 bytes.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void openGlContext(World& world) { world.os.gl->createContext(platform::sceneWidth, platform::sceneHeight); }

WorldPoint unprojectWindowPoint(platform::Gl& gl, platform::Notes& notes, PickWork& work, lexicon::ScreenPoint at,
                                float& pickX, float& pickY, float& pickDepth) {
    work.modelview = gl.modelviewMatrix();
    work.projection = gl.projectionMatrix();
    work.viewport = gl.currentViewport();
    pickX = static_cast<float>(at.x);
    // Window y counts down from the top and OpenGL y counts up from the bottom: with a viewport
    // height of 700, y 100 becomes 600.
    pickY = static_cast<float>(work.viewport[3]) - static_cast<float>(at.y);
    pickDepth = gl.readDepth(at.x, static_cast<int>(pickY));
    WorldPoint p;
    // A singular matrix leaves the point at the origin; the scenes use it as it comes.
    if (const auto q = platform::unProject({pickX, pickY, pickDepth}, work.modelview, work.projection, work.viewport, notes))
        p.x = (*q)[0], p.y = (*q)[1], p.z = (*q)[2];
    return p;
}

void pickObject(World& world, const PickLabels& labels) {
    GlState& g = world.gl;
    PickWork& w = g.pick;
    g.objectPoint =
        unprojectWindowPoint(*world.os.gl, world.os.notes, w, world.senses.objectTarget, w.objectPickX, w.objectPickY, w.objectPickDepth);
    printPoint(world, labels, g.objectPoint);
}

void pickSubject(World& world) {
    GlState& g = world.gl;
    PickWork& w = g.pick;
    g.subjectPoint =
        unprojectWindowPoint(*world.os.gl, world.os.notes, w, world.scene.subjectPos, w.subjectPickX, w.subjectPickY, w.subjectPickDepth);
    printPoint(world, subjectLabels, g.subjectPoint);
}

}  // namespace quor::gl
