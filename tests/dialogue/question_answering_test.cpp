#include "dialogue/question_answering.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "library_store/sentence_library.h"
#include "dialogue/virtual_question.h"
#include "support/dialogue_test_support.h"
#include "drawing/glyphs.h"
#include "lexicon/person_names.h"
#include "library_format/library_end.h"
#include "registry/scene_registry.h"
#include "support/draw_trace.h"
#include "support/named_libraries.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using library_store::filesOf;
using library_store::LibraryId;
using library_store::LibraryError;
using library_store::LibraryFiles;
using intake::Component;

const std::string unanswered = "抱歉！本机还需进一步增强判断推理能力!给本机加油哦！！";
const std::string notComputed = "抱歉！复句判断应答句2222222!给本机加油哦！！";

TEST(QuestionAnswering, TheFormComesFromTheQuestionsOwnSlots) {
    using Q = QuestionForm;
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> words;
        Q form;
    };
    const std::vector<Case> cases{
        {"how many", {{Component::attributive, "几_ss00400500m"}, {Component::object, "什么_ss00300500ry"}}, Q::howMany},
        {"what", {{Component::object, "啥_ss00300500ry"}, {Component::subject, "谁_ss00100500ry"}}, Q::what},
        {"who is", {{Component::subject, "谁_ss00100500ry"}, {Component::predicate, "是_ss00200500vshi"}, {Component::object, "他_ss00300500rr"}}, Q::whoIs},
        {"who, as the second subject", {{Component::subject, "你_ss00100500rr"}, {Component::subject, "谁_ss00100500ry"}}, Q::who},
        {"want", {{Component::predicate, "愿_ss00200500v"}, {Component::subject, "你_ss00100500rr"}}, Q::want},
        {"yes/no with complement", {{Component::subject, "你_ss00100500rr"}, {Component::predicate, "跑_ss00200500v"}, {Component::complement, "了_ss00600500ule"}}, Q::yesNoComplement},
        {"how many apples", {{Component::attributive, "一_ss00400500m"}, {Component::attributive, "几_ss14000520m"}}, Q::howManyApples},
        {"how much money", {{Component::attributive, "一_ss00400500m"}, {Component::attributive, "几_ss14000520ry"}}, Q::howMuchMoney},
        {"can", {{Component::adverbial, "能_ss15000520ad"}}, Q::can},
        {"yes/no with object", {{Component::subject, "你_ss00100500rr"}, {Component::predicate, "吃_ss00200500v"}, {Component::object, "苹果_ss00300500n"}}, Q::yesNoObject},
        {"the first attributive is not asked", {{Component::attributive, "几_ss14000520m"}}, Q::otherwise},
        {"otherwise", {{Component::predicate, "来_ss00200500v"}}, Q::otherwise},
    };
    for (const auto& c : cases) {
        TestWorld t;
        for (const auto& [component, token] : c.words) putWords(t.world, component, {token});
        EXPECT_EQ(questionForm(t.world), c.form) << c.name;
    }
}

// A virtual question in a fresh working directory: stored as record 1, read back as 55
// lines, answered 56 times.
struct FreshQuestion : TestWorld {
    explicit FreshQuestion(std::initializer_list<std::pair<int, std::string>> words) {
        sentenceIs(world, 0, 5);
        for (const auto& [component, token] : words) putWords(world, component, {token});
    }
    bool ask() { return runVirtualQuestion(world, {0, "q"}); }
};

