#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/gl_library.h"
#include "platform/windows.h"

namespace quor::platform {
namespace {

// Rows y0..y1 (bottom-up, exclusive end) and columns x0..x1 of the GL buffer.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    void add(const Region& r) {
        if (r.empty()) return;
        if (empty()) { *this = r; return; }
        x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
    }
};

class OsMesaGl final : public Gl {
public:
    OsMesaGl(WindowSystem& windows, const Delay& delay) : windows_(windows), delay_(delay) {}
    ~OsMesaGl() override { release(); }

    void createContext(int width, int height) override {
        release();
        width_ = std::max(width, 1), height_ = std::max(height, 1);
        if (!l_) l_ = glLibrary();
        if (!l_) return;
        context_ = l_->OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
        if (!context_) return;
        buffer_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
        if (!l_->OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, width_, height_)) {
            release();
            return;
        }
        // A new window's depth buffer reads as the far plane, as the picks expect.
        l_->glClear(GL_DEPTH_BUFFER_BIT);
        fullCopyDue_ = true;
        clearedAll_ = false;
        clearColour_ = {};
        clearDepth_ = 1;
        dirty_ = {};
        drawn_ = previous_ = {};
        viewport_ = {0, 0, width_, height_};
    }

    void viewport(int x, int y, int width, int height) override {
        if (!live()) return;
        l_->glViewport(x, y, width, height);
        viewport_ = {x, y, width, height};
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
        if (colour != clearColour_) fullCopyDue_ = true, clearedAll_ = false;
        clearColour_ = colour;
    }
    void clearDepth(double depth) override {
        if (!live()) return;
        l_->glClearDepth(depth);
        if (depth != clearDepth_) clearedAll_ = false;
        clearDepth_ = depth;
    }
    void enable(GLenum cap) override { if (live()) l_->glEnable(cap); }
    void depthFunc(GLenum func) override { if (live()) l_->glDepthFunc(func); }
    void hint(GLenum target, GLenum mode) override { if (live()) l_->glHint(target, mode); }
    // Outside what was drawn since the window was last cleared whole, the buffers already
    // hold the clear values: only that part is cleared again.
    void clear(GLbitfield mask) override {
        if (!live()) return;
        const GLbitfield both = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        if (!clearedAll_ || (mask & both) != both) {
            l_->glClear(mask);
            if ((mask & both) == both) clearedAll_ = true, dirty_ = {};
            return;
        }
        Region r = dirty_;
        r.add(viewportRegion());
        l_->glEnable(GL_SCISSOR_TEST);
        l_->glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        l_->glClear(mask);
        l_->glDisable(GL_SCISSOR_TEST);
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
    }
    void color3f(float r, float g, float b) override { if (live()) l_->glColor3f(r, g, b); }
    void vertex3f(float x, float y, float z) override { if (live()) l_->glVertex3f(x, y, z); }
    void end() override { if (live()) l_->glEnd(); }
    void texCoord2f(float s, float t) override { if (live()) l_->glTexCoord2f(s, t); }
    void bindTexture2d(unsigned texture) override { if (live()) l_->glBindTexture(GL_TEXTURE_2D, texture); }

    Matrix4 modelviewMatrix() override { return matrix(GL_MODELVIEW_MATRIX); }
    Matrix4 projectionMatrix() override { return matrix(GL_PROJECTION_MATRIX); }
    Viewport currentViewport() override {
        Viewport v{};
        if (live()) l_->glGetIntegerv(GL_VIEWPORT, v.data());
        return v;
    }
    // Outside the window there is nothing to read: it reads as the far value, as the new
    // buffer holds everywhere.
    float readDepth(int x, int y) override {
        float depth = 1;
        if (live() && x >= 0 && y >= 0 && x < width_ && y < height_)
            l_->glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return depth;
    }

    void swapBuffers() override {
        Surface* surface = windows_.sceneSurface();
        if (!live() || !surface) return;
        l_->glFinish();
        // Outside what this frame and the one before drew, the picture is the clear
        // colour the surface already shows; only the first frame copies everything.
        Region copy = drawn_;
        copy.add(previous_);
        if (fullCopyDue_) copy = {0, 0, width_, height_};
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
        buffer_.clear();
        buffer_.shrink_to_fit();
    }

    Matrix4 matrix(GLenum which) {
        Matrix4 m{};
        if (live()) l_->glGetDoublev(which, m.data());
        return m;
    }

    Region viewportRegion() const {
        return {std::clamp(viewport_[0], 0, width_), std::clamp(viewport_[1], 0, height_),
                std::clamp(viewport_[0] + viewport_[2], 0, width_), std::clamp(viewport_[1] + viewport_[3], 0, height_)};
    }

    void touchViewport() {
        drawn_.add(viewportRegion());
        dirty_.add(viewportRegion());
    }

    // GL rows run bottom-up, the surface's top-down.
    void copyRegion(Surface& surface, const Region& r) {
        const int w = std::min(width_, surface.width()), h = std::min(height_, surface.height());
        const auto out = surface.rgb();
        const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, w);
        for (int y = std::max(r.y0, 0); y < std::min(r.y1, h); ++y) {
            const std::uint8_t* src = buffer_.data() + (static_cast<std::size_t>(y) * width_ + x0) * 4;
            std::uint8_t* dst = out.data() + surface.offset(x0, surface.height() - 1 - y);
            for (int x = x0; x < x1; ++x, src += 4, dst += 3)
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
        }
    }

    WindowSystem& windows_;
    const Delay& delay_;
    const GlLibrary* l_ = nullptr;  // loaded by the first context
    OSMesaContext context_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    int width_ = 0, height_ = 0;
    Viewport viewport_{};
    Region drawn_, previous_;
    Region dirty_;             // drawn since the last whole clear
    bool clearedAll_ = false;  // cleared whole with the clear values in force
    double clearDepth_ = 1;
    bool fullCopyDue_ = true;
    std::array<float, 4> clearColour_{};
};

}  // namespace

std::unique_ptr<Gl> makeOsMesaGl(WindowSystem& windows, const Delay& delay) {
    return std::make_unique<OsMesaGl>(windows, delay);
}

}  // namespace quor::platform
