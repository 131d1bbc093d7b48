// The OSMesa form draws only where views are and reuses a context for a window of the
// same size: the pictures and picks must be those of a new context that drew the whole
// window.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "support/test_world.h"

namespace quor::gl {
namespace {

// A Platform with the OSMesa form drawing on a scene window.
struct OsMesaScene {
    quor::testing::TempDir dir;
    platform::Platform os{[this] {
        auto s = platform::Settings::forTests(dir.data(), dir.work());
        s.recordGl = false;
        return s;
    }()};
    platform::Gl& gl = *os.gl;

    OsMesaScene() {
        os.windows.registerClass({"RenderWindow", 0, 0, nullptr});
        os.windows.attachSceneSurface(*os.windows.createWindow({"RenderWindow", "t", 0, 0, 3280, 1858}));
    }
    std::vector<std::uint8_t> pixels() const {
        const auto rgb = os.windows.sceneSurface()->rgb();
        return {rgb.begin(), rgb.end()};
    }
};

// Two frames of a triangle in the codes' view, the second with a new clear colour.
void drawFrames(platform::Gl& gl) {
    setUpView(gl);
    for (const float red : {0.5f, 0.25f}) {
        gl.clearColor(red, 1.5f, 0, 0);
        gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.loadIdentity();
        gl.translatef(0, 0, -5);
        gl.begin(GL_TRIANGLES);
        gl.color3f(1, 0, 0), gl.vertex3f(-1, -1, 0);
        gl.color3f(0, 0, 1), gl.vertex3f(1, -1, 0), gl.vertex3f(0, 2, 0);
        gl.end();
        gl.swapBuffers();
    }
}

TEST(OsMesaView, AWindowDrawnOnlyInItsViewMatchesOneDrawnWhole) {
    OsMesaScene whole, view;
    // A primitive over the default viewport makes the whole window drawn.
    whole.gl.createContext(platform::sceneWidth, platform::sceneHeight);
    whole.gl.begin(GL_POINTS);
    whole.gl.end();
    drawFrames(whole.gl);
    view.gl.createContext(platform::sceneWidth, platform::sceneHeight);
    drawFrames(view.gl);
    EXPECT_EQ(view.pixels(), whole.pixels());
    // The window's clear colour outside the view; the depth inside it.
    EXPECT_EQ(view.os.windows.sceneSurface()->pixel(3000, 100), platform::Colorref::rgb(64, 255, 0));
    EXPECT_EQ(view.gl.readDepth(600, 350), whole.gl.readDepth(600, 350));
    EXPECT_LT(view.gl.readDepth(600, 350), 1.0f);  // the triangle
}

TEST(OsMesaView, AReusedContextDrawsAndPicksLikeANewOne) {
    OsMesaScene reused, fresh;
    platform::Gl& gl = reused.gl;
    gl.createContext(platform::sceneWidth, platform::sceneHeight);
    // A step that leaves state behind: matrices pushed and turned, a smaller view, flat
    // shading, a texture bound, the depth test on and a primitive never ended.
    drawFrames(gl);
    gl.viewport(10, 10, 300, 200);
    gl.shadeModel(GL_FLAT);
    gl.pushMatrix();
    gl.rotatef(30, 0, 0, 1);
    gl.matrixMode(GL_PROJECTION);
    gl.pushMatrix();
    gl.bindTexture2d(gl.createTexture(1, 1, {255, 0, 0, 0}));
    gl.enable(GL_TEXTURE_2D);
    gl.hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    gl.begin(GL_TRIANGLES);
    gl.color3f(0, 1, 0);

    gl.createContext(platform::sceneWidth, platform::sceneHeight);
    fresh.gl.createContext(platform::sceneWidth, platform::sceneHeight);
    PickWork reusedWork, freshWork;
    float x[2], y[2], depth[2];
    const WorldPoint p = unprojectWindowPoint(gl, reusedWork, {500, 300}, x[0], y[0], depth[0]);
    const WorldPoint q = unprojectWindowPoint(fresh.gl, freshWork, {500, 300}, x[1], y[1], depth[1]);
    EXPECT_EQ(p, q);
    EXPECT_EQ(depth[0], 1.0f);
    EXPECT_EQ(reusedWork.modelview, freshWork.modelview);
    EXPECT_EQ(reusedWork.projection, freshWork.projection);
    EXPECT_EQ(reusedWork.viewport, freshWork.viewport);
    drawFrames(gl);
    drawFrames(fresh.gl);
    EXPECT_EQ(reused.pixels(), fresh.pixels());
}

}  // namespace
}  // namespace quor::gl
