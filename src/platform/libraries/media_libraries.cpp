/*
 * Loads the font, PNG and stb_image functions at run time, each set on the first call of its
 * accessor. A local `loader` opens the libraries, the function tables expand to one bind per name,
 * and the outcome is an optional set. The accessor keeps that outcome in a static, a failure
 * included, so later calls neither try again nor use their `notes`.
 */
#include "platform/libraries/media_libraries.h"

namespace quor::platform {
namespace {

std::optional<FontLibrary> loadFonts(Notes* notes) {
    FunctionLoader<FontLibrary> loader;
    loader.open({"libfontconfig.so.1", "libfontconfig.so"}, false);
    // One loader serves both libraries in turn, so each table is expanded right after its own
    // library is opened.
    QUOR_FONTCONFIG_FUNCTIONS(QUOR_LIBRARY_BIND)
    loader.open({"libfreetype.so.6", "libfreetype.so"}, false);
    QUOR_FREETYPE_FUNCTIONS(QUOR_LIBRARY_BIND)
    return loader.loaded(notes, "fontconfig or FreeType (libfontconfig.so.1, libfreetype.so.6) could not be loaded: text draws nothing");
}

std::optional<PngLibrary> loadPng(Notes* notes) {
    FunctionLoader<PngLibrary> loader;
    loader.open({"libpng16.so.16", "libpng16.so"}, false);
    QUOR_PNG_FUNCTIONS(QUOR_LIBRARY_BIND)
    return loader.loaded(notes, "libpng (libpng16.so.16) could not be loaded: no snapshot is written");
}

std::optional<StbLibrary> loadStb(Notes* notes) {
    FunctionLoader<StbLibrary> loader;
    loader.open({"libstb.so.0", "libstb.so"}, false);
    QUOR_STB_FUNCTIONS(QUOR_LIBRARY_BIND)
    return loader.loaded(notes, "stb_image (libstb.so.0) could not be loaded: no picture is shown");
}

}  // namespace

// Each bound once, like a linked library; the functions never change after that.
const FontLibrary* fontLibrary(Notes* notes) {
    static const std::optional<FontLibrary> library = loadFonts(notes);
    // Points into the static, so it stays valid for the run and is not the caller's to free.
    return library ? &*library : nullptr;
}

const PngLibrary* pngLibrary(Notes* notes) {
    static const std::optional<PngLibrary> library = loadPng(notes);
    return library ? &*library : nullptr;
}

const StbLibrary* stbLibrary(Notes* notes) {
    static const std::optional<StbLibrary> library = loadStb(notes);
    return library ? &*library : nullptr;
}

}  // namespace quor::platform