TEST(VirtualQuestion, AQuestionIsStoredReadBackAndAnsweredOncePerLine) {
    FreshQuestion q{{Component::predicate, "来_ss00200500v"}, {Component::subject, "你_ss00100500rr"}};
    EXPECT_TRUE(q.ask());
    EXPECT_EQ(q.log(), "-----虚拟对话---疑问句----虚拟---疑问句-------" + noFunction("你") + noFunction("") + "1" +
                           "r_n=55\n" + repeat(unanswered, 56));
    EXPECT_EQ(q.world.dialogue.question.lineCount, 55);
    EXPECT_EQ(libraryLine(q.world, 0), "");
    EXPECT_EQ(libraryLine(q.world, 1), "来_ss00200500v");
    EXPECT_EQ(libraryLine(q.world, 9), "你_ss00100500rr");
    EXPECT_EQ(libraryLine(q.world, 49), "q");
    EXPECT_EQ(libraryLine(q.world, 50), "");
    EXPECT_EQ(libraryLine(q.world, 55), "1");  // the end of the file repeats the last line
    EXPECT_EQ(q.world.dialogue.question.candidates[1][0], "你_ss00100000rr");
}

TEST(VirtualQuestion, TheGateTakesVirtualQuestionsOnly) {
    for (const auto& [mode, type, taken] : {std::tuple{0, 5, true}, {1, 5, false}, {0, 4, false}}) {
        TestWorld t;
        sentenceIs(t.world, mode, type);
        EXPECT_EQ(runVirtualQuestion(t.world, {0, "q"}), taken);
        EXPECT_EQ(t.log().empty(), !taken);
    }
}

TEST(VirtualQuestion, APersonNamedAsSubjectIsShown) {
    const std::string name(lexicon::characterName);
    FreshQuestion q{{Component::subject, name + "_ss00100500nr"}, {Component::subject, "他_ss00100500rr"}};
    q.ask();
    EXPECT_EQ(q.world.dialogue.persons.subject[0], 1);
    EXPECT_EQ(q.world.dialogue.persons.subject[1], 2);
    const auto texts = textsOf(q.os.windows.drawingDc().trace());
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(std::tuple(texts[0].text, texts[0].x, texts[0].y), std::tuple(std::string("他"), 300, 409));
    EXPECT_EQ(std::tuple(texts[1].text, texts[1].x, texts[1].y), std::tuple(name, 300, 400));
}

TEST(VirtualQuestion, TheReloadHoldsEveryLineAndReadsPastTheEndAsEmpty) {
    // Longer than the records a run keeps and than the first table, with empty lines
    // among the words and a line longer than a word may be.
    TestWorld t;
    std::string file;
    const auto wordOfLine = [](int i) { return "w" + std::to_string(i); };
    for (int i = 0; i < 60000; ++i) file += i % 7 == 3 ? "\n" : "  " + wordOfLine(i) + " more\n";
    file += std::string(300, 'x') + "\n";
    writeWorkFile(t, filesOf(LibraryId::question).library, file);
    reloadLibrary(t.world);
    EXPECT_EQ(t.log(), "r_n=60001\n");
    for (int i : {0, 1, 3, 63, 64, 999, 1000, 1001, 1524, 55000, 59999})
        EXPECT_EQ(libraryLine(t.world, i), i % 7 == 3 ? "" : wordOfLine(i)) << "line " << i;
    EXPECT_EQ(libraryLine(t.world, 60000), std::string(199, 'x'));  // a word's 199 bytes
    EXPECT_EQ(libraryLine(t.world, 60001), std::string(199, 'x'));  // the end repeats the last line
    EXPECT_EQ(libraryLine(t.world, 60002), "");
    EXPECT_EQ(libraryLine(t.world, -1), "");
}

TEST(VirtualQuestion, AReloadReadsOnlyTheFileAsItIsNow) {
    TestWorld t;
    // What an earlier reload of a longer library left in the table.
    writeWorkFile(t, filesOf(LibraryId::question).library, repeat("stale_ss00100000rr\n", 70));
    reloadLibrary(t.world);
    writeWorkFile(t, filesOf(LibraryId::question).library, "\n拿_ss00200000v\n\n \t\n我_ss00100000rr\n");
    reloadLibrary(t.world);
    EXPECT_EQ(t.log(), "r_n=70\nr_n=5\n");
    const std::vector<std::string> expected{"", "拿_ss00200000v", "", "", "我_ss00100000rr", "我_ss00100000rr"};
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(libraryLine(t.world, i), i < 6 ? expected[static_cast<std::size_t>(i)] : "") << "line " << i;
}

