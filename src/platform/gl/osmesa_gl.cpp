#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/notes.h"
#include "platform/gl/frame_queue.h"
#include "platform/gl/frame_replay.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_functions.h"
#include "platform/gl/osmesa_buffers.h"
#include "platform/gl/osmesa_context.h"
#include "platform/gl/shader_cache.h"
#include "platform/signals/interruption.h"
#include "platform/time/clock.h"
#include "platform/windows/windows.h"

namespace quor::platform {
namespace {

// The OpenGL calls wait in a queue until something looks: the display (at most once a
// refresh), the scene surface (read or drawn on), a query, a texture, a new context. A
// frame that the next one paints over before anyone looks is not rendered, only its
// changes of state are made; the buffers are drawn only where views are (WindowBuffers).
class OsMesaGl final : public Gl {
public:
    OsMesaGl(WindowSystem& windows, Delay& delay, Notes& notes, const GlFunctions* functions)
        : windows_(windows), delay_(delay), notes_(notes), l_(functions), replay_(windows, context_, buffers_) {}
    // The surface outlives this: what it is owed is written first.
    ~OsMesaGl() override {
        flush();
        context_.release();
    }

    void createContext(int width, int height) override {
        flush();
        width = std::max(width, 1), height = std::max(height, 1);
        keepShaderCacheOff();
        if (!l_) l_ = glFunctions(&notes_);
        if (!l_) return;
        // A window of the same size reuses the context: what the last one compiled stays.
        if (!context_.make(*l_, width, height)) return contextFailed(width, height);
        buffers_.open(*l_, width, height);
        replay_.open(*l_);
    }

    void viewport(int x, int y, int width, int height) override {
        callNumbers(FrameOp::viewport, {double(x), double(y), double(width), double(height)});
    }
    void matrixMode(GLenum mode) override { callNumbers(FrameOp::matrixMode, {double(mode)}); }
    void loadIdentity() override { call(FrameOp::loadIdentity); }
    void perspective(double fovy, double aspect, double zNear, double zFar) override {
        callNumbers(FrameOp::perspective, {fovy, aspect, zNear, zFar});
    }
    void lookAt(const std::array<double, 9>& e) override {
        callNumbers(FrameOp::lookAt, {e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]});
    }
    void shadeModel(GLenum mode) override { callNumbers(FrameOp::shadeModel, {double(mode)}); }
    void clearColor(float r, float g, float b, float a) override { callNumbers(FrameOp::clearColor, {r, g, b, a}); }
    void clearDepth(double depth) override { callNumbers(FrameOp::clearDepth, {depth}); }
    void enable(GLenum cap) override { callNumbers(FrameOp::enable, {double(cap)}); }
    void depthFunc(GLenum func) override { callNumbers(FrameOp::depthFunc, {double(func)}); }
    void hint(GLenum target, GLenum mode) override { callNumbers(FrameOp::hint, {double(target), double(mode)}); }
    void clear(GLbitfield mask) override { callNumbers(FrameOp::clear, {double(mask)}); }
    void translatef(float x, float y, float z) override { call(FrameOp::translate, std::array<float, 3>{x, y, z}); }
    void rotatef(float angle, float x, float y, float z) override { callNumbers(FrameOp::rotate, {angle, x, y, z}); }
    void scaled(double x, double y, double z) override { callNumbers(FrameOp::scale, {x, y, z}); }
    void pushMatrix() override { call(FrameOp::pushMatrix); }
    void popMatrix() override { call(FrameOp::popMatrix); }
    void rectf(float x1, float y1, float x2, float y2) override { callNumbers(FrameOp::rect, {x1, y1, x2, y2}); }
    void begin(GLenum mode) override { callNumbers(FrameOp::begin, {double(mode)}); }
    void color3f(float r, float g, float b) override { call(FrameOp::colour, std::array<float, 3>{r, g, b}); }
    void vertex3f(float x, float y, float z) override { call(FrameOp::vertex, std::array<float, 3>{x, y, z}); }
    void end() override { call(FrameOp::end); }
    void texCoord2f(float s, float t) override { call(FrameOp::texCoord, std::array<float, 3>{s, t, 0}); }
    void bindTexture2d(unsigned texture) override { callNumbers(FrameOp::bindTexture, {double(texture)}); }

    Matrix4 modelviewMatrix() override { return matrix(GL_MODELVIEW_MATRIX); }
    Matrix4 projectionMatrix() override { return matrix(GL_PROJECTION_MATRIX); }
    Viewport currentViewport() override {
        flush();
        Viewport v{};
        if (context_.live()) l_->glGetIntegerv(GL_VIEWPORT, v.data());
        return v;
    }
    float readDepth(int x, int y) override {
        flush();
        return context_.live() ? buffers_.readDepth(x, y) : 1;
    }

