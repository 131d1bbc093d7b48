#include "dialogue/collocation_summary.h"

#include <gtest/gtest.h>

#include "dialogue/sentence_speech.h"
#include "driver/main_routine.h"
#include "intake/input_files.h"
#include "support/test_world.h"

namespace quor::dialogue {
namespace {

using testing::TestWorld;

const std::string errorLine = "  有语法错误！  是否屏蔽语法错误？  NO！！！  ";

TEST(CollocationSummary, TotalsEveryCounterEntryAndReportsErrors) {
    struct Case {
        bool first;
        std::vector<std::pair<int, int>> counts;  // entry, value
        int total;
        std::string report;
    };
    const std::string firstHead = "----分句（2大类）结束----------end---复句语法搭配结束----end---------语法搭配有关参考数据------open--------   病句(plus)信息输出：-------病句plus：         ";
    const std::string laterHead = "-----分句（2大类）结束---------------end----复句语法搭配结束------end---------------语法搭配有关参考数据------open--------   病句(plus)信息输出：-------病句plus：         ";
    const std::string tail = "------病句plus信息结束。   ";
    const Case cases[] = {
        {true, {}, 0, firstHead + "----wdj：0----------wyy：0" + tail},
        {true, {{0, 2}, {5, 1}, {14, 3}}, 6, firstHead + "----wdj：2----------wyy：6" + errorLine + tail},
        {true, {{1, 1}}, 1, firstHead + "----wdj：0----------wyy：1" + errorLine + tail},
        {false, {}, 0, laterHead + "0" + tail},
        {false, {{0, 1}, {4, 1}}, 2, laterHead + "2" + errorLine + tail},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.world.intake.book.firstSentence = c.first;
        for (const auto& [entry, value] : c.counts)
            t.world.sentence.counters.improperCollocationCount[static_cast<std::size_t>(entry)] = value;
        summarizeImproperCollocations(t.world);
        EXPECT_EQ(t.world.sentence.counters.improperTotal, c.total);
        EXPECT_EQ(t.log(), c.report);
    }
}

// Runs the whole program on a tagged text; the texts it spoke and whether it acted.
struct RunResult {
    std::vector<std::string> spoken;
    std::string log;
};
RunResult run(const std::string& tagged, const std::string& counts) {
    TestWorld t;
    t.os.files.write(intake::taggedTextFileName, tagged, platform::OpenMode::createTruncate);
    t.os.files.write(intake::paramsFileName, counts, platform::OpenMode::createTruncate);
    t.os.files.write(intake::signalFileName, "2", platform::OpenMode::createTruncate);
    runMainRoutine(t.world);
    return {t.os.speech.recorded(), t.log()};
}

TEST(SentenceSpeech, TheFourCasesSpeakTheWordsOfTheSentence) {
    struct Case {
        const char* name;
        std::string tagged, counts;
        std::vector<std::string> spoken;
        bool acted;
    };
    const Case cases[] = {
        {"把 in adverbial slot 1: case 1, whatever the total",
         "苹果_ss00100400n$把_ss00500000pba$他_ss00300400rr$拿_ss00200400v$。_ss00000400w$", "5,",
         {"苹果把他拿。"}, false},
        {"no subject outside dialogue: case 2", "吃_ss00200000v$苹果_ss00300000n$", "2,", {"吃苹果"}, false},
        {"a command without subject: case 3", "吃_ss00200600v$苹果_ss00300600n$！_ss00000600w$", "3,",
         {"吃苹果！"}, false},
        {"a faultless statement: case 4, acted",
         "我_ss00100400rr$拿_ss00200400v$一个_ss00400000mq$苹果_ss00300400n$。_ss00000400w$", "5,",
         {"我拿一个苹果。"}, true},
        {"an improper statement with a subject", "苹果_ss00100400n$拿_ss00200400v$他_ss00300400rr$。_ss00000400w$",
         "4,", {}, false},
        {"a question with a subject", "你_ss00100500rr$拿_ss00200500v$苹果_ss00300500n$吗_ss00000500y$", "4,", {},
         false},
        {"dialogue mode 2 makes every case fail", "吃_ss00202600v$苹果_ss00302600n$", "2,", {}, false},
        {"later sentences speak their own words, without 0", 
         "吃_ss00200600v$100_ss00300600m$！_ss00000600w$吃_ss00200600v$100_ss00300600m$！_ss00000600w$走_ss00200600v$",
         "3,3,1,", {"吃100！", "吃1！", "走"}, false},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.tagged, c.counts);
        EXPECT_EQ(r.spoken, c.spoken) << c.name;
        EXPECT_EQ(r.log.find("-------plus0-------") != std::string::npos, c.acted) << c.name;
    }
}

TEST(SentenceSpeech, TheFirstSentenceWithoutSubjectOutsideDialogueEchoesItsWords) {
    const RunResult r = run("吃_ss00200000v$苹果_ss00300000n$", "2,");
    EXPECT_NE(r.log.find("吃@@@@@@@@@@@@$苹果@@@@@@@@@@@@" "吃$苹果" "吃苹果"), std::string::npos);
}

}  // namespace
}  // namespace quor::dialogue
