#include "intake/input_check.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "intake/input_message.h"
#include "intake/separator_check.h"
#include "intake/token_masks.h"
#include "library_format/token_grammar.h"
#include "platform/text/encoding.h"
#include "platform/text/gbk_marks.h"
#include "world/intake_state.h"

namespace quor::intake {
namespace {

using platform::isBlank;

// What a malformed token lacks, after "token 2 (byte 15) ".
std::string faultOf(library_format::TokenFault fault) {
    using library_format::TokenFault;
    switch (fault) {
    case TokenFault::noWord: return "has no word before \"_ss\"";
    case TokenFault::noMark: return "lacks \"_ss\"";
    case TokenFault::noSenseCode: return "has no eight-digit sense code";
    case TokenFault::noTag: return "has no part-of-speech tag";
    case TokenFault::tooLong: return message("is longer than ", library_format::tokenByteLimit, " bytes");
    case TokenFault::none: break;
    }
    return "";
}

// A piece of the counts without the blanks around it.
std::string_view trimmed(std::string_view piece) {
    while (!piece.empty() && isBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
    return piece;
}

// The number a trimmed piece of the counts holds: decimal digits, of which at most four
// follow the leading zeros (atoi reads "0004" as 4; no text holds 10000 tokens).
std::optional<long> tokenCountIn(std::string_view piece) {
    const std::size_t significant = std::min(piece.find_first_not_of('0'), piece.size());
    if (piece.empty() || piece.size() - significant > 4) return std::nullopt;
    long value = 0;
    for (char c : piece) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The pieces of the counts, and each kind of fault among them at its first place: decimal
// integers, each followed by ","; what follows the last "," is ignored.
std::vector<std::string> checkCounts(std::string_view counts, std::vector<long>& values) {
    if (const auto bad = platform::firstNonGbkByte(counts)) return {message("byte ", *bad, " is not GBK text")};
    std::vector<std::string> faults;
    bool notANumber = false, noTokens = false;
    long index = 0;
    std::size_t from = 0;
    for (std::size_t comma = counts.find(','); comma != std::string_view::npos; comma = counts.find(',', from)) {
        ++index;
        const std::string_view written = trimmed(counts.substr(from, comma - from));
        const auto value = tokenCountIn(written);
        if (!value && !notANumber) {
            notANumber = true;
            faults.push_back(message("count ", index, ", \"", platform::gbkToUtf8(written), "\", is not a number of tokens"));
        } else if (value && *value < 1 && !noTokens) {
            noTokens = true;
            faults.push_back(message("sentence ", index, " has no tokens"));
        }
        values.push_back(value.value_or(0));
        if (values.size() > maxSentences) {
            faults.push_back(message("more than ", maxSentences, " sentences"));
            break;
        }
        from = comma + 1;
    }
    if (values.empty()) faults.emplace_back("no count ends with \",\"");
    return faults;
}

// "token 9", "tokens 9 to 12".
std::string tokenRange(long first, long last) {
    return first == last ? message("token ", first) : message("tokens ", first, " to ", last);
}

// Counts that do not add up to the tokens of the text: a count left after the last ",",
// unread, where the counts fall short; the first sentence whose tokens do not end where its
// count says: the first that reaches past the last token, or the last one counted. Where the
// unread count would not make up the tokens either, both are said.
std::optional<std::string> checkSum(std::span<const long> counts, std::string_view countsText, long tokens,
                                    std::string_view countsName) {
    long sum = 0;
    for (long c : counts) sum += c;
    if (sum == tokens) return std::nullopt;
    const std::string_view unread = trimmed(countsText.substr(countsText.rfind(',') + 1));
    const auto unreadCount = tokenCountIn(unread);
    std::string said = "token counts: ";
    if (sum < tokens && unreadCount) {
        said += message("the last count in ", countsName, ", ", platform::gbkToUtf8(unread),
                        ", lacks the \",\" that ends every count, so it was not read");
        if (sum + *unreadCount == tokens) return said;
        said += "; ";
    }
    said += message(countsName, " adds up to ", sum, sum == 1 ? " token" : " tokens", ", the tagged text holds ", tokens,
                    ": ");
    long end = 0;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        const long first = end + 1;
        end += counts[s];
        if (end > tokens)
            return message(said, "sentence ", static_cast<long>(s) + 1, " counts ", tokenRange(first, end),
                           ", but the text ends at token ", tokens);
    }
    return message(said, "after sentence ", static_cast<long>(counts.size()), ", the last one counted, ",
                   tokenRange(sum + 1, tokens), sum + 1 == tokens ? " is" : " are", " counted in none");
}

// The faults of the tagged text, each kind at its first place, and its tokens where none is
// malformed.
struct TokensChecked {
    std::vector<std::string> faults;
    std::optional<long> tokens;
};

// The bytes that must go around the tokens, with their removal, then each kind of fault of
// the tokens as that removal leaves them (named where the text has them), so that one round
// of mending meets them all.
TokensChecked checkTokens(std::string_view given, std::span<const long> counts) {
    if (const auto bad = platform::firstNonGbkByte(given)) return {{message("byte ", *bad, " is not GBK text")}, {}};
    // Checked as the program reads it: an "@" anywhere is a "0", byte for byte.
    std::string read(given);
    const std::string_view text = readMasksAsZero(read);
    const std::size_t end = tokensEnd(text);
    if (end == 0) return {{"it holds no token"}, {}};
    const SeparatorFaults separators = checkSeparators(text, counts);
    TokensChecked checked;
    if (!separators.said.empty()) checked.faults.push_back(separators.said);
    enum class Kind { token, noDollar, pastTheLimit };
    std::vector<std::pair<Kind, library_format::TokenFault>> named;
    bool malformed = false;
    const auto name = [&](Kind kind, library_format::TokenFault fault, std::string said) {
        malformed = true;
        if (std::find(named.begin(), named.end(), std::pair{kind, fault}) != named.end()) return;
        named.emplace_back(kind, fault);
        checked.faults.push_back(std::move(said));
    };
    using library_format::TokenFault;
    std::size_t at = 0, removedBefore = 0;
    long k = 0;
    while (at < end) {
        ++k;
        if (k > static_cast<long>(maxTokens)) {
            checked.faults.push_back(message("more than ", maxTokens, " tokens"));
            return checked;
        }
        const std::size_t dollar = platform::findMark(text, "$", at);
        if (dollar == std::string_view::npos || dollar >= end) {
            name(Kind::noDollar, TokenFault::none, message("token ", k, " (byte ", at, ") does not end with \"$\""));
            break;
        }
        std::string token;
        for (std::size_t i = at; i < dollar; ++i) {
            if (separators.removed[i]) ++removedBefore;
            else token += text[i];
        }
        if (const auto fault = library_format::tokenFault(token); fault != TokenFault::none)
            name(Kind::token, fault, message("token ", k, " (byte ", at, ") ", faultOf(fault)));
        // Where the token ends once the bytes around the tokens are removed.
        if (dollar - removedBefore >= tokenEndLimit)
            name(Kind::pastTheLimit, TokenFault::none,
                 message("token ", k, " ends at byte ", dollar, ", past byte ", tokenEndLimit - 1));
        at = dollar + 1;
    }
    if (!malformed) checked.tokens = k;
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

}  // namespace

// A file that could not be read, named by its whole path, or bytes of it that the program
// would not read.
std::optional<std::string> checkWhole(const InputText& input, const char* what, std::string_view name,
                                      std::size_t readLimit) {
    if (input.failure != platform::OpenFailure::none)
        return message(what, ": ", name, " ", platform::describe(input.failure));
    if (!input.unreadByte) return std::nullopt;
    const auto at = static_cast<long>(*input.unreadByte);
    if (*input.unreadByte < readLimit)
        return message(what, ": byte ", at, " follows a zero byte, which ends the text");
    return message(what, ": byte ", at, " lies past the first ", readLimit, " bytes, which are all that is read");
}

std::optional<std::string> checkInput(std::string_view taggedText, std::string_view countsText,
                                      const InputNames& names) {
    std::vector<long> counts;
    const auto countsFaults = checkCounts(countsText, counts);
    if (!countsFaults.empty()) counts.clear();
    const TokensChecked tokens = checkTokens(taggedText, counts);
    // A text that is UTF-8 is told so first; its tokens, read as GBK, are counted wrong.
    const bool utf8 = !tokens.faults.empty() && convertingMends(taggedText);
    std::vector<std::string> said;
    if (utf8)
        said.push_back(message("tagged text: it reads as UTF-8, but it must be GBK: convert it, for instance with ",
                               "iconv -f UTF-8 -t GBK (taken as GBK, ", joined(tokens.faults), ")"));
    else if (!tokens.faults.empty()) said.push_back("tagged text: " + joined(tokens.faults));
    if (!countsFaults.empty()) said.push_back("token counts: " + joined(countsFaults));
    else if (tokens.tokens && !utf8) {
        if (auto sum = checkSum(counts, countsText, *tokens.tokens, names.counts)) said.push_back(std::move(*sum));
    }
    if (said.empty()) return std::nullopt;
    return joined(said);
}

std::string signalUsed(const InputNames& names) {
    return message("; the signal file ", names.signal,
                   " was used (it reads 0 now): write 2 into it again once the files are mended");
}

std::optional<std::string> checkTakenInput(const InputRead& input) {
    std::vector<std::string> said;
    if (auto fault = checkWhole(input.tagged, "tagged text", input.names.tagged, taggedTextBytes))
        said.push_back(std::move(*fault));
    if (auto fault = checkWhole(input.counts, "token counts", input.names.counts, paramsTextBytes))
        said.push_back(std::move(*fault));
    if (!input.acknowledged) {
        said.push_back("signal file: \"0\" could not be written, so the input is not acknowledged: " +
                       input.whyNotAcknowledged);
        return joined(said);
    }
    if (said.empty()) {
        if (auto fault = checkInput(input.tagged.text, input.counts.text, input.names)) said.push_back(std::move(*fault));
    }
    if (said.empty()) return std::nullopt;
    // The signal was taken: a run on the mended files waits until it is given again.
    return joined(said) + signalUsed(input.names);
}

}  // namespace quor::intake
