/*
 * Works out where the frame before the newest swap ends and whether the frame after it hides it,
 * and drops calls from the front without breaking the offsets that tie calls to their numbers.
 */
#include "platform/gl/frame_queue.h"

namespace quor::platform {

FrameQueue::Older FrameQueue::olderFrame(bool primitiveOpenBefore) const {
    std::size_t i = calls_.size();
    // The two searches share i, so the second goes on from the swap the first found. With swaps at
    // 4 and 9, i ends at 4 and the older frame is calls 0 to 4, end 5.
    const auto previousSwap = [&] {
        while (i > 0)
            if (calls_[--i].op == FrameOp::swap) return true;
        return false;
    };
    if (!previousSwap() || !previousSwap()) return {};
    Older older{i + 1, false};
    // The older frame is drawn as given when it ends inside a primitive, or when it ends
    // one begun before the calls kept (that glEnd must be made).
    const auto primitiveCall = [this](std::size_t k) {
        return calls_[k].op == FrameOp::begin || calls_[k].op == FrameOp::end;
    };
    std::size_t first = 0, last = older.end;
    while (first < older.end && !primitiveCall(first)) ++first;
    while (last > 0 && !primitiveCall(last - 1)) --last;
    const bool endsOpen = first == older.end ? primitiveOpenBefore : calls_[last - 1].op == FrameOp::begin;
    const bool endsOneBegunBefore = primitiveOpenBefore && first < older.end && calls_[first].op == FrameOp::end;
    if (endsOpen || endsOneBegunBefore) return older;
    constexpr GLbitfield both = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    // The first call that draws pixels settles it: a clear of colour alone leaves paintedOver
    // false, even if a depth clear follows.
    for (std::size_t k = older.end; k < calls_.size(); ++k) {
        if (!drawsPixels(calls_[k].op)) continue;
        if (calls_[k].op == FrameOp::clear) {
            const auto mask = static_cast<GLbitfield>(numbers(k)[0]);
            older.paintedOver = (mask & both) == both;
        }
        break;
    }
    return older;
}

void FrameQueue::dropFront(std::size_t n) {
    if (n >= calls_.size()) {
        clear();
        return;
    }
    // Calls without numbers record an offset too, so this counts the numbers of the first n calls.
    // Offsets 0, 4, 4 with n = 2 drop four numbers and leave the third call at 0.
    const std::uint32_t firstNumber = calls_[n].at;
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(n));
    numbers_.erase(numbers_.begin(), numbers_.begin() + firstNumber);
    for (FrameCall& c : calls_) c.at -= firstNumber;
}

}  // namespace quor::platform
