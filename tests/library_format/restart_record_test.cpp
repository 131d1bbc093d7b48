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

// Only a whole record of the library's restart names one: any start of it, one damaged, or
// one naming a name the library is not kept aside under is quor's and names nothing; what
// starts otherwise, or holds more than one line, is someone else's file.
TEST(RestartRecord, OnlyAWholeRecordNamesARestart) {
    const auto read = [](const std::string& bytes) { return readRestartRecord(bytes, questionLibrary.library); };
    const RestartRecordReading whole = read(whole1001);
    EXPECT_EQ(whole.kind, RestartRecordKind::whole);
    EXPECT_EQ(whole.intent, (RestartIntent{1001, "quor00k.1.txt"}));
    for (std::size_t bytes = 0; bytes < whole1001.size(); ++bytes) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(read(whole1001.substr(0, bytes)).kind, RestartRecordKind::quors);
    }
    const struct {
        const char* name;
        std::string bytes;
        RestartRecordKind kind;
    } cases[] = {
        {"another number under the same checksum", "quor restart 1002 quor00k.1.txt 86acfd0f\n", RestartRecordKind::quors},
        {"its checksum in capitals", "quor restart 1001 quor00k.1.txt 86ACFD0F\n", RestartRecordKind::quors},
        {"more after its line", whole1001 + "x", RestartRecordKind::foreign},
        // Each with the checksum of its own fields, so that only the name refuses it.
        {"the library's own name", restartRecordOf({1001, "quor00k.txt"}), RestartRecordKind::quors},
        {"a name outside the folder", restartRecordOf({1001, "../quor00k.1.txt"}), RestartRecordKind::quors},
        {"the name of another library", restartRecordOf({1001, "data00.1.txt"}), RestartRecordKind::quors},
        {"a number aside with a leading zero", restartRecordOf({1001, "quor00k.01.txt"}), RestartRecordKind::quors},
        {"aside as 0", restartRecordOf({1001, "quor00k.0.txt"}), RestartRecordKind::quors},
        {"a question numbered 0", "quor restart 0 quor00k.1.txt fe3f9683\n", RestartRecordKind::quors},
        {"notes of someone's", "my notes\n", RestartRecordKind::foreign},
        {"the head in capitals", "QUOR restart 1001 quor00k.1.txt 86acfd0f\n", RestartRecordKind::foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.bytes).kind, c.kind);
    }
    EXPECT_EQ(read(restartRecordOf({2147483647, "quor00k.12.txt"})).intent, (RestartIntent{2147483647, "quor00k.12.txt"}));
}

}  // namespace
}  // namespace quor::library_format
