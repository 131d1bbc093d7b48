/*
 * Binds SDL2's shared library through the same macro list that declares the table's fields.
 */
#include "platform/display/sdl_functions.h"

namespace quor::platform {

std::optional<SdlFunctions> loadSdl() {
    FunctionLoader<SdlFunctions> loader;
    loader.open({"libSDL2-2.0.so.0", "libSDL2.so"}, false);
    QUOR_SDL_FUNCTIONS(QUOR_FUNCTION_BIND)
    return loader.loaded();
}

}  // namespace quor::platform
