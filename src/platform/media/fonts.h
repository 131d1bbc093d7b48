// Fonts for text output: fontconfig finds a face for the requested name (asked for the
// Chinese language, so that a CJK face substitutes a name the system lacks) and FreeType
// renders its glyphs. Faces are loaded on first use and kept for the run.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/notes.h"

namespace quor::platform {

// The parameters of a font as CreateFontA takes them; the face name is GBK.
struct FontRequest {
    int height = 0;
    int width = 0;  // average character width; 0: the face's own proportions
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    std::string face;
    bool operator==(const FontRequest&) const = default;
};

// A face that fontconfig chose for a requested name.
struct FontMatch {
    std::string file;
    int index = 0;
    std::string family;  // UTF-8
};

// One rendered glyph: coverage 0..255, row by row, placed relative to the pen position on
// the baseline.
struct GlyphImage {
    int left = 0, top = 0;  // from the pen position to the bitmap's top-left corner (top: up)
    int width = 0, height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

// Sizes of a face at one font's size.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;  // positive, below the baseline
};

class FontEngine {
public:
    // `notes`: where fontconfig or FreeType that cannot be loaded is said (nullptr: nowhere).
    explicit FontEngine(Notes* notes = nullptr);
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // The face fontconfig gives for a GBK face name; nullopt when no font is installed.
    std::optional<FontMatch> match(const std::string& gbkFace);
    // True when the face chosen for the font has a glyph for the character.
    bool hasGlyph(const FontRequest& font, char32_t c);

    std::optional<FontMetrics> metrics(const FontRequest& font);
    std::optional<GlyphImage> glyph(const FontRequest& font, char32_t c);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quor::platform
