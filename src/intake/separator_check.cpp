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
    if (c == '\0') return "a zero byte";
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

// The run command (scripts/example-refusal.sh) knows these removals by their commands and
// prints its own copies for the example's file: a change here goes there too.
constexpr std::string_view removeControlBytes = "tr -d '\\000-\\037\\177'";
// A byte-wise pattern could take the second byte of one GBK character and the first of the
// next for a full-width space (啊、 is B0 A1 A1 A2); in UTF-8 no character's bytes stand
// inside another's, so the blanks are removed there. Words hold no "_", tags no "$". In
// turn: the blanks after a "_" up to the "$"; those that start a word with another character
// after them; those before a "_" in a word that starts with another character; those before
// a "$" or at a line's end. A word of blanks alone stays.
constexpr std::string_view removeBlanks =
    "iconv -f GBK -t UTF-8 | LC_ALL=C sed -E ':a; s/(_[^$_]*)( |\\xe3\\x80\\x80)/\\1/; ta; "
    "s/(^|[$])( |\\xe3\\x80\\x80)+([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])/\\1\\3/g; :b; "
    "s/((^|[$])([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])[^$_]*)( |\\xe3\\x80\\x80)_/\\1_/; tb; "
    "s/( |\\xe3\\x80\\x80)+([$]|$)/\\2/g' | iconv -f UTF-8 -t GBK";
constexpr std::string_view controlBytesTaken = "every control byte";
constexpr std::string_view blanksTaken =
    "only the spaces and full-width spaces at token boundaries and after a token's \"_\", not a word of them alone";

// Where a byte stands in its token, and the rule of the text's form that it breaks.
constexpr std::string_view beforeToken = " before token ";
constexpr std::string_view noSeparators = ", but tokens follow each other without separators";
constexpr std::string_view noControlByte = ", where no control byte may stand";

// The part of its token that a control byte after the token's start stands in, as the
// token is cut: the word up to the "_", the "_ss", the eight sense digits, the tag.
std::string_view partHolding(std::size_t at, std::size_t underscore) {
    using library_format::annotationHead;
    using library_format::senseMark;
    if (underscore == none) return " inside token ";
    if (at < underscore) return " inside the word of token ";
    if (at < underscore + senseMark.size()) return " inside the \"_ss\" of token ";
    if (at < underscore + annotationHead) return " among the sense digits of token ";
    return " inside the tag of token ";
}

// A byte (or full-width space) that must go: where it stands and the rule it breaks.
struct Finding {
    std::size_t at = none;
    long token = 0;
    std::string_view where;
    std::string_view rule;
};

// Where each byte of a token without its control bytes stands in the text.
struct Plain {
    std::string bytes;
    std::vector<std::size_t> from;
};

// Where the run of blanks that ends right before `at` starts in `text` (a character start;
// none when no blank stands there), walked character by character from its start.
std::size_t runBefore(std::string_view text, std::size_t at) {
    std::size_t run = none;
    for (std::size_t i = 0; i < at; i += platform::gbkCharLengthAt(text, i)) {
        if (platform::blankLengthAt(text, i) == 0) run = none;
        else if (run == none) run = i;
    }
    return run;
}

// The blanks of a token without its control bytes that must go, in `plain`'s places. A word
// of blanks alone, standing whole before its "_ss", stands at no boundary of another word.
void findBlanks(const Plain& plain, bool closed, long k, std::vector<Finding>& found, std::vector<bool>& removed) {
    const std::string_view token = plain.bytes;
    const std::size_t mark = platform::findMark(token, "_");
    const bool wordOfBlanks = mark != none && library_format::isWordOfBlanks(token.substr(0, mark));
    std::size_t wordStart = 0;
    while (wordStart < token.size() && platform::blankLengthAt(token, wordStart) > 0)
        wordStart += platform::gbkCharLengthAt(token, wordStart);
    const std::size_t beforeMark = mark == none ? none : runBefore(token, mark);
    const std::size_t beforeEnd = runBefore(token, token.size());
    for (std::size_t i = 0; i < token.size(); i += platform::gbkCharLengthAt(token, i)) {
        const std::size_t length = platform::blankLengthAt(token, i);
        const auto mustGo = [&](std::string_view where, std::string_view rule) {
            found.push_back({plain.from[i], k, where, rule});
            for (std::size_t b = 0; b < length; ++b) removed[plain.from[i + b]] = true;
        };
        if (length == 0) continue;
        if (!wordOfBlanks && i < wordStart) mustGo(beforeToken, noSeparators);
        else if (!wordOfBlanks && i < mark && i >= beforeMark)
            mustGo(" before the \"_ss\" of token ", ", but a word runs right up to its \"_ss\"");
        else if (closed && i >= beforeEnd)
            mustGo(" before the \"$\" of token ", ", but a tag runs right up to its \"$\"");
        else if (mark != none && i > mark)
            mustGo(" among the \"_ss\", the sense digits and the tag of token ", ", but these follow each other without blanks");
        // Any other stands inside a word, or in a word of blanks alone.
    }
}