TEST(VirtualQuestion, EveryLineIsReadWholeHoweverLong) {
    // Lines longer than any piece the file is read in, words across the ends of pieces, and
    // the file's end with a line feed, without one, and in CR LF lines.
    const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    const auto note = [](std::size_t n) { return std::string(n, 'n'); };
    const std::string word = "我_ss00100000rr", cut(199, 'n');  // a word keeps 199 bytes
    struct Case {
        std::string name, file;
        long long lineFeeds;
        std::vector<std::string> lines;  // the table; every line after it reads as empty
    };
    std::vector<Case> cases;
    constexpr std::size_t piece = library_format::libraryPieceBytes;  // the file is read in these
    for (const std::size_t n : std::initializer_list<std::size_t>{998, 999, 1000, piece - 1, piece, 100000}) {
        cases.push_back({"a note of " + std::to_string(n) + " bytes, then a word", note(n) + "\n" + word + "\n", 2,
                         {cut, word, word}});
        cases.push_back({std::to_string(n) + " blanks before a word", "a\n" + blanks(n) + word + " more\n\n", 3,
                         {"a", word, "", ""}});
    }
    for (const std::size_t n : {std::size_t{990}, piece - 6})  // the word across the end of a piece
        cases.push_back({"a word from byte " + std::to_string(n), blanks(n) + word + "\n", 1, {word, word}});
    cases.push_back({"a long word after long blanks", blanks(70000) + note(300) + " x\n", 1, {cut, cut}});
    cases.push_back({"a long last line without a line feed", "a\n" + blanks(70000) + "b " + note(70000), 1, {"a", "b"}});
    cases.push_back({"CR LF lines", "a\r\n\r\n" + note(100000) + "\r\nb\r\n", 4, {"a", "", cut, "b", "b"}});
    cases.push_back({"an empty file", "", 0, {""}});
    cases.push_back({"one line without a line feed", note(100000), 0, {cut}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        writeWorkFile(t, filesOf(LibraryId::question).library, c.file);
        reloadLibrary(t.world);
        EXPECT_EQ(t.log(), "r_n=" + std::to_string(c.lineFeeds) + "\n");
        EXPECT_EQ(t.world.dialogue.question.lineCount, c.lineFeeds);
        EXPECT_EQ(t.world.dialogue.question.lines.size(), c.lines.size());
        for (std::size_t i = 0; i <= c.lines.size(); ++i)
            EXPECT_EQ(libraryLine(t.world, static_cast<long long>(i)), i < c.lines.size() ? c.lines[i] : "")
                << "line " << i;
    }
}

// Notes written by hand before the facts, however long their lines and however many, leave
// every record on its own lines: the who-question finds the fact on the line after the notes
// and answers from the object's line to the end, 94 times, as without the notes.
TEST(VirtualQuestion, NotesBeforeTheFactsShiftNoAnswer) {
    const std::string fact = recordText({{0, "拿_ss00200000v"}, {1, "我_ss00100000rr"}, {2, "苹果_ss00300000n"}}, "f", 1);
    struct Case {
        std::string name, note;
        int notes;  // its lines; the fact on lines notes to notes + 54
    };
    std::vector<Case> cases;
    for (std::size_t bytes : {1, 998, 999, 1000, 60000, 100000}) {
        std::string note;
        while (note.size() < bytes) note += "note ";
        note.resize(bytes);
        cases.push_back({"a note of " + std::to_string(bytes) + " bytes", note, 1});
    }
    // Notes whose first word passes a word's 199 bytes: each keeps 199 in the table of lines,
    // 200 with their length, 12,800 for a block of 64 lines. A block starts a new piece of
    // 1 MiB when its 64 words might not fit in what is left of the piece: 81 blocks of notes
    // fill the first piece (82 would take 1,049,600 bytes), lines 0 to 5183.
    static_assert(LibraryLines::wordLimit == 199 && LibraryLines::pieceBytes == 1 << 20, "the notes are counted for these");
    const std::string longWord(250, 'n');
    // The fact on lines 5238 to 5292, all in the second piece, its subject on 5247, the last
    // line of a block.
    cases.push_back({"5238 notes: the fact in the second piece", longWord, 5238});
    // The second piece holds lines 5184 to 10303 (80 blocks of notes) and block 161: notes
    // on 10304 to 10363, the fact's empty opening line and its predicate on 10365, 12,015
    // bytes in all, after which a block no longer fits; so the subject on 10373 and the
    // object on 10381 stand in the third piece.
    cases.push_back({"10364 notes: the fact across the end of the second piece", longWord, 10364});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        writeWorkFile(t, filesOf(LibraryId::question).library, repeat(c.note + "\n", c.notes) + fact);
        writeWorkFile(t, filesOf(LibraryId::question).count, "1");
        sentenceIs(t.world, 0, 5, false);
        putWords(t.world, Component::subject, {"谁_ss00100500ry"});
        putWords(t.world, Component::predicate, {"拿_ss00200500v"});
        putWords(t.world, Component::object, {"苹果_ss00300500n"});
        ASSERT_TRUE(runVirtualQuestion(t.world, {0, "q"}));
        // Record 2, the question, on lines notes + 55 to notes + 109: 110 lines after the notes.
        const auto line = [&](int n) { return std::to_string(c.notes + n); };
        EXPECT_NE(t.log().find("2r_n=" + line(110) + "\n"), std::string::npos);
        EXPECT_NE(t.log().find("00-t200拿_ss00200000v拿_ss00200000v" + line(1)), std::string::npos);
        EXPECT_EQ(libraryLine(t.world, c.notes + 9), "我_ss00100000rr");
        EXPECT_EQ(libraryLine(t.world, c.notes + 17), "苹果_ss00300000n");
        EXPECT_EQ(libraryLine(t.world, c.notes + 109), "2");
        int answers = 0;
        for (std::size_t at = 0; (at = t.log().find("oooooorrooooooo我_ss00100000rr", at)) != std::string::npos; ++at)
            ++answers;
        EXPECT_EQ(answers, 94);
    }
}

