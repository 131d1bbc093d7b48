#include "library_format/record_writer.h"

#include "platform/text/gbk_marks.h"

namespace quor::library_format {

std::string formatRecord(const LibraryRecord& r) {
    std::string out;
    for (std::size_t place = 0; place < record::lines; ++place) {
        if (place == record::textLine) out += r.storedText;
        else if (place == record::reservedTextLine) out += record::reservedText;
        else if (place == record::numberLine) out += std::to_string(r.recordNumber);
        else if (place >= record::firstNumberLine) out += record::reservedNumber;
        else if (place >= record::firstWordLine) out += r.words[place - record::firstWordLine];
        out += '\n';  // the opening line stays empty
    }
    return out;
}

std::string recordField(std::string_view text, std::size_t limit) {
    std::string out;
    for (char c : text)
        if (!platform::isControlByte(c)) out += c;
    if (out.size() > limit) out.resize(limit);
    return out;
}

}  // namespace quor::library_format
