// GBK <-> UTF-8 at the edges of the program (console, file names, speech, fonts).
// Inside, every text stays GBK bytes.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::platform {

// Converts GBK to UTF-8; a byte sequence that is not GBK becomes "?".
std::string gbkToUtf8(std::string_view gbk);

// gbkToUtf8 with one converter kept open for many texts: opening one costs more than
// converting most lines.
class GbkToUtf8Converter {
public:
    GbkToUtf8Converter();
    ~GbkToUtf8Converter();
    GbkToUtf8Converter(const GbkToUtf8Converter&) = delete;
    GbkToUtf8Converter& operator=(const GbkToUtf8Converter&) = delete;

    std::string operator()(std::string_view gbk);

private:
    void* cd_;  // the iconv converter, opened with the first text beyond ASCII
};

// Converts GBK to UTF-8; nullopt when the bytes are not GBK.
std::optional<std::string> gbkToUtf8Strict(std::string_view gbk);

// Converts UTF-8 to GBK; nullopt when a character has no GBK form.
std::optional<std::string> utf8ToGbk(std::string_view utf8);

// The length (1 or 2) of the GBK character that starts at `at`; 0 where none does (a byte
// that starts none, a first byte without a second that makes one with it).
std::size_t gbkCharacterAt(std::string_view text, std::size_t at);

// Bytes that make no GBK character: a lead byte and a second byte in the range of one that
// GBK gives no character (2 bytes), or a byte that starts none with the byte after it (1).
struct NonGbkPiece {
    std::size_t at = 0;
    std::size_t length = 1;
};

// Every such piece, in the text's order: the text is walked character by character, and a
// piece's bytes are taken for no other character, so that each place of a fault is found.
std::vector<NonGbkPiece> nonGbkPieces(std::string_view bytes);

// The code points of a GBK text; a lone lead byte at the end is left out, other bytes
// that are not GBK become "?".
std::u32string gbkCodePoints(std::string_view gbk);

// True for well-formed UTF-8 that holds at least one character beyond ASCII.
bool readsAsUtf8(std::string_view bytes);

// The length (1 to 4) of the well-formed UTF-8 character that starts at `at`: no overlong
// form, no surrogate, nothing past U+10FFFF; 0 where none does.
std::size_t utf8CharacterAt(std::string_view text, std::size_t at);

// Bytes of the UTF-8 character that `lead` starts (1 to 4).
std::size_t utf8CharLength(unsigned char lead);

// Number of bytes at the end of `gbk` that form an unfinished two-byte character (0 or 1).
std::size_t unfinishedGbkTail(std::string_view gbk);

}  // namespace quor::platform
