#include "library_format/record_writer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "library_format/library_end.h"
#include "support/named_libraries.h"

namespace quor::library_format {
namespace {

using testing::withCrLf;

LibraryRecord recordOf(int number, std::string_view word, const std::string& text) {
    LibraryRecord r;
    r.words.fill(std::string(word));
    r.storedText = text;
    r.recordNumber = number;
    return r;
}

// Every record the writer writes is read back whole, as the largest number of its library.
// Cut after any of its bytes, also between a CR and its LF, it is a torn record that the
// reader finds where it begins, after the record before it, whose number the next one
// follows: so the number is given again, to the record stored in its place.
TEST(RecordRoundTrip, ARecordWrittenIsReadBackWholeAndFoundTornWhereverItIsCut) {
    const std::string longestToken = "我我我我我我我我我_ss00100400rr";
    ASSERT_EQ(longestToken.size(), tokenByteLimit);
    std::string longestText;
    while (longestText.size() < storedTextLimit) longestText += "t_ss00100400rr$";
    longestText.resize(storedTextLimit);

    struct Case {
        const char* name;
        LibraryRecord record;
    };
    const Case cases[] = {
        {"empty slots and text", recordOf(1, "", "")},
        {"the longest token in every slot and the longest text", recordOf(999, longestToken, longestText)},
        {"a token in every slot", recordOf(1000, "吃_ss00200400v", "吃_ss00200400v$")},
        {"the largest number a record after it leaves room for", recordOf(2147483646, "", "text")},
    };
    for (const Case& c : cases) {
        for (const bool crLf : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (crLf ? ", in CR LF lines" : ""));
            const auto lines = [&](const std::string& text) { return crLf ? withCrLf(text) : text; };
            const int n = c.record.recordNumber;
            // The record before it, if any.
            const std::string before = n > 1 ? lines(formatRecord(recordOf(n - 1, "", "before"))) : "";
            const std::optional<int> numberBefore = n > 1 ? std::optional(n - 1) : std::nullopt;
            const std::string written = lines(formatRecord(c.record));

            LibraryWalk afterBefore;
            afterBefore.feed(before);
            LibraryWalk whole = afterBefore;
            whole.feed(written);
            EXPECT_EQ(whole.finish(), (LibraryEnd{before.size() + written.size(), {}, false, false, n}));

            for (std::size_t bytes = 1; bytes < written.size(); ++bytes) {
                LibraryWalk torn = afterBefore;
                torn.feed(std::string_view(written).substr(0, bytes));
                const LibraryEnd expected{before.size() + bytes, before.size(), false, false, numberBefore};
                const LibraryEnd end = torn.finish();
                EXPECT_EQ(end, expected) << "cut after " << bytes << " bytes";
                if (end != expected) break;  // one cut says it
            }
        }
    }
}

}  // namespace
}  // namespace quor::library_format
