/*
 * Converts between GBK and UTF-8 with iconv and measures characters in both. Strict conversion
 * takes a whole text or fails. The lenient one tries the strict way first and walks the text
 * character by character only when that fails. It takes the strict step as a parameter, so the
 * same code serves a converter opened for each piece and the one GbkToUtf8Converter keeps open.
 * The UTF-8 checks work on byte ranges alone, without iconv.
 */
#include "platform/text/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace quor::platform {
namespace {

bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts one piece with an open converter; false when the piece has no valid conversion.
bool convertWith(iconv_t cd, std::string_view in, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    // Four bytes of output for each byte of input is more than either conversion needs, so a
    // single iconv call is enough.
    std::vector<char> buffer(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // A character cut off at the end fails here too. `out` is appended to only after this test, so
    // a failed piece leaves it as it was.
    if (rc == static_cast<std::size_t>(-1) || srcLeft != 0) return false;
    out.append(buffer.data(), buffer.size() - dstLeft);
    return true;
}

const iconv_t noConverter = reinterpret_cast<iconv_t>(-1);

// Converts one piece with iconv; false when the piece has no valid conversion. Both
// encodings it is asked for keep ASCII as it is, which needs no converter.
bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    if (isAscii(in)) {
        out.append(in);
        return true;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == noConverter) return false;
    const bool converted = convertWith(cd, in, out);
    iconv_close(cd);
    return converted;
}

// Length of the GBK character starting at `i`, 0 when it is not one; `piece` converts a
// piece strictly.
template <class Piece>
std::size_t gbkCharLength(std::string_view s, std::size_t i, Piece piece) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    // The byte ranges are tested first, which spares a conversion for pairs that cannot be a
    // character and keeps s[i + 1] inside the text.
    if (!isLeadByte(c) || i + 1 >= s.size()) return 0;
    const auto t = static_cast<unsigned char>(s[i + 1]);
    if (t < 0x40 || t == 0x7F || t == 0xFF) return 0;
    std::string probe;
    // Some pairs in the right ranges have no character assigned, so only converting the pair
    // tells; the converted text is thrown away.
    return piece(s.substr(i, 2), probe) ? 2 : 0;
}

bool gbkPieceToUtf8(std::string_view in, std::string& out) { return convert("UTF-8", "GBK", in, out); }

// GBK to UTF-8 with "?" for what is not GBK; `piece` converts a piece strictly.
template <class Piece>
std::string lenientGbkToUtf8(std::string_view gbk, Piece piece) {
    std::string out;
    if (piece(gbk, out)) return out;
    out.clear();
    // Slow path: convert character by character, marking what is not GBK.
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = gbkCharLength(gbk, i, piece);
        if (n == 0) {
            // Only one byte is given up, so the next one still gets its own chance: 81 20 becomes
            // "?" followed by the space.
            out += '?';
            ++i;
            continue;
        }
        // A length of 2 means that this pair has just converted, so the result of the second
        // conversion is not checked.
        if (n == 1) out += gbk[i];
        else piece(gbk.substr(i, 2), out);
        i += n;
    }
    return out;
}

}  // namespace

std::string gbkToUtf8(std::string_view gbk) { return lenientGbkToUtf8(gbk, gbkPieceToUtf8); }

// iconv_open reports failure as -1 and not as null, so the same value marks a converter that is
// not open.
GbkToUtf8Converter::GbkToUtf8Converter() : cd_(noConverter) {}

GbkToUtf8Converter::~GbkToUtf8Converter() {
    if (cd_ != noConverter) iconv_close(static_cast<iconv_t>(cd_));
}

std::string GbkToUtf8Converter::operator()(std::string_view gbk) {
    return lenientGbkToUtf8(gbk, [this](std::string_view in, std::string& out) {
        if (isAscii(in)) {
            out.append(in);
            return true;
        }
        // After a failed open cd_ still equals noConverter, so the next piece beyond ASCII tries
        // again.
        if (cd_ == noConverter) cd_ = iconv_open("UTF-8", "GBK");
        return cd_ != noConverter && convertWith(static_cast<iconv_t>(cd_), in, out);
    });
}

std::optional<std::string> gbkToUtf8Strict(std::string_view gbk) {
    std::string out;
    if (!convert("UTF-8", "GBK", gbk, out)) return std::nullopt;
    return out;
}

std::optional<std::string> utf8ToGbk(std::string_view utf8) {
    std::string out;
    if (!convert("GBK", "UTF-8", utf8, out)) return std::nullopt;
    return out;
}

std::size_t gbkCharacterAt(std::string_view text, std::size_t at) { return gbkCharLength(text, at, gbkPieceToUtf8); }

std::vector<NonGbkPiece> nonGbkPieces(std::string_view bytes) {
    std::vector<NonGbkPiece> pieces;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t n = gbkCharacterAt(bytes, i);
        if (n == 0) {
            const auto lead = static_cast<unsigned char>(bytes[i]);
            // At the end of the text the 0 stands in for the second byte and fails the range test
            // below, which makes the piece one byte long.
            const auto next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
            // These are the ranges of gbkCharLength: a pair that fits them but has no character is
            // one piece of 2. Otherwise only the first byte is taken, since the byte after it may
            // start a character.
            n = isLeadByte(lead) && next >= 0x40 && next != 0x7F && next != 0xFF ? 2 : 1;
            pieces.push_back({i, n});
        }
        i += n;
    }
    return pieces;
}

// This only sorts by range and does not validate: a continuation byte such as 0x80 gives 2.
// Callers pass a byte known to start a character.
std::size_t utf8CharLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

std::size_t utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Bytes 80 to BF only continue a character, C0 and C1 could start only overlong forms, and
    // those above F4 lead past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const std::size_t length = utf8CharLength(lead);
    // This must precede the reads of the later bytes, which would otherwise run past the end.
    if (at + length > text.size()) return 0;
    // What the second byte may be: no overlong form, no surrogate, nothing past U+10FFFF.
    const unsigned char secondLow = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char secondHigh = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < secondLow || byte(1) > secondHigh) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    return length;
}

bool readsAsUtf8(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8CharacterAt(bytes, i);
        if (n == 0) return false;
        beyondAscii = beyondAscii || n > 1;
        i += n;
    }
    // Empty and pure ASCII texts give false, although they are well-formed.
    return beyondAscii;
}

std::u32string gbkCodePoints(std::string_view gbk) {
    // The unfinished lead byte is cut off before converting, because gbkToUtf8 would turn it into
    // "?".
    const std::string utf8 = gbkToUtf8(gbk.substr(0, gbk.size() - unfinishedGbkTail(gbk)));
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = utf8CharLength(c);
        // The mask keeps the payload bits of the lead byte, and each later byte adds six. For E4
        // B8 AD: 4, then 0x138, then 0x4E2D.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The walk has to begin at the start, because a second byte may lie in the lead range too: D6 D0
// gives 0, while D0 alone gives 1.
std::size_t unfinishedGbkTail(std::string_view gbk) {
    std::size_t i = 0;
    while (i < gbk.size()) {
        const auto c = static_cast<unsigned char>(gbk[i]);
        if (isLeadByte(c)) {
            if (i + 1 == gbk.size()) return 1;
            i += 2;
        } else {
            ++i;
        }
    }
    return 0;
}

}  // namespace quor::platform
