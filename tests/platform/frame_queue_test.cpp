// Which kept frame nobody will see: the one before the newest swap, when the newest frame
// clears colour and depth before it draws or swaps.
#include "platform/gl/frame_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::platform {
namespace {

constexpr double both = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

// A queue written as letters: b begin, v vertex, e end, s swap, m a matrix call, c a
// clear of colour and depth, o a clear of colour only, r a rectangle.
FrameQueue queueOf(const std::string& calls) {
    FrameQueue q;
    for (const char c : calls) {
        switch (c) {
        case 'b': q.pushNumbers(FrameOp::begin, {double(GL_TRIANGLES)}); break;
        case 'v': q.push(FrameOp::vertex, {1.0f, 2.0f, 3.0f}); break;
        case 'e': q.push(FrameOp::end); break;
        case 's': q.pushNumbers(FrameOp::swap, {1.0, 7.0}); break;
        case 'm': q.push(FrameOp::loadIdentity); break;
        case 'c': q.pushNumbers(FrameOp::clear, {both}); break;
        case 'o': q.pushNumbers(FrameOp::clear, {double(GL_COLOR_BUFFER_BIT)}); break;
        case 'r': q.pushNumbers(FrameOp::rect, {0.0, 0.0, 1.0, 1.0}); break;
        }
    }
    return q;
}

TEST(FrameQueue, TheFrameBeforeTheNewestSwapIsPaintedOverOnlyByAWholeClearFirst) {
    struct Case {
        std::string calls;
        bool openBefore;
        std::size_t end;
        bool paintedOver;
    };
    const std::vector<Case> cases{
        {"", false, 0, false},
        {"cbvvves", false, 0, false},                // one frame: nothing older
        {"cbvvvesmmcbvvves", false, 7, true},        // state calls may come before the clear
        {"cbvvvesmcbvvvesmcbvves", false, 15, true}, // only the frame before the newest swap
        {"cbvvvesobvvves", false, 7, false},         // colour only: the depth stays
        {"cbvvvesbvvvecs", false, 7, false},         // drawn on before the clear
        {"cbvvvesrcs", false, 7, false},
        {"cbvvvess", false, 7, false},               // shown again as it is
        {"cbvvsmcbves", false, 5, false},            // the older frame ends inside a primitive
        {"vvsmcs", true, 3, false},                  // ... begun before the calls kept
        {"vvesmcs", true, 4, false},                 // ... and ended in it: its end must be made
        {"vvebvesmcs", true, 7, false},
    };
    for (const Case& c : cases) {
        const FrameQueue::Older older = queueOf(c.calls).olderFrame(c.openBefore);
        EXPECT_EQ(older.end, c.end) << c.calls;
        EXPECT_EQ(older.paintedOver, c.paintedOver) << c.calls;
    }
}

TEST(FrameQueue, DroppingTheFrontKeepsEachCallsNumbers) {
    FrameQueue q;
    q.pushNumbers(FrameOp::viewport, {1, 2, 3, 4});
    q.push(FrameOp::vertex, {5.0f, 6.0f, 7.0f});
    q.pushNumbers(FrameOp::perspective, {50, 1.5, 0.1, 100});
    q.pushNumbers(FrameOp::clear, {both});
    q.dropFront(2);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].op, FrameOp::perspective);
    EXPECT_EQ(q.numbers(0)[0], 50);
    EXPECT_EQ(q.numbers(0)[3], 100);
    EXPECT_EQ(q.numbers(1)[0], both);
    q.dropFront(5);
    EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace quor::platform
