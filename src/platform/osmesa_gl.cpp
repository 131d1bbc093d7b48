#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <memory>
#include <vector>

#include "platform/clock.h"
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
class OsMesaGl final : public Gl {
public:
    OsMesaGl(WindowSystem& windows, Delay& delay) : windows_(windows), delay_(delay) {}
    ~OsMesaGl() override { release(); }

    void createContext(int width, int height) override {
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
            if (!context_) return;
            // OSMesa needs a buffer of the window's size but fills it only on a flush of the
            // front buffer, which never happens: the picture is read back from the views.
            buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);
            if (!l_->OSMesaMakeCurrent(context_, buffer_.get(), GL_UNSIGNED_BYTE, width_, height_)) {
                release();
                return;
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
        if (!live()) return;
        l_->glViewport(x, y, width, height);
        viewport_ = {x, y, width, height};
        // What the rasteriser uses: a refused viewport leaves the one before.
        l_->glGetIntegerv(GL_VIEWPORT, effective_.data());
    }
    void matrixMode(GLenum mode) override { if (live()) l_->glMatrixMode(mode); }
    void loadIdentity() override { if (live()) l_->glLoadIdentity(); }
    void perspective(double fovy, double aspect, double zNear, double zFar) override {
        if (live()) l_->gluPerspective(fovy, aspect, zNear, zFar);
    }
    void lookAt(const std::array<double, 9>& e) override {
        if (live()) l_->gluLookAt(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
    }
    void shadeModel(GLenum mode) override { if (live()) l_->glShadeModel(mode); }
    void clearColor(float r, float g, float b, float a) override {
        if (!live()) return;
        l_->glClearColor(r, g, b, a);
        // The whole window takes a new colour at the next clear.
        const std::array<float, 4> colour{r, g, b, a};
        if (colour != clearColour_) fullCopyDue_ = true;
        clearColour_ = colour;
    }
    void clearDepth(double depth) override {
        if (!live()) return;
        l_->glClearDepth(depth);
        clearDepth_ = depth;
    }
    void enable(GLenum cap) override {
        if (!live()) return;
        l_->glEnable(cap);
        if (std::find(enabled_.begin(), enabled_.end(), cap) == enabled_.end()) enabled_.push_back(cap);
    }
    void depthFunc(GLenum func) override { if (live()) l_->glDepthFunc(func); }
    void hint(GLenum target, GLenum mode) override {
        if (!live()) return;
        l_->glHint(target, mode);
        if (std::find(hinted_.begin(), hinted_.end(), target) == hinted_.end()) hinted_.push_back(target);
    }
    // The whole window is cleared: the realised part in the buffers, the rest as the
    // values kept for it.
    void clear(GLbitfield mask) override {
        if (!live()) return;
        clearInside(realised_, mask);
        if (mask & GL_COLOR_BUFFER_BIT) outsideColour_ = clearColour_;
        if (mask & GL_DEPTH_BUFFER_BIT) outsideDepth_ = clearDepth_, depthCleared_ = true;
    }
    void translatef(float x, float y, float z) override { if (live()) l_->glTranslatef(x, y, z); }
    void rotatef(float angle, float x, float y, float z) override { if (live()) l_->glRotatef(angle, x, y, z); }
    void scaled(double x, double y, double z) override { if (live()) l_->glScaled(x, y, z); }
    void pushMatrix() override { if (live()) l_->glPushMatrix(); }
    void popMatrix() override { if (live()) l_->glPopMatrix(); }
    void rectf(float x1, float y1, float x2, float y2) override {
        if (!live()) return;
        touchViewport();
        l_->glRectf(x1, y1, x2, y2);
    }
    void begin(GLenum mode) override {
        if (!live()) return;
        touchViewport();
        l_->glBegin(mode);
        inPrimitive_ = true;
    }
    void color3f(float r, float g, float b) override { if (live()) l_->glColor3f(r, g, b); }
    void vertex3f(float x, float y, float z) override { if (live()) l_->glVertex3f(x, y, z); }
    void end() override {
        if (!live()) return;
        l_->glEnd();
        inPrimitive_ = false;
    }
    void texCoord2f(float s, float t) override { if (live()) l_->glTexCoord2f(s, t); }
    void bindTexture2d(unsigned texture) override { if (live()) l_->glBindTexture(GL_TEXTURE_2D, texture); }

    Matrix4 modelviewMatrix() override { return matrix(GL_MODELVIEW_MATRIX); }
    Matrix4 projectionMatrix() override { return matrix(GL_PROJECTION_MATRIX); }
    Viewport currentViewport() override {
        Viewport v{};
        if (live()) l_->glGetIntegerv(GL_VIEWPORT, v.data());
        return v;
    }
    // Outside the window there is nothing to read: it reads as the far value, as a new
    // window holds everywhere.
    float readDepth(int x, int y) override {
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
        Surface* surface = windows_.sceneSurface();
        if (!live() || !surface) return;
        // Outside what this frame and the one before drew, the picture is the clear
        // colour the surface already shows; the first frame on a scene window (which
        // opened blank) copies everything.
        Region copy = drawn_;
        copy.add(previous_);
        if (windows_.sceneWindow() != copiedTo_) fullCopyDue_ = true;
        copiedTo_ = windows_.sceneWindow();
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

    void pace(long long passes) override {
        if (!windows_.hasDisplay() || windows_.quitPosted()) return;
        windows_.showScene();
        delay_(passes);
    }

    void ortho(double l, double r, double b, double t, double n, double f) override {
        if (live()) l_->glOrtho(l, r, b, t, n, f);
    }
    void releaseContext() override { release(); }
    unsigned createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) override {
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
};

}  // namespace

std::unique_ptr<Gl> makeOsMesaGl(WindowSystem& windows, Delay& delay) {
    return std::make_unique<OsMesaGl>(windows, delay);
}

}  // namespace quor::platform
