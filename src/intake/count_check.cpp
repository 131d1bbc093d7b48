#include "intake/count_check.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "intake/input_message.h"
#include "platform/text/encoding.h"
#include "platform/text/gbk_marks.h"
#include "world/intake_state.h"

namespace quor::intake {
namespace {

using platform::isBlank;

// The removal of the counts' zero bytes: any other control byte may stand between two counts,
// where a line end goes unread but taking it out would join two numbers.
constexpr std::string_view removeZeroBytes = "tr -d '\\000'";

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

std::string_view tokensWord(long n) { return n == 1 ? " token" : " tokens"; }

// A zero byte ends what the program reads of the counts: one with more than blanks and zero
// bytes after it is said, by the first byte that it hides.
std::optional<std::string> zeroBytesFault(std::string_view given) {
    long hiding = 0;  // the zero bytes with more after them
    std::size_t hidden = std::string_view::npos;
    for (std::size_t i = given.size(); i-- > 0;) {
        if (given[i] == '\0') hiding += hidden != std::string_view::npos;
        else if (!isBlank(given[i])) hidden = i;
    }
    if (hiding == 0) return std::nullopt;
    hidden = given.find('\0');
    while (given[hidden] == '\0' || isBlank(given[hidden])) ++hidden;
    return message("byte ", hidden, " follows a zero byte, which ends the text: remove the zero byte",
                   hiding == 1 ? "" : "s", ", for instance with ", removeZeroBytes, " (every zero byte)");
}

// "token 9", "tokens 9 to 12".
std::string tokenRange(long first, long last) {
    return first == last ? message("token ", first) : message("tokens ", first, " to ", last);
}

// The count after the last ",", which is never read: named with what it holds, a number as it
// stands, anything else quoted, as the counts that are no number are.
std::string unreadSaid(std::string_view unread, std::string_view countsName) {
    if (tokenCountIn(unread))
        return message("the last count in ", countsName, ", ", platform::gbkToUtf8(unread),
                       ", lacks the \",\" that ends every count, so it was not read");
    return message("the last count in ", countsName, ", \"", platform::gbkToUtf8(unread),
                   "\", lacks the \",\" that ends every count, so it was not read, and it is not a number of tokens");
}

// Where the counts are named, the sentences do not end where known: a count not named that is
// wrong too can be placed only once they are set. Said beside what the others add up to.
std::string othersSaid(long others, long tokens, long named) {
    const bool one = named == 1;
    const std::string_view set = one ? "it is set" : "they are set";
    const std::string sum = message("the other counts add up to ", others, tokensWord(others),
                                    ", the tagged text holds ", tokens);
    if (tokens - others < named)
        return message(sum, ", which leaves fewer tokens than counts named: a count not named is wrong too, which "
                            "quor can place only once ", set);
    return message(sum, ": unless the count", one ? " named makes" : "s named make", " up the other ", tokens - others,
                   ", a count not named is wrong too, which quor can place only once ", set);
}

}  // namespace

CountsChecked checkCounts(std::string_view given, std::string_view countsName) {
    CountsChecked checked;
    if (const auto pieces = platform::nonGbkPieces(given); !pieces.empty())
        checked.faults.push_back(notGbkSaid(pieces));
    if (auto zero = zeroBytesFault(given)) checked.faults.push_back(std::move(*zero));
    std::copy_if(given.begin(), given.end(), std::back_inserter(checked.judged), [](char c) { return c != '\0'; });
    const std::string_view counts = checked.judged;
    // Each kind of count at fault with all its places: the counts that are no number, quoted
    // as written, and the sentences without tokens.
    std::vector<std::string> notNumbers, written, noTokens;
    bool tooMany = false;
    long index = 0;
    std::size_t from = 0;
    for (std::size_t comma = counts.find(','); comma != std::string_view::npos; comma = counts.find(',', from)) {
        ++index;
        const std::string_view piece = trimmed(counts.substr(from, comma - from));
        const auto value = tokenCountIn(piece);
        if (!value) {
            notNumbers.push_back(std::to_string(index));
            written.push_back("\"" + platform::gbkToUtf8(piece) + "\"");
        } else if (*value < 1) {
            noTokens.push_back(std::to_string(index));
        }
        checked.values.push_back(value.value_or(0));
        if (checked.values.size() > maxSentences) {
            tooMany = true;
            break;
        }
        from = comma + 1;
    }
    // Each kind by its first place, so that the kinds are said in the order of the counts.
    std::vector<std::pair<long, std::string>> kinds;
    if (!notNumbers.empty()) {
        const bool one = notNumbers.size() == 1;
        kinds.emplace_back(std::stol(notNumbers.front()),
                           message(one ? "count " : "counts ", listed(notNumbers), ", ", listed(written),
                                   one ? ", is not a number" : ", are not numbers", " of tokens"));
    }
    if (!noTokens.empty()) {
        const bool one = noTokens.size() == 1;
        kinds.emplace_back(std::stol(noTokens.front()), message(one ? "sentence " : "sentences ", listed(noTokens),
                                                                one ? " has" : " have", " no tokens"));
    }
    std::sort(kinds.begin(), kinds.end());
    for (auto& kind : kinds) checked.faults.push_back(std::move(kind.second));
    if (tooMany) checked.faults.push_back(message("more than ", maxSentences, " sentences"));
    checked.unread = trimmed(counts.substr(counts.rfind(',') + 1));
    // With no count read, whatever follows is at fault, whatever the text holds.
    if (checked.values.empty())
        checked.faults.push_back(checked.unread.empty() ? std::string("no count ends with \",\"")
                                                        : unreadSaid(checked.unread, countsName));
    checked.named = notNumbers.size() + noTokens.size();
    checked.readWhole = !tooMany && (!checked.values.empty() || !checked.unread.empty());
    return checked;
}

// Where counts were named, they and the others make up the text's tokens once mended: what
// the others add up to and what the text holds are said. The count after the last ",",
// unread, is named where the counts read fall short, whatever it holds; a number there that
// makes up the tokens is all that is said. Else the first sentence whose tokens do not end
// where its count says: the first that reaches past the last token, or the last one counted.
std::optional<std::string> checkSum(const CountsChecked& counts, long tokens, std::string_view countsName) {
    if (!counts.readWhole) return std::nullopt;
    const long sum = std::accumulate(counts.values.begin(), counts.values.end(), 0L);
    const auto unreadCount = tokenCountIn(counts.unread);
    // No count was read: the one unread was named already, and the text holds all the tokens.
    if (counts.values.empty())
        return unreadCount == tokens ? std::nullopt
                                     : std::optional(message("the tagged text holds ", tokens, tokensWord(tokens)));
    const bool unreadNamed = !counts.unread.empty() && sum < tokens;
    if (!unreadNamed && counts.named == 0 && sum == tokens) return std::nullopt;
    std::string said;
    if (unreadNamed) said = unreadSaid(counts.unread, countsName) + "; ";
    if (counts.named > 0 || (unreadNamed && !unreadCount)) {
        const long named = static_cast<long>(counts.named) + unreadNamed;
        if (counts.named == counts.values.size())
            return message(said, "the tagged text holds ", tokens, tokensWord(tokens));
        return said + othersSaid(sum, tokens, named);
    }
    if (unreadNamed && sum + *unreadCount == tokens) return said.substr(0, said.size() - 2);
    said += message(countsName, " adds up to ", sum, tokensWord(sum), ", the tagged text holds ", tokens, ": ");
    long end = 0;
    for (std::size_t s = 0; s < counts.values.size(); ++s) {
        const long first = end + 1;
        end += counts.values[s];
        if (end > tokens)
            return message(said, "sentence ", static_cast<long>(s) + 1, " counts ", tokenRange(first, end),
                           ", but the text ends at token ", tokens);
    }
    return message(said, "after sentence ", static_cast<long>(counts.values.size()), ", the last one counted, ",
                   tokenRange(sum + 1, tokens), sum + 1 == tokens ? " is" : " are", " counted in none");
}

}  // namespace quor::intake
