#include "dialogue/sentence_library.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <optional>

#include "dialogue/library_tail.h"
#include "platform/encoding.h"
#include "world/world.h"

namespace quor::dialogue {
namespace {

// Enough of a library's end to hold its last record-number line.
constexpr std::size_t tailBytes = 64;

std::string withoutControlBytes(std::string_view text, std::size_t limit) {
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) out += c;
    }
    if (out.size() > limit) out.resize(limit);
    return out;
}

std::string shown(std::string_view gbkName) { return platform::gbkToUtf8(gbkName); }

// The whole path of a file, for a message about what the file system refused.
std::string shownPath(const platform::FileSystem& files, std::string_view gbkName) {
    const auto path = files.resolve(gbkName);
    if (!path) return shown(gbkName);
    std::error_code ec;
    const auto whole = std::filesystem::absolute(*path, ec);
    return (ec ? *path : whole).lexically_normal().string();
}

// A decimal number as "%d" reads it: blanks, a sign, digits; nullopt when there is none.
std::optional<int> leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The number in the count file; a missing file is an empty library and is created at 0.
std::optional<int> readCount(const platform::FileSystem& files, std::string_view countFile) {
    if (!files.exists(countFile)) {
        if (!files.replaceAtomically(countFile, "0"))
            throw LibraryError("cannot create the count file " + shownPath(files, countFile));
        return 0;
    }
    const auto text = files.readUpTo(countFile, tailBytes);
    if (!text) throw LibraryError("cannot read the count file " + shownPath(files, countFile));
    const auto count = leadingNumber(*text);
    if (count && *count < 0)
        throw LibraryError(shown(countFile) + " holds the record number " + std::to_string(*count) +
                           ", below 0, so no record can be numbered after it");
    return count;
}

// A file that is there but may not be written (a link, a directory, another kind of file)
// is refused before either file of the library is touched.
void refuseUnwritable(const platform::FileSystem& files, const LibraryFiles& names) {
    for (const std::string_view file : {names.library, names.count})
        if (const auto why = files.whyNotWritable(file); why != platform::OpenFailure::none)
            throw LibraryError(shownPath(files, file) + " " + platform::describe(why));
}

// A record whose append was cut short is dropped, so that the next one follows the last
// whole record instead of the torn piece.
void dropTornRecord(const platform::FileSystem& files, platform::Notes& notes, std::string_view libraryFile) {
    if (!files.exists(libraryFile)) return;
    platform::File reader = files.open(libraryFile, platform::OpenMode::readOnly);
    const auto size = reader.size();
    if (!size || !reader.seekToTail(libraryTailBytes()))
        throw LibraryError("cannot read the library file " + shownPath(files, libraryFile));
    const auto kept = tornLibraryLength(reader.read(libraryTailBytes()), *size);
    if (!kept) return;
    if (!files.open(libraryFile, platform::OpenMode::readWrite).truncate(*kept))
        throw LibraryError("cannot drop the record cut short at the end of " + shownPath(files, libraryFile));
    notes.say(shownPath(files, libraryFile) + " ended in a record cut short: its last " +
              std::to_string(*size - *kept) + " bytes were dropped, back to its last whole record");
}

// The question library restarted (it holds only the restart text) numbers from 0, whatever
// its count file says: a run may have ended before it wrote that count.
bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names) {
    return names.restartsAboveLimit && files.readUpTo(names.library, restartText.size() + 1) == restartText;
}

// The number of the library's last whole record, when its file ends with one. A run that
// died after appending a record but before counting it left it there.
std::optional<int> lastRecordNumber(const platform::FileSystem& files, std::string_view libraryFile) {
    const auto tail = files.readTail(libraryFile, tailBytes);
    if (!tail || tail->empty() || tail->back() != '\n') return std::nullopt;
    std::string_view text(*tail);
    text.remove_suffix(1);
    const auto lineStart = text.rfind('\n');
    if (lineStart == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(lineStart + 1);
    if (line.empty()) return std::nullopt;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(line[i])) && !(i == 0 && line[i] == '-' && line.size() > 1))
            return std::nullopt;
    return leadingNumber(line);
}

