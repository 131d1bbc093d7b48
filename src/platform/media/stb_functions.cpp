/*
 * Binds the stb_image functions through boundOnce, which keeps a failure as well: later calls
 * return nullptr without another try.
 */
#include "platform/media/stb_functions.h"

namespace quor::platform {

const StbFunctions* stbFunctions(Notes* notes) {
    return boundOnce<StbFunctions>([notes] {
        FunctionLoader<StbFunctions> loader;
        loader.open({"libstb.so.0", "libstb.so"}, false);
        QUOR_STB_FUNCTIONS(QUOR_FUNCTION_BIND)
        return loader.loaded(notes, "stb_image (libstb.so.0) could not be loaded: no picture is shown");
    });
}

}  // namespace quor::platform
