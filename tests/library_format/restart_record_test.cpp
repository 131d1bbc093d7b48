#include "library_format/restart_record.h"

#include <gtest/gtest.h>

#include <string>

#include "library_format/library_files.h"

namespace quor::library_format {
namespace {

// Its checksum is the CRC-32 of what stands before it, as zlib's crc32 gives it.
const std::string whole1001 = "quor restart 1001 quor00k.1.txt 86acfd0f\n";

TEST(RestartRecord, IsWrittenAsOneLineWithItsChecksum) {
    EXPECT_EQ(restartRecordOf({1001, "quor00k.1.txt"}), whole1001);
    EXPECT_EQ(restartRecordOf({1001, "quor00k.2.txt"}), "quor restart 1001 quor00k.2.txt c10c87df\n");
}

// Only a whole record of the library's restart names one, and only as quor writes it: a
// question past 1000 and a name aside numbered from 1, both as quor writes a number. Any
// start of a record quor writes, and a line of its shape whose checksum is wrong, is quor's
// and names nothing; anything else is someone else's file, a line of that shape naming what
// quor never writes too. Each row with a checksum of its own fields gives it as zlib's crc32
// does, so that only what the row names sets it apart.
TEST(RestartRecord, OnlyARecordQuorWritesIsQuors) {
    const auto read = [](const std::string& bytes) { return readRestartRecord(bytes, questionLibrary.library); };
    const RestartRecordReading whole = read(whole1001);
    EXPECT_EQ(whole.kind, RestartRecordKind::whole);
    EXPECT_EQ(whole.intent, (RestartIntent{1001, "quor00k.1.txt"}));
    // The longest record quor writes, its numbers the largest int.
    const std::string longest = "quor restart 2147483647 quor00k.2147483647.txt e6f80eb6\n";
    EXPECT_EQ(read(longest).intent, (RestartIntent{2147483647, "quor00k.2147483647.txt"}));
    for (const std::string& record : {whole1001, longest})
        for (std::size_t bytes = 0; bytes < record.size(); ++bytes) {
            SCOPED_TRACE(record.substr(0, bytes));
            EXPECT_EQ(read(record.substr(0, bytes)).kind, RestartRecordKind::quors);
        }
    const RestartRecordKind quors = RestartRecordKind::quors;
    const RestartRecordKind foreign = RestartRecordKind::foreign;
    const struct {
        const char* name;
        std::string bytes;
        RestartRecordKind kind;
    } cases[] = {
        {"another number under the same checksum", "quor restart 1002 quor00k.1.txt 86acfd0f\n", quors},
        {"another checksum", "quor restart 1001 quor00k.1.txt 00000000\n", quors},
        {"the start of a question quor restarts at", "quor restart 100", quors},
        {"the start of a question past the largest int", "quor restart 2147483648", foreign},
        {"its checksum in capitals", "quor restart 1001 quor00k.1.txt 86ACFD0F\n", foreign},
        {"a checksum of nine digits", "quor restart 1001 quor00k.1.txt 86acfd0f0\n", foreign},
        {"a line end of CR LF", "quor restart 1001 quor00k.1.txt 86acfd0f\r\n", foreign},
        {"more after its line", whole1001 + "x", foreign},
        {"a second line", whole1001 + "notes\n", foreign},
        {"a line past 256 bytes that starts as a record", "quor restart " + std::string(300, '1') + "\nnotes\n",
         foreign},
        {"a line past 256 bytes without a line end", "quor restart " + std::string(300, 'x'), foreign},
        {"one line of notes", "quor restart notes: keep the old library\n", foreign},
        {"notes of someone's", "my notes\n", foreign},
        {"the head in capitals", "QUOR restart 1001 quor00k.1.txt 86acfd0f\n", foreign},
        {"two spaces", "quor restart  1001 quor00k.1.txt 86acfd0f\n", foreign},
        {"a question that does not restart", "quor restart 26 quor00k.1.txt 7cf29e36\n", foreign},
        // The least question a record names is the format's, whatever the store restarts at.
        {"the question 1000", "quor restart 1000 quor00k.1.txt 3f5726e7\n", foreign},
        {"a question numbered 0", "quor restart 0 quor00k.1.txt fe3f9683\n", foreign},
        {"a question with a sign", "quor restart +1001 quor00k.1.txt ab48ef21\n", foreign},
        {"a question with a leading zero", "quor restart 01001 quor00k.1.txt 12fd4f07\n", foreign},
        {"a question past the largest int", "quor restart 2147483648 quor00k.1.txt ad9d1ba6\n", foreign},
        {"a name aside with a sign", "quor restart 1001 quor00k.-1.txt 82e870d9\n", foreign},
        {"a name aside with a leading zero", "quor restart 1001 quor00k.01.txt 3da0619c\n", foreign},
        {"a name aside numbered 0", "quor restart 1001 quor00k.0.txt bbccd4bf\n", foreign},
        {"a name aside past the largest int", "quor restart 1001 quor00k.2147483648.txt e97ad1ec\n", foreign},
        {"the library's own name", "quor restart 1001 quor00k.txt ba85c8a2\n", foreign},
        {"a name outside the folder", "quor restart 1001 ../quor00k.1.txt f954608c\n", foreign},
        {"the name of another library", "quor restart 1001 data00.1.txt c1a5f688\n", foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.bytes).kind, c.kind);
    }
}

}  // namespace
}  // namespace quor::library_format