// Matches carry over to the question that restarts the library: read back as the one line
// "hello", which matches nothing, it gives the answer of the question before it once more,
// naming nobody, as the subject it reads stands past that one line.
TEST(VirtualQuestion, TheQuestionThatRestartsTheLibraryGivesTheCarriedOverAnswerOnceNamingNobody) {
    TestWorld t;
    const LibraryFiles& question = filesOf(LibraryId::question);
    writeWorkFile(t, question.library,
                  recordText({{0, "拿_ss00200000v"}, {1, "我_ss00100000rr"}, {2, "苹果_ss00300000n"}}, "f", 999));
    writeWorkFile(t, question.count, "999");
    sentenceIs(t.world, 0, 5, false);
    putWords(t.world, Component::subject, {"谁_ss00100500ry"});
    putWords(t.world, Component::predicate, {"拿_ss00200500v"});
    putWords(t.world, Component::object, {"苹果_ss00300500n"});
    const std::string banner = "-----虚拟对话---疑问句----虚拟---疑问句-----" + noFunction("谁") + noFunction("");
    const std::string whatMark = "oooooooooooo什么ooooooooooooooooo";

    ASSERT_TRUE(runVirtualQuestion(t.world, {0, "q"}));  // record 1000, answered from the fact, record 999
    const std::string answer = "oooooorrooooooo我_ss00100000rr" + noFunction("我_ss00100000rr") + whatMark;
    ASSERT_TRUE(t.log().starts_with(banner + "1000r_n=110\n"));
    ASSERT_TRUE(t.log().ends_with("00-t100我_ss00100000rr110" + answer));

    const std::size_t before = t.log().size();
    ASSERT_TRUE(runVirtualQuestion(t.world, {0, "q"}));  // record 1001 restarts the library
    EXPECT_EQ(t.log().substr(before),
              banner + "1001r_n=0\n" + "00-t100" + "0" + "oooooorrooooooo" + noFunction("") + whatMark);
    EXPECT_EQ(workFile(t, question.library), "hello world");
}

