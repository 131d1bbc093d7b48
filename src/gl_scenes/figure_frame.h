// One frame of the 3-D tube figure as its drawer takes it: the turn, unit, mouth, waist,
// axis, shift and scale, and twenty tilt and turn pairs. `Param` names every value by its
// number in the drawer's parameter list (4 to 60), so that a pose table reads like the
// text; `waistDX` and `waistDY` move the waist from the picked place instead.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace quor::gl {

// The segments in the order of their angle pairs (parameters 21 to 60).
enum class Part : std::uint8_t {
    trunk, hip, thigh1, shin1, foot1a, foot1b, thigh2, shin2, foot2a, foot2b,
    upperArm1, forearm1, upperArm2, forearm2, finger1a, finger1b, finger2a, finger2b, neck, head,
};
inline constexpr int partCount = 20;

struct Angles {
    float tilt = 0, turn = 0;
    bool operator==(const Angles&) const = default;
};

struct FigureFrame {
    float turnAngle = 0;  // degrees
    int rotateFlag = 1;   // the turn is made only at 1
    int bodyUnit = 1;
    int mouthSize = 0;
    float turnStep = 1;  // has no effect
    float waistX = 0, waistY = 0, waistZ = 0;
    float axisX = 0, axisY = 1, axisZ = 0;
    float shiftX = -2.5f, shiftY = 1, shiftZ = -6;
    float scaleX = 2, scaleY = 2, scaleZ = 2;
    std::array<Angles, partCount> parts{};

    Angles& operator[](Part p) { return parts[static_cast<int>(p)]; }
    const Angles& operator[](Part p) const { return parts[static_cast<int>(p)]; }
    bool operator==(const FigureFrame&) const = default;
};

enum class Param : std::uint8_t {
    turnAngle = 4, rotateFlag = 5, bodyUnit = 6, mouthSize = 7,
    waistX = 9, waistY = 10, waistZ = 11, axisX = 12, axisY = 13, axisZ = 14,
    shiftX = 15, shiftY = 16, shiftZ = 17, scaleX = 18, scaleY = 19, scaleZ = 20,
    trunkTilt = 21, trunkTurn, hipTilt, hipTurn, thigh1Tilt, thigh1Turn, shin1Tilt, shin1Turn,
    foot1aTilt, foot1aTurn, foot1bTilt, foot1bTurn, thigh2Tilt, thigh2Turn, shin2Tilt, shin2Turn,
    foot2aTilt, foot2aTurn, foot2bTilt, foot2bTurn, upperArm1Tilt, upperArm1Turn,
    forearm1Tilt, forearm1Turn, upperArm2Tilt, upperArm2Turn, forearm2Tilt, forearm2Turn,
    finger1aTilt, finger1aTurn, finger1bTilt, finger1bTurn, finger2aTilt, finger2aTurn,
    finger2bTilt, finger2bTurn, neckTilt, neckTurn, headTilt, headTurn = 60,
    scale = 100,       // all three scale factors
    waistDX, waistDY,  // the waist moved from the picked place (added in double)
};

struct Setting {
    Param param;
    float value;
};
using Settings = std::initializer_list<Setting>;

// The picked place the waist offsets are added to.
struct Place {
    double x = 0, y = 0, z = 0;
};

constexpr void set(FigureFrame& frame, Param param, float value, const Place& place = {});
// The frame with the settings made, in order.
constexpr FigureFrame with(FigureFrame frame, Settings settings, const Place& place = {});

constexpr void set(FigureFrame& f, Param param, float value, const Place& place) {
    const int n = static_cast<int>(param);
    if (n >= 21 && n <= 60) {
        Angles& a = f.parts[(n - 21) / 2];
        ((n - 21) % 2 == 0 ? a.tilt : a.turn) = value;
        return;
    }
    switch (param) {
    case Param::turnAngle: f.turnAngle = value; break;
    case Param::rotateFlag: f.rotateFlag = static_cast<int>(value); break;
    case Param::bodyUnit: f.bodyUnit = static_cast<int>(value); break;
    case Param::mouthSize: f.mouthSize = static_cast<int>(value); break;
    case Param::waistX: f.waistX = value; break;
    case Param::waistY: f.waistY = value; break;
    case Param::waistZ: f.waistZ = value; break;
    case Param::axisX: f.axisX = value; break;
    case Param::axisY: f.axisY = value; break;
    case Param::axisZ: f.axisZ = value; break;
    case Param::shiftX: f.shiftX = value; break;
    case Param::shiftY: f.shiftY = value; break;
    case Param::shiftZ: f.shiftZ = value; break;
    case Param::scaleX: f.scaleX = value; break;
    case Param::scaleY: f.scaleY = value; break;
    case Param::scaleZ: f.scaleZ = value; break;
    case Param::scale: f.scaleX = f.scaleY = f.scaleZ = value; break;
    case Param::waistDX: f.waistX = static_cast<float>(place.x + value); break;
    case Param::waistDY: f.waistY = static_cast<float>(place.y + value); break;
    default: break;
    }
}

constexpr FigureFrame with(FigureFrame frame, Settings settings, const Place& place) {
    for (const Setting& s : settings) set(frame, s.param, s.value, place);
    return frame;
}


}  // namespace quor::gl
