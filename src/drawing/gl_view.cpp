/*
 * Sets up projection and fixed drawing state on the current context; setUpView runs both steps for
 * the 1200 x 700 view.
 */
#include "drawing/gl_view.h"

namespace quor::gl {

void reshapeView(platform::Gl& gl, int width, int height) {
    // Keeps the aspect division below from dividing by zero.
    if (height == 0) height = 1;
    gl.viewport(0, 0, width, height);
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    gl.perspective(50.0, aspect, 0.1f, 100.0);
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
}

int initGlState(platform::Gl& gl) {
    gl.shadeModel(GL_SMOOTH);
    gl.clearColor(0.5f, 1.5f, 0.0f, 0.0f);
    // OpenGL clamps this to 1, the far end of the depth range.
    gl.clearDepth(2.0);
    gl.enable(GL_DEPTH_TEST);
    gl.depthFunc(GL_LEQUAL);
    gl.hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    return 1;
}

void setUpView(platform::Gl& gl) {
    reshapeView(gl, viewWidth, viewHeight);
    initGlState(gl);
}

}  // namespace quor::gl
