// The OSMesa form draws only where views are and reuses a context for a window of the
// same size: the pictures and picks must be those of a new context that drew the whole
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "platform/gl/gl_functions.h"
#include "platform/platform.h"
#include "platform/signals/interruption.h"
#include "support/temp_dir.h"

namespace quor::gl {
namespace {

// A display someone watches. Without a refresh every picture is shown as it is swapped, so
// every frame is drawn; with one, on a clock that moves a millisecond each time it is read,
// only some are. It keeps a digest of each picture shown.
struct WatchedDisplay final : platform::DisplayBackend {
    long long refresh = 0;
    std::vector<std::size_t>* shown = nullptr;
    mutable long long clock = 0;
    bool present() const override { return true; }
    void poll(std::vector<platform::InputEvent>&) override {}
    long long refreshNanos() const override { return refresh; }
    long long nanosNow() const override { return clock += 1'000'000; }
    bool showPixels(platform::WindowId, const platform::Surface& s, const platform::PixelRect&) override {
        const auto rgb = s.rgb();
        if (shown) shown->push_back(std::hash<std::string_view>{}({reinterpret_cast<const char*>(rgb.data()), rgb.size()}));
        return true;
    }
};

enum class Watch { none, everyFrame, throttled };

// A Platform with the OSMesa form drawing on a scene window, headless or watched.
struct OsMesaScene {
    quor::testing::TempDir dir;
    std::vector<std::size_t> shown;  // digests of the pictures the display showed
    platform::Platform os;
    platform::Gl& gl = *os.gl;

