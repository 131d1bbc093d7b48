// Fontconfig and FreeType (text), libpng (snapshots) and stb_image (pictures), loaded
// when first used: the program links none of them, so that a run that draws no text,
// writes no snapshot and shows no picture never loads them.
#pragma once
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <freetype/freetype.h>
#include <freetype/ftsynth.h>
#include <png.h>
#include <stb_image.h>

#include "platform/console/notes.h"
#include "platform/libraries/shared_library.h"

namespace quor::platform {

#define QUOR_FONTCONFIG_FUNCTIONS(X)                                                                          \
    X(FcConfigDestroy) X(FcConfigSubstitute) X(FcDefaultSubstitute) X(FcFontMatch) X(FcInitLoadConfigAndFonts) \
    X(FcPatternAddString) X(FcPatternCreate) X(FcPatternDestroy) X(FcPatternGetInteger) X(FcPatternGetString)

#define QUOR_FREETYPE_FUNCTIONS(X)                                                                          \
    X(FT_Done_Face) X(FT_Done_FreeType) X(FT_Get_Char_Index) X(FT_GlyphSlot_Embolden) X(FT_Init_FreeType) \
    X(FT_Load_Char) X(FT_New_Face) X(FT_Render_Glyph) X(FT_Request_Size) X(FT_Set_Transform)

#define QUOR_PNG_FUNCTIONS(X) X(png_image_write_to_stdio) X(png_image_free)

#define QUOR_STB_FUNCTIONS(X) X(stbi_info_from_memory) X(stbi_load_from_memory) X(stbi_image_free)

struct FontLibrary {
    QUOR_FONTCONFIG_FUNCTIONS(QUOR_LIBRARY_FIELD)
    QUOR_FREETYPE_FUNCTIONS(QUOR_LIBRARY_FIELD)
};
struct PngLibrary {
    QUOR_PNG_FUNCTIONS(QUOR_LIBRARY_FIELD)
};
struct StbLibrary {
    QUOR_STB_FUNCTIONS(QUOR_LIBRARY_FIELD)
};

// The loaded functions; nullptr when a library or one of its functions is missing, which
// the first call says on its `notes` (nullptr: nowhere). Loaded on the first call, kept for
// the run.
const FontLibrary* fontLibrary(Notes* notes);
const PngLibrary* pngLibrary(Notes* notes);
const StbLibrary* stbLibrary(Notes* notes);

}  // namespace quor::platform
