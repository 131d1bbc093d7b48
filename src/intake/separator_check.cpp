#include "intake/separator_check.h"

#include <algorithm>
#include <cstdio>

#include "intake/input_message.h"
#include "platform/text/gbk_marks.h"

namespace quor::intake {
namespace {

constexpr std::size_t none = std::string_view::npos;

// Control bytes and spaces are never part of a GBK character: they are found bytewise. Blanks
// may follow the last token, such as the final line end an editor adds.
using platform::isBlank;
using platform::isControlByte;

std::string byteName(char c) {
    if (c == ' ') return "a space";
    if (c == '\n') return "a line end";
    if (c == '\r') return "a carriage return";
    if (c == '\t') return "a tab";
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

constexpr std::string_view removeControlBytes =
    ": remove it, for instance with tr -d '\\000-\\037\\177' (every control byte; GBK characters stay whole)";
// A space is never the second byte of a GBK character, nor the byte before a second byte
// "_", so these patterns take only the spaces at token boundaries.
constexpr std::string_view removeBoundarySpaces =
    ": remove it, for instance with LC_ALL=C sed 's/^ *//; s/ *_ss/_ss/g; s/ *\\$ */$/g' (only the spaces at "
    "token boundaries; GBK characters stay whole)";
constexpr std::string_view noSeparators = ", but tokens follow each other without separators";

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

// The first space of the run that ends right before `at`, not before `from`; none when no
// space stands there.
std::size_t firstSpaceBefore(std::string_view text, std::size_t from, std::size_t at) {
    std::size_t first = at;
    while (first > from && text[first - 1] == ' ') --first;
    return first < at ? first : none;
}

// The first fault of the token in [start, end); `closed` when a "$" stands at `end`.
Fault firstFaultOfToken(std::string_view text, std::size_t start, std::size_t end, bool closed) {
    Fault first;
    if (start == end) return first;
    const auto control = std::find_if(text.begin() + start, text.begin() + end, isControlByte);
    if (control != text.begin() + end) {
        const auto at = static_cast<std::size_t>(control - text.begin());
        first = {at, at == start ? " stands before token " : " stands inside token ", noSeparators,
                 removeControlBytes};
    }
    if (text[start] == ' ') keepFirst(first, {start, " stands before token ", noSeparators, removeBoundarySpaces});
    const std::size_t underscore = platform::findMark(text.substr(0, end), "_", start);
    if (underscore != none && text.substr(underscore, 3) == "_ss")
        keepFirst(first, {firstSpaceBefore(text, start, underscore), " stands before the \"_ss\" of token ",
                          ", but a word runs right up to its \"_ss\"", removeBoundarySpaces});
    if (closed)
        keepFirst(first, {firstSpaceBefore(text, start, end), " stands before the \"$\" of token ",
                          ", but a tag runs right up to its \"$\"", removeBoundarySpaces});
    return first;
}

}  // namespace

std::optional<std::string> checkSeparators(std::string_view text, std::span<const long> counts) {
    std::size_t last = none;
    for (std::size_t dollar = platform::findMark(text, "$"); dollar != none;
         dollar = platform::findMark(text, "$", dollar + 1))
        last = dollar;
    // Past the last "$", only spaces and control bytes make no further token: they follow
    // the last one. Otherwise the blanks at the end follow an unfinished token.
    const bool trailer = last != none && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(last) + 1, text.end(),
                                                     [](char c) { return c == ' ' || isControlByte(c); });
    std::size_t tokensEnd = trailer ? last + 1 : text.size();
    if (!trailer)
        while (tokensEnd > 0 && isBlank(text[tokensEnd - 1])) --tokensEnd;
    const std::string_view tokens = text.substr(0, tokensEnd);

    long k = 1;
    for (std::size_t start = 0; start < tokensEnd; ++k) {
        const std::size_t dollar = platform::findMark(tokens, "$", start);
        const std::size_t end = dollar == none ? tokensEnd : dollar;
        const Fault fault = firstFaultOfToken(text, start, end, dollar != none);
        if (fault.at != none)
            return message("tagged text: ", byteName(text[fault.at]), " at byte ", fault.at, fault.where, k,
                           placeInSentences(k, counts), fault.rule, fault.remedy);
        start = end + 1;
    }
    if (!trailer) return std::nullopt;
    const auto after = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(tokensEnd), text.end(), isBlank);
    if (after == text.end()) return std::nullopt;
    const long lastToken = k - 1;
    return message("tagged text: ", byteName(*after), " at byte ", after - text.begin(),
                   " stands after the last token, token ", lastToken, placeInSentences(lastToken, counts),
                   ", but only blanks (spaces, tabs, line ends) may follow the last token", removeControlBytes);
}

}  // namespace quor::intake
