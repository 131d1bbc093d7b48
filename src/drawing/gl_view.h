// The OpenGL set-up the scenes share: the perspective of a scene's viewport, the scene
// state that follows it, and the view set-up of the action codes (1200 x 700).
#pragma once
#include "platform/gl/gl.h"

namespace quor::gl {

inline constexpr int viewWidth = 1200;
inline constexpr int viewHeight = 700;

// Viewport (0, 0, width, height) and a 50 degree perspective, near 0.1, far 100; leaves
// the modelview matrix current and at the identity. A height of 0 counts as 1.
void reshapeView(platform::Gl& gl, int width, int height);
// Smooth shading, the clear colour and depth, the depth test (less or equal).
int initGlState(platform::Gl& gl);
// reshapeView(1200, 700), then initGlState.
void setUpView(platform::Gl& gl);

}  // namespace quor::gl
