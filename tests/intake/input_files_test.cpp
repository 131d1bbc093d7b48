#include "intake/input_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/encoding.h"
#include "support/test_world.h"

namespace quor::intake {
namespace {

using quor::testing::TestWorld;

TEST(Handshake, OnlyALeadingTwoEndsTheWait) {
    struct Case { const char* signal; bool ends; };
    const Case cases[] = {{"2", true}, {"2\r\n", true}, {"02", true}, {"20", false}, {"0", false}, {"", false}, {"x2", false},
                         // Values past the int range do not wrap round to 2.
                         {"4294967298", false}, {"-4294967294", false}};
    for (const auto& c : cases) {
        TestWorld t;
        t.os.files.write(signalFileName, c.signal, platform::OpenMode::createTruncate);
        EXPECT_EQ(waitForInputSignal(t.os.files, t.os.console, std::chrono::milliseconds(0), 3), c.ends) << c.signal;
        EXPECT_EQ(t.log(), "");
    }
}

TEST(Handshake, AMissingSignalFileIsReportedOnEveryPoll) {
    TestWorld t;
    EXPECT_FALSE(waitForInputSignal(t.os.files, t.os.console, std::chrono::milliseconds(0), 2));
    EXPECT_EQ(t.log(), "创建文件失败！创建文件失败！");
}

// The signal file is read again only after the pause: a wait without one keeps a processor
// busy and prints "创建文件失败！" without end while the file is missing.
TEST(Handshake, TheWaitPausesBetweenReads) {
    TestWorld t;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(waitForInputSignal(t.os.files, t.os.console, std::chrono::milliseconds(40), 3));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(80));
    EXPECT_EQ(t.log(), "创建文件失败！创建文件失败！创建文件失败！");
}

TEST(Handshake, ReadingTheInputAcknowledgesWithZero) {
    TestWorld t;
    t.os.files.write(signalFileName, "2", platform::OpenMode::createTruncate);
    t.os.files.write(taggedTextFileName, "走_ss00200001v$", platform::OpenMode::createTruncate);
    t.os.files.write(paramsFileName, "1,", platform::OpenMode::createTruncate);
    const InputRead input = readInputFiles(t.os.files, t.os.console);
    EXPECT_EQ(input.tagged.text, "走_ss00200001v$");
    EXPECT_EQ(input.counts.text, "1,");
    EXPECT_TRUE(input.acknowledged);
    EXPECT_EQ(t.os.files.readUpTo(signalFileName, 100).value(), "0");
    // A refusal names the files by their whole paths.
    const std::string dataDir = std::filesystem::absolute(t.dir.data()).lexically_normal().string();
    EXPECT_EQ(input.names.counts, dataDir + "/" + platform::gbkToUtf8(paramsFileName.substr(3)));
    EXPECT_EQ(input.names.signal, dataDir + "/" + platform::gbkToUtf8(signalFileName.substr(3)));
    EXPECT_EQ(input.names.tagged, dataDir + "/" + platform::gbkToUtf8(taggedTextFileName.substr(3)));
}

TEST(Handshake, MissingInputFilesAreReportedAndLeaveEmptyTexts) {
    TestWorld t;
    const InputRead input = readInputFiles(t.os.files, t.os.console);
    EXPECT_EQ(t.log(), "创建文件失败！创建文件失败！");
    EXPECT_EQ(input.tagged.text, "");
    EXPECT_EQ(input.tagged.failure, platform::OpenFailure::missing);
    EXPECT_EQ(input.counts.failure, platform::OpenFailure::missing);
}

// The first bytes of a file are read, zero bytes and what follows them too, for the check to
// judge; the program takes them up to a zero byte. What lies past them must be blank, or it is
// reported by its offset.
TEST(Handshake, InputFilesAreReadWholeAndUnreadBytesAreFound) {
    // the file | the bytes read | what the program takes of them | the first byte not read
    struct Case { std::string content; std::string text; std::string taken; std::optional<std::size_t> unread; };
    const std::string token = "走_ss00200001v$";  // 15 bytes
    const std::string zero(1, '\0');
    const Case cases[] = {
        {token, token, token, std::nullopt},
        {token + "\r\n" + std::string(2000, ' ') + "\n", token + "\r\n" + std::string(982, ' '),
         token + "\r\n" + std::string(982, ' '), std::nullopt},  // blank past the limit
        {token + std::string(5, '\0'), token + std::string(5, '\0'), token, std::nullopt},  // zero padding
        {token + zero + token, token + zero + token, token, std::nullopt},  // a second sentence behind a zero
        {token + std::string(1000, ' ') + token, token + std::string(984, ' '), token + std::string(984, ' '),
         1015},  // past byte 999
        {std::string(5000, ' ') + "x", std::string(999, ' '), std::string(999, ' '), 5000},  // found in a later chunk
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.os.files.write(taggedTextFileName, c.content, platform::OpenMode::createTruncate);
        t.os.files.write(paramsFileName, "1,", platform::OpenMode::createTruncate);
        const InputRead input = readInputFiles(t.os.files, t.os.console);
        EXPECT_EQ(input.tagged.text, c.text);
        EXPECT_EQ(takenText(input.tagged), c.taken);
        EXPECT_EQ(input.tagged.unreadByte, c.unread) << c.content.size();
        EXPECT_EQ(input.counts.unreadByte, std::nullopt);
    }
}

TEST(Handshake, TheWaitSaysOnceWhatItWaitsFor) {
    enum class DataDir { folder, missing, file };
    struct Case { DataDir dataDir; const char* expected; };
    for (const Case c : {Case{DataDir::folder, "d.txt to read 2 (data directory "},
                         Case{DataDir::missing, ", which does not exist: create it, or set QUOR_DATA_DIR to the "
                                                "directory that the tagging process writes to)\n"},
                         Case{DataDir::file, ", which is not a directory)\n"}}) {
        TestWorld t;
        if (c.dataDir != DataDir::folder) std::filesystem::remove_all(t.dir.data());
        if (c.dataDir == DataDir::file) std::ofstream(t.dir.data()) << "2";
        EXPECT_FALSE(waitForInputSignal(t.os.files, t.os.console, std::chrono::milliseconds(0), 3, &t.os.notes));
        const auto& notes = t.os.notes.recorded();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE((notes[0] + "\n").find(c.expected), std::string::npos) << notes[0];
    }
}

// A data directory whose name holds a line end followed by the words of a refusal, the bytes
// that clear a terminal and characters that GBK lacks (U+009B, an emoji) is named by the path
// as it was given: in the note of the wait, on its one line with the control bytes escaped,
// and byte for byte in the names the input's messages give its files, never by the program's
// own name for them.
TEST(Handshake, ADataDirectoryIsNamedAsGiven) {
    TestWorld t;
    const std::string name = "d\nquor: the input cannot be analysed: x\x1b[2J\xc2\x9b\xf0\x9f\x98\x80";
    const std::filesystem::path odd = t.dir.path() / name;
    std::filesystem::create_directory(odd);
    const platform::FileSystem files(odd, t.dir.work());
    EXPECT_FALSE(waitForInputSignal(files, t.os.console, std::chrono::milliseconds(0), 1, &t.os.notes));
    const std::string parent = t.dir.path().lexically_normal().string();
    const std::string shown = parent + "/d\\nquor: the input cannot be analysed: x\\x1b[2J\\xc2\\x9b\xf0\x9f\x98\x80";
    EXPECT_EQ(t.os.notes.recorded(), std::vector<std::string>{"waiting for the signal file " + shown +
                                                              platform::gbkToUtf8("/应答信号d.txt") +
                                                              " to read 2 (data directory " + shown +
                                                              "; the signal file is missing)"});
    const InputNames names = inputNames(files);
    EXPECT_EQ(names.signal, parent + "/" + name + platform::gbkToUtf8("/应答信号d.txt"));
    EXPECT_EQ(names.counts, parent + "/" + name + platform::gbkToUtf8("/标注参数d.txt"));
    EXPECT_EQ(names.tagged, parent + "/" + name + platform::gbkToUtf8("/标注d.txt"));
}

TEST(TokenCounts, CountsEndWithACommaAndTheRestIsIgnored) {
    struct Case { const char* counts; int sentences; std::vector<int> values; };
    const Case cases[] = {{"3,", 1, {3}}, {"3,4,", 2, {3, 4}}, {"3,4", 1, {3}}, {"5,7,\r\n", 2, {5, 7}},
                          {"0003,004,", 2, {3, 4}}};
    for (const auto& c : cases) {
        TestWorld t;
        TextIndex text;
        text.sentenceParamsText = c.counts;
        parseSentenceWordCounts(text, t.os.console);
        EXPECT_EQ(text.sentenceCount, c.sentences) << c.counts;
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(text.sentenceWordCounts[i], c.values[i]) << c.counts;
    }
}

TEST(TokenCounts, StartUpTraceRunsTogetherOnOneLine) {
    TestWorld t;
    TextIndex text;
    text.taggedText = "T";
    text.sentenceParamsText = "3,4,";
    parseSentenceWordCounts(text, t.os.console);
    EXPECT_EQ(t.log(), "----------p001-----------3---4-------n036------2-------str000-------T");
}

TEST(TextIndex, AnnotationsAreMaskedAndMarkersBecomeZero) {
    TextIndex text;
    text.taggedText = "AB_ss00200001v$CD_ss00100001rr$";
    text.sentenceParamsText = "2,";
    TestWorld t;
    parseSentenceWordCounts(text, t.os.console);
    indexTaggedText(text);
    EXPECT_EQ(text.maskedText, "AB" + std::string(12, '@') + "$CD" + std::string(14, '@'));
    EXPECT_EQ(text.tokenEndPositions.at(0), 14);
    EXPECT_EQ(text.tokenEndPositions.at(1), 30);
    EXPECT_EQ(text.tokenEndPositions.at(-1), -1);
    EXPECT_EQ(text.annotationStartPositions, (std::vector<int>{2, 17}));
    EXPECT_EQ(text.annotationLengths, (std::vector<int>{12, 13}));
    EXPECT_EQ(text.tokenEndPositionsCopy[1], 30);

    TextIndex marked;
    marked.taggedText = "A@B_ss00200001v$";
    parseSentenceWordCounts(marked, t.os.console);
    indexTaggedText(marked);
    EXPECT_EQ(marked.workText, "A0B_ss00200001v$");

    // Second bytes that look like "@" and "_" belong to their characters: 園 is 88 40, 塤 89 5F.
    TextIndex tricky;
    tricky.taggedText = "園_ss00100400n$塤_ss00300400n$";
    parseSentenceWordCounts(tricky, t.os.console);
    indexTaggedText(tricky);
    EXPECT_EQ(tricky.workText, tricky.taggedText);
    EXPECT_EQ(tricky.annotationStartPositions, (std::vector<int>{2, 17}));
    EXPECT_EQ(tricky.tokenEndPositions.at(1), 29);
    EXPECT_EQ(tricky.maskedText, "園" + std::string(12, '@') + "$塤" + std::string(13, '@'));
}

}  // namespace
}  // namespace quor::intake
