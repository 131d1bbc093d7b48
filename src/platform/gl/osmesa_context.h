// An OSMesa context for the scene window, reused for a window of the same size (what it
// compiled stays), with what a reused one must undo to hold what a new one holds.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gl/gl_functions.h"

namespace quor::platform {

class OsMesaContext {
public:
    OsMesaContext() = default;
    OsMesaContext(const OsMesaContext&) = delete;
    OsMesaContext& operator=(const OsMesaContext&) = delete;
    ~OsMesaContext() { release(); }

    // A context for a window of that size, current; the one there is reused and reset when
    // the size is the same. False when none can be made (`whyNotMade` says which step failed).
    bool make(const GlFunctions& functions, int width, int height);
    const char* whyNotMade() const { return whyNotMade_; }
    bool live() const { return context_ != nullptr; }
    void release();

    // What the calls changed that a reused context must undo.
    void enabled(GLenum cap);
    void hinted(GLenum target);
    bool inPrimitive = false;  // a glBegin made and not ended yet

    // A texture of BGR rows (each padded to four bytes); 0 when it cannot be made.
    unsigned createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows);

private:
    // Everything the calls can change goes back to what a new context holds.
    void reset();

    const GlFunctions* l_ = nullptr;
    OSMesaContext context_ = nullptr;
    std::unique_ptr<std::uint8_t[]> buffer_;
    int width_ = 0, height_ = 0;
    const char* whyNotMade_ = "";
    std::vector<GLenum> enabled_, hinted_;
    std::vector<GLuint> textures_;
};

}  // namespace quor::platform
