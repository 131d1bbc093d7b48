// OpenGL 1.x as the scenes use it, behind one interface: the OSMesa form renders for a
// window of the scene window's size, drawing only where views are, and a swap copies the
// picture onto the shared scene surface; the recording form keeps the calls for tests. A
// new context replaces the old one (the OSMesa form reuses it, reset, for a window of the
// same size), so GL state lives only for the newest scene window. `pace` is the scenes' counted
// busy wait between frames: with a display it sleeps, the frame shown first when the wait is
// longer than a refresh of the display; headless it is free.
#pragma once
#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quor::platform {

class WindowSystem;
class Delay;
class Notes;

using Matrix4 = std::array<double, 16>;  // column-major, as OpenGL returns it
using Viewport = std::array<int, 4>;     // x, y, width, height

class Gl {
public:
    virtual ~Gl() = default;

    // A new context for the newest scene window, `width` x `height`, made current. Its
    // matrices are the identity, its viewport the whole window, its depth buffer holds
    // the far value 1 until something clears it.
    virtual void createContext(int width, int height) = 0;

    virtual void viewport(int x, int y, int width, int height) = 0;
    virtual void matrixMode(GLenum mode) = 0;
    virtual void loadIdentity() = 0;
    virtual void perspective(double fovy, double aspect, double zNear, double zFar) = 0;
    virtual void lookAt(const std::array<double, 9>& eyeCentreUp) = 0;
    virtual void shadeModel(GLenum mode) = 0;
    virtual void clearColor(float r, float g, float b, float a) = 0;
    virtual void clearDepth(double depth) = 0;
    virtual void enable(GLenum cap) = 0;
    virtual void depthFunc(GLenum func) = 0;
    virtual void hint(GLenum target, GLenum mode) = 0;
    virtual void clear(GLbitfield mask) = 0;
    virtual void translatef(float x, float y, float z) = 0;
    virtual void rotatef(float angle, float x, float y, float z) = 0;
    virtual void scaled(double x, double y, double z) = 0;
    virtual void pushMatrix() = 0;
    virtual void popMatrix() = 0;
    virtual void rectf(float x1, float y1, float x2, float y2) = 0;
    virtual void begin(GLenum mode) = 0;
    virtual void color3f(float r, float g, float b) = 0;
    virtual void vertex3f(float x, float y, float z) = 0;
    virtual void texCoord2f(float s, float t) = 0;
    virtual void bindTexture2d(unsigned texture) = 0;
    virtual void end() = 0;

    virtual Matrix4 modelviewMatrix() = 0;
    virtual Matrix4 projectionMatrix() = 0;
    virtual Viewport currentViewport() = 0;
    // glReadPixels of one depth value as a float.
    virtual float readDepth(int x, int y) = 0;

    // Shows the frame: the picture goes onto the scene surface.
    virtual void swapBuffers() = 0;
    virtual void pace(long long passes) = 0;

    // glOrtho on the current matrix.
    virtual void ortho(double left, double right, double bottom, double top, double zNear, double zFar) = 0;
    // No context current any more and the newest one deleted; drawing then reaches nothing.
    virtual void releaseContext() = 0;
    // A new 2-D texture from rows of blue, green, red bytes, bottom row first, each row
    // padded to 4 bytes, left bound; linear filters, clamped. 0 when none could be made.
    virtual unsigned createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) = 0;
};

// Calls as the recording form keeps them. A primitive (begin to end) is one entry with
// its vertex count, its first vertex and colour and a hash of all its vertices and
// colours; with `keepVertices` it also keeps every vertex.
enum class GlOp : std::uint8_t {
    createContext, viewport, matrixMode, loadIdentity, perspective, shadeModel, clearColor,
    clearDepth, enable, depthFunc, hint, clear, translate, rotate, scale, pushMatrix,
    popMatrix, rect, primitive, swap, pace, readDepth, lookAt, bindTexture,
    ortho, release, texture,
};

struct GlVertex {
    std::array<float, 3> position{};
    std::array<float, 3> colour{};
    bool operator==(const GlVertex&) const = default;
};

