#include "intake/input_check.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"

namespace quor::intake {
namespace {

// Two sentences of four tokens, 63 bytes each in GBK.
const std::string sentence1 = "我_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$";
const std::string sentence2 = "他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$";

TEST(InputCheck, WellFormedInputPasses) {
    EXPECT_FALSE(checkInput("我_ss00100400rr$走_ss00200400v$。_ss00000400w$", "3,").has_value());
    EXPECT_FALSE(checkInput("我_ss00100400rr$走_ss00200400v$\r\n", "1,1,\r\n").has_value());
    // What follows the last token is no part of it: a final line end, as editors add.
    for (const char* end : {"\n", "\r\n", "\n\n", " \t\n", " ", " \n "})
        EXPECT_FALSE(checkInput(sentence1 + sentence2 + end, "4,4,\n").has_value()) << end;
    // A space inside a word is part of it.
    EXPECT_FALSE(checkInput("我_ss00100400rr$苹 果_ss00300400n$", "2,").has_value());
}

// A control byte before the end of the last token would join the next word ("\n他" is no
// subject the lexicon knows) or a tag, and change the verdicts unseen.
TEST(InputCheck, AControlByteAmongTheTokensIsNamedWithItsSentenceAndToken) {
    const std::string remedy = ", but tokens follow each other without separators: remove it, for instance with "
                               "tr -d '\\000-\\037\\177' (every control byte; GBK characters stay whole)";
    EXPECT_EQ(checkInput(sentence1 + "\n" + sentence2, "4,4,"),
              "tagged text: a line end at byte 63 stands before token 5 (sentence 2, token 1)" + remedy);
    // text | counts | what the message says of the byte and where it stands
    struct Case { std::string text; std::string counts; const char* where; };
    const Case cases[] = {
        {sentence1 + "\r\n" + sentence2, "4,4,", "a carriage return at byte 63 stands before token 5 (sentence 2, token 1)"},
        {sentence1 + "\t" + sentence2 + "\n", "4,4,", "a tab at byte 63 stands before token 5 (sentence 2, token 1)"},
        {"\n" + sentence1, "4,", "a line end at byte 0 stands before token 1 (sentence 1, token 1)"},
        {sentence1 + "走\x7f_ss00200400v$", "5,",
         "the control byte 0x7F at byte 65 stands inside token 5 (sentence 1, token 5)"},
        {"我_ss00100400rr\x1b$", "1,", "the control byte 0x1B at byte 15 stands inside token 1 (sentence 1, token 1)"},
        // Named for what it is, not for the sense code or tag it spoils.
        {"我_ss0010\n0400rr$", "1,", "a line end at byte 9 stands inside token 1 (sentence 1, token 1)"},
        {"我_ss00100400r\nr$", "1,", "a line end at byte 14 stands inside token 1 (sentence 1, token 1)"},
        {sentence1 + "\n" + sentence2, "4,", "a line end at byte 63 stands before token 5 (past the tokens counted)"},
        {sentence1 + "\nx", "4,", "a line end at byte 63 stands before token 5 (past the tokens counted)"},
        {sentence1 + "\n" + sentence2, "4,x,", "a line end at byte 63 stands before token 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkInput(c.text, c.counts), "tagged text: " + std::string(c.where) + remedy) << c.where;
}

// A tagger that separates tokens writes a space after every "$": " 他" would be a word the
// lexicon does not know, and every collocation with it improper.
TEST(InputCheck, ASpaceAtATokensBoundaryIsNamedWithItsSentenceAndToken) {
    const std::string remedy = ": remove it, for instance with LC_ALL=C sed 's/^ *//; s/ *_ss/_ss/g; s/ *\\$ */$/g' "
                               "(only the spaces at token boundaries; GBK characters stay whole)";
    const std::string betweenTokens = ", but tokens follow each other without separators";
    const std::string spaced = "我_ss00100400rr$ 拿_ss00200400v$ 苹果_ss00300400n$ 。_ss00000400w$ ";
    // text | counts | the message between "tagged text: " and the remedy
    struct Case { std::string text; std::string counts; std::string where; };
    const Case cases[] = {
        {sentence1 + " " + sentence2, "4,4,", "a space at byte 63 stands before token 5 (sentence 2, token 1)" + betweenTokens},
        {spaced + spaced, "4,4,", "a space at byte 16 stands before token 2 (sentence 1, token 2)" + betweenTokens},
        {" " + sentence1, "4,", "a space at byte 0 stands before token 1 (sentence 1, token 1)" + betweenTokens},
        {"  _ss00100400rr$", "1,", "a space at byte 0 stands before token 1 (sentence 1, token 1)" + betweenTokens},
        {sentence1 + "他  _ss00100400rr$", "5,",
         "a space at byte 65 stands before the \"_ss\" of token 5 (sentence 1, token 5), but a word runs right up to "
         "its \"_ss\""},
        {"我_ss00100400rr $", "1,",
         "a space at byte 15 stands before the \"$\" of token 1 (sentence 1, token 1), but a tag runs right up to its "
         "\"$\""},
        {sentence1 + " x", "4,", "a space at byte 63 stands before token 5 (past the tokens counted)" + betweenTokens},
        {sentence1 + " " + sentence2, "4,x,", "a space at byte 63 stands before token 5" + betweenTokens},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkInput(c.text, c.counts), "tagged text: " + c.where + remedy) << c.where;
    // The first byte that must go is named, whichever it is.
    EXPECT_TRUE(checkInput(sentence1 + " \n" + sentence2, "4,4,")->starts_with("tagged text: a space at byte 63 stands"));
    EXPECT_TRUE(checkInput(sentence1 + "\n " + sentence2, "4,4,")->starts_with("tagged text: a line end at byte 63 stands"));
}

// After the last token only blanks may follow; another control byte is named there, the
// first one that is not a blank, never as standing before a token that is not there.
TEST(InputCheck, AControlByteAfterTheLastTokenIsNamedThere) {
    const std::string text = sentence1 + sentence2;  // 126 bytes
    const std::string rule = ", but only blanks (spaces, tabs, line ends) may follow the last token: remove it, for "
                             "instance with tr -d '\\000-\\037\\177' (every control byte; GBK characters stay whole)";
    struct Case { std::string end; std::string counts; const char* where; };
    const Case cases[] = {
        {"\f", "4,4,", "the control byte 0x0C at byte 126 stands after the last token, token 8 (sentence 2, token 4)"},
        {"\v\n", "4,4,", "the control byte 0x0B at byte 126 stands after the last token, token 8 (sentence 2, token 4)"},
        {"\x1a", "4,4,", "the control byte 0x1A at byte 126 stands after the last token, token 8 (sentence 2, token 4)"},
        {"\r\n \x1a\f", "4,4,",
         "the control byte 0x1A at byte 129 stands after the last token, token 8 (sentence 2, token 4)"},
        {"\f", "4,", "the control byte 0x0C at byte 126 stands after the last token, token 8 (past the tokens counted)"},
        {"\f", "x,", "the control byte 0x0C at byte 126 stands after the last token, token 8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkInput(text + c.end, c.counts), "tagged text: " + std::string(c.where) + rule) << c.where;
}

TEST(InputCheck, MalformedInputIsNamedWithWhatAndWhere) {
    const std::string longWord(40, 'x');
    std::string farText;
    while (farText.size() < 790) farText += "a_ss00000000w$";  // 14 bytes a token
    struct Case { std::string text; std::string counts; const char* message; };
    const Case cases[] = {
        {"走_ss00200001v$", "1", "no count ends with \",\""},
        {"走_ss00200001v$", "2,", "adds up to 2 tokens, the tagged text holds 1"},
        {"走_ss00200001v$", "x,", "count 1 is not a number"},
        {"走_ss00200001v$", "0,1,", "sentence 1 has no tokens"},
        {"走_ss00200001v", "1,", "token 1 (byte 0) does not end with \"$\""},
        {"走_ss00200001v$跑_ss002v$", "2,", "token 2 (byte 15) has no eight-digit sense code"},
        {"走_xx00200001v$", "1,", "token 1 (byte 0) lacks \"_ss\""},
        {"走_ss00200001v$走ss00200001v$", "2,", "token 2 (byte 15) lacks \"_ss\""},
        {"走$", "1,", "token 1 (byte 0) lacks \"_ss\""},
        {"_ss00200001v$", "1,", "has no word"},
        {"走_ss00200001$", "1,", "has no part-of-speech tag"},
        {longWord + "_ss00200001v$", "1,", "longer than 31 bytes"},
        {farText + "a_ss00000000w$", "58,", "token 58 ends at byte 811, past byte 799"},
        {"", "1,", "it holds no token"},
        {std::string("\xff") + "_ss00200001v$", "1,", "byte 0 is not GBK"},
        {"走_ss00200001v$", "\xff,", "byte 0 is not GBK"},
    };
    for (const auto& c : cases) {
        const auto message = checkInput(c.text, c.counts);
        ASSERT_TRUE(message.has_value()) << c.message;
        EXPECT_NE(message->find(c.message), std::string::npos) << *message;
    }
}

// A mark is a single-byte character, never the second byte of a double-byte one: 園 is
// 88 40 ("@"), 塤 89 5F ("_"). A text saved as UTF-8 finds no "_ss" and is named as UTF-8.
TEST(InputCheck, MarksAreFoundCharacterByCharacter) {
    EXPECT_FALSE(checkInput("園_ss00100400n$塤_ss00300400n$", "2,").has_value());
    EXPECT_FALSE(checkInput("塤塤_ss00100400n$", "1,").has_value());
    const auto utf8 = checkInput("\xe8\xb5\xb0_ss00200001v$\xe8\xb7\x91_ss00200001v$", "2,");
    ASSERT_TRUE(utf8.has_value());
    // The encoding comes first, with how to mend it; what failed as GBK follows.
    EXPECT_EQ(*utf8, "tagged text: it reads as UTF-8, but it must be GBK: convert it, for instance with iconv -f UTF-8 "
                     "-t GBK (taken as GBK, token 1 (byte 0) lacks \"_ss\")");
    EXPECT_EQ(checkInput("塤_ss00100400n", "1,")->find("UTF-8"), std::string::npos);
}

// Converting with iconv garbles a GBK text whose bytes also read as UTF-8 (谁 is CB AD,
// which reads as U+02ED; 伪 is CE B1, which reads as α and converts to GBK A6 C1), so a
// text is named as UTF-8 only when converting it would mend it.
TEST(InputCheck, OnlyATextThatConvertingMendsIsNamedAsUtf8) {
    const std::string gbkWithLineEnd = "谁_ss00100500ry$\n谁_ss00200500ry$";
    const std::string gbkConvertibleWithLineEnd = "伪_ss00300400n$\n伪_ss00300400n$";
    ASSERT_TRUE(platform::readsAsUtf8(gbkWithLineEnd));
    ASSERT_TRUE(platform::utf8ToGbk(gbkConvertibleWithLineEnd).has_value());
    const std::string utf8WithLineEnd = "\xe8\xb5\xb0_ss00200001v$\n\xe8\xb7\x91_ss00200001v$";
    const std::string utf8BeyondGbk = "\xe8\xb5\xb0\xf0\x9f\x98\x80_ss00200001v$";  // 走 and an emoji
    ASSERT_TRUE(platform::readsAsUtf8(utf8BeyondGbk));
    // text | counts | the start of its message
    struct Case { std::string text; const char* counts; const char* message; };
    const Case cases[] = {
        {gbkWithLineEnd, "2,", "tagged text: a line end at byte 16 stands before token 2 (sentence 1, token 2), but"},
        {gbkConvertibleWithLineEnd, "2,", "tagged text: a line end at byte 15 stands before token 2 (sentence 1, token 2)"},
        {utf8WithLineEnd, "2,", "tagged text: a line end at byte 16 stands before token 2 (sentence 1, token 2), but"},
        {utf8BeyondGbk, "1,", "tagged text: byte 6 is not GBK text"},
        // Converting mends the text; the counts are told once it is mended.
        {"\xe8\xb5\xb0_ss00200001v$", "2,", "tagged text: it reads as UTF-8, but it must be GBK"},
    };
    for (const auto& c : cases) {
        const auto message = checkInput(c.text, c.counts);
        ASSERT_TRUE(message.has_value()) << c.message;
        EXPECT_TRUE(message->starts_with(c.message)) << *message;
    }
}

TEST(InputCheck, InputTakenWholeOrNamedWhyNot) {
    const std::string token = "走_ss00200001v$";
    using platform::OpenFailure;
    struct Case { InputRead input; const char* message; };
    const auto file = [](std::string text, OpenFailure failure = OpenFailure::none,
                         std::optional<std::size_t> unread = std::nullopt) { return InputText{std::move(text), failure, unread}; };
    const auto read = [](InputText tagged, InputText counts, bool acknowledged) {
        return InputRead{std::move(tagged), std::move(counts), acknowledged,
                         acknowledged ? "" : "/d/signal.txt has another name (a hard link), so it is not written",
                         InputNames{"/d/标注参数d.txt", "/d/应答信号d.txt"}};
    };
    const Case cases[] = {
        {read(file(token), file("1,"), true), nullptr},
        {read(file("", OpenFailure::missing), file("1,"), true), "tagged text: the file is missing"},
        {read(file("", OpenFailure::missing), file("1,"), false), "tagged text: the file is missing"},
        {read(file(token), file("", OpenFailure::directory), true), "token counts: the file is a directory"},
        {read(file(token), file("1,"), false),
         "signal file: \"0\" could not be written, so the input is not acknowledged: /d/signal.txt has another name"},
        {read(file(token, OpenFailure::none, 16), file("1,"), true), "tagged text: byte 16 follows a zero byte"},
        {read(file(token), file("1,", OpenFailure::none, 300), true), "token counts: byte 300 lies past the first 199"},
        {read(file(token), file("2,"), true),
         "token counts: /d/标注参数d.txt adds up to 2 tokens, the tagged text holds 1; the signal file /d/应答信号d.txt "
         "was used (it reads 0 now): write 2 into it again once the files are mended"},
        {read(file("\n" + token), file("1,"), true), "tagged text: a line end at byte 0 stands before token 1"},
        {read(file(" " + token), file("1,"), true), "tagged text: a space at byte 0 stands before token 1"},
        {read(file(token + "\x1a"), file("1,"), true), "tagged text: the control byte 0x1A at byte 15 stands after"},
        {read(file("走_ss002v$"), file("1,"), true), "tagged text: token 1 (byte 0) has no eight-digit sense code"},
        {read(file("\xe8\xb5\xb0_ss00200001v$"), file("1,"), true), "tagged text: it reads as UTF-8"},
        {read(file(token), file("x,"), true), "token counts: count 1 is not a number of tokens"},
    };
    // Once "0" is in the signal file, a run on the mended files waits until 2 is written
    // again: every refusal then says so, once and in the same words.
    const std::string giveItAgain = "; the signal file /d/应答信号d.txt was used (it reads 0 now): write 2 into it "
                                    "again once the files are mended";
    for (const auto& c : cases) {
        const auto message = checkTakenInput(c.input);
        if (!c.message) {
            EXPECT_FALSE(message.has_value()) << *message;
            continue;
        }
        ASSERT_TRUE(message.has_value()) << c.message;
        EXPECT_TRUE(message->starts_with(c.message)) << *message;
        EXPECT_EQ(message->ends_with(giveItAgain), c.input.acknowledged) << *message;
        EXPECT_EQ(message->find("signal file /"), message->rfind("signal file /")) << *message;
    }
}

TEST(InputCheck, TooManyTokensOrSentences) {
    std::string text, counts;
    for (int i = 0; i < 201; ++i) counts += "1,";
    for (int i = 0; i < 201; ++i) text += "a_ss00000000w$";
    EXPECT_NE(checkInput(text.substr(0, 14), counts)->find("more than 200 sentences"), std::string::npos);
}

}  // namespace
}  // namespace quor::intake
