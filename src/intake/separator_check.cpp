#include "intake/separator_check.h"

#include <algorithm>
#include <cstdio>

#include "intake/input_message.h"
#include "library_format/token_grammar.h"
#include "platform/text/gbk_marks.h"

namespace quor::intake {
namespace {

constexpr std::size_t none = std::string_view::npos;

// Control bytes and spaces are never part of a GBK character: they are found bytewise. A
// full-width space is a character, found character by character.
using platform::isBlank;
using platform::isControlByte;

std::string nameAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == ' ') return "a space";
    if (c == '\n') return "a line end";
    if (c == '\r') return "a carriage return";
    if (c == '\t') return "a tab";
    if (platform::blankLengthAt(text, at) == platform::fullWidthSpace.size()) return "a full-width space";
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c));
    return std::string("the control byte 0x") + hex;
}

// Where the counts place token `k` (from 1) of the text: " (sentence 2, token 1)"; nothing
// when the counts could not be read.
std::string placeInSentences(long k, std::span<const long> counts) {
    if (counts.empty()) return "";
    long before = 0;
    for (std::size_t s = 0; s < counts.size(); before += counts[s], ++s)
        if (k <= before + counts[s])
            return message(" (sentence ", static_cast<long>(s) + 1, ", token ", k - before, ")");
    return " (past the tokens counted)";
}

// The run command (scripts/example-refusal.sh) knows these two removals by their commands and
// prints its own copies for the example's file: a change here goes there too.
constexpr std::string_view removeControlBytes =
    ": remove it, for instance with tr -d '\\000-\\037\\177' (every control byte; GBK characters stay whole)";
// A byte-wise pattern could take the second byte of one GBK character and the first of the
// next for a full-width space (啊、 is B0 A1 A1 A2); in UTF-8 no character's bytes stand
// inside another's, so the blanks are removed there. Words hold no "_", tags no "$". In
// turn: the blanks after a "_" up to the "$"; those that start a word with another character
// after them; those before a "_" in a word that starts with another character; those before
// a "$" or at a line's end. A word of blanks alone stays.
constexpr std::string_view removeBlanks =
    ": remove it, for instance with iconv -f GBK -t UTF-8 | LC_ALL=C sed -E ':a; s/(_[^$_]*)( |\\xe3\\x80\\x80)/\\1/; "
    "ta; s/(^|[$])( |\\xe3\\x80\\x80)+([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])/\\1\\3/g; :b; "
    "s/((^|[$])([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])[^$_]*)( |\\xe3\\x80\\x80)_/\\1_/; tb; "
    "s/( |\\xe3\\x80\\x80)+([$]|$)/\\2/g' | iconv -f UTF-8 -t GBK (only the spaces and full-width spaces at token "
    "boundaries and after a token's \"_\", not a word of them alone; GBK characters stay whole)";
constexpr std::string_view noSeparators = ", but tokens follow each other without separators";
constexpr std::string_view noControlByte = ", where no control byte may stand";

// The part of its token that a control byte after the token's start stands in, as the
// token is cut: the word up to the "_", the "_ss", the eight sense digits, the tag.
std::string_view partHolding(std::size_t at, std::size_t underscore) {
    using library_format::annotationHead;
    using library_format::senseMark;
    if (underscore == none) return " stands inside token ";
    if (at < underscore) return " stands inside the word of token ";
    if (at < underscore + senseMark.size()) return " stands inside the \"_ss\" of token ";
    if (at < underscore + annotationHead) return " stands among the sense digits of token ";
    return " stands inside the tag of token ";
}

// The first byte of a token that must go: where it stands, what the text's form asks, how
// to remove it.
struct Fault {
    std::size_t at = none;
    std::string_view where;
    std::string_view rule;
    std::string_view remedy;
};

void keepFirst(Fault& first, const Fault& candidate) {
    if (candidate.at < first.at) first = candidate;
}

