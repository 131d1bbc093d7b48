// Reading a recorded OpenGL trace: the frames a step showed (each from its clear to its
// swap), the pauses between them, and the frames a pose would make, to compare with.
#pragma once
#include <ostream>
#include <vector>

#include "gl_scenes/tube_figure.h"
#include "platform/gl/gl.h"

namespace quor::gl::testing {

using platform::GlCall;
using platform::GlOp;
using Frame = std::vector<GlCall>;

inline constexpr long long frameMark = -1;

}  // namespace quor::gl::testing

namespace quor::platform {
inline void PrintTo(const GlCall& c, std::ostream* os) {
    *os << "{op " << static_cast<int>(c.op) << " args " << c.args[0] << "," << c.args[1] << "," << c.args[2] << ","
        << c.args[3];
    if (c.op == GlOp::primitive)
        *os << " n " << c.vertexCount << " first " << c.first.position[0] << "," << c.first.position[1] << ","
            << c.first.position[2] << " hash " << c.hash;
    *os << "}";
}
}  // namespace quor::platform

namespace quor::gl::testing {

inline std::vector<Frame> framesIn(const std::vector<GlCall>& calls) {
    std::vector<Frame> frames;
    Frame current;
    bool open = false;
    for (const GlCall& c : calls) {
        if (c.op == GlOp::clear && c.args[0] == (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)) open = true, current.clear();
        if (!open) continue;
        current.push_back(c);
        if (c.op == GlOp::swap) frames.push_back(current), open = false;
    }
    return frames;
}

// The shown frames (as frameMark) and the pauses, in order.
inline std::vector<long long> timelineOf(const std::vector<GlCall>& calls) {
    std::vector<long long> t;
    for (const GlCall& c : calls) {
        if (c.op == GlOp::swap) t.push_back(frameMark);
        if (c.op == GlOp::pace) t.push_back(static_cast<long long>(c.args[0]));
    }
    return t;
}

inline Frame frameOf(const FigureFrame& f) {
    platform::RecordingGl gl;
    drawFigure3d(gl, f);
    return gl.calls();
}

inline std::vector<Frame> framesOf(const std::vector<FigureFrame>& frames) {
    std::vector<Frame> out;
    for (const FigureFrame& f : frames) out.push_back(frameOf(f));
    return out;
}

}  // namespace quor::gl::testing