    explicit OsMesaScene(Watch watch = Watch::none)
        : os([this] {
              auto s = platform::Settings::forTests(dir.data(), dir.work());
              s.recordGl = false;
              return s;
          }(),
             display(watch)) {
        os.windows.registerClass({"RenderWindow", 0, 0, nullptr});
        os.windows.attachSceneSurface(*os.windows.createWindow({"RenderWindow", "t", 0, 0, 3280, 1858}));
    }
    std::unique_ptr<platform::DisplayBackend> display(Watch watch) {
        if (watch == Watch::none) return nullptr;
        auto d = std::make_unique<WatchedDisplay>();
        d->refresh = watch == Watch::throttled ? 5'000'000 : 0;
        d->shown = &shown;
        return d;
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
    const WorldPoint p = unprojectWindowPoint(gl, reused.os.notes, reusedWork, {500, 300}, x[0], y[0], depth[0]);
    const WorldPoint q = unprojectWindowPoint(fresh.gl, fresh.os.notes, freshWork, {500, 300}, x[1], y[1], depth[1]);
    EXPECT_EQ(p, q);
    EXPECT_EQ(depth[0], 1.0f);
    EXPECT_EQ(reusedWork.modelview, freshWork.modelview);
    EXPECT_EQ(reusedWork.projection, freshWork.projection);
    EXPECT_EQ(reusedWork.viewport, freshWork.viewport);
    drawFrames(gl);
    drawFrames(fresh.gl);
    EXPECT_EQ(reused.pixels(), fresh.pixels());
}

// A frame of the triangle turned by `angle`, cleared first with `mask`.
void turnedFrame(platform::Gl& gl, float angle, GLbitfield mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) {
    gl.clear(mask);
    gl.loadIdentity();
    gl.translatef(0, 0, -5);
    gl.rotatef(angle, 0, 0, 1);
    gl.begin(GL_TRIANGLES);
    gl.color3f(1, 0, 0), gl.vertex3f(-1, -1, 0);
    gl.color3f(0, 0, angle / 360), gl.vertex3f(1, -1, 0), gl.vertex3f(0, 2, 0);
    gl.end();
    gl.swapBuffers();
}

// Frames wait until something looks, and frames painted over are never drawn: headless,
// whatever looks must see what a watched window shows after every frame; with a display
// that is given at most a picture a refresh, every picture it shows must be one of those,
// and the last the same.
TEST(OsMesaView, HeadlessFramesLookAsWatchedOnes) {
    OsMesaScene headless, watched(Watch::everyFrame), throttled(Watch::throttled);
    std::vector<std::vector<std::uint8_t>> seen[3];
    std::vector<float> depths[3];
    for (OsMesaScene* scene : {&headless, &watched, &throttled}) {
        const int i = scene == &headless ? 0 : scene == &watched ? 1 : 2;
        platform::Gl& gl = scene->gl;
        platform::Surface& surface = *scene->os.windows.sceneSurface();
        gl.createContext(platform::sceneWidth, platform::sceneHeight);
        setUpView(gl);
        for (int k = 0; k < 5; ++k) turnedFrame(gl, 10.0f * k);
        seen[i].push_back(scene->pixels());
        // Frames that do not paint the one before over: colour only, drawn before clearing.
        turnedFrame(gl, 60, GL_COLOR_BUFFER_BIT);
        gl.begin(GL_TRIANGLES);
        gl.vertex3f(0, 0, 0), gl.vertex3f(2, 0, 0), gl.vertex3f(0, 2, 0);
        gl.end();
        turnedFrame(gl, 70);
        turnedFrame(gl, 80);
        // Drawing on the surface between frames, then a frame over part of it.
        surface.setPixel(600, 1500, platform::Colorref::rgb(1, 2, 3));
        surface.setPixel(10, 10, platform::Colorref::rgb(4, 5, 6));
        scene->os.windows.showScene();
        turnedFrame(gl, 90);
        // A frame painted over in another view must still take the drawing there away.
        surface.setPixel(2000, 1000, platform::Colorref::rgb(7, 8, 9));
        scene->os.windows.showScene();
        gl.viewport(1900, 800, 300, 200);
        turnedFrame(gl, 95);
        gl.viewport(0, 0, viewWidth, viewHeight);
        turnedFrame(gl, 96);
        seen[i].push_back(scene->pixels());
        // A new clear colour; a point in the colour that a frame painted over left current.
        gl.clearColor(0, 0, 1, 0);
        turnedFrame(gl, 100);
        turnedFrame(gl, 110);
        gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.begin(GL_POINTS);
        gl.vertex3f(0, 0, 0);
        gl.end();
        gl.swapBuffers();
        seen[i].push_back(scene->pixels());
        depths[i].push_back(gl.readDepth(600, 350));
        turnedFrame(gl, 120);
        // A look inside a primitive makes the calls kept so far, its begin among them. The
        // frame that ends the primitive is painted over by the next one, which must still
        // clear and draw.
        gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.begin(GL_TRIANGLES);
        gl.vertex3f(-1, -1, 0);
        (void)surface.pixel(1, 1);
        depths[i].push_back(gl.readDepth(600, 350));
        gl.vertex3f(1, -1, 0), gl.vertex3f(0, 2, 0);
        gl.end();
        gl.swapBuffers();
        turnedFrame(gl, 125);
        seen[i].push_back(scene->pixels());
        // A new scene window opens blank; the next frames go onto it.
        scene->os.windows.attachSceneSurface(*scene->os.windows.createWindow({"RenderWindow", "u", 0, 0, 3280, 1858}));
        scene->os.windows.showScene();
        turnedFrame(gl, 130);
        turnedFrame(gl, 140);
        seen[i].push_back(scene->pixels());
        depths[i].push_back(gl.readDepth(600, 350));
        scene->os.windows.showScene(platform::nothingFollows);  // the end of a step
    }
    for (const int i : {1, 2}) {
        ASSERT_EQ(seen[0].size(), seen[i].size());
        for (std::size_t k = 0; k < seen[0].size(); ++k) EXPECT_TRUE(seen[0][k] == seen[i][k]) << "look " << k;
        EXPECT_EQ(depths[0], depths[i]);
    }
    // Some frames were never shown, and each picture shown was one that every frame shows.
    EXPECT_LT(throttled.shown.size(), watched.shown.size() / 2);
    ASSERT_FALSE(throttled.shown.empty());
    EXPECT_EQ(throttled.shown.back(), watched.shown.back());
    auto at = watched.shown.begin();
    for (const std::size_t picture : throttled.shown) {
        at = std::find(at, watched.shown.end(), picture);
        EXPECT_TRUE(at != watched.shown.end());
    }
}

// Once an interrupt is noted, a frame owed only to the scene surface is never drawn (nor
// its shaders compiled, nor its picture copied): until the next safe point ends the run,
// the surface keeps the picture before it.
TEST(OsMesaViewDeathTest, AFrameOwedWhenAnInterruptIsNotedIsNotDrawn) {
    EXPECT_EXIT(
        {
            OsMesaScene scene;
            platform::Gl& gl = scene.gl;
            gl.createContext(platform::sceneWidth, platform::sceneHeight);
            setUpView(gl);
            turnedFrame(gl, 0);
            const std::vector<std::uint8_t> before = scene.pixels();
            turnedFrame(gl, 45);
            platform::endRunOnInterrupt();
            std::raise(SIGINT);
            std::fputs(scene.pixels() == before ? "the picture before the signal" : "the frame after it", stderr);
            std::fflush(stderr);
            platform::stopIfInterrupted();
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "^the picture before the signal$");
}

// A context OSMesa cannot make is said once; the scene windows after it draw nothing.
TEST(OsMesaView, AContextThatCannotBeMadeIsSaidOnce) {
    platform::Notes loading(nullptr);
    const platform::GlFunctions* real = platform::glFunctions(&loading);
    ASSERT_NE(real, nullptr);
    struct Case { const char* name; platform::GlFunctions functions; const char* said; };
    Case cases[] = {{"not created", *real, "could not be created"}, {"not made current", *real, "could not be made current"}};
    cases[0].functions.OSMesaCreateContextExt = [](GLenum, GLint, GLint, GLint, OSMesaContext) -> OSMesaContext {
        return nullptr;
    };
    cases[1].functions.OSMesaMakeCurrent = [](OSMesaContext, void*, GLenum, GLsizei, GLsizei) -> GLboolean {
        return GL_FALSE;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quor::testing::TempDir dir;
        platform::Platform os(platform::Settings::forTests(dir.data(), dir.work()));
        os.windows.registerClass({"RenderWindow", 0, 0, nullptr});
        os.windows.attachSceneSurface(*os.windows.createWindow({"RenderWindow", "t", 0, 0, 3280, 1858}));
        platform::Notes notes(stderr);
        const auto gl = platform::makeOsMesaGl(os.windows, os.delay, notes, &c.functions);
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < 2; ++i) {
            gl->createContext(platform::sceneWidth, platform::sceneHeight);
            drawFrames(*gl);
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  std::string("quor: the OpenGL context of a 3280x1858 scene window ") + c.said +
                      ": OpenGL scenes draw nothing\n");
        EXPECT_EQ(os.windows.sceneSurface()->pixel(1000, 500), platform::Colorref::rgb(0, 0, 0));
    }
}

}  // namespace
}  // namespace quor::gl
