/*
 * Turns a GBK face name into glyph images in two cached steps: fontconfig picks a file and index,
 * then FreeType opens that face. Every lookup passes through Impl::find, which loads both
 * libraries when first needed. Metrics and glyphs also go through Impl::sized, which sets size,
 * width and slant on the face. Requests that resolve to the same file and index share one FT_Face,
 * so those settings hold only until the next sized call.
 */
#include "platform/media/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/media/font_functions.h"
#include "platform/text/encoding.h"

namespace quor::platform {
namespace {

// Bounds a requested height so that a wild size cannot make huge glyph images.
constexpr int maxPixelHeight = 2048;
constexpr int defaultPixelHeight = 16;  // what a height of 0 asks for
constexpr int boldWeight = 600;         // from here on the glyphs are emboldened
// 0x0366A / 65536 is about 0.2126, the tangent of 12 degrees: a point 10 pixels above the baseline
// moves about 2 pixels to the right.
constexpr FT_Fixed italicShear = 0x0366A;  // about 12 degrees, in 16.16

}  // namespace

// Owns the faces, the FreeType library and the fontconfig configuration. None of them can exist
// while `lib` is null, which is why the destructor uses `lib` without a check of its own.
struct FontEngine::Impl {
    explicit Impl(Notes* notes) : notes(notes) {}
    Notes* notes;
    const FontFunctions* lib = nullptr;  // loaded with the first face looked for
    FT_Library library = nullptr;
    FcConfig* config = nullptr;
    // A nullopt is kept too, so a name without a match is not looked up again.
    std::map<std::string, std::optional<FontMatch>> matches;  // by GBK face name
    std::map<std::pair<std::string, int>, FT_Face> faces;    // by file and index

    ~Impl() {
        // Faces go before their library: FT_Done_FreeType destroys those still open, and releasing
        // them afterwards would touch freed memory.
        for (auto& [key, face] : faces) lib->FT_Done_Face(face);
        if (library) lib->FT_Done_FreeType(library);
        if (config) lib->FcConfigDestroy(config);
    }

    std::optional<FontMatch> find(const std::string& gbkFace) {
        if (const auto it = matches.find(gbkFace); it != matches.end()) return it->second;
        std::optional<FontMatch> found;
        // Once `lib` is set the configuration is not asked for again, even if it came out null.
        // While `lib` is null each new name asks again, which boundOnce answers from its kept
        // result.
        if (!config && !lib && (lib = fontFunctions(notes))) config = lib->FcInitLoadConfigAndFonts();
        if (config) {
            FcPattern* pattern = lib->FcPatternCreate();
            const std::string family = gbkToUtf8(gbkFace);
            if (!family.empty()) lib->FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            // Without the language fontconfig answers with a Latin face.
            lib->FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
            // Both substitutions must precede FcFontMatch, which expects the configuration's rules
            // and the defaults to be in the pattern already.
            lib->FcConfigSubstitute(config, pattern, FcMatchPattern);
            lib->FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            if (FcPattern* best = lib->FcFontMatch(config, pattern, &result)) {
                FcChar8* file = nullptr;
                FcChar8* name = nullptr;
                int index = 0;
                // The strings belong to `best`, so they are copied into the FontMatch before the
                // pattern is destroyed.
                if (lib->FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch) {
                    FontMatch m;
                    m.file = reinterpret_cast<const char*>(file);
                    if (lib->FcPatternGetInteger(best, FC_INDEX, 0, &index) == FcResultMatch) m.index = index;
                    if (lib->FcPatternGetString(best, FC_FAMILY, 0, &name) == FcResultMatch)
                        m.family = reinterpret_cast<const char*>(name);
                    found = m;
                }
                lib->FcPatternDestroy(best);
            }
            lib->FcPatternDestroy(pattern);
        }
        matches.emplace(gbkFace, found);
        return found;
    }

    // The face stays owned by `faces`; callers must not release it. A match implies that `lib` is
    // loaded.
    FT_Face face(const std::string& gbkFace) {
        const auto m = find(gbkFace);
        if (!m) return nullptr;
        const auto key = std::make_pair(m->file, m->index);
        if (const auto it = faces.find(key); it != faces.end()) return it->second;
        if (!library && lib->FT_Init_FreeType(&library) != 0) return nullptr;
        FT_Face f = nullptr;
        if (lib->FT_New_Face(library, m->file.c_str(), m->index, &f) != 0) f = nullptr;
        // A null face is kept as well, so a file that does not open is tried only once.
        faces.emplace(key, f);
        return f;
    }

