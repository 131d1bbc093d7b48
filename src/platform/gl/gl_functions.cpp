/*
 * Binds the OSMesa, OpenGL and GLU entry points at run time into one table that every caller
 * shares. unProject goes through that table too, so it can be the call that sets off the loading.
 */
#include "platform/gl/gl_functions.h"

namespace quor::platform {
namespace {

std::optional<GlFunctions> load(Notes* notes) {
    FunctionLoader<GlFunctions> loader;
    loader.open({"libOSMesa.so.8", "libOSMesa.so"}, true);
    QUOR_GL_FUNCTIONS(QUOR_FUNCTION_BIND)
    loader.open({"libGLU.so.1", "libGLU.so"}, true);
    QUOR_GLU_FUNCTIONS(QUOR_FUNCTION_BIND)
    return loader.loaded(notes, "OSMesa or GLU (libOSMesa.so.8, libGLU.so.1) could not be loaded: OpenGL draws nothing");
}

}  // namespace

const GlFunctions* glFunctions(Notes* notes) {
    return boundOnce<GlFunctions>([notes] { return load(notes); });
}

std::optional<std::array<double, 3>> unProject(const std::array<double, 3>& window, const Matrix4& modelview,
                                               const Matrix4& projection, const Viewport& viewport, Notes& notes) {
    const GlFunctions* l = glFunctions(&notes);
    std::array<double, 3> p{};
    // The null test comes first, so a missing table is never called through. gluUnProject reports
    // a singular matrix as GL_FALSE, and p is then dropped.
    if (!l || l->gluUnProject(window[0], window[1], window[2], modelview.data(), projection.data(), viewport.data(),
                              &p[0], &p[1], &p[2]) != GL_TRUE)
        return std::nullopt;
    return p;
}

}  // namespace quor::platform