struct GlCall {
    GlOp op = GlOp::createContext;
    std::array<double, 4> args{};
    int vertexCount = 0;
    GlVertex first{};
    std::uint64_t hash = 0;
    std::vector<GlVertex> vertices;
    bool operator==(const GlCall&) const = default;
};

class RecordingGl final : public Gl {
public:
    explicit RecordingGl(bool keepVertices = false) : keepVertices_(keepVertices) {}

    const std::vector<GlCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // What the depth buffer reads back where nothing cleared it.
    float depthValue = 1.0f;

    void createContext(int width, int height) override;
    void viewport(int x, int y, int width, int height) override;
    void matrixMode(GLenum mode) override { add(GlOp::matrixMode, {double(mode)}); }
    void loadIdentity() override { add(GlOp::loadIdentity, {}); }
    void perspective(double fovy, double aspect, double zNear, double zFar) override {
        add(GlOp::perspective, {fovy, aspect, zNear, zFar});
    }
    void lookAt(const std::array<double, 9>& e) override { add(GlOp::lookAt, {e[0], e[1], e[2], e[5]}); }
    void shadeModel(GLenum mode) override { add(GlOp::shadeModel, {double(mode)}); }
    void clearColor(float r, float g, float b, float a) override { add(GlOp::clearColor, {r, g, b, a}); }
    void clearDepth(double depth) override { add(GlOp::clearDepth, {depth}); }
    void enable(GLenum cap) override { add(GlOp::enable, {double(cap)}); }
    void depthFunc(GLenum func) override { add(GlOp::depthFunc, {double(func)}); }
    void hint(GLenum target, GLenum mode) override { add(GlOp::hint, {double(target), double(mode)}); }
    void clear(GLbitfield mask) override { add(GlOp::clear, {double(mask)}); }
    void translatef(float x, float y, float z) override { add(GlOp::translate, {x, y, z}); }
    void rotatef(float angle, float x, float y, float z) override { add(GlOp::rotate, {angle, x, y, z}); }
    void scaled(double x, double y, double z) override { add(GlOp::scale, {x, y, z}); }
    void pushMatrix() override { add(GlOp::pushMatrix, {}); }
    void popMatrix() override { add(GlOp::popMatrix, {}); }
    void rectf(float x1, float y1, float x2, float y2) override { add(GlOp::rect, {x1, y1, x2, y2}); }
    void begin(GLenum mode) override;
    void color3f(float r, float g, float b) override { colour_ = {r, g, b}; }
    void vertex3f(float x, float y, float z) override;
    void end() override {}
    void texCoord2f(float, float) override {}
    void bindTexture2d(unsigned texture) override { add(GlOp::bindTexture, {double(texture)}); }

    Matrix4 modelviewMatrix() override { return identity(); }
    Matrix4 projectionMatrix() override { return identity(); }
    Viewport currentViewport() override { return viewport_; }
    float readDepth(int x, int y) override;

    void swapBuffers() override { add(GlOp::swap, {}); }
    void pace(long long passes) override { add(GlOp::pace, {double(passes)}); }
    void ortho(double l, double r, double b, double t, double, double) override { add(GlOp::ortho, {l, r, b, t}); }
    void releaseContext() override { add(GlOp::release, {}); }
    // Records the size and the first pixel's bytes; names count up from 1.
    unsigned createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) override;

private:
    static Matrix4 identity();
    void add(GlOp op, std::array<double, 4> args) {
        GlCall call;
        call.op = op, call.args = args;
        calls_.push_back(std::move(call));
    }

    bool keepVertices_;
    std::vector<GlCall> calls_;
    std::array<float, 3> colour_{1, 1, 1};
    Viewport contextViewport_{};
    unsigned textureCount_ = 0;
    Viewport viewport_{};
};

struct GlFunctions;

// The OSMesa form: draws on the scene surface of `windows`, paces with `delay` while a
// display shows the windows, says in `notes` when no context can be made. `functions`: what
// it calls (tests); by default OSMesa and GLU, loaded when the first context is made.
std::unique_ptr<Gl> makeOsMesaGl(WindowSystem& windows, Delay& delay, Notes& notes,
                                 const GlFunctions* functions = nullptr);

}  // namespace quor::platform
