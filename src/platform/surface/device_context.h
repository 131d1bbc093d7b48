// A device context: the painter bound to one surface. Its state is what GDI keeps in a
// DC: the selected pen, brush and font, the raster operation, the text and background
// colours and the current position. Pens, brushes and fonts are plain values, so nothing
// is ever freed. It can keep a trace of its calls for tests.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/fonts.h"
#include "platform/surface/raster.h"
#include "platform/surface/surface.h"

namespace quor::platform {

inline constexpr int psSolid = 0;

// How a pen's colour meets the pixels: XOR (drawing twice restores them) or copy. The
// values are the GDI codes; `none` is the answer to a code that is refused.
enum class RasterOp : int { none = 0, xorPen = 7, copyPen = 13 };

struct Pen {
    int style = psSolid;
    int width = 0;  // 0 and 1 (and below): one pixel wide
    Colorref colour;
    bool operator==(const Pen&) const = default;
};

inline Pen createPen(int style, int width, Colorref colour) { return {style, width, colour}; }

struct Brush {
    bool hollow = false;
    Colorref colour{0xFFFFFF};
    bool operator==(const Brush&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The stock fixed-pitch system font that windows paint their own text in.
inline FontRequest systemFixedFont() {
    FontRequest f;
    f.height = 16;
    f.width = 8;
    f.pitchAndFamily = 1;  // fixed pitch
    f.face = "monospace";
    return f;
}

// One traced call. Only the fields its operation names are set.
struct DrawCall {
    enum class Op { selectPen, setRop, moveTo, lineTo, ellipse, selectBrush, selectFont, setBkColor, setTextColor, textOut };
    Op op = Op::moveTo;
    Pen pen;                  // selectPen
    RasterOp rop = RasterOp::none;  // setRop
    int x = 0, y = 0;         // moveTo, lineTo, textOut; ellipse: left, top
    int right = 0, bottom = 0;  // ellipse
    Brush brush;              // selectBrush
    FontRequest font;            // selectFont
    Colorref colour;          // setBkColor, setTextColor
    std::string text;         // textOut: the bytes given
};

// The trace keeps at most this many calls; later calls are not recorded.
inline constexpr std::size_t drawTraceCapacity = 1u << 16;

// When text reaches the pixels: at once, or only once something reads or draws over them
// (for a surface nobody may ever look at, so that a run that only writes text there never
// starts the font machinery). Either way every pixel read is the same.
enum class TextDrawing { immediate, whenRead };

class DeviceContext {
public:
    DeviceContext(Surface& surface, FontEngine* fonts, bool trace, TextDrawing textDrawing = TextDrawing::immediate);

    // The pixels with every text drawn so far.
    Surface& surface() {
        drawPendingText();
        return *surface_;
    }

    void selectPen(const Pen& pen);
    void selectBrush(const Brush& brush);
    // Accepts the XOR and the copy operation and returns the previous one; any other code
    // is refused (none) and changes nothing.
    RasterOp setRop2(RasterOp rop);
    void moveTo(int x, int y);
    // From the current position to (x, y), which becomes the current position.
    void lineTo(int x, int y);
    // Outline with the pen, inside with the brush, both through the raster operation.
    void ellipse(int left, int top, int right, int bottom);

    void selectFont(const FontRequest& font);
    void setBkColor(Colorref c);
    void setTextColor(Colorref c);
    // GBK bytes with (x, y) the top-left corner; always copied, never XORed; the cells get
    // the background colour. A lone lead byte at the end draws nothing.
    void textOut(int x, int y, std::string_view gbk);

    const Pen& pen() const { return pen_; }
    RasterOp rop() const { return rop_; }
    Point position() const { return position_; }
    const FontRequest& font() const { return font_; }
    Colorref textColour() const { return textColour_; }
    Colorref bkColour() const { return bkColour_; }

    bool tracing() const { return tracing_; }
    const std::vector<DrawCall>& trace() const { return trace_; }
    void clearTrace() { trace_.clear(); }

private:
    // Records a call, its fields set by `fill`, while tracing and while there is room.
    template <class Fill>
    void record(DrawCall::Op op, Fill fill) {
        if (!tracing_ || trace_.size() >= drawTraceCapacity) return;
        DrawCall call;
        call.op = op;
        fill(call);
        trace_.push_back(std::move(call));
    }
    void paint(const std::vector<Span>& spans, Colorref colour);

    // A textOut call with the state it was made in.
    struct TextCall {
        int x = 0, y = 0;
        std::string gbk;
        FontRequest font;
        Colorref textColour, bkColour;
    };
    void drawText(const TextCall& call);
    void drawPendingText();

    Surface* surface_;
    FontEngine* fonts_;
    bool tracing_;
    TextDrawing textDrawing_;
    std::vector<TextCall> pendingText_;  // TextDrawing::whenRead: not drawn yet, oldest first
    std::vector<DrawCall> trace_;
    std::vector<Span> spans_;
    std::vector<Span> insideSpans_;

    Pen pen_{psSolid, 1, {}};
    Brush brush_;
    RasterOp rop_ = RasterOp::copyPen;
    Point position_;
    FontRequest font_;
    Colorref textColour_{};
    Colorref bkColour_{0xFFFFFF};
};

}  // namespace quor::platform