TEST(QuestionAnswering, AnswersFromFlagsAndScenesAreGivenOnEveryLine) {
    {
        FreshQuestion q{{Component::attributive, "一_ss00400500m"}, {Component::attributive, "几_ss14000520m"}};
        q.ask();
        EXPECT_EQ(q.world.sceneCalls.of(scenes::sceneNamed("sceneTestApple")), 56);
    }
    {
        FreshQuestion q{{Component::attributive, "一_ss00400500m"}, {Component::attributive, "几_ss14000520ry"}};
        q.world.followUp.oneApplePhraseFlag = 1;
        q.world.followUp.oneYuanPhraseFlag = 1;
        q.world.followUp.sixYuanPhraseValue = 6;
        q.ask();
        EXPECT_TRUE(q.log().ends_with("r_n=55\n" + repeat("69999999-", 56)));
        EXPECT_EQ(q.world.answers.howManyAnswer, 6);
        EXPECT_EQ(textsOf(q.os.windows.drawingDc().trace()).back().text, "=6->?--");
    }
    {
        FreshQuestion q{{Component::attributive, "一_ss00400500m"}, {Component::attributive, "几_ss14000520ry"}};
        q.ask();
        EXPECT_TRUE(q.log().ends_with("r_n=55\n" + repeat(notComputed, 56)));
    }
    {
        FreshQuestion q{{Component::adverbial, "能_ss15000520ad"}};
        q.world.answers.harmMarker1 = 123456789;
        q.world.answers.harmMarker2 = 99999999;
        q.world.answers.harmMarker3 = 999;
        q.ask();
        const auto texts = textsOf(q.os.windows.drawingDc().trace());
        EXPECT_EQ(texts.size(), 56u);
        EXPECT_EQ(texts.back().text, "=机器人不得伤害人类");  // the label holds 20 bytes
    }
    {
        FreshQuestion q{{Component::subject, "你_ss00100500rr"}, {Component::predicate, "吃_ss00200500v"},
                        {Component::object, "苹果_ss00300500n"}};
        q.world.sentence.sceneResults.implausibleFlag = 1;
        q.ask();
        const auto& trace = q.os.windows.drawingDc().trace();
        EXPECT_EQ(textsOf(trace).back().text, "逻辑错误！");
        const auto strokes = strokesOf(trace);
        ASSERT_EQ(strokes.size(), 56u * 4u);
        EXPECT_EQ(strokes[0].rop, platform::RasterOp::xorPen);
        EXPECT_EQ(strokes[0].pen.width, 5);
    }
}

TEST(QuestionAnswering, AWhoQuestionAnswersWithTheSubjectOfTheRecordWhoseOtherWordsMatched) {
    TestWorld t;
    auto& w = t.world;
    sentenceIs(w, 0, 5);
    putWords(w, Component::subject, {"谁_ss00100500ry"});
    auto& candidates = w.dialogue.question.candidates;
    candidates[0][0] = "吃_ss00200000v";
    candidates[1][0] = "谁_ss00100000ry";
    setLibraryLines(w, {{0, "吃_ss00200000v"}, {8, "他_ss00100400rr"}});

    answerQuestion(w, 0);
    EXPECT_EQ(t.log(), "00-t200吃_ss00200000v吃_ss00200000v0" "00-t100他_ss00100400rr0");
    EXPECT_EQ(w.dialogue.answering.predicateMatchLine, 0);

    // Line 1 is empty: every empty candidate matches it, and the answer follows.
    answerQuestion(w, 1);
    const std::string line1 = std::string("00-t2011") + "00-t2021" + "00-t2031" + "00-t100他_ss00100400rr1" +
                              repeat("100-t1001", 3) + "100-t3001" + repeat("100-t3001", 3) + "100-t4001" +
                              repeat("00-t4001", 3) + "00-t5001" + repeat("00-t5001", 3) + "00-t6001" +
                              repeat("00-t6001", 3);
    EXPECT_EQ(t.log(), "00-t200吃_ss00200000v吃_ss00200000v0" "00-t100他_ss00100400rr0" + line1 +
                           "oooooooooooorrooooooooooooooooo他_ss00100400rr创建文件失败0！oooooooooooo什么ooooooooooooooooo");
    EXPECT_EQ(w.scene.holds.answerFigureHold, 1);
    EXPECT_EQ(w.sceneCalls.of(scenes::sceneNamed("sceneHeSubject04")), 1);

    // The hold is the one the 我 actors obey: their step fetches no code, the cursor stays.
    scenes::playScene(w, scenes::sceneNamed("sceneIActor1"));
    EXPECT_EQ(w.senses.cursors.actor1Cursor, 0);
}

