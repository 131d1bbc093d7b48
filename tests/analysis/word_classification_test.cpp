/*
 * Checks how cut tokens are filed into the sentence's component slots with a category, and what a
 * reset leaves behind. Each token is cut, classified and recorded before the next one is cut. In
 * the digits after `_ss`, the third names the main component, the fourth a nested one, the fifth
 * the dialogue mode and the sixth the sentence type.
 */
#include "analysis/word_classification.h"

#include <gtest/gtest.h>

#include "support/test_world.h"
#include "support_tokens.h"

namespace quor::analysis {
namespace {

using quor::testing::classifyTokens;
using quor::testing::TestWorld;
using C = intake::Component;

TEST(WordClassification, WordsFillTheSlotsTheirDigitsNameWithTheirTablesCategory) {
    TestWorld t;
    classifyTokens(t.world, "我_ss00100400rr$吃_ss00200400v$苹果_ss00300400n$", 3);
    const auto& s = t.world.sentence.slots;
    EXPECT_EQ(s.of(C::subject).count, 1);
    EXPECT_EQ(s.slot(C::subject, 1).token, "我_ss00100400rr");
    EXPECT_EQ(s.slot(C::subject, 1).word, "我");
    EXPECT_EQ(s.slot(C::subject, 1).category, "人类");
    EXPECT_EQ(s.slot(C::subject, 1).annotation, "_ss00100400rr");
    // slot() counts words from 1, while secondTokens, tags and tagLetters count from 0, so index 0
    // here belongs to slot 1.
    EXPECT_EQ(s.of(C::subject).secondTokens[0], "我_ss00100400rr");
    EXPECT_EQ(s.slot(C::predicate, 1).category, "行为动词");
    EXPECT_EQ(s.slot(C::object, 1).word, "苹果");
    EXPECT_EQ(s.of(C::object).tags[0], "n");
    EXPECT_EQ(s.of(C::object).tagLetters[0], "n");
    EXPECT_EQ(s.of(C::attributive).count, 0);
}

TEST(WordClassification, CategoriesComeFromTheTableTheTagLetterSelects) {
    struct Case { const char* token; int component; const char* category; };
    const Case cases[] = {
        {"李四_ss00100400nr", C::subject, "NULL"},     // a subject noun its table lacks
        {"他_ss00100400ry", C::subject, "人类"},       // ry reaches the pronoun table
        {"好_ss00600400v", C::complement, "结果"},     // v and a share one complement table
        {"好_ss00600400a", C::complement, "结果"},
        {"很_ss00600400d", C::complement, "程度"},     // any other letter: the other table
        {"几个_ss00600400x", C::complement, "数量"},
        {"了_ss00600400URL", C::complement, "结果"},   // URL is classified like any word
    };
    for (const auto& c : cases) {
        // A new world for each case puts its word in slot 1 again.
        TestWorld t;
        classifyTokens(t.world, std::string(c.token) + "$", 1);
        EXPECT_EQ(t.world.sentence.slots.slot(c.component, 1).category, c.category) << c.token;
    }
}

TEST(WordClassification, ANestedWordFillsItsOwnRoleAtTheEmbeddedLevel) {
    TestWorld t;
    classifyTokens(t.world, "她_ss00310600rr$苹果_ss00330400n$", 2);
    const auto& s = t.world.sentence.slots;
    EXPECT_EQ(s.slot(C::object, 1).word, "她");
    EXPECT_EQ(s.slot(C::object, 1).category, "人类");
    EXPECT_EQ(s.slot(C::subject, 1).word, "");
    // 她 carries the digits 3 and 1: object outside, subject inside. The inner role has its own
    // fields in the subject slot, so `word` there stays empty.
    EXPECT_EQ(s.slot(C::subject, 1).nestedWord, "她");
    EXPECT_EQ(s.slot(C::subject, 1).nestedCategory, "人类");
    // Main and nested code equal: one slot, at the clause level.
    EXPECT_EQ(s.of(C::object).count, 2);
    // 她 already holds object slot 1 through its main digit, so 苹果 with digits 3 and 3 goes to slot
    // 2.
    EXPECT_EQ(s.slot(C::object, 2).word, "苹果");
    EXPECT_EQ(s.slot(C::object, 2).nestedWord, "");
}

TEST(WordClassification, ANinthWordIsCountedButGetsNoSlot) {
    TestWorld t;
    std::string text;
    for (int i = 0; i < 9; ++i) text += std::string(i == 8 ? "他" : "我") + "_ss00100400" + (i == 8 ? "ry" : "rr") + "$";
    classifyTokens(t.world, text, 9);
    const auto& subject = t.world.sentence.slots.of(C::subject);
    EXPECT_EQ(subject.count, 9);
    EXPECT_EQ(subject.tags[8], "ry");
    // The ninth word differs from the other eight, so it would show here if it had overwritten a
    // slot.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(t.world.sentence.slots.slot(C::subject, k).word, "我");
}

TEST(WordClassification, APredicateSetsDialogueModeAndSentenceTypeFromItsOwnDigits) {
    struct Case { const char* text; int dialogueMode, sentenceType; };
    const Case cases[] = {
        {"我_ss00101400rr$走_ss00200000v$", 0, 0},
        {"走_ss00200000v$我_ss00101400rr$", 1, 4},
        {"走_ss00201500v$。_ss00000000w$", 1, 5},
    };
    for (const auto& c : cases) {
        TestWorld t;
        // In the first case the predicate comes last and its zeros replace the 1 and 4 of 我. In
        // the third the full stop's zeros leave the predicate's 1 and 5 alone.
        classifyTokens(t.world, c.text, 2);
        EXPECT_EQ(t.world.sentence.values.dialogueMode, c.dialogueMode) << c.text;
        EXPECT_EQ(t.world.sentence.values.sentenceType, c.sentenceType) << c.text;
    }
}

TEST(WordClassification, TheSubjectsFirstWordIsShownToTheSubjectNounTableAgain) {
    TestWorld t;
    classifyTokens(t.world, "白菜_ss00100400n$", 1);
    EXPECT_EQ(t.log(), "蔬菜类\n蔬菜类\n");
    TestWorld second;  // only the first subject word is shown again
    classifyTokens(second.world, "白菜_ss00100400n$白菜_ss00100400n$", 2);
    // Two words give three lines: one lookup for each and one repeat for the first.
    EXPECT_EQ(second.log(), "蔬菜类\n蔬菜类\n蔬菜类\n");
}

TEST(WordClassification, TheAdvanceEmptiesWordsButKeepsAnnotationsAndTags) {
    TestWorld t;
    classifyTokens(t.world, "我_ss00100400rr$", 1);
    t.world.sentence.slots.reset();
    const auto& s = t.world.sentence.slots;
    EXPECT_EQ(s.of(C::subject).count, 0);
    EXPECT_EQ(s.slot(C::subject, 1).word, "");
    EXPECT_EQ(s.slot(C::subject, 1).token, "");
    // Rows keep the previous sentence's annotation and tags after a reset, so the count, not the
    // row's content, tells whether a row is in use.
    EXPECT_EQ(s.slot(C::subject, 1).annotation, "_ss00100400rr");
    EXPECT_EQ(s.of(C::subject).secondTokens[0], "我_ss00100400rr");
    EXPECT_EQ(s.of(C::subject).tags[0], "rr");
}

}  // namespace
}  // namespace quor::analysis
