/*
 * Binds the libpng functions at run time, naming the versioned library before the plain one, and
 * hands the loader the failure text.
 */
#include "platform/snapshots/png_functions.h"

namespace quor::platform {

const PngFunctions* pngFunctions(Notes* notes) {
    return boundOnce<PngFunctions>([notes] {
        FunctionLoader<PngFunctions> loader;
        loader.open({"libpng16.so.16", "libpng16.so"}, false);
        QUOR_PNG_FUNCTIONS(QUOR_FUNCTION_BIND)
        return loader.loaded(notes, "libpng (libpng16.so.16) could not be loaded: no snapshot is written");
    });
}

}  // namespace quor::platform
