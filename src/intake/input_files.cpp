/*
 * Takes one round of input from the tagging process and turns it into the index that later steps
 * work on. The wait for the signal comes first, then both files are read to their limits and the
 * signal is set to 0. The rest works on a shared TextIndex: the counts step also copies the tagged
 * text into workText, so it has to run before the indexing step, which scans that copy for marks
 * and derives the masked text from the positions it finds.
 */
#include "intake/input_files.h"

#include <algorithm>
#include <thread>

#include "intake/comma_scan.h"
#include "intake/token_masks.h"
#include "platform/signals/interruption.h"
#include "platform/text/encoding.h"
#include "platform/text/gbk_marks.h"
#include "platform/text/leading_number.h"

namespace quor::intake {
namespace {

constexpr std::size_t maskedTextLimit = 799;  // the mask is built in an 800-byte buffer
constexpr std::size_t unreadChunkBytes = 4096;

// Judges single bytes, so either byte of a full-width space past the read limit counts as input
// that would be lost.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

// Reads the file up to its read limit, zero bytes and all, then looks through the rest of it
// (in chunks, so a huge file costs no memory) for bytes that would be lost.
InputText readInputText(const platform::FileSystem& files, std::string_view name, std::size_t limit) {
    InputText in;
    platform::File file = files.open(name, platform::OpenMode::readOnly);
    if (!file.isOpen()) {
        in.failure = file.failure();
        return in;
    }
    in.text = file.read(limit);
    // Starts at what was really read and carries on from chunk to chunk, so unreadByte is an
    // offset in the file: after 100 bytes read and three blanks, an "x" is reported at 103.
    std::size_t offset = in.text.size();
    const auto findUnread = [&](std::string_view bytes) {
        for (char c : bytes) {
            if (!isBlank(c)) {
                in.unreadByte = offset;
                return true;
            }
            ++offset;
        }
        return false;
    };
    for (std::string chunk = file.read(unreadChunkBytes); !chunk.empty(); chunk = file.read(unreadChunkBytes))
        if (findUnread(chunk)) break;
    return in;
}

void announceWait(const platform::FileSystem& files, platform::OpenFailure failure, platform::Notes* notes) {
    if (!notes) return;
    std::string text = "waiting for the signal file " + files.shownPath(signalFileName) + " to read 2 (data directory " +
                       platform::wholePath(files.dataDir());
    // With an error code, status does not throw, so a directory that cannot be examined does not
    // end the wait. The directory is judged before the open failure because a missing directory
    // explains that failure too.
    std::error_code ec;
    const auto dataDir = std::filesystem::status(files.dataDir(), ec);
    if (!std::filesystem::exists(dataDir))
        text += ", which does not exist: create it, or set QUOR_DATA_DIR to the directory that the tagging process "
                "writes to";
    else if (!std::filesystem::is_directory(dataDir)) text += ", which is not a directory";
    else if (failure != platform::OpenFailure::none) text += std::string("; the signal file ") + describe(failure);
    notes->say(text + ")");
}

// Between two reads of the signal file. False when the main window was closed meanwhile.
bool pauseBetweenPolls(platform::WindowSystem* windows, std::chrono::milliseconds interval) {
    if (!windows || !windows->hasDisplay()) {
        std::this_thread::sleep_for(interval);
        return true;
    }
    windows->waitForInput(std::chrono::nanoseconds(interval).count());
    while (windows->dispatchOne(true)) {
    }
    // Asked only after the queue is drained, so a close handled in this pause ends the wait before
    // another read.
    return !windows->quitPosted();
}

// The value as atoi reads it, 0 when there is none.
int atoiOf(std::string_view text) { return platform::leadingNumber(text).value_or(0); }

}  // namespace

int signalValue(std::string_view text) { return atoiOf(text); }

// A view into `input`, which must outlive it; without a zero byte, find gives npos and the whole
// text is taken.
std::string_view takenText(const InputText& input) {
    const std::string_view text = input.text;
    return text.substr(0, text.find('\0'));
}

bool waitForInputSignal(const platform::FileSystem& files, platform::Console& console,
                        std::chrono::milliseconds interval, std::optional<int> maxPolls, platform::Notes* notes,
                        platform::WindowSystem* windows) {
    // A limit of 0 gives up without any read.
    for (int polls = 0; !maxPolls || polls < *maxPolls; ++polls) {
        platform::stopIfInterrupted();
        // No pause before the first read, so a signal already there is taken at once; three polls
        // make two pauses.
        if (polls > 0 && !pauseBetweenPolls(windows, interval)) return false;
        platform::File signal = files.open(signalFileName, platform::OpenMode::readOnly);
        if (signal.isOpen() && signalValue(signal.read(signalBytes)) == 2) return true;
        if (polls == 0) announceWait(files, signal.failure(), notes);
        if (!signal.isOpen()) {
            console.write(fileOpenFailure);
            console.flush();
        }
    }
    return false;
}

InputNames inputNames(const platform::FileSystem& files) {
    // In the order of InputNames' fields (counts, signal, tagged): all are strings, so a swap
    // would compile and put the wrong file in the messages.
    return {files.shownPath(paramsFileName), files.shownPath(signalFileName), files.shownPath(taggedTextFileName)};
}

InputRead readInputFiles(const platform::FileSystem& files, platform::Console& console) {
    InputRead input;
    input.names = inputNames(files);
    input.tagged = readInputText(files, taggedTextFileName, taggedTextBytes);
    if (input.tagged.failure != platform::OpenFailure::none) console.write(fileOpenFailure);
    input.counts = readInputText(files, paramsFileName, paramsTextBytes);
    if (input.counts.failure != platform::OpenFailure::none) console.write(fileOpenFailure);
    // Written only after both reads, and even when one of them failed, so the signal is used up
    // either way.
    const auto acknowledgement = files.write(signalFileName, "0", platform::OpenMode::createTruncate);
    input.acknowledged = static_cast<bool>(acknowledgement);
    if (!input.acknowledged) {
        input.whyNotAcknowledged = input.names.signal + " " + acknowledgement.why;
        console.write(fileOpenFailure);
    }
    console.flush();
    return input;
}

void parseSentenceWordCounts(TextIndex& text, platform::Console& console) {
    text.workText = text.taggedText;
    const std::string& params = text.sentenceParamsText;
    const std::vector<int> commas = commaPositions(params);

    text.sentenceWordCounts = {};
    // With two commas or more, each number is closed by its comma: "3,5,2," has commas at 1, 3 and
    // 5 and gives 3, 5 and 2. Otherwise the text is one sentence, so "7" and "7," both give 7.
    if (commas.size() > 1) {
        const std::size_t n = std::min(commas.size(), maxSentences);
        text.sentenceCount = static_cast<int>(n);
        std::size_t from = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto comma = static_cast<std::size_t>(commas[i]);
            text.sentenceWordCounts[i] = atoiOf(std::string_view(params).substr(from, comma - from));
            from = comma + 1;
        }
    } else {
        text.sentenceCount = 1;
        text.sentenceWordCounts[0] = atoiOf(std::string_view(params).substr(0, params.find(',')));
    }

