#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_queue.h"
#include "platform/gl.h"
#include "platform/gl_library.h"
#include "platform/shader_cache.h"
#include "platform/windows.h"

namespace quor::platform {
namespace {

// Rows y0..y1 (bottom-up, exclusive end) and columns x0..x1 of the GL buffer.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool contains(const Region& r) const {
        return r.empty() || (!empty() && r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1);
    }
    bool contains(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
    void add(const Region& r) {
        if (r.empty()) return;
        if (empty()) { *this = r; return; }
        x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
    }
};

// A clear colour component as the rasteriser stores it in a byte.
std::uint8_t colourByte(float f) {
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 255;
    // Rounds f * 255 to the nearest, ties to even, as the rasteriser's packing does.
    return static_cast<std::uint8_t>(std::nearbyint(f * (255.0f / 256.0f) * 256.0f));
}

// The window is drawn only where views are: the GL buffers are made valid (realised) in
// the region the views have covered since the window opened, and every other pixel holds
// what the last whole-window clear gave it, kept here as one colour and one depth. So the
// rasteriser clears and reads only the views, the picture is read back only where it
// changed, and the pages of the rest of the window are never touched.
//
// Without a display the calls wait in a queue until something looks: the scene surface
// (read or drawn on), a query, a texture, a new context. A frame that the next one paints
// over before anyone looks is not rendered, only its changes of state are made.
class OsMesaGl final : public Gl {
public:
    OsMesaGl(WindowSystem& windows, Delay& delay, const GlLibrary* library)
        : windows_(windows), delay_(delay), l_(library) {}
    // The surface outlives this: what it is owed is written first.
    ~OsMesaGl() override {
        flush();
        release();
    }

    void createContext(int width, int height) override {
        flush();
        width = std::max(width, 1), height = std::max(height, 1);
        keepShaderCacheOff();
        if (!l_) l_ = glLibrary();
        if (!l_) return;
        // A window of the same size reuses the context: what the last one compiled stays.
        if (live() && width == width_ && height == height_) {
            resetState();
        } else {
            release();
            width_ = width, height_ = height;
            context_ = l_->OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
            if (!context_) return contextFailed("could not be created");
            // OSMesa needs a buffer of the window's size but fills it only on a flush of the
            // front buffer, which never happens: the picture is read back from the views.
            buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);
            if (!l_->OSMesaMakeCurrent(context_, buffer_.get(), GL_UNSIGNED_BYTE, width_, height_)) {
                release();
                return contextFailed("could not be made current");
            }
        }
        // A new window: black, its depth the far value 1, as the picks expect.
        realised_ = {};
        outsideColour_ = {};
        outsideDepth_ = 1;
        depthCleared_ = false;
        fullCopyDue_ = true;
        clearColour_ = {};
        clearDepth_ = 1;
        drawn_ = previous_ = {};
        viewport_ = effective_ = {0, 0, width_, height_};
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
        if (live()) l_->glGetIntegerv(GL_VIEWPORT, v.data());
        return v;
    }
    // Outside the window there is nothing to read: it reads as the far value, as a new
    // window holds everywhere.
    float readDepth(int x, int y) override {
        flush();
        if (!live() || x < 0 || y < 0 || x >= width_ || y >= height_) return 1;
        // A new window's depth is the far value everywhere (the picks read it there);
        // anywhere else the rasteriser says what a clear stored.
        if (!realised_.contains(x, y) && !depthCleared_) return 1;
        realise({x, y, x + 1, y + 1});
        float depth = 1;
        l_->glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return depth;
    }

    void swapBuffers() override {
        if (!live() || !windows_.sceneSurface()) return;
        const std::optional<WindowId> window = windows_.sceneWindow();
        queue_.pushNumbers(FrameOp::swap, {window ? 1.0 : 0.0, double(window.value_or(0))});
        if (!deferring()) {
            flush();
            return;
        }
        // One whole frame is kept: the one before settles now.
        const FrameQueue::Older older = queue_.olderFrame(inPrimitive_);
        if (older.end > 0) runCalls(older.end, !older.paintedOver);
        if (!owing_) {
            windows_.sceneSurface()->owePixels([this] {
                owing_ = false;
                flush();
            });
            owing_ = true;
        }
    }