// "quor00k.txt" kept as "quor00k.1.txt", or the first number not taken yet.
std::string keptName(const platform::FileSystem& files, std::string_view libraryFile) {
    const auto dot = libraryFile.rfind('.');
    const std::string_view stem = libraryFile.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : libraryFile.substr(dot);
    for (int k = 1;; ++k) {
        std::string name = std::string(stem) + "." + std::to_string(k) + std::string(extension);
        if (!files.exists(name)) return name;
    }
}

void restartQuestionLibrary(const platform::FileSystem& files, std::string_view libraryFile) {
    const std::string kept = keptName(files, libraryFile);
    if (!files.rename(libraryFile, kept))
        throw LibraryError("cannot keep " + shownPath(files, libraryFile) + " as " + shown(kept));
    if (!files.replaceAtomically(libraryFile, restartText))
        throw LibraryError("cannot restart the library file " + shownPath(files, libraryFile));
}

}  // namespace

std::string formatRecord(const LibraryRecord& r) {
    std::string out = "\n";
    for (const auto& word : r.words) out += word + "\n";
    out += r.storedText + "\n";
    out += r.reservedText + "\n";
    for (int n : {r.reservedInt1, r.reservedInt2, r.reservedInt3, r.recordNumber}) out += std::to_string(n) + "\n";
    return out;
}

LibraryRecord recordOfSentence(const World& world, std::string_view sentenceText, int n) {
    LibraryRecord r;
    std::size_t i = 0;
    for (int component : recordGroupComponents)
        for (int k = 1; k <= 8; ++k) r.words[i++] = withoutControlBytes(world.sentence.slots.slot(component, k).token, recordWordLimit);
    r.storedText = withoutControlBytes(sentenceText, storedTextLimit);
    r.recordNumber = n;
    return r;
}

void storeInLibrary(World& world, LibraryId id, std::string_view sentenceText) {
    SentenceLibrary& library = world.dialogue.library(id);
    const LibraryFiles& names = filesOf(id);
    const auto& files = world.os.files;
    if (library.recordCount >= storeLimit) return;

    // A number at the integer limit leaves none for another record: refused before
    // anything is written.
    const auto refuseAtLimit = [](int number, std::string_view file) {
        if (number == INT_MAX)
            throw LibraryError(shown(file) + " holds the record number " + std::to_string(INT_MAX) +
                               ", the largest there is, so no further record can be numbered");
    };
    refuseUnwritable(files, names);
    dropTornRecord(files, world.os.notes, names.library);
    const auto stored = lastRecordNumber(files, names.library);
    if (stored) refuseAtLimit(*stored, names.library);
    // A count file without a number leaves the last number of this run (0 before the first).
    int last = readCount(files, names.count).value_or(library.recordCount);
    refuseAtLimit(last, names.count);
    if (isFreshRestart(files, names)) last = 0;
    if (stored && *stored > last) last = *stored;
    const int n = last + 1;
    library.recordCount = n;

    const LibraryRecord record = recordOfSentence(world, sentenceText, n);
    if (n >= 0 && n < heldRecords) library.recordAt(n) = record;
    if (!files.appendSynced(names.library, formatRecord(record)))
        throw LibraryError("cannot append to the library file " + shownPath(files, names.library));

    // A restart counts 0 before it moves the library aside: a run that ends between the two
    // leaves a library whose last record outnumbers its count, or a fresh one, and either
    // way the next question is numbered once.
    const bool restarts = names.restartsAboveLimit && n > storeLimit;
    if (!files.replaceAtomically(names.count, std::to_string(restarts ? 0 : n)))
        throw LibraryError("cannot write the count file " + shownPath(files, names.count));
    if (restarts) restartQuestionLibrary(files, names.library);
    world.os.console.printf("%d", n);
}

}  // namespace quor::dialogue