// A space or a full-width space: the blanks that are no control byte.
bool isSpaceAt(std::string_view text, std::size_t at) {
    return platform::blankLengthAt(text, at) > 0 && !isControlByte(text[at]);
}

// Whether the text from `from` (a character start) holds only blanks and control bytes.
bool blanksAndControlBytesOnly(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); i += platform::gbkCharLengthAt(text, i))
        if (platform::blankLengthAt(text, i) == 0 && !isControlByte(text[i])) return false;
    return true;
}

// The first space of the run that ends right before `at`, walked character by character
// from `from` (a character start); none when no space stands there.
std::size_t firstSpaceBefore(std::string_view text, std::size_t from, std::size_t at) {
    std::size_t run = none;
    for (std::size_t i = from; i < at; i += platform::gbkCharLengthAt(text, i)) {
        if (!isSpaceAt(text, i)) run = none;
        else if (run == none) run = i;
    }
    return run;
}

// The first fault of the token in [start, end); `closed` when a "$" stands at `end`. A
// byte that breaks two rules is named by the first of them here.
Fault firstFaultOfToken(std::string_view text, std::size_t start, std::size_t end, bool closed) {
    Fault first;
    if (start == end) return first;
    // A word holds no "_": the first one starts the "_ss".
    const std::size_t underscore = platform::findMark(text.substr(0, end), "_", start);
    // Blanks that are the whole word stand at no boundary of another word.
    const bool wordOfBlanks =
        underscore != none && library_format::isWordOfBlanks(text.substr(start, underscore - start));
    const auto control = std::find_if(text.begin() + start, text.begin() + end, isControlByte);
    if (control != text.begin() + end) {
        const auto at = static_cast<std::size_t>(control - text.begin());
        first = at == start ? Fault{at, " stands before token ", noSeparators, removeControlBytes}
                            : Fault{at, partHolding(at, underscore), noControlByte, removeControlBytes};
    }
    if (!wordOfBlanks && isSpaceAt(text, start))
        keepFirst(first, {start, " stands before token ", noSeparators, removeBlanks});
    if (!wordOfBlanks && underscore != none)
        keepFirst(first, {firstSpaceBefore(text, start, underscore), " stands before the \"_ss\" of token ",
                          ", but a word runs right up to its \"_ss\"", removeBlanks});
    if (closed)
        keepFirst(first, {firstSpaceBefore(text, start, end), " stands before the \"$\" of token ",
                          ", but a tag runs right up to its \"$\"", removeBlanks});
    // A tab or line end found here stands no earlier than the control byte named above.
    if (underscore != none)
        keepFirst(first, {platform::findBlank(text.substr(0, end), underscore),
                          " stands among the \"_ss\", the sense digits and the tag of token ",
                          ", but these follow each other without blanks", removeBlanks});
    return first;
}

}  // namespace

std::size_t tokensEnd(std::string_view text) {
    std::size_t last = none;
    for (std::size_t dollar = platform::findMark(text, "$"); dollar != none;
         dollar = platform::findMark(text, "$", dollar + 1))
        last = dollar;
    if (last != none && blanksAndControlBytesOnly(text, last + 1)) return last + 1;
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    return end;
}

std::optional<std::string> checkSeparators(std::string_view text, std::span<const long> counts) {
    const std::size_t end = tokensEnd(text);
    const std::string_view tokens = text.substr(0, end);
    long k = 1;
    for (std::size_t start = 0; start < end; ++k) {
        const std::size_t dollar = platform::findMark(tokens, "$", start);
        const std::size_t tokenEnd = dollar == none ? end : dollar;
        const Fault fault = firstFaultOfToken(text, start, tokenEnd, dollar != none);
        if (fault.at != none)
            return message("tagged text: ", nameAt(text, fault.at), " at byte ", fault.at, fault.where, k,
                           placeInSentences(k, counts), fault.rule, fault.remedy);
        start = tokenEnd + 1;
    }
    return std::nullopt;
}

}  // namespace quor::intake
