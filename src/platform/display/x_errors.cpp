#include "platform/display/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <optional>

#include "platform/loader/shared_library.h"

namespace quor::platform {
namespace {

#define QUOR_X_ERROR_FUNCTIONS(X) X(XSetErrorHandler)

struct XErrorFunctions {
    QUOR_X_ERROR_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

// Xlib keeps one error handler for the whole process, so the one before is kept the same way.
XErrorHandler handlerBefore = nullptr;

int passOverGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return handlerBefore ? handlerBefore(display, error) : 0;
}

}  // namespace

void passOverSendsToGoneWindows() {
    // Once: a second install would take this handler for the one before it.
    static const bool installed = [] {
        FunctionLoader<XErrorFunctions> loader;
        loader.open({"libX11.so.6"}, false);
        QUOR_X_ERROR_FUNCTIONS(QUOR_FUNCTION_BIND)
        const std::optional<XErrorFunctions> x = loader.loaded();
        if (x) handlerBefore = x->XSetErrorHandler(passOverGoneWindows);
        return x.has_value();
    }();
    (void)installed;
}

}  // namespace quor::platform
