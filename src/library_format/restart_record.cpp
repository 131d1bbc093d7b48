#include "library_format/restart_record.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "library_format/library_files.h"
#include "platform/text/checksum.h"

namespace quor::library_format {
namespace {

constexpr std::string_view head = "quor restart ";
constexpr std::size_t checksumDigits = 8;

std::string checksumOf(std::string_view fields) {
    char hex[checksumDigits + 1];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(platform::crc32(fields)));
    return hex;
}

// A record number as the store writes it: digits without a leading zero, within the int range.
bool readNumber(std::string_view digits, int& number) {
    if (digits.empty() || digits[0] == '0') return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

// Whether `name` is one of the names the library is kept aside under: "quor00k.K.txt".
bool isKeptAsideName(std::string_view name, std::string_view libraryFile) {
    const std::size_t dot = libraryFile.rfind('.');
    const std::string before = std::string(libraryFile.substr(0, dot)) + ".";
    const std::string_view after = dot == std::string_view::npos ? std::string_view{} : libraryFile.substr(dot);
    if (name.size() < before.size() + after.size() || !name.starts_with(before) || !name.ends_with(after)) return false;
    int k = 0;
    return readNumber(name.substr(before.size(), name.size() - before.size() - after.size()), k) &&
           keptAsideName(libraryFile, k) == name;
}

}  // namespace

std::string restartRecordOf(const RestartIntent& intent) {
    const std::string fields = std::string(head) + std::to_string(intent.question) + " " + intent.keptAs;
    return fields + " " + checksumOf(fields) + "\n";
}

RestartRecordReading readRestartRecord(std::string_view bytes, std::string_view libraryFile) {
    // quor writes one line: the start of one, or one damaged, and nothing after it.
    const std::size_t lineEnd = bytes.find('\n');
    const bool quors = (bytes.starts_with(head) || head.starts_with(bytes)) &&
                       (lineEnd == std::string_view::npos || lineEnd + 1 == bytes.size());
    RestartRecordReading reading{quors ? RestartRecordKind::quors : RestartRecordKind::foreign, {}};
    if (!quors || !bytes.ends_with('\n')) return reading;
    const std::string_view line = bytes.substr(0, bytes.size() - 1);
    const std::size_t lastSpace = line.rfind(' ');
    const std::string_view fields = line.substr(0, lastSpace);
    if (lastSpace == std::string_view::npos || line.substr(lastSpace + 1) != checksumOf(fields)) return reading;
    const std::string_view rest = fields.substr(head.size());
    const std::size_t space = rest.find(' ');
    RestartIntent intent;
    if (space == std::string_view::npos || !readNumber(rest.substr(0, space), intent.question)) return reading;
    intent.keptAs = rest.substr(space + 1);
    if (!isKeptAsideName(intent.keptAs, libraryFile)) return reading;
    return {RestartRecordKind::whole, intent};
}

}  // namespace quor::library_format
