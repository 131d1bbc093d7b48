#include "intake/input_check.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "intake/count_check.h"
#include "intake/damaged_bytes.h"
#include "intake/input_message.h"
#include "intake/separator_check.h"
#include "intake/text_as_judged.h"
#include "library_format/token_grammar.h"
#include "platform/text/encoding.h"
#include "platform/text/gbk_marks.h"
#include "world/intake_state.h"

namespace quor::intake {
namespace {

// What malformed tokens lack, after "token 2 (byte 15) " or "tokens 2 (byte 15) and 5
// (byte 60) ".
std::string faultOf(library_format::TokenFault fault, bool one) {
    using library_format::TokenFault;
    switch (fault) {
    case TokenFault::noWord: return one ? "has no word before \"_ss\"" : "have no word before \"_ss\"";
    case TokenFault::noMark: return one ? "lacks \"_ss\"" : "lack \"_ss\"";
    case TokenFault::noSenseCode: return one ? "has no eight-digit sense code" : "have no eight-digit sense code";
    case TokenFault::noTag: return one ? "has no part-of-speech tag" : "have no part-of-speech tag";
    case TokenFault::tooLong:
        return message(one ? "is" : "are", " longer than ", library_format::tokenByteLimit, " bytes");
    case TokenFault::none: break;
    }
    return "";
}

// Each kind of malformed token with all its places, which only the user can mend, in the
// order of their first places: "token 2 (byte 15) lacks "_ss"", "tokens 2 (byte 15) and 5
// (byte 60) have no eight-digit sense code".
class MalformedTokens {
public:
    void add(library_format::TokenFault fault, long token, std::size_t at) {
        auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.fault == fault; });
        if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), Kind{fault, {}});
        kind->places.push_back(message(token, " (byte ", at, ")"));
    }
    std::vector<std::string> said() const {
        std::vector<std::string> all;
        for (const Kind& kind : kinds_) {
            const bool one = kind.places.size() == 1;
            all.push_back(message(one ? "token " : "tokens ", listed(kind.places), " ", faultOf(kind.fault, one)));
        }
        return all;
    }

private:
    struct Kind {
        library_format::TokenFault fault;
        std::vector<std::string> places;
    };
    std::vector<Kind> kinds_;
};

// The faults of the tagged text, and its tokens where they can be counted.
struct TokensChecked {
    std::vector<std::string> faults;
    std::optional<long> tokens;
};

// Where the "$" of tokens is missing, which only the user can mend: "the "$" of token 1 is
// missing at byte 15, after its tag", "the "$" of tokens 1 and 2 is missing at bytes 15 and
// 29, after their tags".
std::string missingDollarsSaid(std::span<const std::string> tokens, std::span<const std::string> bytes) {
    const bool one = tokens.size() == 1;
    return message("the \"$\" of ", one ? "token " : "tokens ", listed(tokens), " is missing at ", one ? "byte " : "bytes ",
                   listed(bytes), one ? ", after its tag" : ", after their tags");
}

// What only the user can mend goes back before the removal runs, which reads the text as GBK
// and cuts its tokens at their "$".
std::string beforeTheRemoval(std::string said, bool removal, std::string_view what) {
    if (removal) said += message(": write ", what, " first, which no removal can guess");
    return said;
}

