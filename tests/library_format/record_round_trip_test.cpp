#include "library_format/record_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library_format/library_end.h"
#include "library_format/record_reader.h"
#include "library_format/token_grammar.h"
#include "support/named_libraries.h"

namespace quor::library_format {
namespace {

using testing::withCrLf;

// A record whose word k (0 to 47, group after group) is wordOf(k).
LibraryRecord recordOf(int number, const std::function<std::string(int)>& wordOf, const std::string& text) {
    LibraryRecord r;
    for (std::size_t k = 0; k < r.words.size(); ++k) r.words[k] = wordOf(static_cast<int>(k));
    r.storedText = text;
    r.recordNumber = number;
    return r;
}

std::string twoDigits(int k) { return {static_cast<char>('0' + k / 10), static_cast<char>('0' + k % 10)}; }

std::string noWord(int) { return {}; }

struct Case {
    const char* name;
    LibraryRecord record;
};

// Every slot holds a word of its own, but for the records of empty slots.
std::vector<Case> roundTripCases() {
    // The longest token there is, its sense digits ending in the slot's number.
    const auto longestToken = [](int k) { return "我我我我我我我我我_ss001004" + twoDigits(k) + "rr"; };
    EXPECT_EQ(longestToken(47).size(), tokenByteLimit);
    std::string longestText;
    while (longestText.size() < storedTextLimit) longestText += "t_ss00100400rr$";
    longestText.resize(storedTextLimit);
    return {
        {"empty slots and text", recordOf(1, noWord, "")},
        {"the longest token in every slot and the longest text", recordOf(999, longestToken, longestText)},
        {"a token in every slot", recordOf(1000, [](int k) { return "吃_ss002004" + twoDigits(k) + "v"; }, "吃_ss00200400v$")},
        {"a word of blanks alone in every slot",
         recordOf(3, [](int k) { return std::string(k % 2 ? "　" : " ") + "_ss001004" + twoDigits(k) + "rr"; }, "　")},
        {"a token in every other slot",
         recordOf(1001, [](int k) { return k % 2 ? "他_ss001004" + twoDigits(k) + "rr" : ""; }, "他")},
        {"the largest number a record after it leaves room for", recordOf(2147483646, noWord, "text")},
    };
}

// The case's record written after the record before it, if any, in LF or CR LF lines.
struct Written {
    Written(const LibraryRecord& record, bool crLf)
        : before(recordOf(record.recordNumber - 1, noWord, "before")),
          beforeText(record.recordNumber > 1 ? lines(formatRecord(before), crLf) : ""),
          text(lines(formatRecord(record), crLf)) {}

    static std::string lines(const std::string& text, bool crLf) { return crLf ? withCrLf(text) : text; }

    LibraryRecord before;
    std::string beforeText;
    std::string text;
};

// A library's lines, each without its line feed.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t feed = text.find('\n', at);
        lines.push_back(text.substr(at, feed - at));
        at = feed == std::string::npos ? text.size() : feed + 1;
    }
    return lines;
}

void expectRead(const LibraryRecord& read, const LibraryRecord& expected) {
    EXPECT_EQ(read.words, expected.words);
    EXPECT_EQ(read.storedText, expected.storedText);
    EXPECT_EQ(read.recordNumber, expected.recordNumber);
}

// Every record the writer writes is read back field by field, each word from its own slot,
// from the line it opens on, and from the line of any of its words (found in the written
// lines) as the record that word stands in.
TEST(RecordRoundTrip, EveryFieldOfARecordWrittenIsReadBack) {
    for (const Case& c : roundTripCases()) {
        for (const bool crLf : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (crLf ? ", in CR LF lines" : ""));
            const Written written(c.record, crLf);
            const std::vector<std::string> library = linesOf(written.beforeText + written.text);
            const auto lineOf = [&](std::int64_t k) -> std::string_view {
                if (k < 0 || k >= static_cast<std::int64_t>(library.size())) return "";
                return library[static_cast<std::size_t>(k)];
            };
            const auto opening = static_cast<std::int64_t>(linesOf(written.beforeText).size());
            expectRead(RecordReader(lineOf, opening).record(), c.record);
            if (opening > 0) expectRead(RecordReader(lineOf, 0).record(), written.before);

            const std::vector<std::string> recordLines = linesOf(formatRecord(c.record));
            for (std::size_t group = 0; group < recordGroups; ++group) {
                for (int slot = 1; slot <= recordGroupSlots; ++slot) {
                    const std::string& word = c.record.words[static_cast<std::size_t>(wordIndex(group, slot))];
                    const auto at = std::find(recordLines.begin(), recordLines.end(), word);
                    if (word.empty() || at == recordLines.end()) continue;  // a word the writer lost fails above
                    SCOPED_TRACE("from the word of group " + std::to_string(group) + ", slot " + std::to_string(slot));
                    const std::int64_t line = opening + (at - recordLines.begin());
                    expectRead(RecordReader<decltype(lineOf)>::whoseWordIsOn(lineOf, line, group, slot).record(),
                               c.record);
                    if (HasFailure()) return;  // one slot says it
                }
            }
        }
    }
}

// Every record the writer writes is read whole as the largest number of its library.
// Cut after any of its bytes, also between a CR and its LF, it is a torn record that the
// reader finds where it begins, after the record before it, whose number the next one
// follows: so the number is given again, to the record stored in its place.
TEST(RecordRoundTrip, ARecordWrittenIsFoundWholeAndFoundTornWhereverItIsCut) {
    for (const Case& c : roundTripCases()) {
        for (const bool crLf : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (crLf ? ", in CR LF lines" : ""));
            const int n = c.record.recordNumber;
            const Written written(c.record, crLf);
            const std::string& before = written.beforeText;
            const std::optional<int> numberBefore = n > 1 ? std::optional(n - 1) : std::nullopt;

            LibraryWalk afterBefore;
            afterBefore.feed(before);
            LibraryWalk whole = afterBefore;
            whole.feed(written.text);
            EXPECT_EQ(whole.finish(), (LibraryEnd{before.size() + written.text.size(), {}, false, false, n, {}}));

            for (std::size_t bytes = 1; bytes < written.text.size(); ++bytes) {
                LibraryWalk torn = afterBefore;
                torn.feed(std::string_view(written.text).substr(0, bytes));
                const LibraryEnd expected{before.size() + bytes, before.size(), false, false, numberBefore, {}};
                const LibraryEnd end = torn.finish();
                EXPECT_EQ(end, expected) << "cut after " << bytes << " bytes";
                if (end != expected) break;  // one cut says it
            }
        }
    }
}

}  // namespace
}  // namespace quor::library_format
