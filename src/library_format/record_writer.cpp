/*
 * Builds a record's text by walking the shared list of places, so the order of lines is decided
 * there and not here. Fields are written as they stand: a line feed inside one would shift every
 * later line, which is what cutting texts with recordField prevents.
 */
#include "library_format/record_writer.h"

#include "platform/text/gbk_marks.h"

namespace quor::library_format {
namespace {

std::string lineAt(const LibraryRecord& r, const record::Place& place) {
    switch (place.field) {
    case record::Field::opening: return "";
    case record::Field::word: return r.words[static_cast<std::size_t>(place.word)];
    case record::Field::text: return r.storedText;
    case record::Field::reservedText: return std::string(record::reservedText);
    case record::Field::reservedNumber: return std::string(record::reservedNumber);
    case record::Field::number: return std::to_string(r.recordNumber);
    }
    return "";
}

}  // namespace

std::string formatRecord(const LibraryRecord& r) {
    std::string out;
    for (const record::Place& place : record::places) {
        out += lineAt(r, place);
        out += '\n';
    }
    return out;
}

std::string recordField(std::string_view text, std::size_t limit) {
    std::string out;
    for (char c : text)
        if (!platform::isControlByte(c)) out += c;
    // Cut after the control bytes are dropped, so only kept bytes count: "a\tbc" with limit 2
    // gives "ab".
    if (out.size() > limit) out.resize(limit);
    return out;
}

}  // namespace quor::library_format
