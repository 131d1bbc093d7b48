/*
 * Owns one OSMesa context and the memory it is bound to. make either resets the context in place,
 * when the size is unchanged, or releases it and builds another. The reset relies on the lists of
 * enabled capabilities, changed hints and created textures, so a change that is not noted there
 * outlives the reuse.
 */
#include "platform/gl/osmesa_context.h"

#include <algorithm>
#include <array>

namespace quor::platform {

bool OsMesaContext::make(const GlFunctions& functions, int width, int height) {
    l_ = &functions;
    if (live() && width == width_ && height == height_) {
        reset();
        return true;
    }
    release();
    width_ = width, height_ = height;
    // The numbers ask for 16 depth bits and no stencil or accumulation bits; the null shares no
    // objects with another context.
    context_ = l_->OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
    if (!context_) {
        whyNotMade_ = "could not be created";
        return false;
    }
    // OSMesa needs a buffer of the window's size but fills it only on a flush of the front
    // buffer, which never happens: the picture is read back from the views.
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);
    if (!l_->OSMesaMakeCurrent(context_, buffer_.get(), GL_UNSIGNED_BYTE, width_, height_)) {
        // Releasing here makes live() false, so a context that was never current is not taken for
        // a usable one.
        release();
        whyNotMade_ = "could not be made current";
        return false;
    }
    return true;
}

void OsMesaContext::release() {
    // The context goes before buffer_, the memory it renders into. A second call finds null and
    // does nothing.
    if (context_) l_->OSMesaDestroyContext(context_);
    context_ = nullptr;
    buffer_.reset();
    enabled_.clear(), hinted_.clear(), textures_.clear();
    inPrimitive = false;
}

void OsMesaContext::enabled(GLenum cap) {
    if (std::find(enabled_.begin(), enabled_.end(), cap) == enabled_.end()) enabled_.push_back(cap);
}

void OsMesaContext::hinted(GLenum target) {
    if (std::find(hinted_.begin(), hinted_.end(), target) == hinted_.end()) hinted_.push_back(target);
}

void OsMesaContext::reset() {
    // An open primitive must end first, because GL rejects most of the calls below between glBegin
    // and glEnd.
    if (inPrimitive) l_->glEnd();
    inPrimitive = false;
    // The modelview stack comes last, so the matrix mode is left at GL_MODELVIEW, as in a new
    // context.
    constexpr std::array<std::array<GLenum, 2>, 3> stacks{{{GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                                                           {GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                                                           {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}}};
    for (const auto& [mode, depthName] : stacks) {
        l_->glMatrixMode(mode);
        GLint depth = 1;
        l_->glGetIntegerv(depthName, &depth);
        // The bottom matrix cannot be popped, so a depth of 3 takes two pops and the identity then
        // replaces what remains.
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

unsigned OsMesaContext::createTexture(int width, int height, const std::vector<std::uint8_t>& bgrRows) {
    // Rounds the row up to four bytes: 5 pixels take 15 bytes and are padded to 16. The size check
    // below uses this, so the upload cannot read past the end of bgrRows.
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

}  // namespace quor::platform
