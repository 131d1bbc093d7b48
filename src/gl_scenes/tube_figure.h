// The 3-D tube figure: 27 primitives (a disc and 26 tubes) placed from one frame's
// angles, each tube a quad strip between two rings of 363 steps. `figurePrimitives` is
// the geometry (the table of tubes over the segment chains); `drawFigure3d` draws it and
// shows the frame.
#pragma once
#include <array>
#include <cstdint>

#include "gl_scenes/figure_frame.h"
#include "platform/gl/gl.h"

namespace quor::gl {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

enum class Ring : std::uint8_t { circular, front, upright };
enum class Colouring : std::uint8_t { body, face2, face3, face4, disc };

struct RingShape {
    Ring kind = Ring::circular;
    double a = 0, b = 0;  // radius (circular, front), or ry and rz (upright), times bodyUnit
};

struct Primitive {
    Vec3 start, end;  // the disc has only its start
    RingShape startRing, endRing;
    Colouring colouring = Colouring::body;
};

inline constexpr int primitiveCount = 27;
inline constexpr int tubeSteps = 363;

// The joint points of the figure's chains, in model units, before the frame's transform.
struct Joints {
    Vec3 base, shoulder, neckTop, headTop, headMiddle, mouth, hip;
    Vec3 leftElbow, leftWrist, rightElbow, rightWrist, leftKnee, leftAnkle, rightKnee, rightAnkle;
};
Joints figureJoints(const FigureFrame& frame);

// The 27 primitives in drawing order.
std::array<Primitive, primitiveCount> figurePrimitives(const FigureFrame& frame);

// One whole frame: clear, transform, the primitives, swap. A frame with a value that is
// not finite is skipped; a turn about the zero axis is left out.
void drawFigure3d(platform::Gl& gl, const FigureFrame& frame);

// The segment vector of the figure's scheme: length L times bodyUnit along elevation phi
// and heading psi, each given as parameter plus constant (sign applied to the heading).
Vec3 segmentVector(double length, int bodyUnit, float tilt, double tiltConstant, float turn, double turnConstant,
                   int turnSign);

}  // namespace quor::gl
