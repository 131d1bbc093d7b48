// Fontconfig and FreeType, loaded when text is first drawn: the program links neither, so
// that a run that draws no text never loads them.
#pragma once
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <freetype/freetype.h>
#include <freetype/ftsynth.h>

#include "platform/console/notes.h"
#include "platform/loader/shared_library.h"

namespace quor::platform {

#define QUOR_FONTCONFIG_FUNCTIONS(X)                                                                          \
    X(FcConfigDestroy) X(FcConfigSubstitute) X(FcDefaultSubstitute) X(FcFontMatch) X(FcInitLoadConfigAndFonts) \
    X(FcPatternAddString) X(FcPatternCreate) X(FcPatternDestroy) X(FcPatternGetInteger) X(FcPatternGetString)

#define QUOR_FREETYPE_FUNCTIONS(X)                                                                          \
    X(FT_Done_Face) X(FT_Done_FreeType) X(FT_Get_Char_Index) X(FT_GlyphSlot_Embolden) X(FT_Init_FreeType) \
    X(FT_Load_Char) X(FT_New_Face) X(FT_Render_Glyph) X(FT_Request_Size) X(FT_Set_Transform)

struct FontFunctions {
    QUOR_FONTCONFIG_FUNCTIONS(QUOR_FUNCTION_FIELD)
    QUOR_FREETYPE_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

// The loaded functions; nullptr when a library or one of its functions is missing, which
// the first call says on its `notes` (nullptr: nowhere). Loaded on the first call, kept for
// the run.
const FontFunctions* fontFunctions(Notes* notes);

}  // namespace quor::platform