// The bytes that are no GBK text at each of their places and the "$" missing, which no
// removal can mend; then the bytes that must go around the tokens, with their removal; then
// each kind of fault of the tokens as that removal leaves them (named where the text has
// them), so that one round of mending meets them all. The text is judged as if the
// characters meant and each "$" stood in their places.
TokensChecked checkTokens(std::string_view given, std::span<const long> counts) {
    const auto notGbk = damagedBytes(given);
    const TextAsJudged judged = textAsJudged(given, notGbk);
    const std::string_view text = judged.text;
    const auto writtenAt = [&judged](std::size_t at) { return judged.writtenAt[at]; };
    const std::size_t end = tokensEnd(text);
    const SeparatorFaults separators = checkSeparators(text, counts, judged.writtenAt);
    const bool removal = !separators.said.empty();
    TokensChecked checked;
    if (!notGbk.empty())
        checked.faults.push_back(
            beforeTheRemoval(notGbkSaid(notGbk), removal,
                             notGbk.size() == 1 ? "the character meant there" : "the characters meant there"));
    if (end == 0) {
        checked.faults.emplace_back("it holds no token");
        return checked;
    }
    using library_format::TokenFault;
    MalformedTokens malformed;
    std::vector<std::string> dollarTokens, dollarBytes;
    std::optional<std::string> unfinished, pastTheLimit, tooMany;
    std::size_t at = 0, removedBefore = 0;
    long k = 0;
    while (at < end) {
        ++k;
        if (k > static_cast<long>(maxTokens)) {
            tooMany = message("more than ", maxTokens, " tokens");
            break;
        }
        const std::size_t dollar = platform::findMark(text, "$", at);
        if (dollar == std::string_view::npos || dollar >= end) {
            unfinished = message("token ", k, " (byte ", writtenAt(at), ") does not end with \"$\"");
            break;
        }
        if (std::binary_search(judged.dollarsAdded.begin(), judged.dollarsAdded.end(), dollar)) {
            dollarTokens.push_back(std::to_string(k));
            dollarBytes.push_back(std::to_string(writtenAt(dollar)));
        }
        std::string token;
        for (std::size_t i = at; i < dollar; ++i) {
            if (separators.removed[i]) ++removedBefore;
            else token += text[i];
        }
        if (const auto fault = library_format::tokenFault(token); fault != TokenFault::none)
            malformed.add(fault, k, writtenAt(at));
        // Where the token ends once the bytes around the tokens are removed: the first past
        // the limit is said, as the text must be cut before it, where it ends once the "$"
        // named missing are written in.
        if (dollar - removedBefore >= tokenEndLimit && !pastTheLimit)
            pastTheLimit = message("token ", k, " ends at byte ", dollar, ", past byte ", tokenEndLimit - 1);
        at = dollar + 1;
    }
    if (!dollarTokens.empty())
        checked.faults.push_back(beforeTheRemoval(missingDollarsSaid(dollarTokens, dollarBytes), removal,
                                                  dollarTokens.size() == 1 ? "it there" : "them there"));
    if (removal) checked.faults.push_back(separators.said);
    for (auto& said : malformed.said()) checked.faults.push_back(std::move(said));
    if (tooMany) {
        checked.faults.push_back(*tooMany);
        return checked;
    }
    for (const auto& said : {unfinished, pastTheLimit})
        if (said) checked.faults.push_back(*said);
    // A malformed token mended is still one token: the counts are judged beside them all.
    checked.tokens = k;
    return checked;
}

// The faults joined on one line.
std::string joined(std::span<const std::string> faults) {
    std::string said;
    for (const auto& fault : faults) said += (said.empty() ? "" : "; ") + fault;
    return said;
}

// Only a text that converted from UTF-8 would pass is named as UTF-8: a GBK text whose
// bytes also read as UTF-8 keeps its fault when converted, and is garbled besides.
bool convertingMends(std::string_view text) {
    if (!platform::readsAsUtf8(text)) return false;
    const auto converted = platform::utf8ToGbk(text);
    return converted && checkTokens(*converted, {}).faults.empty();
}

// A file that could not be read, named by its whole path, or bytes of it that the program
// would not read, past its read limit.
std::optional<std::string> checkWhole(const InputText& input, const char* what, std::string_view name,
                                      std::size_t readLimit) {
    if (input.failure != platform::OpenFailure::none)
        return message(what, ": ", name, " ", platform::describe(input.failure));
    if (!input.unreadByte) return std::nullopt;
    return message(what, ": byte ", static_cast<long>(*input.unreadByte), " lies past the first ", readLimit,
                   " bytes, which are all that is read");
}

// How the faults of the tagged text start.
constexpr std::string_view taggedTextSaid = "tagged text: ";

