// OSMesa, its OpenGL and GLU, loaded when the first OpenGL scene needs them: the program
// links none of them, so that a run that draws no OpenGL never loads them (nor LLVM,
// which OSMesa pulls in). OSMesa is loaded first and global, so that GLU's OpenGL calls
// reach OSMesa's context.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/osmesa.h>

#include <array>
#include <optional>

#include "platform/console/notes.h"
#include "platform/gl/gl.h"
#include "platform/loader/shared_library.h"

namespace quor::platform {

#define QUOR_GL_FUNCTIONS(X)                                                                          \
    X(OSMesaCreateContextExt) X(OSMesaMakeCurrent) X(OSMesaDestroyContext) X(glBegin) X(glBindTexture) \
    X(glClear) X(glClearColor) X(glClearDepth) X(glColor3f) X(glDepthFunc) X(glDisable) X(glEnable)    \
    X(glDeleteTextures) X(glEnd) X(glGenTextures) X(glGetDoublev) X(glGetIntegerv) X(glHint) X(glLoadIdentity) \
    X(glMatrixMode) X(glOrtho) X(glPixelStorei) X(glPopMatrix) X(glPushMatrix) X(glReadPixels)         \
    X(glRectf) X(glRotatef) X(glScaled) X(glScissor) X(glShadeModel) X(glTexCoord2f) X(glTexImage2D)   \
    X(glTexParameteri) X(glTranslatef) X(glVertex3f) X(glViewport)

#define QUOR_GLU_FUNCTIONS(X) X(gluLookAt) X(gluPerspective) X(gluUnProject)

struct GlFunctions {
    QUOR_GL_FUNCTIONS(QUOR_FUNCTION_FIELD)
    QUOR_GLU_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

// The loaded functions; nullptr when a library or one of its functions is missing, which
// the first call says on its `notes` (nullptr: nowhere). Loaded on the first call, kept for
// the run.
const GlFunctions* glFunctions(Notes* notes);

// gluUnProject of a window point; nullopt when the matrices are singular or GLU is missing.
std::optional<std::array<double, 3>> unProject(const std::array<double, 3>& window, const Matrix4& modelview,
                                               const Matrix4& projection, const Viewport& viewport, Notes& notes);

}  // namespace quor::platform
