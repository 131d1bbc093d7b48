/*
 * Makes queued calls through the function table that open() stores, so open() must come before
 * run(). State changes reach the context whether or not the frame is drawn. Rectangles and
 * primitives add their viewport to drawn_, and the swap turns that region, joined with previous_,
 * into the part of the picture to copy. A copy that fails or is skipped leaves its region owed in
 * previous_.
 */
#include "platform/gl/frame_replay.h"

namespace quor::platform {

// Only the address of the table is kept, so it must outlive the replay. Both viewports start as
// the whole window, as in a fresh context.
void FrameReplay::open(const GlFunctions& functions) {
    l_ = &functions;
    fullCopyDue_ = true;
    drawn_ = previous_ = {};
    viewport_ = effective_ = {0, 0, buffers_.width(), buffers_.height()};
    heldColour_.reset(), heldTexCoord_.reset();
}

// In a skipped run only the last colour and texture coordinate matter, since nothing is drawn in
// between. They are made once after the loop and then forgotten, so a later run cannot bring back
// old values.
void FrameReplay::run(const FrameQueue& queue, std::size_t n, bool drawing) {
    for (std::size_t i = 0; i < n; ++i) run(queue[i], queue.numbers(i), drawing);
    if (drawing) return;
    if (heldColour_) l_->glColor3f((*heldColour_)[0], (*heldColour_)[1], (*heldColour_)[2]);
    if (heldTexCoord_) l_->glTexCoord2f((*heldTexCoord_)[0], (*heldTexCoord_)[1]);
    heldColour_.reset(), heldTexCoord_.reset();
}

void FrameReplay::run(const FrameCall& c, const double* n, bool drawing) {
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
        if (colour != buffers_.clearColour()) fullCopyDue_ = true;
        // Stored only after the comparison above, which needs the colour from before this call.
        buffers_.clearColourSet(colour);
        return;
    }
    case FrameOp::clearDepth:
        l_->glClearDepth(n[0]);
        buffers_.clearDepthSet(n[0]);
        return;
    case FrameOp::enable:
        l_->glEnable(e(0));
        context_.enabled(e(0));
        return;
    case FrameOp::depthFunc: l_->glDepthFunc(e(0)); return;
    case FrameOp::hint:
        l_->glHint(e(0), e(1));
        context_.hinted(e(0));
        return;
    case FrameOp::clear: buffers_.clear(static_cast<GLbitfield>(n[0]), drawing); return;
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
        // Marking the viewport once covers the vertices that follow, because OpenGL refuses a
        // viewport change between glBegin and glEnd.
        touchViewport();
        if (!drawing) return;
        l_->glBegin(e(0));
        context_.inPrimitive = true;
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
        context_.inPrimitive = false;
        return;
    case FrameOp::ortho: l_->glOrtho(n[0], n[1], n[2], n[3], n[4], n[5]); return;
    case FrameOp::swap:
        // The first number says whether there is a window and the second is its id: 1, 7 gives
        // window 7, while 0, 7 gives none.
        swap(n[0] != 0 ? std::optional<WindowId>(static_cast<WindowId>(n[1])) : std::nullopt, drawing);
        return;
    }
}

void FrameReplay::touchViewport() {
    buffers_.realise(buffers_.windowRegion(effective_));
    buffers_.realise(buffers_.windowRegion(viewport_));
    drawn_.add(buffers_.windowRegion(viewport_));
}

// Outside what this frame and the ones since the last copy drew, the picture is the clear
// colour the surface already shows; the first frame on a scene window (which opened blank)
// copies everything. A frame painted over is not copied: the next copy covers what it drew.
// Nor is a frame whose copy was given up for an interrupt.
void FrameReplay::swap(std::optional<WindowId> window, bool drawing) {
    Surface* surface = windows_.sceneSurface();
    // Without a surface drawn_ is kept, so the region goes on growing until a swap finds one.
    if (!surface) return;
    if (window != copiedTo_) fullCopyDue_ = true;
    // Updated by a skipped frame too. The change of window is not lost, since the flag set above
    // stays true until a copy succeeds.
    copiedTo_ = window;
    if (drawing && copyOnto(*surface)) {
        fullCopyDue_ = false;
        // What this frame drew must be copied once more with the next one. If it drew on the left
        // and the next draws only on the right, the left of the surface still shows the old
        // picture until it is overwritten.
        previous_ = drawn_;
    } else {
        previous_.add(drawn_);
    }
    drawn_ = {};
}

bool FrameReplay::copyOnto(Surface& surface) {
    // When the fill returns false the copy is not tried, and the false result keeps the full copy
    // due for the next drawn swap.
    if (fullCopyDue_) return buffers_.fillOutside(surface) && buffers_.copy(surface, buffers_.realised());
    GlRegion copy = drawn_;
    copy.add(previous_);
    return buffers_.copy(surface, copy);
}

}  // namespace quor::platform
