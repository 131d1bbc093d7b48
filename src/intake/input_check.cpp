#include "intake/input_check.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "intake/input_message.h"
#include "intake/separator_check.h"
#include "intake/text_helpers.h"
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

// Counts: decimal integers, each followed by ","; what follows the last "," is ignored.
std::optional<std::string> checkCounts(std::string_view counts, std::vector<long>& values) {
    if (const auto bad = platform::firstNonGbkByte(counts))
        return message("token counts: byte ", *bad, " is not GBK text");
    std::size_t from = 0;
    for (std::size_t comma = counts.find(','); comma != std::string_view::npos; comma = counts.find(',', from)) {
        const long index = static_cast<long>(values.size()) + 1;
        const std::string_view written = trimmed(counts.substr(from, comma - from));
        const auto value = tokenCountIn(written);
        if (!value)
            return message("token counts: count ", index, ", \"", platform::gbkToUtf8(written),
                           "\", is not a number of tokens");
        if (*value < 1) return message("token counts: sentence ", index, " has no tokens");
        values.push_back(*value);
        if (values.size() > maxSentences)
            return message("token counts: more than ", maxSentences, " sentences");
        from = comma + 1;
    }
    if (values.empty()) return std::string("token counts: no count ends with \",\"");
    return std::nullopt;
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

std::optional<std::string> checkTokens(std::string_view given, std::span<const long> counts, long& tokenCount) {
    if (const auto bad = platform::firstNonGbkByte(given))
        return message("tagged text: byte ", *bad, " is not GBK text");
    // Checked as the program reads it: an "@" anywhere is a "0", byte for byte.
    std::string read(given);
    const std::string_view text = readMasksAsZero(read);
    const std::size_t end = tokensEnd(text);
    if (end == 0) return std::string("tagged text: it holds no token");
    if (auto error = checkSeparators(text, counts)) return error;
    std::size_t at = 0;
    tokenCount = 0;
    while (at < end) {
        const long k = tokenCount + 1;
        const std::size_t dollar = platform::findMark(text, "$", at);
        if (dollar == std::string_view::npos || dollar >= end)
            return message("tagged text: token ", k, " (byte ", at, ") does not end with \"$\"");
        const std::string_view token = text.substr(at, dollar - at);
        if (const auto fault = library_format::tokenFault(token); fault != library_format::TokenFault::none)
            return message("tagged text: token ", k, " (byte ", at, ") ", faultOf(fault));
        if (dollar >= tokenEndLimit)
            return message("tagged text: token ", k, " ends at byte ", dollar, ", past byte ", tokenEndLimit - 1);
        ++tokenCount;
        if (tokenCount > static_cast<long>(maxTokens))
            return message("tagged text: more than ", maxTokens, " tokens");
        at = dollar + 1;
    }
    return std::nullopt;
}

// Only a text that converted from UTF-8 would pass is named as UTF-8: a GBK text whose
// bytes also read as UTF-8 keeps its fault when converted, and is garbled besides.
bool convertingMends(std::string_view text) {
    if (!platform::readsAsUtf8(text)) return false;
    const auto converted = platform::utf8ToGbk(text);
    long tokens = 0;
    return converted && !checkTokens(*converted, {}, tokens);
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
    const auto countsError = checkCounts(countsText, counts);
    if (countsError) counts.clear();
    long tokens = 0;
    if (auto error = checkTokens(taggedText, counts, tokens)) {
        constexpr std::string_view what = "tagged text: ";
        if (!convertingMends(taggedText)) return error;
        std::string_view asGbk = *error;
        if (asGbk.starts_with(what)) asGbk.remove_prefix(what.size());
        return message(what, "it reads as UTF-8, but it must be GBK: convert it, for instance with ",
                       "iconv -f UTF-8 -t GBK (taken as GBK, ", asGbk, ")");
    }
    if (countsError) return countsError;
    return checkSum(counts, countsText, tokens, names.counts);
}

std::string signalUsed(const InputNames& names) {
    return message("; the signal file ", names.signal,
                   " was used (it reads 0 now): write 2 into it again once the files are mended");
}

std::optional<std::string> checkTakenInput(const InputRead& input) {
    auto error = checkWhole(input.tagged, "tagged text", input.names.tagged, taggedTextBytes);
    if (!error) error = checkWhole(input.counts, "token counts", input.names.counts, paramsTextBytes);
    if (!input.acknowledged) {
        const std::string notTaken =
            "signal file: \"0\" could not be written, so the input is not acknowledged: " + input.whyNotAcknowledged;
        return error ? *error + "; " + notTaken : notTaken;
    }
    if (!error) error = checkInput(input.tagged.text, input.counts.text, input.names);
    // The signal was taken: a run on the mended files waits until it is given again.
    if (error) *error += signalUsed(input.names);
    return error;
}

}  // namespace quor::intake
