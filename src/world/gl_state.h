// The OpenGL scenes' state that lives for the run: the shared angles, the picked world
// points and the pick's work fields, the tube figure's hand and last approach, and the
// posture marks. Per-call values (the context, the working angles) are locals of a step.
#pragma once
#include "platform/gl/gl.h"

namespace quor {
struct World;
}

namespace quor::gl {

// Stands for GLUT's idle callback: a scene registers it, and since nothing initialises
// GLUT or runs its loop, nothing ever calls it.
using IdleCallback = void (*)(World&);

// A world point as the picks write it.
struct WorldPoint {
    double x = 0, y = 0, z = 0;
    bool operator==(const WorldPoint&) const = default;
};

// What the last pick read back, and where it read.
struct PickWork {
    platform::Matrix4 modelview{};
    platform::Matrix4 projection{};
    platform::Viewport viewport{};
    float objectPickX = 0, objectPickY = 0, objectPickDepth = 0;
    float subjectPickX = 0, subjectPickY = 0, subjectPickDepth = 0;
};

// The tube figure's last approach: per axis the sign towards the object, the distance
// walked per frame, and the index of the last walking frame (-1: none).
struct Approach {
    int dirX = 0, dirY = 0, dirZ = 0;
    float stepX = 0, stepY = 0, stepZ = 0;
    int frames = 0;
};

struct GlState {
    float spinAngle = 0;    // degrees, never wrapped
    float squareAngle = 0;  // degrees
    float muralAngle = 0;   // degrees
    WorldPoint objectPoint;   // posXb, posYb, posZb
    WorldPoint subjectPoint;  // posX0, posY0, posZ0
    PickWork pick;
    float tubeHandX = 0, tubeHandY = 0, tubeHandZ = 0;
    Approach approach;
    int posture1Shown = 0;
    int posture2Shown = 0;
    int muralTexture = 0, muralBaseTexture = 0;
    IdleCallback idleCallback = nullptr;
};

}  // namespace quor::gl
