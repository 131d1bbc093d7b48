// The record of a restart's intent, a small file beside the question library
// (library_files.h): written and put on the disk before the restarting question is appended,
// removed once the restart is done. It names the question's number and the name the old
// library is kept under, with a checksum of both, so that a record cut short or damaged is
// told from a whole one: only a whole record says that a restart may have passed its append.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::library_format {

struct RestartIntent {
    int question = 0;    // the restarting question's record number
    std::string keptAs;  // the name the old library is kept under, "quor00k.1.txt"

    bool operator==(const RestartIntent&) const = default;
};

// "quor restart 1001 quor00k.1.txt 86acfd0f\n": the fields, then the CRC-32 of what stands
// before it, in hexadecimal.
std::string restartRecordOf(const RestartIntent& intent);

// The bytes read of a file under the record's name: more than the longest record quor writes
// (its numbers the largest int), so that a longer file is told from a record.
inline constexpr std::size_t restartRecordBytes = 256;

// The least question a record names: quor has restarted its question library past 1000 since
// it first wrote records. A fact of the format, like the files it names: a store that comes to
// restart later still writes records that read so, and the records on the disk of an earlier
// one stay quor's.
inline constexpr int leastRecordedQuestion = 1001;

// What a file under the record's name holds. quor writes only "quor restart N quor00k.K.txt
// XXXXXXXX\n": N a question from leastRecordedQuestion on, K from 1, both as quor writes a
// number (digits within the int range, without a sign or a leading zero), and eight lowercase
// hexadecimal digits.
enum class RestartRecordKind {
    whole,    // such a record of a restart of `libraryFile`, proven by its checksum
    quors,    // a start of one (empty too), or one whose checksum is wrong: quor's, naming nothing
    foreign,  // anything else: the user's file, never written over or removed
};

struct RestartRecordReading {
    RestartRecordKind kind = RestartRecordKind::foreign;
    RestartIntent intent;  // of a whole record
};

RestartRecordReading readRestartRecord(std::string_view bytes, std::string_view libraryFile);

}  // namespace quor::library_format
