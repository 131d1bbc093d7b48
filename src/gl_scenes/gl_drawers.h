// The OpenGL drawers the scenes share, each drawing one frame on the current context and
// showing it: the spinning sphere, the sphere at a place, the spinning square, the
// animated figure of tube segments, and the mural with its idle callback.
#pragma once
#include "platform/gl/gl.h"

namespace quor {
struct World;
}

namespace quor::gl {

struct GlState;

int drawSpinningSphere(World& world);
void drawSphereAt(platform::Gl& gl, float angle, float x, float y, float z, float axisX, float axisY, float axisZ);
void drawSpinningSquare(World& world);

struct TubeAnimation {
    int frames = 0, viewWidth = 0, viewHeight = 0;
    float spinStep = 0, baseX = 0, baseY = 0, baseZ = 0, lift = 0, footShift = 0;
    int release = 0;  // every caller passes 0: nothing is released
};
void animateTubeFigure(World& world, const TubeAnimation& animation);

int drawMural(platform::Gl& gl, int texture);
// The mural's idle callback; nothing runs idle callbacks (see `registerIdleCallback`).
void idleRotateMural(World& world);

}  // namespace quor::gl