// What must go from the token in [start, end); `closed` when a "$" stands at `end`. Its
// control bytes all go, those among the blanks and control bytes that start it standing
// before it; its blanks are judged without them.
void findInToken(std::string_view text, std::size_t start, std::size_t end, bool closed, long k,
                 std::vector<Finding>& found, std::vector<bool>& removed) {
    // A word holds no "_": the first one starts the "_ss".
    const std::size_t underscore = platform::findMark(text.substr(0, end), "_", start);
    bool leading = true;
    Plain plain;
    for (std::size_t i = start; i < end;) {
        const std::size_t length = std::min(platform::gbkCharLengthAt(text, i), end - i);
        if (isControlByte(text[i])) {
            found.push_back(leading ? Finding{i, k, beforeToken, noSeparators}
                                    : Finding{i, k, partHolding(i, underscore), noControlByte});
            removed[i] = true;
        } else {
            if (platform::blankLengthAt(text, i) == 0) leading = false;
            plain.bytes.append(text.substr(i, length));
            for (std::size_t b = 0; b < length; ++b) plain.from.push_back(i + b);
        }
        i += length;
    }
    findBlanks(plain, closed, k, found, removed);
}

// "a space at byte 63", "a carriage return at byte 63 and a line end at byte 64".
std::string namesOf(std::string_view text, std::span<const Finding> group, std::span<const std::size_t> writtenAt) {
    std::string names;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (i > 0) names += i + 1 == group.size() ? " and " : ", ";
        names += message(nameAt(text, group[i].at), " at byte ", writtenAt[group[i].at]);
    }
    return names;
}

// How to remove them all: the control bytes first, so that the blanks go as they stand
// without them.
std::string removal(bool controlBytes, bool blanks, bool several) {
    const std::string_view join = controlBytes && blanks ? " | " : "", thenJoin = controlBytes && blanks ? ", then " : "";
    return message(": remove ", several ? "them" : "it", ", for instance with ",
                   controlBytes ? removeControlBytes : "", join, blanks ? removeBlanks : "", " (",
                   controlBytes ? controlBytesTaken : "", thenJoin, blanks ? blanksTaken : "",
                   "; GBK characters stay whole)");
}

}  // namespace

std::size_t tokensEnd(std::string_view text) {
    std::size_t last = none;
    for (std::size_t dollar = platform::findMark(text, "$"); dollar != none;
         dollar = platform::findMark(text, "$", dollar + 1))
        last = dollar;
    const auto blankOrControl = [&text](std::size_t from) {
        for (std::size_t i = from; i < text.size(); i += platform::gbkCharLengthAt(text, i))
            if (platform::blankLengthAt(text, i) == 0 && !isControlByte(text[i])) return false;
        return true;
    };
    if (last != none && blankOrControl(last + 1)) return last + 1;
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    return end;
}

SeparatorFaults checkSeparators(std::string_view text, std::span<const long> counts,
                                std::span<const std::size_t> writtenAt) {
    SeparatorFaults faults{{}, std::vector<bool>(text.size(), false)};
    const std::size_t end = tokensEnd(text);
    const std::string_view tokens = text.substr(0, end);
    std::vector<Finding> found;
    long k = 1;
    for (std::size_t start = 0; start < end; ++k) {
        const std::size_t dollar = platform::findMark(tokens, "$", start);
        const std::size_t tokenEnd = dollar == none ? end : dollar;
        findInToken(text, start, tokenEnd, dollar != none, k, found, faults.removed);
        start = tokenEnd + 1;
    }
    std::stable_sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.at < b.at; });
    // The first place of each kind: what the byte is, where it stands and the rule it breaks.
    std::vector<Finding> firsts;
    std::vector<std::string> kinds;
    bool controlBytes = false, blanks = false;
    for (const Finding& f : found) {
        (isControlByte(text[f.at]) ? controlBytes : blanks) = true;
        std::string kind = message(nameAt(text, f.at), f.where, f.rule);
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
        kinds.push_back(std::move(kind));
        firsts.push_back(f);
    }
    // Those at one place of one token share their account.
    for (std::size_t i = 0; i < firsts.size();) {
        std::size_t j = i + 1;
        while (j < firsts.size() && firsts[j].token == firsts[i].token && firsts[j].where == firsts[i].where &&
               firsts[j].rule == firsts[i].rule)
            ++j;
        const std::span<const Finding> group(firsts.data() + i, j - i);
        if (i > 0) faults.said += "; ";
        faults.said += message(namesOf(text, group, writtenAt), group.size() == 1 ? " stands" : " stand", firsts[i].where,
                               firsts[i].token, placeInSentences(firsts[i].token, counts), firsts[i].rule);
        i = j;
    }
    if (!firsts.empty()) faults.said += removal(controlBytes, blanks, firsts.size() > 1);
    return faults;
}

}  // namespace quor::intake