    // The face at the font's size and slant; nullptr when there is none.
    FT_Face sized(const FontRequest& font) {
        FT_Face f = face(font.face);
        if (!f) return nullptr;
        // A positive height is the cell (ascent and descent), a negative one the em.
        // Widened first: the magnitude of the lowest int does not fit an int.
        const long long asked = font.height == 0 ? defaultPixelHeight : std::llabs(font.height);
        const auto height = static_cast<int>(std::clamp<long long>(asked, 1, maxPixelHeight));
        FT_Size_RequestRec request{};
        request.type = font.height < 0 ? FT_SIZE_REQUEST_TYPE_NOMINAL : FT_SIZE_REQUEST_TYPE_REAL_DIM;
        // In 1/64 pixel, as the zeroed resolutions mean no conversion from points: 16 pixels are
        // 1024.
        request.height = static_cast<FT_Long>(height) * 64;
        if (lib->FT_Request_Size(f, &request) != 0) return nullptr;
        FT_Matrix m{0x10000, 0, 0, 0x10000};
        if (font.width > 0) {
            // The width asked for is an average character width, about half the em of a
            // CJK face.
            const double em = static_cast<double>(f->size->metrics.y_ppem);
            const double wanted = 2.0 * std::min(font.width, maxPixelHeight);
            // With an em of 16, a width of 8 wants 16 and leaves the scale at 65536 (1.0); a width
            // of 10 wants 20 and gives 81920 (1.25).
            if (em > 0) m.xx = static_cast<FT_Fixed>(std::lround(wanted / em * 65536.0));
        }
        if (font.italic) m.xy = italicShear;
        // Set even when it is the identity, or the shared face would keep the last request's width
        // and slant.
        lib->FT_Set_Transform(f, &m, nullptr);
        return f;
    }
};

FontEngine::FontEngine(Notes* notes) : impl_(std::make_unique<Impl>(notes)) {}
FontEngine::~FontEngine() = default;

std::optional<FontMatch> FontEngine::match(const std::string& gbkFace) { return impl_->find(gbkFace); }

// Index 0 means the face has no glyph for the character. The answer does not depend on size, so
// the face is not resized.
bool FontEngine::hasGlyph(const FontRequest& font, char32_t c) {
    FT_Face f = impl_->face(font.face);
    return f && impl_->lib->FT_Get_Char_Index(f, c) != 0;
}

std::optional<FontMetrics> FontEngine::metrics(const FontRequest& font) {
    FT_Face f = impl_->sized(font);
    if (!f) return std::nullopt;
    // The descender is negative and the shift rounds down: -224 (-3.5 pixels) becomes -4 and is
    // returned as 4.
    return FontMetrics{static_cast<int>(f->size->metrics.ascender >> 6),
                       static_cast<int>(-(f->size->metrics.descender >> 6))};
}

std::optional<GlyphImage> FontEngine::glyph(const FontRequest& font, char32_t c) {
    FT_Face f = impl_->sized(font);
    if (!f) return std::nullopt;
    // Embedded bitmaps are refused because the width and slant transform works on outlines. A
    // character the face lacks does not fail here: it loads glyph 0, the missing-glyph image.
    if (impl_->lib->FT_Load_Char(f, c, FT_LOAD_NO_BITMAP | FT_LOAD_DEFAULT) != 0) return std::nullopt;
    // Must come before rendering, which turns the outline into the bitmap. There are no steps
    // between: 599 stays plain, 600 is emboldened.
    if (font.weight >= boldWeight) impl_->lib->FT_GlyphSlot_Embolden(f->glyph);
    if (impl_->lib->FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bm = f->glyph->bitmap;
    GlyphImage g;
    g.left = f->glyph->bitmap_left;
    g.top = f->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.advance = static_cast<int>(f->glyph->advance.x >> 6);
    // A blank glyph such as a space has no pixels: coverage stays empty and only the advance
    // counts.
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int row = 0; row < g.height; ++row) {
        // Source rows are `pitch` bytes apart, which may exceed the width; coverage is packed
        // without padding. The copy is needed because the next load reuses the glyph slot.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        std::copy(src, src + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
    }
    return g;
}

}  // namespace quor::platform
