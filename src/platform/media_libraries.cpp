/*
 * Loads the font, PNG and stb_image functions at run time. Each load function opens its libraries,
 * binds a table of names into a struct and lets `complete` turn it into an optional, so a set is
 * given whole or not at all. The accessors keep that outcome in statics, a failure included.
 */
#include "platform/media_libraries.h"

#include <optional>

#include "platform/shared_library.h"

namespace quor::platform {
namespace {

// The library, or nothing when a function was missing, said on `notes`.
template <class Library>
std::optional<Library> complete(const Library& library, bool bound, Notes* notes, const char* missing) {
    if (bound) return library;
    if (notes) notes->say(missing);
    return std::nullopt;
}

// Relies on locals named `l` and `bound` where it is expanded, and on the library variable that
// each macro below names. The bind stands left of &&, so it runs for every function, while one
// failure keeps `bound` false.
#define QUOR_MEDIA_BIND_FROM(library, name) bound = library.bind(l.name, #name) && bound;
#define QUOR_FC_BIND(name) QUOR_MEDIA_BIND_FROM(fc, name)
#define QUOR_FT_BIND(name) QUOR_MEDIA_BIND_FROM(ft, name)
#define QUOR_PNG_BIND(name) QUOR_MEDIA_BIND_FROM(png, name)
#define QUOR_STB_BIND(name) QUOR_MEDIA_BIND_FROM(stb, name)

std::optional<FontLibrary> loadFonts(Notes* notes) {
    // The bound functions outlive these two locals, so the libraries must stay loaded after the
    // function returns.
    const SharedLibrary fc = SharedLibrary::open({"libfontconfig.so.1", "libfontconfig.so"}, false);
    const SharedLibrary ft = SharedLibrary::open({"libfreetype.so.6", "libfreetype.so"}, false);
    FontLibrary l;
    // If either library is missing this starts false, and no later bind can make it true.
    bool bound = fc.loaded() && ft.loaded();
    QUOR_FONTCONFIG_FUNCTIONS(QUOR_FC_BIND)
    QUOR_FREETYPE_FUNCTIONS(QUOR_FT_BIND)
    return complete(l, bound, notes, "fontconfig or FreeType (libfontconfig.so.1, libfreetype.so.6) could not be loaded: text draws nothing");
}

std::optional<PngLibrary> loadPng(Notes* notes) {
    const SharedLibrary png = SharedLibrary::open({"libpng16.so.16", "libpng16.so"}, false);
    PngLibrary l;
    bool bound = png.loaded();
    QUOR_PNG_FUNCTIONS(QUOR_PNG_BIND)
    return complete(l, bound, notes, "libpng (libpng16.so.16) could not be loaded: no snapshot is written");
}

std::optional<StbLibrary> loadStb(Notes* notes) {
    const SharedLibrary stb = SharedLibrary::open({"libstb.so.0", "libstb.so"}, false);
    StbLibrary l;
    bool bound = stb.loaded();
    QUOR_STB_FUNCTIONS(QUOR_STB_BIND)
    return complete(l, bound, notes, "stb_image (libstb.so.0) could not be loaded: no picture is shown");
}

}  // namespace

// Each bound once, like a linked library; the functions never change after that.
const FontLibrary* fontLibrary(Notes* notes) {
    // Only the call that initialises the static has its `notes` used.
    static const std::optional<FontLibrary> library = loadFonts(notes);
    return library ? &*library : nullptr;
}

const PngLibrary* pngLibrary(Notes* notes) {
    static const std::optional<PngLibrary> library = loadPng(notes);
    return library ? &*library : nullptr;
}

const StbLibrary* stbLibrary(Notes* notes) {
    static const std::optional<StbLibrary> library = loadStb(notes);
    // The address of the static's own value: callers may keep it for the run and must not free it.
    return library ? &*library : nullptr;
}

}  // namespace quor::platform
