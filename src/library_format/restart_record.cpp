#include "library_format/restart_record.h"

#include <charconv>
#include <climits>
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

// How the bytes go on from a piece of the record's grammar.
enum class Step {
    on,   // the piece stands whole, and the bytes go on after it
    cut,  // the bytes end before it, or inside it where it could still be whole
    off,  // they leave the grammar
};

// Walks the bytes along the record, one piece after another.
class RecordWalk {
public:
    explicit RecordWalk(std::string_view bytes) : rest_(bytes) {}

    std::string_view rest() const { return rest_; }

    Step text(std::string_view piece) {
        if (rest_.size() < piece.size()) return piece.starts_with(rest_) ? Step::cut : Step::off;
        if (!rest_.starts_with(piece)) return Step::off;
        rest_.remove_prefix(piece.size());
        return Step::on;
    }

    // A number as quor writes it, `least` or more. Cut short, any digits of such a number
    // can still become one: quor's numbers run to the largest int, with room for more digits.
    Step number(int least, int& value) {
        std::size_t digits = 0;
        while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') ++digits;
        if (digits == 0) return rest_.empty() ? Step::cut : Step::off;
        long long read = 0;
        if (rest_[0] == '0' || std::from_chars(rest_.data(), rest_.data() + digits, read).ec != std::errc() ||
            read > INT_MAX)
            return Step::off;
        if (digits == rest_.size()) return Step::cut;
        if (read < least) return Step::off;
        value = static_cast<int>(read);
        rest_.remove_prefix(digits);
        return Step::on;
    }

    Step checksum() {
        std::size_t digits = 0;
        while (digits < checksumDigits && digits < rest_.size() &&
               ((rest_[digits] >= '0' && rest_[digits] <= '9') || (rest_[digits] >= 'a' && rest_[digits] <= 'f')))
            ++digits;
        if (digits < checksumDigits) return digits == rest_.size() ? Step::cut : Step::off;
        rest_.remove_prefix(digits);
        return Step::on;
    }

private:
    std::string_view rest_;
};

}  // namespace

std::string restartRecordOf(const RestartIntent& intent) {
    const std::string fields = std::string(head) + std::to_string(intent.question) + " " + intent.keptAs;
    return fields + " " + checksumOf(fields) + "\n";
}

RestartRecordReading readRestartRecord(std::string_view bytes, std::string_view libraryFile) {
    const AroundTheNumberAside aside = aroundTheNumberAside(libraryFile);
    RecordWalk walk(bytes);
    int question = 0;
    int k = 0;
    Step step = walk.text(head);
    if (step == Step::on) step = walk.number(leastRecordedQuestion, question);
    if (step == Step::on) step = walk.text(" " + aside.before);
    if (step == Step::on) step = walk.number(1, k);
    if (step == Step::on) step = walk.text(aside.after + " ");
    if (step == Step::on) step = walk.checksum();
    if (step == Step::on) step = walk.text("\n");
    if (step == Step::cut) return {RestartRecordKind::quors, {}};
    // quor writes one line and nothing after it.
    if (step == Step::off || !walk.rest().empty()) return {RestartRecordKind::foreign, {}};
    // The line is the fields, a space, the checksum and its end.
    const std::string_view fields = bytes.substr(0, bytes.size() - checksumDigits - 2);
    if (bytes.substr(fields.size() + 1, checksumDigits) != checksumOf(fields)) return {RestartRecordKind::quors, {}};
    return {RestartRecordKind::whole, {question, keptAsideName(libraryFile, k)}};
}

}  // namespace quor::library_format
