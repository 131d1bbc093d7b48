// Text labels: one line of opaque text in a font of its own (count, elapsed time, level,
// query labels, big and small texts and a blank that wipes them). Each formats into its
// buffer, cut to the buffer's size, and draws at most its label limit of bytes, never
// half a GBK character.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/surface/device_context.h"
#include "platform/time/clock.h"
#include "world/label_buffers.h"

namespace quor::drawing {

// What a label drawer needs besides the device context: its buffers, the clock the
// elapsed label reads and the delay that ends every call.
struct LabelTools {
    LabelBuffers& buffers;
    const platform::Clock& clock;
    platform::Delay& delay;
};

using platform::DeviceContext;

void drawCountLabel(LabelTools t, DeviceContext& dc, int count, int x, int y);
void drawElapsedLabel(LabelTools t, DeviceContext& dc, int startTicks, int x, int y);
void drawQueryLabel(LabelTools t, DeviceContext& dc, std::string_view text, int x, int y);
void drawBigText(LabelTools t, DeviceContext& dc, std::string_view text, int x, int y);
void drawSmallText(LabelTools t, DeviceContext& dc, std::string_view text, int x, int y);
void clearTextArea(LabelTools t, DeviceContext& dc, int x, int y);
void drawQueryNumberLabel(LabelTools t, DeviceContext& dc, int n, int x, int y);
void drawLevelLabel(LabelTools t, DeviceContext& dc, std::string_view mark, int level, int value, int x,
                    int y);

// The longest beginning of `gbk` of at most `limit` bytes that ends on a whole character.
std::string_view cutWholeCharacters(std::string_view gbk, std::size_t limit);

}  // namespace quor::drawing