    void pace(long long passes) override {
        if (!windows_.hasDisplay() || windows_.quitPosted()) return;
        windows_.showScene();
        delay_(passes);
    }

    void ortho(double l, double r, double b, double t, double n, double f) override {
        callNumbers(FrameOp::ortho, {l, r, b, t, n, f});
    }
    void releaseContext() override {
        flush();
        release();
    }
    unsigned createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) override {
        flush();
        const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        if (!live() || width <= 0 || height <= 0 || bgrRows.size() < row * static_cast<std::size_t>(height)) return 0;
        GLuint name = 0;
        l_->glGenTextures(1, &name);
        if (name == 0) return 0;
        textures_.push_back(name);
        l_->glBindTexture(GL_TEXTURE_2D, name);
        l_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        l_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        l_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        l_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        l_->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        l_->glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_BGR, GL_UNSIGNED_BYTE, bgrRows.data());
        return name;
    }

private:
    bool live() const { return context_ != nullptr; }
    // Frames wait only where nobody sees each one as it is swapped.
    bool deferring() const { return !windows_.hasDisplay(); }

    // A call is made at once with a display, else kept (calls without a context reach
    // nothing). Calls that never reach a swap are made once they fill the queue, so that
    // it stays bounded.
    void call(FrameOp op, std::array<float, 3> f = {}) {
        if (!live()) return;
        queue_.push(op, f);
        keepOrMake();
    }
    void callNumbers(FrameOp op, std::initializer_list<double> numbers) {
        if (!live()) return;
        queue_.pushNumbers(op, numbers);
        keepOrMake();
    }
    void keepOrMake() {
        if (!deferring() || queue_.size() >= maxKeptCalls) flush();
    }
    static constexpr std::size_t maxKeptCalls = std::size_t{1} << 20;

    // Makes every kept call as it was given.
    void flush() {
        if (owing_) {
            owing_ = false;
            if (Surface* surface = windows_.sceneSurface()) surface->owePixels(nullptr);
        }
        if (!queue_.empty()) runCalls(queue_.size(), true);
    }

    // Makes the first `n` kept calls, drawing or (a frame painted over) changing state only.
    void runCalls(std::size_t n, bool drawing) {
        for (std::size_t i = 0; i < n; ++i) run(queue_[i], queue_.numbers(i), drawing);
        if (!drawing) {
            // What the skipped primitives left current.
            if (heldColour_) l_->glColor3f((*heldColour_)[0], (*heldColour_)[1], (*heldColour_)[2]);
            if (heldTexCoord_) l_->glTexCoord2f((*heldTexCoord_)[0], (*heldTexCoord_)[1]);
            heldColour_.reset(), heldTexCoord_.reset();
        }
        queue_.dropFront(n);
    }

    void run(const FrameCall& c, const double* n, bool drawing) {
        const auto e = [n](int k) { return static_cast<GLenum>(n[k]); };
        const auto f = [n](int k) { return static_cast<float>(n[k]); };
        switch (c.op) {
        case FrameOp::viewport:
            l_->glViewport(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
            viewport_ = {int(n[0]), int(n[1]), int(n[2]), int(n[3])};
            // What the rasteriser uses: a refused viewport leaves the one before.
            l_->glGetIntegerv(GL_VIEWPORT, effective_.data());
            return;
        case FrameOp::matrixMode: l_->glMatrixMode(e(0)); return;
        case FrameOp::loadIdentity: l_->glLoadIdentity(); return;
        case FrameOp::perspective: l_->gluPerspective(n[0], n[1], n[2], n[3]); return;
        case FrameOp::lookAt: l_->gluLookAt(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]); return;
        case FrameOp::shadeModel: l_->glShadeModel(e(0)); return;
        case FrameOp::clearColor: {
            const std::array<float, 4> colour{f(0), f(1), f(2), f(3)};
            l_->glClearColor(colour[0], colour[1], colour[2], colour[3]);
            // The whole window takes a new colour at the next clear.
            if (colour != clearColour_) fullCopyDue_ = true;
            clearColour_ = colour;
            return;
        }
        case FrameOp::clearDepth:
            l_->glClearDepth(n[0]);
            clearDepth_ = n[0];
            return;
        case FrameOp::enable:
            l_->glEnable(e(0));
            if (std::find(enabled_.begin(), enabled_.end(), e(0)) == enabled_.end()) enabled_.push_back(e(0));
            return;
        case FrameOp::depthFunc: l_->glDepthFunc(e(0)); return;
        case FrameOp::hint:
            l_->glHint(e(0), e(1));
            if (std::find(hinted_.begin(), hinted_.end(), e(0)) == hinted_.end()) hinted_.push_back(e(0));
            return;
        case FrameOp::clear: {
            // The whole window is cleared: the realised part in the buffers, the rest as
            // the values kept for it.
            const auto mask = static_cast<GLbitfield>(n[0]);
            if (drawing) clearInside(realised_, mask);
            if (mask & GL_COLOR_BUFFER_BIT) outsideColour_ = clearColour_;
            if (mask & GL_DEPTH_BUFFER_BIT) outsideDepth_ = clearDepth_, depthCleared_ = true;
            return;
        }
        case FrameOp::translate: l_->glTranslatef(c.f[0], c.f[1], c.f[2]); return;
        case FrameOp::rotate: l_->glRotatef(f(0), f(1), f(2), f(3)); return;
        case FrameOp::scale: l_->glScaled(n[0], n[1], n[2]); return;
        case FrameOp::pushMatrix: l_->glPushMatrix(); return;
        case FrameOp::popMatrix: l_->glPopMatrix(); return;
        case FrameOp::rect:
            touchViewport();
            if (drawing) l_->glRectf(f(0), f(1), f(2), f(3));
            return;
        case FrameOp::begin:
            touchViewport();
            if (!drawing) return;
            l_->glBegin(e(0));
            inPrimitive_ = true;
            return;
        case FrameOp::colour:
            if (drawing) l_->glColor3f(c.f[0], c.f[1], c.f[2]);
            else heldColour_ = c.f;
            return;
        case FrameOp::vertex:
            if (drawing) l_->glVertex3f(c.f[0], c.f[1], c.f[2]);
            return;
        case FrameOp::texCoord:
            if (drawing) l_->glTexCoord2f(c.f[0], c.f[1]);
            else heldTexCoord_ = c.f;
            return;
        case FrameOp::bindTexture: l_->glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(n[0])); return;
        case FrameOp::end:
            if (!drawing) return;
            l_->glEnd();
            inPrimitive_ = false;
            return;
        case FrameOp::ortho: l_->glOrtho(n[0], n[1], n[2], n[3], n[4], n[5]); return;
        case FrameOp::swap:
            swap(n[0] != 0 ? std::optional<WindowId>(static_cast<WindowId>(n[1])) : std::nullopt, drawing);
            return;
        }
    }

    // The frame onto the scene surface of `window`. Outside what this frame and the ones
    // since the last copy drew, the picture is the clear colour the surface already
    // shows; the first frame on a scene window (which opened blank) copies everything. A
    // frame painted over is not copied: the next copy covers what it drew.
    void swap(std::optional<WindowId> window, bool drawing) {
        Surface* surface = windows_.sceneSurface();
        if (!surface) return;
        if (window != copiedTo_) fullCopyDue_ = true;
        copiedTo_ = window;
        if (!drawing) {
            previous_.add(drawn_);
            drawn_ = {};
            return;
        }
        Region copy = drawn_;
        copy.add(previous_);
        if (fullCopyDue_) {
            fillOutside(*surface);
            copy = realised_;
        }
        fullCopyDue_ = false;
        previous_ = drawn_;
        drawn_ = {};
        copyRegion(*surface, copy);
        windows_.showScene();
    }

    // Said once: every later scene window would fail the same way, and draws nothing.
    void contextFailed(const char* what) {
        if (contextFailureSaid_) return;
        contextFailureSaid_ = true;
        std::fprintf(stderr, "quor: the OpenGL context of a %dx%d scene window %s: OpenGL scenes draw nothing\n",
                     width_, height_, what);
        std::fflush(stderr);
    }

    void release() {
        if (context_) l_->OSMesaDestroyContext(context_);
        context_ = nullptr;
        buffer_.reset();
        enabled_.clear(), hinted_.clear(), textures_.clear();
        inPrimitive_ = false;
    }

    // Everything the calls above can change goes back to what a new context holds.
    void resetState() {
        if (inPrimitive_) l_->glEnd();
        inPrimitive_ = false;
        constexpr std::array<std::array<GLenum, 2>, 3> stacks{{{GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                                                               {GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                                                               {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}}};
        for (const auto& [mode, depthName] : stacks) {
            l_->glMatrixMode(mode);
            GLint depth = 1;
            l_->glGetIntegerv(depthName, &depth);
            for (; depth > 1; --depth) l_->glPopMatrix();
            l_->glLoadIdentity();
        }
        l_->glViewport(0, 0, width_, height_);
        l_->glShadeModel(GL_SMOOTH);
        l_->glClearColor(0, 0, 0, 0);
        l_->glClearDepth(1);
        for (const GLenum cap : enabled_) l_->glDisable(cap);
        enabled_.clear();
        l_->glDepthFunc(GL_LESS);
        for (const GLenum target : hinted_) l_->glHint(target, GL_DONT_CARE);
        hinted_.clear();
        l_->glColor3f(1, 1, 1);
        l_->glTexCoord2f(0, 0);
        l_->glBindTexture(GL_TEXTURE_2D, 0);
        if (!textures_.empty()) l_->glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
        textures_.clear();
        l_->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    Matrix4 matrix(GLenum which) {
        flush();
        Matrix4 m{};
        if (live()) l_->glGetDoublev(which, m.data());
        return m;
    }

    Region windowRegion(const Viewport& v) const {
        return {std::clamp(v[0], 0, width_), std::clamp(v[1], 0, height_), std::clamp(v[0] + v[2], 0, width_),
                std::clamp(v[1] + v[3], 0, height_)};
    }

    void touchViewport() {
        realise(windowRegion(effective_));
        realise(windowRegion(viewport_));
        drawn_.add(windowRegion(viewport_));
    }

    // Clears `r` of the buffers with the clear values in force.
    void clearInside(const Region& r, GLbitfield mask) {
        if (r.empty()) return;
        l_->glEnable(GL_SCISSOR_TEST);
        l_->glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        l_->glClear(mask);
        l_->glDisable(GL_SCISSOR_TEST);
    }

    // Grows the realised region over `r`; what it newly covers takes the values the rest
    // of the window holds.
    void realise(const Region& r) {
        if (realised_.contains(r)) return;
        Region grown = realised_;
        grown.add(r);
        const Region& old = realised_;
        std::vector<Region> added;
        if (old.empty()) {
            added.push_back(grown);
        } else {
            added.push_back({grown.x0, grown.y0, grown.x1, old.y0});
            added.push_back({grown.x0, old.y1, grown.x1, grown.y1});
            added.push_back({grown.x0, old.y0, old.x0, old.y1});
            added.push_back({old.x1, old.y0, grown.x1, old.y1});
        }
        l_->glClearColor(outsideColour_[0], outsideColour_[1], outsideColour_[2], outsideColour_[3]);
        l_->glClearDepth(outsideDepth_);
        for (const Region& a : added) clearInside(a, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        l_->glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], clearColour_[3]);
        l_->glClearDepth(clearDepth_);
        realised_ = grown;
    }

    // The window's pixels outside the realised region, on the surface: the colour kept.
    // Where the surface is still blank in that colour, it shows it already.
    void fillOutside(Surface& surface) const {
        const int w = std::min(width_, surface.width()), h = std::min(height_, surface.height());
        const std::array<std::uint8_t, 3> c{colourByte(outsideColour_[0]), colourByte(outsideColour_[1]),
                                            colourByte(outsideColour_[2])};
        PixelRect todo{0, surface.height() - h, w, surface.height()};
        if (Colorref::rgb(c[0], c[1], c[2]) == surface.blank()) {
            const PixelRect& d = surface.drawn();
            todo = {std::max(todo.x0, d.x0), std::max(todo.y0, d.y0), std::min(todo.x1, d.x1), std::min(todo.y1, d.y1)};
        }
        if (todo.empty()) return;
        // All of `todo` counts as drawn: what is not filled here, copyRegion writes.
        const auto out = surface.drawRgb(todo);
        const auto fill = [&](int y, int x0, int x1) {
            x0 = std::max(x0, todo.x0), x1 = std::min(x1, todo.x1);
            std::uint8_t* dst = out.data() + surface.offset(std::max(x0, 0), surface.height() - 1 - y);
            for (int x = x0; x < x1; ++x, dst += 3) dst[0] = c[0], dst[1] = c[1], dst[2] = c[2];
        };
        // GL row y is surface row height - 1 - y.
        for (int y = surface.height() - todo.y1; y < surface.height() - todo.y0; ++y) {
            if (realised_.empty() || y < realised_.y0 || y >= realised_.y1) {
                fill(y, 0, w);
                continue;
            }
            fill(y, 0, std::min(realised_.x0, w));
            fill(y, std::min(realised_.x1, w), w);
        }
    }

    // GL rows run bottom-up, the surface's top-down.
    void copyRegion(Surface& surface, const Region& r) {
        const int w = std::min(width_, surface.width()), h = std::min(height_, surface.height());
        const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, w), y0 = std::max(r.y0, 0), y1 = std::min(r.y1, h);
        if (x0 >= x1 || y0 >= y1) return;
        const int cw = x1 - x0;
        pixels_.resize(static_cast<std::size_t>(cw) * (y1 - y0) * 4);
        l_->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        l_->glReadPixels(x0, y0, cw, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        const auto out = surface.drawRgb({x0, surface.height() - y1, x1, surface.height() - y0});
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* src = pixels_.data() + static_cast<std::size_t>(y - y0) * cw * 4;
            std::uint8_t* dst = out.data() + surface.offset(x0, surface.height() - 1 - y);
            for (int x = x0; x < x1; ++x, src += 4, dst += 3) dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
        }
    }

    WindowSystem& windows_;
    Delay& delay_;
    const GlLibrary* l_ = nullptr;  // loaded by the first context
    OSMesaContext context_ = nullptr;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::vector<std::uint8_t> pixels_;  // a copy read back
    int width_ = 0, height_ = 0;
    Viewport viewport_{};   // as the scene set it
    Viewport effective_{};  // as the rasteriser took it
    Region drawn_, previous_;
    Region realised_;  // where the buffers hold the window's pixels
    std::array<float, 4> outsideColour_{};
    double outsideDepth_ = 1;
    bool depthCleared_ = false;  // outside the realised region too
    bool fullCopyDue_ = true;
    std::optional<WindowId> copiedTo_;  // the scene window the last frame was copied to
    std::array<float, 4> clearColour_{};
    double clearDepth_ = 1;
    // What a reused context must undo.
    std::vector<GLenum> enabled_, hinted_;
    std::vector<GLuint> textures_;
    bool inPrimitive_ = false;
    bool contextFailureSaid_ = false;
    // Calls not made yet (no display), and whether the scene surface waits for them.
    FrameQueue queue_;
    bool owing_ = false;
    std::optional<std::array<float, 3>> heldColour_, heldTexCoord_;
};

}  // namespace

std::unique_ptr<Gl> makeOsMesaGl(WindowSystem& windows, Delay& delay, const GlLibrary* library) {
    return std::make_unique<OsMesaGl>(windows, delay, library);
}

}  // namespace quor::platform
