// OpenGL calls kept until something looks at what they draw. Without a display nobody
// sees a frame that the next frame paints over before anything reads the scene surface:
// such a frame need not be rendered, only its changes of state made. A frame (the calls
// up to a swap) is painted over when the next frame clears colour and depth before it
// draws anything.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <GL/gl.h>

namespace quor::platform {

enum class FrameOp : std::uint8_t {
    viewport, matrixMode, loadIdentity, perspective, lookAt, shadeModel, clearColor, clearDepth, enable,
    depthFunc, hint, clear, translate, rotate, scale, pushMatrix, popMatrix, rect, begin, colour, vertex,
    texCoord, bindTexture, end, ortho, swap,
};

// Whether the call writes pixels (a swap writes the scene surface; a vertex or an end
// belongs to a primitive's pixels). Everything else changes state only: a colour or
// texture coordinate, even inside a primitive, leaves its value current.
constexpr bool drawsPixels(FrameOp op) {
    switch (op) {
    case FrameOp::clear:
    case FrameOp::rect:
    case FrameOp::begin:
    case FrameOp::vertex:
    case FrameOp::end:
    case FrameOp::swap: return true;
    default: return false;
    }
}

// One call: three floats inline (vertices, colours, moves: the calls a frame is made of),
// anything else as numbers in the queue from `at` on.
struct FrameCall {
    FrameOp op = FrameOp::swap;
    std::uint32_t at = 0;
    std::array<float, 3> f{};
};

class FrameQueue {
public:
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    const FrameCall& operator[](std::size_t i) const { return calls_[i]; }
    // The numbers of call `i`.
    const double* numbers(std::size_t i) const { return numbers_.data() + calls_[i].at; }

    void push(FrameOp op, std::array<float, 3> f = {}) {
        calls_.push_back({op, static_cast<std::uint32_t>(numbers_.size()), f});
    }
    void pushNumbers(FrameOp op, std::initializer_list<double> numbers) {
        calls_.push_back({op, static_cast<std::uint32_t>(numbers_.size()), {}});
        numbers_.insert(numbers_.end(), numbers);
    }

    // The end of the frame before the newest swap (0 when the queue holds one swap or
    // none) and whether the frame after it paints it over: that frame clears colour and
    // depth before it draws or swaps, and the older one ends outside a primitive and ends
    // none begun before the first call kept (`primitiveOpenBefore`: one is open there).
    struct Older {
        std::size_t end = 0;
        bool paintedOver = false;
    };
    Older olderFrame(bool primitiveOpenBefore) const;

    // Forgets the first `n` calls.
    void dropFront(std::size_t n);
    void clear() { calls_.clear(), numbers_.clear(); }

private:
    std::vector<FrameCall> calls_;
    std::vector<double> numbers_;
};

}  // namespace quor::platform