// What is judged of the tagged text: all of it, read whole; of a text past its read limit,
// what was read up to its last whole token, so that its faults are met in the same round as
// the limit; nothing of a file that could not be read.
std::optional<std::string_view> judgedText(const InputText& tagged) {
    if (tagged.failure != platform::OpenFailure::none) return std::nullopt;
    if (!tagged.unreadByte) return tagged.text;
    const std::size_t lastToken = tagged.text.rfind('$');
    if (lastToken == std::string::npos) return std::nullopt;
    return std::string_view(tagged.text).substr(0, lastToken + 1);
}

// What the check says of each file.
struct ContentsSaid {
    std::optional<std::string> tagged;
    std::optional<std::string> counts;
};

// Both files judged at once (nullopt: not judged): the tagged text's faults, and the counts'
// with what they add up to beside the text's tokens where the text was read whole.
ContentsSaid checkContents(std::optional<std::string_view> taggedText, std::optional<std::string_view> countsText,
                           const InputNames& names, bool taggedWhole = true) {
    std::optional<CountsChecked> counts;
    if (countsText) counts = checkCounts(*countsText, names.counts);
    ContentsSaid said;
    std::optional<long> tokens;
    bool utf8 = false;
    if (taggedText) {
        const std::span<const long> placing =
            counts && counts->placeTokens() ? std::span<const long>(counts->values) : std::span<const long>();
        const TokensChecked checked = checkTokens(*taggedText, placing);
        // A text that is UTF-8 is told so first; its tokens, read as GBK, are counted wrong.
        utf8 = !checked.faults.empty() && convertingMends(*taggedText);
        if (utf8)
            said.tagged = message("tagged text: it reads as UTF-8, but it must be GBK: convert it, for instance with ",
                                  "iconv -f UTF-8 -t GBK (taken as GBK, ", joined(checked.faults), ")");
        else if (!checked.faults.empty()) said.tagged = message(taggedTextSaid, joined(checked.faults));
        tokens = checked.tokens;
    }
    if (!counts) return said;
    std::vector<std::string> countsSaid = counts->faults;
    if (tokens && *tokens > 0 && !utf8 && taggedWhole)
        if (auto sum = checkSum(*counts, *tokens, names.counts)) countsSaid.push_back(std::move(*sum));
    if (!countsSaid.empty()) said.counts = "token counts: " + joined(countsSaid);
    return said;
}

}  // namespace

std::optional<std::string> checkInput(std::string_view taggedText, std::string_view countsText,
                                      const InputNames& names) {
    const ContentsSaid said = checkContents(taggedText, countsText, names);
    std::vector<std::string> parts;
    for (const auto& part : {said.tagged, said.counts})
        if (part) parts.push_back(*part);
    if (parts.empty()) return std::nullopt;
    return joined(parts);
}

std::string signalUsed(const InputNames& names) {
    return message("; the signal file ", names.signal,
                   " was used (it reads 0 now): write 2 into it again once the files are mended");
}

std::optional<std::string> checkTakenInput(const InputRead& input) {
    auto taggedFault = checkWhole(input.tagged, "tagged text", input.names.tagged, taggedTextBytes);
    const auto countsFault = checkWhole(input.counts, "token counts", input.names.counts, paramsTextBytes);
    // Counts that could not be read whole are not judged: what was read of them may be cut
    // anywhere.
    const auto counts = countsFault ? std::nullopt : std::optional<std::string_view>(input.counts.text);
    ContentsSaid contents = checkContents(judgedText(input.tagged), counts, input.names, !input.tagged.unreadByte);
    // The limit and the faults of what was read before it are said of the text once.
    if (taggedFault && contents.tagged) {
        contents.tagged = *taggedFault + "; " + contents.tagged->substr(taggedTextSaid.size());
        taggedFault.reset();
    }
    std::vector<std::string> said;
    for (const auto& part : {taggedFault, contents.tagged, countsFault, contents.counts})
        if (part) said.push_back(*part);
    if (!input.acknowledged) {
        said.push_back("signal file: \"0\" could not be written, so the input is not acknowledged: " +
                       input.whyNotAcknowledged);
        return joined(said);
    }
    if (said.empty()) return std::nullopt;
    // The signal was taken: a run on the mended files waits until it is given again.
    return joined(said) + signalUsed(input.names);
}

}  // namespace quor::intake
