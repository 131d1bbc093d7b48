/*
 * Turns one FigureFrame of angles into a drawn figure. figureJoints adds segment vectors outward
 * from the waist point, figurePrimitives hangs the disc and tubes on those joints, and
 * drawFigure3d sends them to OpenGL under the frame's shift, turn and scale. The geometry part
 * makes no OpenGL calls and keeps no state. Segment lengths and ring sizes are fractions that
 * bodyUnit multiplies, while the waist point is used as it stands.
 */
#include "gl_scenes/tube_figure.h"

#include <cmath>

namespace quor::gl {
namespace {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// One segment of the chains: its angle pair, length factor, the constant of its
// elevation or (feet) of its heading, and the sign of its heading.
struct Segment {
    Part part;
    double length;
    // Radians added to the frame's tilt. It gives the direction at tilt 0: 1.5708 is straight up,
    // -1.5708 straight down, 0 level.
    double tiltConstant;
    double turnConstant;
    int turnSign;
};

constexpr Segment trunkSeg{Part::trunk, 0.3, 1.5708, 0, 1};
constexpr Segment neckSeg{Part::neck, 0.06, 1.5708, 0, 1};
constexpr Segment headSeg{Part::head, 0.2, 1.5708, 0, 1};
constexpr Segment halfHeadSeg{Part::head, 0.1, 1.5708, 0, 1};
constexpr Segment mouthDropSeg{Part::head, 0.16, 1.5708, 0, 1};
constexpr Segment hipSeg{Part::hip, 0.3, -1.5708, 0, -1};
// At angles 0 the constant -1.2708 gives about (0.09, -0.29, 0), and the -2.0211 of upperArm2
// about (-0.13, -0.27, 0), so the arms spread to opposite sides in x. The thighs use the same
// pair.
constexpr Segment upperArm1Seg{Part::upperArm1, 0.3, -1.2708, 0, -1};
constexpr Segment forearm1Seg{Part::forearm1, 0.3, -1.5708, 0, 1};
constexpr Segment finger1aSeg{Part::finger1a, 0.1, -1.5708, 0, 1};
constexpr Segment finger1bSeg{Part::finger1b, 0.1, -0.9474, 0, 1};
constexpr Segment upperArm2Seg{Part::upperArm2, 0.3, -2.0211, 0, -1};
constexpr Segment forearm2Seg{Part::forearm2, 0.3, -1.5708, 0, -1};
constexpr Segment finger2aSeg{Part::finger2a, 0.1, -1.5708, 0, -1};
constexpr Segment finger2bSeg{Part::finger2b, 0.1, -2.0972, 0, -1};
constexpr Segment thigh1Seg{Part::thigh1, 0.3, -1.2708, 0, -1};
constexpr Segment shin1Seg{Part::shin1, 0.3, -1.5708, 0, 1};
constexpr Segment foot1aSeg{Part::foot1a, 0.3, 0, 1.5708, 1};
constexpr Segment foot1bSeg{Part::foot1b, 0.3, 0, 1.4708, 1};
constexpr Segment thigh2Seg{Part::thigh2, 0.3, -2.0211, 0, -1};
constexpr Segment shin2Seg{Part::shin2, 0.3, -1.5708, 0, -1};
constexpr Segment foot2aSeg{Part::foot2a, 0.3, 0, 1.5708, 1};
constexpr Segment foot2bSeg{Part::foot2b, 0.3, 0, 1.70101, 1};

Vec3 along(const FigureFrame& f, const Segment& s) {
    const Angles& a = f[s.part];
    return segmentVector(s.length, f.bodyUnit, a.tilt, s.tiltConstant, a.turn, s.turnConstant, s.turnSign);
}

// Elevation and heading: with a constant in double precision, bare in single.
void cosSin(float angle, double constant, int sign, double& c, double& s) {
    // The constant chooses the precision as well as the offset: at zero the float overloads are
    // called, so making it nonzero also changes the rounding.
    if (constant != 0) {
        const double v = sign * static_cast<double>(angle) + constant;
        c = std::cos(v), s = std::sin(v);
    } else {
        const float v = sign < 0 ? -angle : angle;
        c = std::cos(v), s = std::sin(v);
    }
}

constexpr RingShape circle(double r) { return {Ring::circular, r, r}; }
constexpr RingShape front(double r) { return {Ring::front, r, r}; }
constexpr RingShape upright(double ry, double rz) { return {Ring::upright, ry, rz}; }

Primitive tube(Vec3 start, Vec3 end, RingShape ring, Colouring c = Colouring::body) { return {start, end, ring, ring, c}; }

bool finite(const FigureFrame& f) {
    const float values[] = {f.turnAngle, f.turnStep, f.waistX, f.waistY, f.waistZ, f.axisX, f.axisY, f.axisZ,
                            f.shiftX, f.shiftY, f.shiftZ, f.scaleX, f.scaleY, f.scaleZ};
    for (const float v : values)
        if (!std::isfinite(v)) return false;
    for (const Angles& a : f.parts)
        if (!std::isfinite(a.tilt) || !std::isfinite(a.turn)) return false;
    return true;
}

// Rings lie in fixed planes whatever the segment's direction: circular in xz, front in xy, upright
// in yz. The first two take their radius from a alone; upright has half-axes a in y and b in z.
Vec3 ringOffset(const RingShape& ring, double unit, float c, float s) {
    switch (ring.kind) {
    case Ring::circular: return {ring.a * unit * c, 0, ring.a * unit * s};
    case Ring::front: return {ring.a * unit * c, ring.a * unit * s, 0};
    case Ring::upright: return {0, ring.a * unit * c, ring.b * unit * s};
    }
    return {};
}

void colour(platform::Gl& gl, Colouring c, bool atStart, float i) {
    // Falls from 1 at step 0 to about 0.0055 at step 362. OpenGL clamps components to 1, so a body
    // tube has (0.4, 1, 1) on its start ring and (1, 0, 1) on its end ring.
    const float s = 2.0f / (i + 2.0f);
    switch (c) {
    case Colouring::body:
        if (atStart) gl.color3f(0.4f, 1.0f + s, 2.0f);
        else gl.color3f(1.5f, 0.0f, 3.0f + s);
        return;
    case Colouring::face2: gl.color3f(2.4f, 1.0f + s, 2.0f); return;
    case Colouring::face3: gl.color3f(2.4f, 1.0f + s, 3.0f); return;
    case Colouring::face4: gl.color3f(2.4f, 1.0f + s, 4.0f); return;
    case Colouring::disc: gl.color3f(0.5f, 0.0f, s); return;
    }
}

void vertex(platform::Gl& gl, Vec3 p) {
    gl.vertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

void drawPrimitive(platform::Gl& gl, const Primitive& p, int unit, bool disc) {
    gl.begin(disc ? GL_TRIANGLE_FAN : GL_QUAD_STRIP);
    // Steps are degrees, and the last ones pass 360 so that the strip closes on its beginning.
    for (float i = 0; i < tubeSteps; i += 1) {
        const float theta = static_cast<float>(i * 3.1416 / 180);
        const float c = std::cos(theta), s = std::sin(theta);
        colour(gl, p.colouring, true, i);
        vertex(gl, p.start + ringOffset(p.startRing, unit, c, s));
        // The disc sends its start ring alone. The fan's hub is then the first rim point, which
        // still fills a convex ring.
        if (disc) continue;
        colour(gl, p.colouring, false, i);
        vertex(gl, p.end + ringOffset(p.endRing, unit, c, s));
    }
    gl.end();
}

}  // namespace

Vec3 segmentVector(double length, int bodyUnit, float tilt, double tiltConstant, float turn, double turnConstant,
                   int turnSign) {
    double ce, se, ch, sh;
    cosSin(tilt, tiltConstant, 1, ce, se);
    cosSin(turn, turnConstant, turnSign, ch, sh);
    const double l = length * bodyUnit;
    // Elevation sets the height and shortens the level part, which the heading splits between x
    // and z. For the trunk at angles 0 and bodyUnit 1, ce is about 0 and se about 1, giving about
    // (0, 0.3, 0).
    return {l * ce * ch, l * se, l * ce * sh};
}

// Each point after base starts from one already computed, so the order of the lines matters. A
// segment's angles are absolute, not relative to its parent: changing upperArm1 moves the left
// elbow and wrist, but the forearm keeps its own direction.
Joints figureJoints(const FigureFrame& f) {
    Joints j;
    j.base = {f.waistX, f.waistY, f.waistZ};
    j.shoulder = j.base + along(f, trunkSeg);
    j.neckTop = j.shoulder + along(f, neckSeg);
    j.headTop = j.neckTop + along(f, headSeg);
    j.headMiddle = j.neckTop + along(f, halfHeadSeg);
    // Measured back from the top: 0.2 less 0.16 leaves the mouth 0.04 times bodyUnit from neckTop
    // along the head.
    j.mouth = j.headTop - along(f, mouthDropSeg);
    j.hip = j.base + along(f, hipSeg);
    j.leftElbow = j.shoulder + along(f, upperArm1Seg);
    j.leftWrist = j.leftElbow + along(f, forearm1Seg);
    j.rightElbow = j.shoulder + along(f, upperArm2Seg);
    j.rightWrist = j.rightElbow + along(f, forearm2Seg);
    j.leftKnee = j.hip + along(f, thigh1Seg);
    j.leftAnkle = j.leftKnee + along(f, shin1Seg);
    j.rightKnee = j.hip + along(f, thigh2Seg);
    j.rightAnkle = j.rightKnee + along(f, shin2Seg);
    return j;
}

// The disc has to stay first, because drawFigure3d draws index 0 as a fan. A row left out would
// still compile and leave a tube of zero size at the origin.
std::array<Primitive, primitiveCount> figurePrimitives(const FigureFrame& f) {
    const Joints j = figureJoints(f);
    const double b = f.bodyUnit;
    const Angles head = f[Part::head];
    // Half the x distance between the two face tubes placed by atE: 0.03 for a head at angles 0
    // with bodyUnit 1, less as the head tilts or turns away from that.
    const double e = 0.03 * b * std::cos(head.tilt) * std::cos(head.turn);
    // Offsets follow the model's axes, so the anchor point moves with the head but the offset
    // keeps its direction. atE takes an x already multiplied by bodyUnit.
    const auto at = [&](Vec3 p, double dx, double dy, double dz) { return p + Vec3{dx * b, dy * b, dz * b}; };
    const auto atE = [&](Vec3 p, double ex, double dy, double dz) { return p + Vec3{ex, dy * b, dz * b}; };
    const RingShape leftFootStart = upright(0.03, 0.02), leftFootEnd = upright(0.01, 0.04);
    return {{
        {j.headTop, j.headTop, circle(0.09), circle(0.09), Colouring::disc},
        tube(j.neckTop, j.headTop, circle(0.07)),
        tube(j.shoulder, j.neckTop, circle(0.03)),
        tube(j.leftWrist, j.leftWrist + along(f, finger1aSeg), circle(0.01)),
        tube(j.leftWrist, j.leftWrist + along(f, finger1bSeg), circle(0.01)),
        tube(j.leftElbow, j.leftWrist, circle(0.02)),
        tube(j.shoulder, j.leftElbow, circle(0.02)),
        tube(j.shoulder, j.rightElbow, circle(0.02)),
        tube(j.rightElbow, j.rightWrist, circle(0.02)),
        tube(j.rightWrist, j.rightWrist + along(f, finger2aSeg), circle(0.01)),
        tube(j.rightWrist, j.rightWrist + along(f, finger2bSeg), circle(0.01)),
        tube(j.shoulder, j.base, circle(0.05)),
        tube(j.hip, j.base, circle(0.05)),
        tube(j.hip, j.leftKnee, circle(0.03)),
        tube(j.leftKnee, j.leftAnkle, circle(0.03)),
        {j.leftAnkle, j.leftAnkle + along(f, foot1aSeg), leftFootStart, leftFootEnd, Colouring::body},
        {j.leftAnkle, j.leftAnkle + along(f, foot1bSeg), leftFootStart, leftFootEnd, Colouring::body},
        tube(atE(j.headTop, -e, -0.08, 0.03), atE(j.headTop, -e, -0.08, 0.08), front(0.02), Colouring::face2),
        tube(atE(j.headTop, e, -0.08, 0.03), atE(j.headTop, e, -0.08, 0.08), front(0.02), Colouring::face2),
        tube(at(j.mouth, 0, -0.01, 0.01), at(j.mouth, 0, -0.01, 0.08), front(0.02 * f.mouthSize), Colouring::face2),
        tube(at(j.headMiddle, 0, -0.02, 0.06), at(j.headMiddle, 0, -0.02, 0.08), front(0.01), Colouring::face3),
        tube(at(j.headMiddle, 0.06, -0.01, 0.01), at(j.headMiddle, 0.07, -0.01, 0.07), upright(0.03, 0.03),
             Colouring::face3),
        tube(at(j.headMiddle, -0.06, -0.01, 0.01), at(j.headMiddle, -0.07, -0.01, 0.07), upright(0.03, 0.03),
             Colouring::face4),
        tube(j.hip, j.rightKnee, circle(0.03)),
        tube(j.rightKnee, j.rightAnkle, circle(0.03)),
        tube(j.rightAnkle, j.rightAnkle + along(f, foot2aSeg), upright(0.03, 0.02)),
        tube(j.rightAnkle, j.rightAnkle + along(f, foot2bSeg), upright(0.01, 0.01)),
    }};
}

void drawFigure3d(platform::Gl& gl, const FigureFrame& f) {
    // Returns before the clear, so nothing is drawn or swapped for such a frame.
    if (!finite(f)) return;
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.loadIdentity();
    gl.translatef(f.shiftX, f.shiftY, f.shiftZ);
    // A turn about the zero axis is undefined in OpenGL: such a frame is drawn unturned.
    if (f.rotateFlag == 1 && (f.axisX != 0 || f.axisY != 0 || f.axisZ != 0))
        gl.rotatef(f.turnAngle, f.axisX, f.axisY, f.axisZ);
    // Vertices are scaled first, then turned, then shifted, so the turn is about the model's
    // origin, wherever the waist point is.
    gl.scaled(f.scaleX, f.scaleY, f.scaleZ);
    const auto primitives = figurePrimitives(f);
    for (int k = 0; k < primitiveCount; ++k) drawPrimitive(gl, primitives[k], f.bodyUnit, k == 0);
    gl.swapBuffers();
}

}  // namespace quor::gl
