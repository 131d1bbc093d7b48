// The speech of a sentence as a whole run gives it: which of the four cases speaks which
// words, whether the sentence is then acted, and the first sentence's echoes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/main_routine.h"
#include "staged_input.h"
#include "support/test_world.h"

namespace quor {
namespace {

using testing::stageInput;
using testing::TestWorld;

// Runs the whole program on a tagged text; the texts it spoke and whether it acted.
struct RunResult {
    std::vector<std::string> spoken;
    std::string log;
};
RunResult run(const std::string& tagged, const std::string& counts) {
    TestWorld t;
    stageInput(t, tagged, counts);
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
}  // namespace quor