    void swapBuffers() override {
        if (!context_.live() || !windows_.sceneSurface()) return;
        const std::optional<WindowId> window = windows_.sceneWindow();
        queue_.pushNumbers(FrameOp::swap, {window ? 1.0 : 0.0, double(window.value_or(0))});
        // One whole frame is kept: the one before settles now.
        const FrameQueue::Older older = queue_.olderFrame(context_.inPrimitive);
        if (older.end > 0) runCalls(older.end, !older.paintedOver && !interruptNoted());
        if (!owing_) {
            windows_.sceneSurface()->owePixels([this] {
                owing_ = false;
                flushFrames();
            });
            owing_ = true;
        }
        // The display takes this picture if its refresh has come; an interrupt or the user's
        // events are answered there, also in the middle of a long step.
        windows_.showScene();
    }

    void pace(long long passes) override { windows_.paceScene(delay_, passes); }

    void ortho(double l, double r, double b, double t, double n, double f) override {
        callNumbers(FrameOp::ortho, {l, r, b, t, n, f});
    }
    void releaseContext() override {
        flush();
        context_.release();
    }
    unsigned createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) override {
        flush();
        return context_.createTexture(width, height, bgrRows);
    }

private:
    // A call is kept (calls without a context reach nothing). Calls that never reach a
    // swap are made once they fill the queue, so that it stays bounded; now and then the
    // display is given the picture it waits for.
    void call(FrameOp op, std::array<float, 3> f = {}) {
        if (!context_.live()) return;
        queue_.push(op, f);
        keepOrMake();
    }
    void callNumbers(FrameOp op, std::initializer_list<double> numbers) {
        if (!context_.live()) return;
        queue_.pushNumbers(op, numbers);
        keepOrMake();
    }
    void keepOrMake() {
        if (queue_.size() >= maxKeptCalls) flush();
        else if (queue_.size() % callsBetweenLooks == 0) windows_.showScene();
    }
    static constexpr std::size_t maxKeptCalls = std::size_t{1} << 20;
    static constexpr std::size_t callsBetweenLooks = 4096;

    // Makes every kept call as it was given.
    void flush() {
        settleSurface();
        if (!queue_.empty()) runCalls(queue_.size(), true);
    }
    // Makes the kept calls up to the newest swap, all that the scene surface is owed; the
    // calls after it have drawn nothing there yet. Once an interrupt is noted, the frames
    // owed only to the surface are not drawn (their shaders not compiled, their pictures
    // not copied): the run ends at the next safe point, before anyone sees them.
    void flushFrames() {
        settleSurface();
        std::size_t n = queue_.size();
        while (n > 0 && queue_[n - 1].op != FrameOp::swap) --n;
        if (n > 0) runCalls(n, !interruptNoted());
    }
    void settleSurface() {
        if (!owing_) return;
        owing_ = false;
        if (Surface* surface = windows_.sceneSurface()) surface->owePixels(nullptr);
    }

    void runCalls(std::size_t n, bool drawing) {
        replay_.run(queue_, n, drawing);
        queue_.dropFront(n);
    }

    // Said once: every later scene window would fail the same way, and draws nothing.
    void contextFailed(int width, int height) {
        if (contextFailureSaid_) return;
        contextFailureSaid_ = true;
        notes_.say("the OpenGL context of a " + std::to_string(width) + "x" + std::to_string(height) + " scene window " +
                   context_.whyNotMade() + ": OpenGL scenes draw nothing");
    }

    Matrix4 matrix(GLenum which) {
        flush();
        Matrix4 m{};
        if (context_.live()) l_->glGetDoublev(which, m.data());
        return m;
    }

    WindowSystem& windows_;
    Delay& delay_;
    Notes& notes_;
    const GlFunctions* l_;  // given, or loaded by the first context
    OsMesaContext context_;
    WindowBuffers buffers_;
    FrameReplay replay_;
    // Calls not made yet, and whether the scene surface waits for them.
    FrameQueue queue_;
    bool owing_ = false;
    bool contextFailureSaid_ = false;
};

}  // namespace

std::unique_ptr<Gl> makeOsMesaGl(WindowSystem& windows, Delay& delay, Notes& notes, const GlFunctions* functions) {
    return std::make_unique<OsMesaGl>(windows, delay, notes, functions);
}

}  // namespace quor::platform
