// Makes kept OpenGL calls in the context: as given, or, for a frame that the next one
// paints over, only their changes of state. A frame made as given is copied onto the scene
// surface at its swap, only where it and the frames skipped since the last copy drew.
#pragma once
#include <array>
#include <optional>

#include "platform/gl/frame_queue.h"
#include "platform/gl/osmesa_buffers.h"
#include "platform/gl/osmesa_context.h"
#include "platform/windows/windows.h"

namespace quor::platform {

class FrameReplay {
public:
    FrameReplay(WindowSystem& windows, OsMesaContext& context, WindowBuffers& buffers)
        : windows_(windows), context_(context), buffers_(buffers) {}

    // A new window in a context made (or reset) for it.
    void open(const GlFunctions& functions);
    // Makes calls [0, n) of the queue, drawing or (a frame painted over) changing state only.
    void run(const FrameQueue& queue, std::size_t n, bool drawing);

private:
    void run(const FrameCall& c, const double* n, bool drawing);
    void touchViewport();
    void swap(std::optional<WindowId> window, bool drawing);
    // Copies what is owed onto the surface; false when that was given up for an interrupt.
    bool copyOnto(Surface& surface);

    WindowSystem& windows_;
    OsMesaContext& context_;
    WindowBuffers& buffers_;
    const GlFunctions* l_ = nullptr;
    Viewport viewport_{};   // as the scene set it
    Viewport effective_{};  // as the rasteriser took it
    GlRegion drawn_, previous_;  // by this frame, and by the frames since the last copy before it
    bool fullCopyDue_ = true;
    std::optional<WindowId> copiedTo_;  // the scene window the last frame was copied to
    // The colour and texture coordinate that skipped primitives leave current.
    std::optional<std::array<float, 3>> heldColour_, heldTexCoord_;
};

}  // namespace quor::platform
