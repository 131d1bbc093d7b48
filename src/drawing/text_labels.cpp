#include "drawing/text_labels.h"

#include <array>
#include <cstdint>

#include "platform/text/encoding.h"

namespace quor::drawing {
namespace {

using platform::Colorref;
using platform::FontRequest;

enum class Style { smallBold, largeBold, level, plain };
enum class Buffer { shortLabel, elapsedLabel, levelLabel, longLabel };

struct StyleRow {
    Style style;
    int height, width, weight;
    bool italic;
    int pitchAndFamily;
    Colorref background, text;
};

constexpr Colorref labelBackground{0xb464c8};
constexpr Colorref labelText{0x96c864};
constexpr Colorref plainBackground{0xffffff};
constexpr Colorref plainText{0xff00ff};
constexpr int swissDefaultPitch = 0x20;

const std::array<StyleRow, 4> styles{{
    {Style::smallBold, 20, 20, 700, true, swissDefaultPitch, labelBackground, labelText},
    {Style::largeBold, 50, 50, 700, true, swissDefaultPitch, labelBackground, labelText},
    {Style::level, 40, 10, 700, true, swissDefaultPitch, labelBackground, labelText},
    {Style::plain, 20, 0, 400, false, 0, plainBackground, plainText},
}};

constexpr std::size_t shortLimit = 20;  // bytes drawn of the count, elapsed, query and level labels
constexpr std::size_t longLimit = 100;  // bytes drawn of the big, small and blank texts
constexpr int settlePasses = 101;
constexpr std::size_t blankCount = 25;

const StyleRow& styleRow(Style s) {
    for (const StyleRow& r : styles)
        if (r.style == s) return r;
    return styles.back();
}

FontRequest fontOf(const StyleRow& r) {
    FontRequest f;
    f.height = r.height;
    f.width = r.width;
    f.weight = r.weight;
    f.italic = r.italic;
    f.pitchAndFamily = r.pitchAndFamily;
    f.face = "微软雅黑";
    return f;
}

// Each label buffer with its size, in the order of Buffer.
struct BufferRow {
    std::string LabelBuffers::*text;
    std::size_t capacity;
};
constexpr BufferRow bufferRows[] = {
    {&LabelBuffers::shortLabelText, shortLabelCapacity},
    {&LabelBuffers::elapsedLabelText, elapsedLabelCapacity},
    {&LabelBuffers::levelLabelText, levelLabelCapacity},
    {&LabelBuffers::longLabelText, longLabelCapacity},
};

// One call of any label drawer: font, background colour, the label into its buffer (cut
// to the buffer), text colour, at most `limit` bytes drawn, then the delay.
void drawLabel(LabelTools t, DeviceContext& dc, Style style, Buffer which, std::size_t limit, std::string label,
               int x, int y) {
    const StyleRow& r = styleRow(style);
    dc.selectFont(fontOf(r));
    dc.setBkColor(r.background);
    const BufferRow& b = bufferRows[static_cast<std::size_t>(which)];
    std::string& buffer = t.buffers.*b.text;
    buffer = label.substr(0, b.capacity);
    dc.setTextColor(r.text);
    dc.textOut(x, y, cutWholeCharacters(buffer, limit));
    t.delay(settlePasses);
}

// The text as a C string reaches the format: up to its first zero byte.
std::string asCString(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

// "=", the asked-for text, "->?--". Appended piece by piece: GCC 12 warns falsely (-Wrestrict)
// on a literal + std::string.
std::string queryText(std::string_view asked) {
    std::string text = "=";
    text.append(asked).append("->?--");
    return text;
}

}  // namespace

std::string_view cutWholeCharacters(std::string_view gbk, std::size_t limit) {
    const std::string_view head = gbk.substr(0, limit);
    return head.substr(0, head.size() - platform::unfinishedGbkTail(head));
}

void drawCountLabel(LabelTools t, DeviceContext& dc, int count, int x, int y) {
    drawLabel(t, dc, Style::smallBold, Buffer::shortLabel, shortLimit,
              std::string("动作") + "次数" + "=" + std::to_string(count) + " ", x, y);
}

void drawElapsedLabel(LabelTools t, DeviceContext& dc, int startTicks, int x, int y) {
    // A 32-bit difference, wrapping as the clock's ticks would.
    const auto now = static_cast<std::uint32_t>(t.clock.millisSinceStart());
    const auto elapsed = static_cast<std::int32_t>(now - static_cast<std::uint32_t>(startTicks));
    drawLabel(t, dc, Style::smallBold, Buffer::elapsedLabel, shortLimit,
              std::string("过程") + "时间" + "=" + std::to_string(elapsed) + " ", x, y);
}

void drawQueryLabel(LabelTools t, DeviceContext& dc, std::string_view text, int x, int y) {
    drawLabel(t, dc, Style::largeBold, Buffer::shortLabel, shortLimit, queryText(asCString(text)), x, y);
}

void drawBigText(LabelTools t, DeviceContext& dc, std::string_view text, int x, int y) {
    drawLabel(t, dc, Style::largeBold, Buffer::longLabel, longLimit, asCString(text), x, y);
}

void drawSmallText(LabelTools t, DeviceContext& dc, std::string_view text, int x, int y) {
    drawLabel(t, dc, Style::plain, Buffer::longLabel, longLimit, asCString(text), x, y);
}

void clearTextArea(LabelTools t, DeviceContext& dc, int x, int y) {
    drawLabel(t, dc, Style::plain, Buffer::longLabel, longLimit, std::string(blankCount, ' '), x, y);
}

void drawQueryNumberLabel(LabelTools t, DeviceContext& dc, int n, int x, int y) {
    drawLabel(t, dc, Style::largeBold, Buffer::shortLabel, shortLimit, queryText(std::to_string(n)), x, y);
}

void drawLevelLabel(LabelTools t, DeviceContext& dc, std::string_view mark, int level, int value, int x,
                    int y) {
    drawLabel(t, dc, Style::level, Buffer::levelLabel, shortLimit,
              std::to_string(level) + "层级" + std::to_string(value) + asCString(mark) + " ", x, y);
}

}  // namespace quor::drawing