    console.write("----------p001-----------");
    for (int i = 0; i < text.sentenceCount; ++i) console.printf("%d---", text.sentenceWordCounts[static_cast<std::size_t>(i)]);
    console.printf("----n036------%d-------str000-------", text.sentenceCount);
    console.write(text.workText);
}

std::string spliceByPositions(std::string_view text, std::string_view fill, const std::vector<int>& starts,
                              const std::vector<int>& lengths) {
    std::string out(text);
    if (starts.empty()) return out;
    const auto fillAt = [&](std::size_t j) { return j < fill.size() ? fill[j] : '@'; };
    for (std::size_t i = 0; i < starts.size() && i < lengths.size(); ++i) {
        const auto from = static_cast<std::size_t>(std::max(starts[i], 0));
        // A negative length gives an empty range: start 10 with length -10 ends at 0, and nothing
        // is filled. Clamping before the cast keeps a negative sum from becoming a huge offset.
        const auto to = static_cast<std::size_t>(std::max(starts[i] + lengths[i], 0));
        for (std::size_t j = from; j < to && j < out.size(); ++j) out[j] = fillAt(j);
    }
    for (auto j = static_cast<std::size_t>(std::max(starts.back(), 0)); j < out.size(); ++j) out[j] = fillAt(j);
    return out;
}

void indexTaggedText(TextIndex& text) {
    // Comes before the scan and the masked copy, so that both see the same text.
    readMasksAsZero(text.workText);
    std::vector<int> ends;
    text.annotationStartPositions.clear();
    const std::string_view work = text.workText;
    for (std::size_t i = platform::findMark(work, "$_"); i < work.size();
         i = platform::findMark(work, "$_", i + 1)) {
        if (work[i] == '$') ends.push_back(static_cast<int>(i));
        else text.annotationStartPositions.push_back(static_cast<int>(i));
    }
    text.tokenEndPositionsCopy = {};
    for (std::size_t k = 0; k < ends.size() && k < maxTokens; ++k) text.tokenEndPositionsCopy[k] = ends[k];
    text.annotationLengths.clear();
    // Pairs the k-th "_" with the k-th "$". In "ab_n$c_v$" the starts are 2 and 6 and the ends 4
    // and 8, so both lengths are 2. A "_" without a partner gets minus its own start, which the
    // splice treats as empty.
    for (std::size_t k = 0; k < text.annotationStartPositions.size(); ++k)
        text.annotationLengths.push_back((k < ends.size() ? ends[k] : 0) - text.annotationStartPositions[k]);
    // Moved last, since the loops above still read `ends`.
    text.tokenEndPositions.assign(std::move(ends));

    const std::string maskFill(tokenEndLimit, '@');
    // Cut at the front only, so positions in the whole text still fit, and those past the cut
    // change nothing. "ab_n$c_v$" becomes "ab@@$c@@@": everything from the last "_" on is masked,
    // its "$" included.
    const std::string_view head = std::string_view(text.workText).substr(0, maskedTextLimit);
    text.maskedText = spliceByPositions(head, maskFill, text.annotationStartPositions, text.annotationLengths);
}

}  // namespace quor::intake
