// The token counts judged: decimal numbers of tokens, each followed by ","; what follows the
// last "," is not read. Every count at fault is named, a last one without its "," among them
// whatever it holds, and beside them what the others add up to and what the tagged text holds,
// so that one round of mending meets them all; a zero byte with more after it is said with
// the removal of every zero byte, and the counts are judged as that removal leaves them.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::intake {

struct CountsChecked {
    // The bytes that are no GBK text, the zero bytes, then each kind of count at fault with
    // all its places, the kinds in the order of their first places.
    std::vector<std::string> faults;
    std::vector<long> values;  // each count read, 0 for one that is no number
    std::size_t named = 0;     // the counts named as no number or as a sentence without tokens
    std::string unread;        // what follows the last ",", without the blanks around it (GBK)
    bool readWhole = false;    // no more counts than a text may have, and some count or something unread
    std::string judged;        // the counts as the removal of their zero bytes leaves them

    // The counts place every token in its sentence: each was read and is a number of tokens.
    bool placeTokens() const { return readWhole && named == 0 && !values.empty(); }
};

// `countsName` names the file where a count without its "," is named.
CountsChecked checkCounts(std::string_view given, std::string_view countsName);

// What the counts add up to beside the tokens of the text, where it is said: where counts
// were named, what the others add up to and what the text holds; else, where the sum differs
// from the tokens, a last count left unread after the last "," and where the sentences and
// the tokens part. `countsName` names the file.
std::optional<std::string> checkSum(const CountsChecked& counts, long tokens, std::string_view countsName);

}  // namespace quor::intake
