#include "intake/input_check.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "intake/intake_state.h"
#include "intake/text_helpers.h"
#include "platform/encoding.h"

namespace quor::intake {
namespace {

std::string format(const char* fmt, long a, long b = 0, long c = 0) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c);
    return buffer;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Counts: decimal integers, each followed by ","; what follows the last "," is ignored.
std::optional<std::string> checkCounts(std::string_view counts, std::vector<long>& values) {
    if (const auto bad = platform::firstNonGbkByte(counts))
        return format("token counts: byte %ld is not GBK text", static_cast<long>(*bad));
    std::size_t from = 0;
    for (std::size_t comma = counts.find(','); comma != std::string_view::npos; comma = counts.find(',', from)) {
        std::string_view piece = counts.substr(from, comma - from);
        while (!piece.empty() && isSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && isSpace(piece.back())) piece.remove_suffix(1);
        const long index = static_cast<long>(values.size()) + 1;
        if (piece.empty() || piece.size() > 4)
            return format("token counts: count %ld is not a number of tokens", index);
        long value = 0;
        for (char c : piece) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return format("token counts: count %ld is not a number of tokens", index);
            value = value * 10 + (c - '0');
        }
        if (value < 1) return format("token counts: sentence %ld has no tokens", index);
        values.push_back(value);
        if (values.size() > maxSentences)
            return format("token counts: more than %ld sentences", static_cast<long>(maxSentences));
        from = comma + 1;
    }
    if (values.empty()) return std::string("token counts: no count ends with \",\"");
    return std::nullopt;
}

std::optional<std::string> checkTokens(std::string_view text, long& tokenCount) {
    if (const auto bad = platform::firstNonGbkByte(text))
        return format("tagged text: byte %ld is not GBK text", static_cast<long>(*bad));
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    if (end == 0) return std::string("tagged text: it holds no token");
    std::size_t at = 0;
    tokenCount = 0;
    while (at < end) {
        const long k = tokenCount + 1;
        const std::size_t dollar = findMark(text, "$", at);
        if (dollar == std::string_view::npos || dollar >= end)
            return format("tagged text: token %ld (byte %ld) does not end with \"$\"", k, static_cast<long>(at));
        const std::string_view token = text.substr(at, dollar - at);
        const std::size_t underscore = findMark(token, "_");
        if (underscore == std::string_view::npos || underscore == 0)
            return format("tagged text: token %ld (byte %ld) has no word before \"_ss\"", k, static_cast<long>(at));
        const std::string_view annotation = token.substr(underscore);
        if (annotation.substr(0, 3) != "_ss")
            return format("tagged text: token %ld (byte %ld) lacks \"_ss\"", k, static_cast<long>(at));
        if (annotation.size() < 11)
            return format("tagged text: token %ld (byte %ld) has no eight-digit sense code", k, static_cast<long>(at));
        for (std::size_t i = 3; i < 11; ++i)
            if (!std::isdigit(static_cast<unsigned char>(annotation[i])))
                return format("tagged text: token %ld (byte %ld) has no eight-digit sense code", k,
                              static_cast<long>(at));
        const std::string_view tag = annotation.substr(11);
        if (tag.empty() || findMark(tag, "_") != std::string_view::npos)
            return format("tagged text: token %ld (byte %ld) has no part-of-speech tag", k, static_cast<long>(at));
        if (token.size() > senseKeyLimit)
            return format("tagged text: token %ld (byte %ld) is longer than %ld bytes", k, static_cast<long>(at),
                          static_cast<long>(senseKeyLimit));
        if (dollar >= tokenEndLimit)
            return format("tagged text: token %ld ends at byte %ld, past byte %ld", k, static_cast<long>(dollar),
                          static_cast<long>(tokenEndLimit - 1));
        ++tokenCount;
        if (tokenCount > static_cast<long>(maxTokens))
            return format("tagged text: more than %ld tokens", static_cast<long>(maxTokens));
        at = dollar + 1;
    }
    return std::nullopt;
}

}  // namespace

// Bytes of the file that the program would not read.
std::optional<std::string> checkWhole(const InputText& input, const char* what, std::size_t readLimit) {
    if (input.failure != platform::OpenFailure::none)
        return std::string(what) + ": the file " + platform::describe(input.failure);
    if (!input.unreadByte) return std::nullopt;
    const auto at = static_cast<long>(*input.unreadByte);
    if (*input.unreadByte < readLimit)
        return std::string(what) + format(": byte %ld follows a zero byte, which ends the text", at);
    return std::string(what) + format(": byte %ld lies past the first %ld bytes, which are all that is read", at,
                                      static_cast<long>(readLimit));
}

std::optional<std::string> checkInput(std::string_view taggedText, std::string_view countsText) {
    long tokens = 0;
    if (auto error = checkTokens(taggedText, tokens)) {
        if (platform::readsAsUtf8(taggedText))
            *error += " (the text reads as UTF-8: the tagged text must be GBK)";
        return error;
    }
    std::vector<long> counts;
    if (auto error = checkCounts(countsText, counts)) return error;
    long sum = 0;
    for (long c : counts) sum += c;
    if (sum != tokens)
        return format("token counts: they add up to %ld tokens, the tagged text holds %ld", sum, tokens);
    return std::nullopt;
}

std::optional<std::string> checkTakenInput(const InputRead& input) {
    if (auto error = checkWhole(input.tagged, "tagged text", taggedTextBytes)) return error;
    if (auto error = checkWhole(input.counts, "token counts", paramsTextBytes)) return error;
    if (!input.acknowledged) return std::string("signal file: \"0\" could not be written, so the input is not acknowledged");
    return checkInput(input.tagged.text, input.counts.text);
}

}  // namespace quor::intake
