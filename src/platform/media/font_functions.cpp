/*
 * Binds fontconfig and FreeType as one set: if either library or a single function is missing,
 * this call and every later one give nullptr.
 */
#include "platform/media/font_functions.h"

namespace quor::platform {

const FontFunctions* fontFunctions(Notes* notes) {
    return boundOnce<FontFunctions>([notes] {
        FunctionLoader<FontFunctions> loader;
        loader.open({"libfontconfig.so.1", "libfontconfig.so"}, false);
        // Must stand before FreeType is opened, as bind looks only in the library opened last.
        QUOR_FONTCONFIG_FUNCTIONS(QUOR_FUNCTION_BIND)
        loader.open({"libfreetype.so.6", "libfreetype.so"}, false);
        QUOR_FREETYPE_FUNCTIONS(QUOR_FUNCTION_BIND)
        return loader.loaded(notes, "fontconfig or FreeType (libfontconfig.so.1, libfreetype.so.6) could not be loaded: text draws nothing");
    });
}

}  // namespace quor::platform
