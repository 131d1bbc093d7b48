/*
 * Turns lists of numbered settings into a figure frame: with applies them one by one through set,
 * which writes either a segment's angle or a single field.
 */
#include "gl/figure_frame.h"

namespace quor::gl {

void set(FigureFrame& f, Param param, float value, const Place& place) {
    const int n = static_cast<int>(param);
    // Numbers 21 to 60 are tilt and turn pairs, odd for tilt and even for turn: 60 gives part 19,
    // the last one, and its turn.
    if (n >= 21 && n <= 60) {
        Angles& a = f.parts[(n - 21) / 2];
        ((n - 21) % 2 == 0 ? a.tilt : a.turn) = value;
        return;
    }
    switch (param) {
    case Param::turnAngle: f.turnAngle = value; break;
    // The cast drops the fraction, so 1.9 is stored as 1.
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

// The frame is a copy, so the caller's base pose stays unchanged. Later settings win: scale 2
// followed by scaleX 3 gives 3, 2, 2.
FigureFrame with(FigureFrame frame, Settings settings, const Place& place) {
    for (const Setting& s : settings) set(frame, s.param, s.value, place);
    return frame;
}

}  // namespace quor::gl
