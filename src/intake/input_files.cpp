#include "intake/input_files.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <thread>

#include "intake/comma_scan.h"
#include "intake/text_helpers.h"

namespace quor::intake {
namespace {

constexpr std::size_t maskedTextLimit = 799;  // the mask is built in an 800-byte buffer

std::string upToNul(std::string bytes) {
    const auto nul = bytes.find('\0');
    if (nul != std::string::npos) bytes.resize(nul);
    return bytes;
}

// The value as atoi reads it: white space, a sign, then digits up to the first other
// byte; a value past the int range is held at its end instead of wrapping round.
int atoiOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr long long beyond = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), beyond);
    if (negative) value = -value;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int signalValue(std::string_view text) { return atoiOf(text); }

bool waitForInputSignal(const platform::FileSystem& files, platform::Console& console,
                        std::chrono::milliseconds interval, std::optional<int> maxPolls) {
    for (int polls = 0; !maxPolls || polls < *maxPolls; ++polls) {
        if (polls > 0) std::this_thread::sleep_for(interval);
        const auto text = files.readUpTo(signalFileName, signalBytes);
        if (!text) {
            console.write(fileOpenFailure);
            continue;
        }
        if (signalValue(*text) == 2) return true;
    }
    return false;
}

void readInputFiles(const platform::FileSystem& files, platform::Console& console, TextIndex& text) {
    if (const auto tagged = files.readUpTo(taggedTextFileName, taggedTextBytes))
        text.taggedText = upToNul(*tagged);
    else
        console.write(fileOpenFailure);
    if (const auto params = files.readUpTo(paramsFileName, paramsTextBytes))
        text.sentenceParamsText = upToNul(*params);
    else
        console.write(fileOpenFailure);
    if (!files.write(signalFileName, "0", platform::OpenMode::createTruncate)) console.write(fileOpenFailure);
}

void parseSentenceWordCounts(TextIndex& text, platform::Console& console) {
    text.workText = text.taggedText;
    const std::string& params = text.sentenceParamsText;
    const std::vector<int> commas = commaPositions(params);

    text.sentenceWordCounts = {};
    if (commas.size() > 1) {
        const std::size_t n = std::min(commas.size(), maxSentences);
        text.sentenceCount = static_cast<int>(n);
        std::size_t from = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto comma = static_cast<std::size_t>(commas[i]);
            text.sentenceWordCounts[i] = atoiOf(std::string_view(params).substr(from, comma - from));
            from = comma + 1;
        }
    } else {
        text.sentenceCount = 1;
        text.sentenceWordCounts[0] = atoiOf(std::string_view(params).substr(0, params.find(',')));
    }

    console.write("----------p001-----------");
    for (int i = 0; i < text.sentenceCount; ++i) console.printf("%d---", text.sentenceWordCounts[static_cast<std::size_t>(i)]);
    console.printf("----n036------%d-------str000-------", text.sentenceCount);
    console.write(text.workText);
}

std::string spliceByPositions(std::string_view text, std::string_view fill, const std::vector<int>& starts,
                              const std::vector<int>& lengths) {
    std::string out(text);
    if (starts.empty()) return out;
    const auto fillAt = [&](std::size_t j) { return j < fill.size() ? fill[j] : '@'; };
    for (std::size_t i = 0; i < starts.size() && i < lengths.size(); ++i) {
        const auto from = static_cast<std::size_t>(std::max(starts[i], 0));
        const auto to = static_cast<std::size_t>(std::max(starts[i] + lengths[i], 0));
        for (std::size_t j = from; j < to && j < out.size(); ++j) out[j] = fillAt(j);
    }
    for (auto j = static_cast<std::size_t>(std::max(starts.back(), 0)); j < out.size(); ++j) out[j] = fillAt(j);
    return out;
}

void indexTaggedText(TextIndex& text) {
    replaceAll(text.workText, "@", "0");
    std::vector<int> ends;
    text.annotationStartPositions.clear();
    for (std::size_t i = 0; i < text.workText.size(); ++i) {
        if (text.workText[i] == '$') ends.push_back(static_cast<int>(i));
        if (text.workText[i] == '_') text.annotationStartPositions.push_back(static_cast<int>(i));
    }
    text.tokenEndPositionsCopy = {};
    for (std::size_t k = 0; k < ends.size() && k < maxTokens; ++k) text.tokenEndPositionsCopy[k] = ends[k];
    text.annotationLengths.clear();
    for (std::size_t k = 0; k < text.annotationStartPositions.size(); ++k)
        text.annotationLengths.push_back((k < ends.size() ? ends[k] : 0) - text.annotationStartPositions[k]);
    text.tokenEndPositions.assign(std::move(ends));

    const std::string maskFill(tokenEndLimit, '@');
    const std::string_view head = std::string_view(text.workText).substr(0, maskedTextLimit);
    text.maskedText = spliceByPositions(head, maskFill, text.annotationStartPositions, text.annotationLengths);
}

}  // namespace quor::intake
