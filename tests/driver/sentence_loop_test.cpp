#include "driver/sentence_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "library_store/sentence_library.h"
#include "driver/main_routine.h"
#include "intake/input_files.h"
#include "lexicon/sense_tables.h"
#include "staged_input.h"
#include "support/mirror_display.h"
#include "support/spoken_phonemes.h"
#include "support/test_world.h"

namespace quor {
namespace {

using quor::testing::stageInput;
using quor::testing::TestWorld;

// Words of no component under tags that reach no sense table: the log shows only the loop,
// the embedded-clause banner and compound-sentence frame that every sentence prints, the
// summary, and the verdict banner of a sentence outside any real dialogue.
const std::string gateBanner = "-----open--从附句语法搭配--open------";
const std::string compoundFrameFirst = "--复句语法搭配开始--open-----wfj5------0------------分句（1大类）结束----------";
const std::string compoundFrameLater = "--open--复句语法搭配开始--open-----wfj5------0---------分句（1大类）结束------";
// The summary that closes the checks of a sentence without improper collocations.
const std::string firstSummary =
    "----分句（2大类）结束----------end---复句语法搭配结束----end---------语法搭配有关参考数据------open--------"
    "   病句(plus)信息输出：-------病句plus：         ----wdj：0----------wyy：0------病句plus信息结束。   ";
const std::string laterSummary =
    "-----分句（2大类）结束---------------end----复句语法搭配结束------end---------------语法搭配有关参考数据------open--------"
    "   病句(plus)信息输出：-------病句plus：         0------病句plus信息结束。   ";
// Such a sentence has no subject and sentence type 0: it is spoken, and the first
// sentence shows its words three times on the way.
const std::string firstSpokenEchoes = "a@@@@@@@@@@@@@@$b@@@@@@@@@@@@@@" "a$b" "ab";
const std::string firstVerdict = "---病句---plus-------------------";
const std::string laterVerdict = "--------错误提示：--------语法错误！----------"
                                 "---病句---plus-----病句---plus-----------";
const std::string threeSentences = "a_ss00000000adj$b_ss00000000adj$c_ss00000000adj$d_ss00000000adj$e_ss00000000URL$f_ss00000000URL$";

TEST(SentenceLoop, EverySentenceIsAnalysedOnceAndClosedByItsBanner) {
    TestWorld t;
    stageInput(t, threeSentences, "2,3,1,");
    EXPECT_EQ(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.log(),
              "----------p001-----------2---3---1-------n036------3-------str000-------" + threeSentences + gateBanner +
                  compoundFrameFirst + firstSummary + firstSpokenEchoes + threeSentences.substr(0, 31) + firstVerdict +
                  "=======i036==0000===========0==============" + gateBanner + compoundFrameLater + laterSummary +
                  threeSentences.substr(0, 79) + laterVerdict +
                  "====i036==xxx====1========255NNNNNNN--------结束-------dNNNNNNNNNNNN" + gateBanner +
                  compoundFrameLater + laterSummary + threeSentences.substr(0, 95) + laterVerdict +
                  "====i036==xxx====2========355NNNNNNN--------结束-------dNNNNNNNNNNNN");
    const std::vector<std::string> spoken{"ab", "cde", "f"};
    EXPECT_EQ(t.os.speech.recorded(), spoken);
    EXPECT_EQ(t.world.intake.book.tokenIndex, 6);
    EXPECT_EQ(t.world.intake.book.sentenceIndex, 3);
    EXPECT_EQ(t.os.files.readUpTo(intake::signalFileName, 10).value(), "0");
}

// Every way a sentence is spoken: the marker case, the sentence without a subject
// outside dialogue (shown three times on the way), and the faultless statements,
// exclamations and compound sentences of the examples.
TEST(SentenceLoop, SpokenSentencesAreReadAsMandarin) {
    if (!quor::testing::espeakInstalled()) GTEST_SKIP() << "espeak-ng is not installed";
    const struct {
        const char* tagged;
        const char* counts;
    } texts[] = {
        {"我_ss00100000rr$把_ss00500000pba$苹果_ss00300000n$拿_ss00200000v$。_ss00000000w$", "5,"},
        {"拿_ss00200000v$苹果_ss00300000n$。_ss00000000w$", "3,"},
        {"我_ss00100400rr$拿_ss00200400v$一个_ss00400000mq$苹果_ss00300400n$。_ss00000400w$苹果_ss00100400n$"
         "拿_ss00200400v$他_ss00300400rr$。_ss00000400w$我_ss00100400rr$知道_ss00200400v$他_ss00310400rr$"
         "吃_ss00320400v$苹果_ss00330400n$。_ss00000400w$并且_ss00000002cc$我_ss11000420rr$拿_ss12000420v$"
         "他_ss11000410rr$拿_ss12000410v$他_ss11000410rr$我_ss11000420rr$。_ss00000400w$",
         "5,4,6,8,"},
        {"你_ss00100400rr$来_ss00200400v$。_ss00000400w$好_ss20000700a$！_ss00000700w$他_ss00100400rr$"
         "笑_ss00200400v$了_ss00000400ule$。_ss00000400w$",
         "3,2,4,"},
    };
    std::vector<std::string> spoken;
    for (const auto& text : texts) {
        TestWorld t;
        stageInput(t, text.tagged, text.counts);
        ASSERT_EQ(runMainRoutine(t.world), 0) << text.tagged;
        const auto& said = t.os.speech.recorded();
        EXPECT_FALSE(said.empty()) << text.tagged;
        spoken.insert(spoken.end(), said.begin(), said.end());
    }
    quor::testing::expectReadAsMandarin(spoken);
}

// A statement whose every collocation is proper is acted only where its words' senses act:
// in 她吃橘子。 neither 她 as the subject nor 吃 as the predicate of a statement is a sense
// key, so no step is played, and it closes with the error banner, stored nowhere, where
// 你拿苹果。 is acted. Neither is stored: a statement with a subject and no marker never is.
TEST(SentenceLoop, AProperStatementIsActedOnlyWhereItsWordsAct) {
    struct Case {
        const char* tagged;
        const char* plus0;
        const std::string& verdict;
    };
    const std::string acted = "------------保存数据文件-------------";
    const Case cases[] = {
        {"她_ss00100400rr$吃_ss00200400v$橘子_ss00300400n$。_ss00000400w$", "-------plus0-------0", firstVerdict},
        {"你_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$", "-------plus0-------9", acted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagged);
        TestWorld t;
        stageInput(t, c.tagged, "4,");
        ASSERT_EQ(runMainRoutine(t.world), 0);
        const std::string log = t.log();
        const auto times = [&](const std::string& text) {
            int n = 0;
            for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(times("搭配正确"), 2);
        EXPECT_EQ(times("搭配不当"), 0);
        EXPECT_EQ(times(c.plus0), 1);
        const std::string closing = c.verdict + "=======i036==0000===========0==============";
        EXPECT_TRUE(log.ends_with(closing)) << log.substr(log.size() - std::min(log.size(), closing.size()));
        EXPECT_TRUE(std::filesystem::is_empty(t.dir.work()));
    }
}

TEST(SentenceLoop, AOneSentenceTextIsAnalysedExactlyOnce) {
    TestWorld t;
    stageInput(t, "a_ss00000000adj$b_ss00000000adj$", "2,");
    EXPECT_EQ(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.log(), "----------p001-----------2-------n036------1-------str000-------a_ss00000000adj$b_ss00000000adj$" +
                           gateBanner + compoundFrameFirst + firstSummary + firstSpokenEchoes +
                           "a_ss00000000adj$b_ss00000000adj" + firstVerdict + "=======i036==0000===========0==============");
}

TEST(SentenceLoop, NothingASentenceWritesSurvivesTheAdvanceButWhatIsCarriedOnPurpose) {
    // A proper sentence, an improper one and one with an embedded object clause.
    TestWorld t;
    stageInput(t,
               "我_ss00100400rr$拿_ss00200400v$一个_ss00400000mq$苹果_ss00300400n$。_ss00000400w$"
               "苹果_ss00100400n$拿_ss00200400v$他_ss00300400rr$。_ss00000400w$"
               "我_ss00100400rr$知道_ss00200400v$他_ss00310400rr$吃_ss00320400v$苹果_ss00330400n$。_ss00000400w$",
               "5,4,6,");
    ASSERT_EQ(runMainRoutine(t.world), 0);
    ASSERT_NE(t.log().find("-----open--从附句语法搭配--open------"), std::string::npos);

    SentenceState left = t.world.sentence;
    // Carried on purpose, until overwritten: the annotations, second token copies and tag
    // rows of the word slots, and the list entries past their counts.
    bool carried = false;
    for (auto& component : left.slots.components) {
        for (auto& slot : component.slots) {
            carried = carried || !slot.annotation.empty();
            slot.annotation.clear();
        }
        component.secondTokens = {};
        component.tags = {};
        component.tagLetters = {};
    }
    for (auto& list : left.components.lists) list.positions = {};
    EXPECT_TRUE(carried) << "the sentences left annotations behind";

    const SentenceState fresh;
    EXPECT_TRUE(left.values == fresh.values);
    EXPECT_TRUE(left.components == fresh.components);
    EXPECT_TRUE(left.slots == fresh.slots);
    EXPECT_TRUE(left.counters == fresh.counters);
    EXPECT_TRUE(left.embedded == fresh.embedded);
    EXPECT_TRUE(left.plus0 == fresh.plus0);
    EXPECT_TRUE(left.sceneResults == fresh.sceneResults);
}

TEST(SentenceLoop, TheAdvanceClearsWhatTheScenesFoundButKeepsWhatLastsTheRun) {
    TestWorld t;
    auto& w = t.world;
    w.sentence.plus0 = 5;
    w.sentence.sceneResults = {1, "x", 1};
    // Run-wide on purpose: the answers' holds and the scenes' harm markers, the spoken and
    // the recorded sentence text (each overwritten by the next sentence that reaches it),
    // the completion's and the dialogue blocks' countdowns, the libraries.
    w.scene.holds.answerShowMode = w.scene.holds.subjectStepHold = w.scene.holds.answerFigureHold = 1;
    w.answers.harmMarker1 = 7;
    w.speechActing.speechText = w.speechActing.sentenceText = "a";
    w.speechActing.countdowns.of(dialogue::CompletionLoop::subjectWord, true) = 3;
    w.dialogue.baBeiLoops.of(0, false).left = 4;
    w.store.library(library_store::LibraryId::question).recordCount = 2;
    advanceSentence(w);
    EXPECT_EQ(w.sentence.plus0, 0);
    EXPECT_TRUE(w.sentence.sceneResults == scenes::SceneResults{});
    EXPECT_EQ(w.scene.holds.answerShowMode + w.scene.holds.subjectStepHold + w.scene.holds.answerFigureHold, 3);
    EXPECT_EQ(w.answers.harmMarker1, 7);
    EXPECT_EQ(w.speechActing.speechText + w.speechActing.sentenceText, "aa");
    EXPECT_EQ(w.speechActing.countdowns.of(dialogue::CompletionLoop::subjectWord, true), 3);
    EXPECT_EQ(w.dialogue.baBeiLoops.of(0, false).left, 4);
    EXPECT_EQ(w.store.library(library_store::LibraryId::question).recordCount, 2);
}

TEST(SentenceLoop, TheAdvanceClearsThePositionsOfTheSentence) {
    TestWorld t;
    auto& c = t.world.sentence.components;
    for (int p = 0; p < 5; ++p) {
        c.mainComponentAt[p] = c.mainNestedComponentAt[p] = c.clauseComponentAt[p] = c.clauseNestedComponentAt[p] = 3;
    }
    c.positionCount = 5;
    c.lists[2].append(4);
    c.clauseSizes[0] = 2;
    t.world.sentence.values.sentenceType = 5;
    t.world.intake.text.sentenceWordCounts[0] = 2;
    t.world.intake.text.sentenceWordCounts[1] = 3;
    t.world.intake.book.sentenceLastToken = 1;
    advanceSentence(t.world);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(c.mainComponentAt[p] + c.mainNestedComponentAt[p] + c.clauseComponentAt[p] + c.clauseNestedComponentAt[p], 0);
    }
    EXPECT_EQ(c.positionCount, 0);
    EXPECT_EQ(c.lists[2].count, 0);
    EXPECT_EQ(c.clauseSizes[0], 0);
    EXPECT_EQ(t.world.sentence.values.sentenceType, 0);
    EXPECT_EQ(t.world.intake.book.sentenceLastToken, 4);
    EXPECT_EQ(t.world.intake.book.previousLastToken, 1);
}

TEST(SentenceLoop, ScriptsLengthsAndModeOutlastTheAdvanceWhileMostCursorsRewind) {
    TestWorld t;
    auto& senses = t.world.senses;
    lexicon::dispatchSenseV(t.world, "拿_ss00200400v");
    lexicon::dispatchSense(t.world, lexicon::senseTable("wt"), "！_ss00000301wt");
    auto& c = senses.cursors;
    const auto setAll = [&c](int v) {
        for (int* cursor :
             {&c.subjectCursor, &c.objectCursor, &c.autumnCursor, &c.giveObjectCursor, &c.fruitObjectCursor,
              &c.actor1Cursor, &c.actor2Cursor, &c.actor3Cursor, &c.actor1ObjectCursor, &c.actor2ObjectCursor,
              &c.actor3ObjectCursor, &c.postureCursor1, &c.postureCursor2, &c.spareCursor1, &c.spareCursor2})
            *cursor = v;
    };
    setAll(5);
    advanceSentence(t.world);  // the first sentence's advance
    for (int rewound : {c.subjectCursor, c.objectCursor, c.autumnCursor, c.giveObjectCursor, c.fruitObjectCursor,
                        c.actor1Cursor, c.actor2Cursor, c.actor3Cursor, c.spareCursor1})
        EXPECT_EQ(rewound, 0);
    for (int kept : {c.actor1ObjectCursor, c.actor2ObjectCursor, c.actor3ObjectCursor, c.postureCursor1,
                     c.postureCursor2, c.spareCursor2})
        EXPECT_EQ(kept, 5);
    EXPECT_EQ(senses.scripts.subjectActions[8], 8);
    EXPECT_EQ(senses.scripts.subjectActions[9], 30);
    EXPECT_EQ(senses.scripts.actionLen, 9);
    EXPECT_EQ(senses.punctuationMode, 1);

    // The next sentence's second verb appends behind the first sentence's length.
    lexicon::dispatchSenseV(t.world, "吃_ss00200501v");
    EXPECT_EQ(senses.scripts.subjectActions[9], 15);
    EXPECT_EQ(senses.scripts.subjectActions[13], 30);

    setAll(5);
    t.world.intake.book.firstSentence = false;
    advanceSentence(t.world);
    EXPECT_EQ(c.subjectCursor, 0);
    EXPECT_EQ(c.fruitObjectCursor, 5);  // only the first sentence's advance rewinds it
}

TEST(SentenceLoop, MalformedInputEndsTheRunAfterTheAcknowledgement) {
    TestWorld t;
    stageInput(t, "a_ss00100000rr$", "2,");
    EXPECT_NE(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.log(), "");
    EXPECT_EQ(t.os.files.readUpTo(intake::signalFileName, 10).value(), "0");
    const auto path = [&](std::string_view name) { return t.os.files.resolve(name).value().lexically_normal().string(); };
    EXPECT_EQ(t.os.notes.recorded(),
              std::vector<std::string>{"the input cannot be analysed: token counts: " + path(intake::paramsFileName) +
                                       " adds up to 2 tokens, the tagged text holds 1: sentence 1 counts tokens 1 to "
                                       "2, but the text ends at token 1; the signal file " +
                                       path(intake::signalFileName) +
                                       " was used (it reads 0 now): write 2 into it again once the files are mended"});
}

// A 把 statement of a virtual dialogue whose library is a directory: the run ends there,
// after the signal was taken, so that it is given again once the library is mended.
TEST(SentenceLoop, ALibraryThatCannotBeUsedEndsTheRunAndIsSaid) {
    TestWorld t;
    const auto library = t.os.files.resolve(library_store::filesOf(library_store::LibraryId::baBei).library).value();
    std::filesystem::create_directory(library);
    stageInput(t, "我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$", "4,");
    EXPECT_NE(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.os.files.readUpTo(intake::signalFileName, 10).value(), "0");
    const auto signal = t.os.files.resolve(intake::signalFileName).value().lexically_normal().string();
    EXPECT_EQ(t.os.notes.recorded(),
              std::vector<std::string>{"a sentence library cannot be used: " + library.lexically_normal().string() +
                                       " is a directory; if it is a file of yours, move it away; the signal file " +
                                       signal +
                                       " was used (it reads 0 now): write 2 into it again once the files are mended"});
}

// A run that stored a record before a library refused it says that the record stays stored,
// so that the same input given again would store it a second time.
TEST(SentenceLoop, ARefusalAfterAStoreSaysWhatStaysStored) {
    TestWorld t;
    const auto library = t.os.files.resolve(library_store::filesOf(library_store::LibraryId::baBei).library).value();
    std::filesystem::create_directory(library);
    stageInput(t,
               "谁_ss00100500ry$拿_ss00200500v$苹果_ss00300500n$？_ss00000500w$"
               "我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$",
               "4,4,");
    EXPECT_NE(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.world.store.library(library_store::LibraryId::question).recordCount, 1);
    const auto signal = t.os.files.resolve(intake::signalFileName).value().lexically_normal().string();
    EXPECT_EQ(t.os.notes.recorded(),
              std::vector<std::string>{"a sentence library cannot be used: " + library.lexically_normal().string() +
                                       " is a directory; if it is a file of yours, move it away; the signal file " +
                                       signal +
                                       " was used (it reads 0 now): write 2 into it again once the files are mended; "
                                       "the records this run stored stay stored, and the same input given again "
                                       "stores them a second time"});
}

TEST(SentenceLoop, WithoutADisplayTheFinalLoopEndsAtOnce) {
    TestWorld t;
    EXPECT_EQ(runFinalMessageLoop(t.world), 0);
}

// The how-many question draws its answer label after its last step, with no delay to
// speak of: the final loop shows it before it waits for the main window to close.
TEST(SentenceLoop, WithADisplayTheAnswerDrawnAfterTheLastStepIsOnTheScreenWhileTheRunWaits) {
    auto display = std::make_unique<quor::testing::MirrorDisplay>();
    quor::testing::MirrorDisplay& screen = *display;
    TestWorld t(std::move(display), [](platform::Settings& s) { s.headless = false; });
    const platform::WindowId mainWindow = 1;  // the first window made
    screen.atWait = {{platform::InputEvent::Kind::close, mainWindow, 0}};
    bool shownAtTheWait = false;
    screen.onWait = [&] { shownAtTheWait = screen.shows(*t.os.windows.sceneSurface()); };
    stageInput(t,
               "一个_ss14000410mq$苹果_ss11000410n$是_ss12000410vshi$一元_ss14000410mq$钱_ss13000410n$，_ss00000000w$"
               "六元_ss14000520mq$钱_ss11000520n$买_ss12000520v$几_ss14000520ry$苹果_ss13000520n$？_ss00000500w$",
               "12,");
    ASSERT_EQ(runMainRoutine(t.world), 0);
    ASSERT_EQ(t.world.mainWindow.window, mainWindow);
    EXPECT_EQ(screen.waits, 1);
    EXPECT_TRUE(shownAtTheWait);
    // The label "=6->?--" at (600, 700): its background colour covers thousands of pixels.
    int label = 0;
    for (int y = 700; y < 760; ++y)
        for (int x = 600; x < 1000; ++x) label += screen.pixel(x, y) == platform::Colorref{0xb464c8};
    EXPECT_GT(label, 5000);
}

}  // namespace
}  // namespace quor