TEST(QuestionAnswering, AWhatQuestionShowsTheObjectOfTheRecordThatAnswers) {
    TestWorld t;
    auto& w = t.world;
    sentenceIs(w, 0, 5);
    putWords(w, Component::object, {"什么_ss00300500ry"});
    w.dialogue.question.candidates[2][0] = "什么_ss00300000ry";
    setLibraryLines(w, {{0, "x"}, {8, "苹果_ss00300400n"}, {9, "苹果_ss00300400n"}, {16, "苹果_ss00300400n"},
                        {17, "苹果_ss00300400n"}});

    answerQuestion(w, 0);
    EXPECT_EQ(t.log(), "00-t300苹果_ss00300400n0" "000_t30");
    answerQuestion(w, 1);
    EXPECT_EQ(t.log(), "00-t300苹果_ss00300400n0" "000_t30" "00-t2001" "00-t2011" "00-t2021" "00-t2031" +
                           repeat("100-t1001", 4) + "00-t300苹果_ss00300400n1" + repeat("100-t3001", 3) + "100-t4001" +
                           repeat("00-t4001", 3) + repeat("00-t5001", 4) + repeat("00-t6001", 4) +
                           // the apple's object scene finds no object position file
                           "创建文件失败0！oooooooooooo什么ooooooooooooooooo");
    EXPECT_EQ(w.scene.holds.answerShowMode, 1);
    EXPECT_EQ(w.sceneCalls.of(scenes::sceneNamed("sceneAppleObject04")), 1);
}

TEST(QuestionAnswering, AHowManyQuestionPrintsTheAttributiveOfTheRecordThatAnswers) {
    TestWorld t;
    auto& w = t.world;
    sentenceIs(w, 0, 5);
    putWords(w, Component::attributive, {"几_ss00400500m"});
    w.dialogue.question.candidates[3][0] = "几_ss00400000m";
    setLibraryLines(w, {{8, "三个_ss00400400m"}, {16, "三个_ss00400400m"}, {24, "三个_ss00400400m"}});

    answerQuestion(w, 0);
    EXPECT_EQ(t.log(), repeat("100-t1000", 4) + repeat("100-t3000", 4) + "00-t400三个_ss00400400m0" +
                           repeat("00-t4000", 3) + repeat("00-t5000", 4) + repeat("00-t6000", 4) + "三个_ss00400400m" +
                           noFunction("") + "oooooo");
    EXPECT_EQ(w.scene.holds.answerShowMode, 1);
}

TEST(QuestionAnswering, AWantQuestionWithoutMatchesDrawsTheFourSpokesOnEveryLine) {
    FreshQuestion q{{Component::predicate, "想_ss00200500v"}, {Component::subject, "你_ss00100500rr"}};
    q.ask();
    EXPECT_EQ(strokesOf(q.os.windows.drawingDc().trace()).size(), 56u * 4u);
    EXPECT_EQ(q.world.scene.holds.subjectStepHold, 0);
}

}  // namespace
}  // namespace quor::dialogue
