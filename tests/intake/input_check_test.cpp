#include "intake/input_check.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "support/shell_filter.h"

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
    // A space inside a word is part of it, and so is a full-width space (A1 A1), also after
    // a character whose second byte is A1 (啊 is B0 A1).
    EXPECT_FALSE(checkInput("我_ss00100400rr$苹 果_ss00300400n$", "2,").has_value());
    EXPECT_FALSE(checkInput("苹　果_ss00300400n$啊　啊_ss00300400n$", "2,").has_value());
    // Blanks are found character by character: the A1 A1 of 啊、 (B0 A1 A1 A2) is none.
    EXPECT_FALSE(checkInput("啊、_ss00300400n$我_ss00100400r啊、r$", "2,").has_value());
}

// A control byte before the end of the last token would join the next word ("\n他" is no
// subject the lexicon knows), its sense digits or its tag, and change the verdicts unseen.
// One inside a token is named with the part it stands in, as the token is cut: the word up
// to the "_", the "_ss", the eight sense digits, the tag.
TEST(InputCheck, AControlByteAmongTheTokensIsNamedWithItsSentenceTokenAndPart) {
    const std::string between = ", but tokens follow each other without separators";
    const std::string inside = ", where no control byte may stand";
    const std::string remedy = ": remove it, for instance with tr -d '\\000-\\037\\177' (every control byte; GBK "
                               "characters stay whole)";
    EXPECT_EQ(checkInput(sentence1 + "\n" + sentence2, "4,4,"),
              "tagged text: a line end at byte 63 stands before token 5 (sentence 2, token 1)" + between + remedy);
    // text | counts | what the message says of the byte, where it stands and why it must go |
    // what else it says after the removal (of the text as the removal leaves it, and the counts)
    struct Case { std::string text; std::string counts; std::string where; std::string after; };
    const Case cases[] = {
        {sentence1 + "\t" + sentence2 + "\n", "4,4,", "a tab at byte 63 stands before token 5 (sentence 2, token 1)" + between, ""},
        {"\n" + sentence1, "4,", "a line end at byte 0 stands before token 1 (sentence 1, token 1)" + between, ""},
        // Inside a token: its word, its "_ss", its eight sense digits, its tag after them. Named
        // for what it is, not for the sense code or tag it spoils.
        {sentence1 + "走\x7f_ss00200400v$", "5,",
         "the control byte 0x7F at byte 65 stands inside the word of token 5 (sentence 1, token 5)" + inside, ""},
        {"我_s\ts00100400rr$", "1,", "a tab at byte 4 stands inside the \"_ss\" of token 1 (sentence 1, token 1)" + inside, ""},
        {"我_ss\n00100400rr$", "1,",
         "a line end at byte 5 stands among the sense digits of token 1 (sentence 1, token 1)" + inside, ""},
        {"我_ss0010\t0400rr$", "1,", "a tab at byte 9 stands among the sense digits of token 1 (sentence 1, token 1)" + inside, ""},
        {"我_ss0010040\n0rr$", "1,",
         "a line end at byte 12 stands among the sense digits of token 1 (sentence 1, token 1)" + inside, ""},
        {"我_ss00100400\trr$", "1,", "a tab at byte 13 stands inside the tag of token 1 (sentence 1, token 1)" + inside, ""},
        {"我_ss00100400r\nr$", "1,", "a line end at byte 14 stands inside the tag of token 1 (sentence 1, token 1)" + inside, ""},
        {"我_ss00100400rr\x1b$", "1,",
         "the control byte 0x1B at byte 15 stands inside the tag of token 1 (sentence 1, token 1)" + inside, ""},
        {sentence1 + "拿_ss00200400v\t$", "5,", "a tab at byte 77 stands inside the tag of token 5 (sentence 1, token 5)" + inside, ""},
        // A token without a "_" has no parts to name, and lacks its "_ss" once the byte is gone.
        {"走\x7f$", "1,", "the control byte 0x7F at byte 2 stands inside token 1 (sentence 1, token 1)" + inside,
         "; token 1 (byte 0) lacks \"_ss\""},
        // A word of blanks is one of spaces and full-width spaces: a tab there goes, and what is
        // left of the word stays; nothing is left of a word of a tab alone.
        {"\t_ss00000400w$", "1,", "a tab at byte 0 stands before token 1 (sentence 1, token 1)" + between,
         "; token 1 (byte 0) has no word before \"_ss\""},
        {sentence1 + "\t　_ss00000400w$", "5,", "a tab at byte 63 stands before token 5 (sentence 1, token 5)" + between, ""},
        {" \t_ss00000400w$", "1,", "a tab at byte 1 stands before token 1 (sentence 1, token 1)" + between, ""},
        // Counted too few tokens, or counts that cannot be read: said after the removal.
        {sentence1 + "\n" + sentence2, "4,",
         "a line end at byte 63 stands before token 5 (past the tokens counted)" + between,
         "; token counts: /d/counts.txt adds up to 4 tokens, the tagged text holds 8: after sentence 1, the last "
         "one counted, tokens 5 to 8 are counted in none"},
        {sentence1 + "\nx", "4,", "a line end at byte 63 stands before token 5 (past the tokens counted)" + between,
         "; token 5 (byte 63) does not end with \"$\"; token counts: /d/counts.txt adds up to 4 tokens, the tagged text "
         "holds 5: after sentence 1, the last one counted, token 5 is counted in none"},
        {sentence1 + "\n" + sentence2, "4,x,", "a line end at byte 63 stands before token 5" + between,
         "; token counts: count 2, \"x\", is not a number of tokens; the other counts add up to 4 tokens, the tagged "
         "text holds 8: unless the count named makes up the other 4, a count not named is wrong too, which quor can "
         "place only once it is set"},
    };
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    for (const auto& c : cases)
        EXPECT_EQ(checkInput(c.text, c.counts, names), "tagged text: " + c.where + remedy + c.after) << c.where;
}

// What stands after the command that a blank's message gives.
const std::string blankRemedyEnd =
    " (only the spaces and full-width spaces at token boundaries and after a token's \"_\", not a word of them alone; GBK "
    "characters stay whole)";

// A tagger that separates tokens writes a space after every "$": " 他" would be a word the
// lexicon does not know, and every collocation with it improper. A blank in a sense code or
// tag (拿_ss00200400 v) would make it another code or tag unseen. A full-width space (A1 A1,
// "　") is a blank as well, found as a character: after 啊 (B0 A1) it starts a byte later.
TEST(InputCheck, ABlankAtATokensBoundaryOrInItsCodeOrTagIsNamedWithItsSentenceAndToken) {
    const std::string betweenTokens = ", but tokens follow each other without separators";
    const std::string beforeMark = ", but a word runs right up to its \"_ss\"";
    const std::string beforeDollar = ", but a tag runs right up to its \"$\"";
    const std::string inCode = "the \"_ss\", the sense digits and the tag of token 1 (sentence 1, token 1), but these "
                               "follow each other without blanks";
    const std::string spaced = "我_ss00100400rr$ 拿_ss00200400v$ 苹果_ss00300400n$ 。_ss00000400w$ ";
    // text | counts | the message between "tagged text: " and the remedy | what it says after
    // the remedy (of the text as the removal leaves it, and the counts)
    struct Case { std::string text; std::string counts; std::string where; std::string after = ""; };
    const Case cases[] = {
        {sentence1 + " " + sentence2, "4,4,", "a space at byte 63 stands before token 5 (sentence 2, token 1)" + betweenTokens},
        {spaced + spaced, "4,4,", "a space at byte 16 stands before token 2 (sentence 1, token 2)" + betweenTokens},
        {" " + sentence1, "4,", "a space at byte 0 stands before token 1 (sentence 1, token 1)" + betweenTokens},
        {sentence1 + "他  _ss00100400rr$", "5,",
         "a space at byte 65 stands before the \"_ss\" of token 5 (sentence 1, token 5), but a word runs right up to "
         "its \"_ss\""},
        {"我_ss00100400rr $", "1,",
         "a space at byte 15 stands before the \"$\" of token 1 (sentence 1, token 1), but a tag runs right up to its "
         "\"$\""},
        {sentence1 + " x", "4,1,", "a space at byte 63 stands before token 5 (sentence 2, token 1)" + betweenTokens,
         "; token 5 (byte 63) does not end with \"$\""},
        {sentence1 + " " + sentence2, "4,x,", "a space at byte 63 stands before token 5" + betweenTokens,
         "; token counts: count 2, \"x\", is not a number of tokens; the other counts add up to 4 tokens, the tagged "
         "text holds 8: unless the count named makes up the other 4, a count not named is wrong too, which quor can "
         "place only once it is set"},
        // After the "_": in the "_ss", the sense digits, the tag.
        {sentence1 + "拿_ss00200400 v$", "5,",
         "a space at byte 76 stands among the \"_ss\", the sense digits and the tag of token 5 (sentence 1, token 5), "
         "but these follow each other without blanks"},
        {"把_ss00500400p ba$", "1,", "a space at byte 14 stands among " + inCode},
        {"我_ss0010 0400rr$", "1,", "a space at byte 9 stands among " + inCode},
        {"我_s s00100400rr$", "1,", "a space at byte 4 stands among " + inCode},
        // Full-width spaces, at each boundary and after the "_".
        {"我_ss00100400rr$　他_ss00100400rr$", "1,1,",
         "a full-width space at byte 16 stands before token 2 (sentence 2, token 1)" + betweenTokens},
        {"　他_ss00100400rr$", "1,", "a full-width space at byte 0 stands before token 1 (sentence 1, token 1)" + betweenTokens},
        {"他　_ss00100400rr$", "1,",
         "a full-width space at byte 2 stands before the \"_ss\" of token 1 (sentence 1, token 1)" + beforeMark},
        {"他_ss00100400rr　$", "1,",
         "a full-width space at byte 15 stands before the \"$\" of token 1 (sentence 1, token 1)" + beforeDollar},
        {"把_ss00500400p　ba$", "1,", "a full-width space at byte 14 stands among " + inCode},
        // A word of blanks alone is taken, but not a blank beside a word's other characters, nor
        // one after its "_", nor blanks without a "_ss" after them.
        {"　_ss00000400w$　他_ss00100400rr$", "2,",
         "a full-width space at byte 15 stands before token 2 (sentence 1, token 2)" + betweenTokens},
        {"　_ss00000400w$ 　他　_ss00100400rr$", "2,",
         "a space at byte 15 and a full-width space at byte 16 stand before token 2 (sentence 1, token 2)" +
             betweenTokens + "; a full-width space at byte 20 stands before the \"_ss\" of token 2 (sentence 1, token 2)" +
             beforeMark},
        {"　_ss00000400w$他 _ss00100400rr$", "2,",
         "a space at byte 17 stands before the \"_ss\" of token 2 (sentence 1, token 2)" + beforeMark},
        {"　_ss0000 0400w$", "1,", "a space at byte 9 stands among the \"_ss\", the sense digits and the tag of token 1 "
                                 "(sentence 1, token 1), but these follow each other without blanks"},
        {" 　_ss00000400w　$", "1,",
         "a full-width space at byte 15 stands before the \"$\" of token 1 (sentence 1, token 1)" + beforeDollar},
        {"我_ss00100400rr$　$", "2,", "a full-width space at byte 16 stands before token 2 (sentence 1, token 2)" + betweenTokens,
         "; token 2 (byte 16) lacks \"_ss\""},
        // After a character whose second byte is A1, never a byte early.
        {"啊　_ss00300400n$", "1,",
         "a full-width space at byte 2 stands before the \"_ss\" of token 1 (sentence 1, token 1)" + beforeMark},
        {"我_ss00100400r啊　、r$", "1,", "a full-width space at byte 16 stands among " + inCode},
        // Each kind of blank in a run is named by its first, the run's sharing their account.
        {"他 　_ss00100400rr$", "1,",
         "a space at byte 2 and a full-width space at byte 3 stand before the \"_ss\" of token 1 (sentence 1, token 1)" +
             beforeMark},
        {"他_ss00100400rr　 $", "1,",
         "a full-width space at byte 15 and a space at byte 17 stand before the \"$\" of token 1 (sentence 1, token 1)" +
             beforeDollar},
    };
    // The message up to the command it gives and after it; the command is run below.
    for (const auto& c : cases) {
        const std::string message = checkInput(c.text, c.counts).value_or("accepted");
        EXPECT_EQ(message.substr(0, message.find(": remove ")), "tagged text: " + c.where);
        EXPECT_TRUE(message.ends_with(blankRemedyEnd + c.after)) << message;
    }
    // A word made only of blanks, standing whole between a token's "$" (or the text's start)
    // and its own "_ss", is a word like any other: a tagger may keep a full-width space of the
    // text as a token of its own. A blank inside a word stays part of it.
    struct Taken { std::string text; const char* counts; };
    const Taken taken[] = {
        {sentence1 + "　_ss00000400w$", "5,"},
        {"　_ss00000400w$" + sentence2, "1,4,"},
        {sentence1 + " _ss00000400w$ 　 _ss00000400w$　　_ss00000400w$\n", "4,3,"},
        {"苹　果_ss00300400n$　_ss00000400w$啊_ss00300400n$　_ss00000400w$", "4,"},
    };
    for (const auto& t : taken) EXPECT_EQ(checkInput(t.text, t.counts).value_or("accepted"), "accepted") << t.text;
    // Every kind is named in the text's order, so the first byte that must go comes first; a
    // byte that breaks two rules is named for the first of them: a blank ending the tag stands
    // before the "$".
    struct First { std::string text; const char* message; };
    const First firsts[] = {
        {sentence1 + " \n" + sentence2, "tagged text: a space at byte 63 and a line end at byte 64 stand"},
        {sentence1 + "\n " + sentence2, "tagged text: a line end at byte 63 and a space at byte 64 stand"},
        {"我 _ss0010 0400rr $", "tagged text: a space at byte 2 stands before the \"_ss\""},
        {"我_ss0010 0400rr $", "tagged text: a space at byte 9 stands among"},
        {"我_ss00100400r\tr $", "tagged text: a tab at byte 14 stands inside the tag of token 1"},
        {"我_ss00100400r r\t$", "tagged text: a space at byte 14 stands among"},
        {"我_ss00100400 $", "tagged text: a space at byte 13 stands before the \"$\""},
    };
    for (const auto& f : firsts) {
        const std::string message = checkInput(f.text, "1,").value_or("accepted");
        EXPECT_TRUE(message.starts_with(f.message)) << message;
    }
}

using testing::filtered;

// The command that a refusal offers to remove the bytes that must go, or "".
std::string offeredRemoval(const std::string& message) {
    const std::string offer = ", for instance with ";
    const std::size_t start = message.find(offer);
    if (start == std::string::npos) return "";
    std::size_t end = message.find(" (every control byte", start);
    if (end == std::string::npos) end = message.find(" (only the spaces", start);
    return end == std::string::npos ? "" : message.substr(start + offer.size(), end - start - offer.size());
}

// The command named removes the blanks at token boundaries and after a token's "_", and
// only those: blanks inside a word stay, so does a word of blanks alone, and no GBK
// character is cut, also where the second byte of one and the first of the next read A1 A1
// (啊、, B0 A1 A1 A2; a byte-wise pattern takes them for a full-width space) or a character
// ending in A1 comes before one (啊　).
TEST(InputCheck, TheCommandNamedForABlankRemovesOnlyTheBlanksItNames) {
    // text | counts | the text the command leaves
    struct Case { std::string text; const char* counts; std::string mended; };
    const Case cases[] = {
        {"我_ss00100400rr$ 拿_ss00200400v$ 苹 果_ss00300400n$ 。_ss00000400w$ ", "4,",
         "我_ss00100400rr$拿_ss00200400v$苹 果_ss00300400n$。_ss00000400w$"},
        {"他 _ss00100400rr$拿_ss00200400 v$把_ss00500400p b a$我_s s0010 0400rr $", "4,",
         "他_ss00100400rr$拿_ss00200400v$把_ss00500400pba$我_ss00100400rr$"},
        {"　啊　_ss00300400n$苹　果_ss00300400n$　啊、_ss00300400n$", "3,",
         "啊_ss00300400n$苹　果_ss00300400n$啊、_ss00300400n$"},
        {"我_ss00100400r啊　、r$ 　我_ss00100400啊　$", "2,", "我_ss00100400r啊、r$我_ss00100400啊$"},
        // A word of blanks alone stays. After the last token the spaces and full-width spaces
        // it takes for a token's boundary go too, which is no harm: blanks may stand there.
        {"　_ss00000400w$ 苹果　 _ss00300400n$ _ss00000400w$ 　 我_ss00100400rr$ 　", "4,",
         "　_ss00000400w$苹果_ss00300400n$ _ss00000400w$我_ss00100400rr$"},
        {"我 _ss00100400rr$ \t　\n", "1,", "我_ss00100400rr$\t\n"},
        {"我 _ss00100400rr$\n　", "1,", "我_ss00100400rr$\n"},
    };
    for (const auto& c : cases) {
        const auto message = checkInput(c.text, c.counts);
        ASSERT_TRUE(message.has_value()) << c.text;
        ASSERT_TRUE(message->ends_with(blankRemedyEnd)) << *message;
        const std::string command = offeredRemoval(*message);
        const std::string mended = filtered(command, c.text);
        EXPECT_EQ(platform::gbkToUtf8(mended), platform::gbkToUtf8(c.mended)) << command;
        EXPECT_EQ(mended, c.mended);
        EXPECT_FALSE(checkInput(mended, c.counts).has_value()) << *checkInput(mended, c.counts);
    }
}

// The removals as a refusal offers them, the test's own copies.
const std::string removeControlBytes = "tr -d '\\000-\\037\\177'";
const std::string removeBlanks =
    "iconv -f GBK -t UTF-8 | LC_ALL=C sed -E ':a; s/(_[^$_]*)( |\\xe3\\x80\\x80)/\\1/; ta; s/(^|[$])( "
    "|\\xe3\\x80\\x80)+([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])/\\1\\3/g; :b; s/((^|[$])([^ "
    "_\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])[^$_]*)( |\\xe3\\x80\\x80)_/\\1_/; tb; s/( |\\xe3\\x80\\x80)+([$]|$)/\\2/g' | "
    "iconv -f UTF-8 -t GBK";
const std::string blanksGo =
    "only the spaces and full-width spaces at token boundaries and after a token's \"_\", not a word of them alone";

// A text holds every kind of fault of a tagger at once (a full-width space between its
// tokens and a line end CR LF after each sentence; counts written by hand): each kind is
// named at its first place, on one line, in the text's order, those at one place of one
// token sharing their account; one removal takes every byte that must go, the control bytes
// first; what that removal leaves is judged too, and the counts beside it.
TEST(InputCheck, EveryKindOfFaultIsNamedAtItsFirstPlace) {
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    const std::string between = ", but tokens follow each other without separators";
    const std::string both = ": remove them, for instance with " + removeControlBytes + " | " + removeBlanks +
                             " (every control byte, then " + blanksGo + "; GBK characters stay whole)";
    // text | counts | the message
    struct Case { std::string text; const char* counts; std::string message; };
    const Case cases[] = {
        // 我 is bytes 0-15, the full-width space 16-17, 拿 18-32, 苹果 33-49, 。 50-64, CR LF 65-66.
        {"我_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n" + sentence2 + "\r\n", "4,4,\r\n",
         "tagged text: a full-width space at byte 16 stands before token 2 (sentence 1, token 2)" + between +
             "; a carriage return at byte 65 and a line end at byte 66 stand before token 5 (sentence 2, token 1)" +
             between + both},
        // 我, a space, "_ss00100400rr$" to byte 16; a line end; 拿 at 18, its "_" at 20, its tag
        // at 31, a tab, "$" at 33.
        {"我 _ss00100400rr$\n拿_ss00200400v\t$", "2,",
         "tagged text: a space at byte 2 stands before the \"_ss\" of token 1 (sentence 1, token 1), but a word runs "
         "right up to its \"_ss\"; a line end at byte 17 stands before token 2 (sentence 1, token 2)" + between +
             "; a tab at byte 32 stands inside the tag of token 2 (sentence 1, token 2), where no control byte may "
             "stand" + both},
        // A blank that stands at a boundary once the line end before it is gone.
        {"我_ss00100400rr$\n 拿_ss00200400v$", "2,",
         "tagged text: a line end at byte 16 and a space at byte 17 stand before token 2 (sentence 1, token 2)" +
             between + both},
        // What the removal leaves malformed, and the counts' own faults (which place no token).
        {"他_ss0010040xrr$ 拿_ss00200400v$", "+2,0,",
         "tagged text: a space at byte 16 stands before token 2" + between + ": remove it, for instance with " +
             removeBlanks + " (" + blanksGo + "; GBK characters stay whole); token 1 (byte 0) has no eight-digit sense "
             "code; token counts: count 1, \"+2\", is not a number of tokens; sentence 2 has no tokens; the tagged text "
             "holds 2 tokens"},
        // A kind of malformed token at each of its places, which only the user can mend: token 4
        // lacks its "_ss" as token 1 does.
        {"走ss00200001v$_ss00200001v$走_ss00200001v$跑ss00200001v$", "4,",
         "tagged text: tokens 1 (byte 0) and 4 (byte 42) lack \"_ss\"; token 2 (byte 14) has no word before \"_ss\""},
        // Counts that do not add up to the tokens that the removal leaves.
        {"我_ss00100400rr$\n走_ss00200400v$", "1,",
         "tagged text: a line end at byte 16 stands before token 2 (past the tokens counted)" + between +
             ": remove it, for instance with " + removeControlBytes + " (every control byte; GBK characters stay "
             "whole); token counts: /d/counts.txt adds up to 1 token, the tagged text holds 2: after sentence 1, the "
             "last one counted, token 2 is counted in none"},
        // Every count at fault, each kind with all its places; none is left to add up.
        {sentence1, "4x,\v4,0,0,",
         "token counts: counts 1 and 2, \"4x\" and \"\v4\", are not numbers of tokens; sentences 3 and 4 have no "
         "tokens; the tagged text holds 4 tokens"},
    };
    for (const auto& c : cases) EXPECT_EQ(checkInput(c.text, c.counts, names).value_or("accepted"), c.message);
}

// Texts with faults two and three at a time (full-width spaces, spaces, tabs, CR and LF at a
// token's boundaries, inside it, or in a word, where a blank stays), beside counts written
// with blanks and line ends, which are taken: the one removal offered, run on the text, leaves
// it exactly as written here, every GBK character whole (啊 B0 A1 before a full-width space
// A1 A1 and 、 A1 A2; 乗 81 5C, 亅 81 7C, 乢 81 5F and 塤 89 5F, whose second bytes read as
// "\", "|" and "_"; 園 88 40, whose second byte reads as "@"), and the input is then taken.
TEST(InputCheck, TheOneRemovalOfferedLeavesATextThatIsTaken) {
    // text | counts | the text that the removal leaves
    struct Case { std::string text; const char* counts; std::string mended; };
    const Case cases[] = {
        {"我_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n" + sentence2 + "\r\n", "4,4,\r\n",
         sentence1 + sentence2},
        {"我 _ss00100400rr$拿_ss00200400v\t$\n苹果_ss00300400n$", " 3 ,\n", "我_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$"},
        {"啊_ss00300400n　$我_ss0010 0400rr$苹\r果_ss00300400n$", "3,\r\n", "啊_ss00300400n$我_ss00100400rr$苹果_ss00300400n$"},
        {"　啊、_ss00300400n$\t塤_ss00300400n$", "2,", "啊、_ss00300400n$塤_ss00300400n$"},
        {"我_ss00100400rr$　\n_ss00000400w$ 拿_ss00200400v$", "3,", "我_ss00100400rr$　_ss00000400w$拿_ss00200400v$"},
        {"苹 果_ss00300400n$\t我_ss00100400rr$\r", "2,\n", "苹 果_ss00300400n$我_ss00100400rr$"},
        {"苹　果_ss00300400n $\n我_ss00100400rr$", "0002,\r\n", "苹　果_ss00300400n$我_ss00100400rr$"},
        {"我_ss00100400rr$ 拿_ss00200400v$\r\n　他_ss00100400rr$", "2, 1,\r\n",
         "我_ss00100400rr$拿_ss00200400v$他_ss00100400rr$"},
        {"我_ss00100400rr$\n 拿_ss00200400v$", "2,", "我_ss00100400rr$拿_ss00200400v$"},
        {"我 \n_ss00100400rr$拿_ss00200400v$", "2,", "我_ss00100400rr$拿_ss00200400v$"},
        {" \t_ss00000400w$　我_ss00100400rr$", "2,", " _ss00000400w$我_ss00100400rr$"},
        {"園\t_ss00100400n$塤　_ss00300400n$", "2,", "園_ss00100400n$塤_ss00300400n$"},
        {"我_ss0010\t0400rr$他　_ss00100400rr$把_ss00500400p ba$", "3,", "我_ss00100400rr$他_ss00100400rr$把_ss00500400pba$"},
        {"乗\r\n亅_ss00300400n$　乢_ss00300400n$啊　、_ss00300400n$", "3,\t\n",
         "乗亅_ss00300400n$乢_ss00300400n$啊　、_ss00300400n$"},
        {"我\t_ss00100400rr$\r\n拿_ss00200400v$", "2,", "我_ss00100400rr$拿_ss00200400v$"},
        {"我_ss00100400r r$　拿_ss00200400v$", "2,", "我_ss00100400rr$拿_ss00200400v$"},
    };
    for (const auto& c : cases) {
        const auto message = checkInput(c.text, c.counts);
        ASSERT_TRUE(message.has_value()) << platform::gbkToUtf8(c.text);
        const std::string command = offeredRemoval(*message);
        ASSERT_FALSE(command.empty()) << *message;
        const std::string mended = filtered(command, c.text);
        EXPECT_EQ(platform::gbkToUtf8(mended), platform::gbkToUtf8(c.mended)) << *message;
        EXPECT_EQ(mended, c.mended);
        EXPECT_EQ(checkInput(mended, c.counts).value_or("accepted"), "accepted");
    }
}

// Nothing reads what follows the last token's "$" but the start-up trace, so blanks and
// control bytes there, a full-width space or an end-of-file byte 0x1A too, are taken: the
// tokens and their counts are those before them.
TEST(InputCheck, BlanksAndControlBytesAfterTheLastTokenAreTaken) {
    const std::string text = sentence1 + sentence2;
    for (const char* end : {"\f", "\v\n", "\x1a", "\r\n \x1a\f", "　", " 　", "\r\n \t　\n", "\x7f\x01　"})
        EXPECT_EQ(checkInput(text + end, "4,4,").value_or("accepted"), "accepted") << platform::gbkToUtf8(end);
    // Not after the last "$": the byte stands before a token that follows it.
    EXPECT_EQ(checkInput(text + "\x1a" + sentence1, "4,4,4,").value_or("accepted"),
              "tagged text: the control byte 0x1A at byte 126 stands before token 9 (sentence 3, token 1), but tokens "
              "follow each other without separators: remove it, for instance with tr -d '\\000-\\037\\177' (every "
              "control byte; GBK characters stay whole)");
}

TEST(InputCheck, MalformedInputIsNamedWithWhatAndWhere) {
    const std::string longWord(40, 'x');
    std::string farText;
    while (farText.size() < 790) farText += "a_ss00000000w$";  // 14 bytes a token
    struct Case { std::string text; std::string counts; const char* message; };
    const Case cases[] = {
        {"走_ss00200001v$", "", "no count ends with \",\""},
        {"走_ss00200001v$", " \r\n", "no count ends with \",\""},
        {"走_ss00200001v$", "2,", "adds up to 2 tokens, the tagged text holds 1"},
        {"走_ss00200001v$", "x,", "count 1, \"x\", is not a number"},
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
        // A lead byte whose next byte makes no GBK character with it. B0 5F is one, but a
        // word holds no "_": the "_" of an "_ss" is its own, and B0 stands alone.
        {"走_ss00200001v\xb0$", "1,", "tagged text: byte 14 is not GBK text"},
        {"走_ss00200001v$跑\xa2\xa0_ss00200001v$", "2,", "tagged text: byte 17 is not GBK text"},
        {"走\xb0_ss00200001v$", "1,", "tagged text: byte 2 is not GBK text"},
    };
    for (const auto& c : cases) {
        const auto message = checkInput(c.text, c.counts);
        ASSERT_TRUE(message.has_value()) << c.message;
        EXPECT_NE(message->find(c.message), std::string::npos) << *message;
    }
}

// A count is read as atoi reads its digits, leading zeros and all ("0004" is 4), as the
// sentence loop reads it; a count of 0 gives a sentence no tokens.
TEST(InputCheck, CountsAreTheirNumbersLeadingZerosAndAll) {
    const InputNames names{"/d/标注参数d.txt", "/d/应答信号d.txt"};
    const std::string twelve = sentence1 + sentence2 + sentence1;
    // Beside a count at fault: what the others add up to, and what that leaves for it. None:
    // another count is wrong too; else it may be.
    const std::string wrongToo = ", a count not named is wrong too, which quor can place only once it is set";
    const std::string othersTwelve = "; the other counts add up to 12 tokens, the tagged text holds 12, which leaves "
                                     "fewer tokens than counts named: a count not named is wrong too, which quor can "
                                     "place only once it is set";
    const std::string othersEight = "; the other counts add up to 8 tokens, the tagged text holds 12: unless the count "
                                    "named makes up the other 4" + wrongToo;
    // counts | the message (empty: taken)
    struct Case { const char* counts; std::string message; };
    const Case cases[] = {
        {"0004,4,004,", ""},
        {"00004,0000000000000000004, 04 ,\n", ""},
        {"4,4,0004", "token counts: the last count in /d/标注参数d.txt, 0004, lacks the \",\" that ends every count, so it "
                     "was not read"},
        {"04,05,4,", "token counts: /d/标注参数d.txt adds up to 13 tokens, the tagged text holds 12: sentence 3 counts "
                     "tokens 10 to 13, but the text ends at token 12"},
        {"4,4,4,0,", "token counts: sentence 4 has no tokens" + othersTwelve},
        {"4,4,4,0000,", "token counts: sentence 4 has no tokens" + othersTwelve},
        {"4,x,4,4,", "token counts: count 2, \"x\", is not a number of tokens" + othersTwelve},
        {"4,4x,4,", "token counts: count 2, \"4x\", is not a number of tokens" + othersEight},
        // The others leave as many tokens as counts named: one each, which may be right.
        {"4,4,3,x,", "token counts: count 4, \"x\", is not a number of tokens; the other counts add up to 11 tokens, "
                     "the tagged text holds 12: unless the count named makes up the other 1" + wrongToo},
        // What atoi would read past (a sign, characters after the digits) is named as written.
        {"+4,4,4,", "token counts: count 1, \"+4\", is not a number of tokens" + othersEight},
        {"4, 4x ,4,", "token counts: count 2, \"4x\", is not a number of tokens" + othersEight},
        {"4,4,-4,", "token counts: count 3, \"-4\", is not a number of tokens" + othersEight},
        {"4,\v4,4,", "token counts: count 2, \"\v4\", is not a number of tokens" + othersEight},
        {"4,,4,4,", "token counts: count 2, \"\", is not a number of tokens" + othersTwelve},
    };
    for (const auto& c : cases) EXPECT_EQ(checkInput(twelve, c.counts, names).value_or(""), c.message) << c.counts;
}

// The sense code is eight digits; another character there was read as the digit 0, so that
// the word could fill another component unseen (他_ss00x00400rr no subject). Only "@" is read
// as "0", before anything else and wherever it stands, as the index reads it.
TEST(InputCheck, SenseDigitsAreDigitsAndEveryAtSignIsReadAsZero) {
    // text | the message (empty: taken)
    struct Case { std::string text; std::string message; };
    const Case cases[] = {
        {"他_ss0010040xrr$", "tagged text: token 1 (byte 0) has no eight-digit sense code"},
        {"他_ss00x00400rr$", "tagged text: token 1 (byte 0) has no eight-digit sense code"},
        {"他_ss001004@0rr$", ""},
        {"他_ss@@@@@@@@rr$", ""},
        {"他@_ss00100400rr$", ""},
        {"@_ss00000400w$", ""},
        {"他_ss00100400r@$", ""},
        {"他_@s00100400rr$", "tagged text: token 1 (byte 0) lacks \"_ss\""},
        {"@@_ss0010040xrr$", "tagged text: token 1 (byte 0) has no eight-digit sense code"},
    };
    for (const auto& c : cases) {
        const std::string message = checkInput(c.text, "1,").value_or("");
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.text;
        EXPECT_EQ(message.empty(), c.message.empty()) << c.text << ": " << message;
    }
}

// A word slot holds a token of 31 bytes: the longest let in, whether its word or its tag
// makes it long; a byte more is refused. A character is 2 bytes (GBK).
TEST(InputCheck, ATokenOf31BytesIsLetInAndOneOf32BytesRefused) {
    const std::string before = "我_ss00100400rr$";  // 16 bytes
    const std::string tooLong = "tagged text: token 2 (byte 16) is longer than 31 bytes";
    // its bytes | the token, before its "$" | the message (empty: let in)
    struct Case { std::size_t bytes; std::string token; std::string message; };
    const Case cases[] = {
        {31, std::string(19, 'w') + "_ss00300400n", ""},
        {32, std::string(20, 'w') + "_ss00300400n", tooLong},
        {31, "我我我我我我我我我_ss00100400rr", ""},
        {32, "我我我我我我我我我_ss00100400rrr", tooLong},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.token.size(), c.bytes) << c.token;
        EXPECT_EQ(checkInput(before + c.token + "$", "2,").value_or(""), c.message) << c.token;
    }
}

// Counts that do not add up say where the sentences and the tokens part: a last count
// without its "," is not read, and is named where the counts fall short; the first sentence
// that does not end where its count says, past the last token or before the tokens left
// over, is named otherwise, and also where the count not read would not make up the tokens.
TEST(InputCheck, CountsThatDoNotAddUpSayWhereTheSentencesAndTheTokensPart) {
    const InputNames names{"/d/标注参数d.txt", "/d/应答信号d.txt"};
    const std::string eight = sentence1 + sentence2;
    const std::string twelve = eight + sentence1;
    const std::string lacksComma = ", lacks the \",\" that ends every count, so it was not read";
    const std::string twelveInEight = "/d/标注参数d.txt adds up to 8 tokens, the tagged text holds 12: after sentence 2, "
                                      "the last one counted, tokens 9 to 12 are counted in none";
    struct Case { std::string text; const char* counts; std::string message; };  // empty: taken
    const Case cases[] = {
        {twelve, "4,4,4", "token counts: the last count in /d/标注参数d.txt, 4" + lacksComma},
        {twelve, "4,4, 5 \n", "token counts: the last count in /d/标注参数d.txt, 5" + lacksComma + "; " + twelveInEight},
        {twelve, "4,4,3", "token counts: the last count in /d/标注参数d.txt, 3" + lacksComma + "; " + twelveInEight},
        {twelve, "4,4,4,\n", ""},
        {eight, "4,4,4", ""},  // what follows the last "," is not read
        // Counted past the last token already: that is named first.
        {eight, "4,5,4", "token counts: /d/标注参数d.txt adds up to 9 tokens, the tagged text holds 8: sentence 2 counts "
                         "tokens 5 to 9, but the text ends at token 8"},
        // Whatever it holds: a number with letters, letters alone.
        {twelve, "4,4,x", "token counts: the last count in /d/标注参数d.txt, \"x\"" + lacksComma + ", and it is not a "
                          "number of tokens; the other counts add up to 8 tokens, the tagged text holds 12: unless the "
                          "count named makes up the other 4, a count not named is wrong too, which quor can place only "
                          "once it is set"},
        {eight, "4,4x", "token counts: the last count in /d/标注参数d.txt, \"4x\"" + lacksComma + ", and it is not a "
                        "number of tokens; the other counts add up to 4 tokens, the tagged text holds 8: unless the count "
                        "named makes up the other 4, a count not named is wrong too, which quor can place only once it "
                        "is set"},
        {eight, "4,x,\n", "token counts: count 2, \"x\", is not a number of tokens; the other counts add up to 4 tokens, "
                          "the tagged text holds 8: unless the count named makes up the other 4, a count not named is "
                          "wrong too, which quor can place only once it is set"},
        // No count ends with ",": the one there is named, whatever the text holds.
        {eight, "x\r\n", "token counts: the last count in /d/标注参数d.txt, \"x\"" + lacksComma + ", and it is not a "
                         "number of tokens; the tagged text holds 8 tokens"},
        {eight, "8", "token counts: the last count in /d/标注参数d.txt, 8" + lacksComma},
        {eight, " 4 ", "token counts: the last count in /d/标注参数d.txt, 4" + lacksComma + "; the tagged text holds 8 "
                       "tokens"},
        // Beside others named; too few left for them: another count is wrong too.
        {eight, "x,4,0,4x", "token counts: count 1, \"x\", is not a number of tokens; sentence 3 has no tokens; the "
                            "last count in /d/标注参数d.txt, \"4x\"" + lacksComma + ", and it is not a number of tokens; "
                            "the other counts add up to 4 tokens, the tagged text holds 8: unless the counts named make "
                            "up the other 4, a count not named is wrong too, which quor can place only once they are set"},
        {eight, "x,8,y", "token counts: count 1, \"x\", is not a number of tokens; the other counts add up to 8 tokens, "
                         "the tagged text holds 8, which leaves fewer tokens than counts named: a count not named is "
                         "wrong too, which quor can place only once it is set"},
        {eight, "x,y", "token counts: count 1, \"x\", is not a number of tokens; the last count in /d/标注参数d.txt, "
                       "\"y\"" + lacksComma + ", and it is not a number of tokens; the tagged text holds 8 tokens"},
        {sentence1, "1,", "token counts: /d/标注参数d.txt adds up to 1 token, the tagged text holds 4: after sentence 1, "
                          "the last one counted, tokens 2 to 4 are counted in none"},
        {eight, "4,3,", "token counts: /d/标注参数d.txt adds up to 7 tokens, the tagged text holds 8: after sentence 2, "
                        "the last one counted, token 8 is counted in none"},
        {eight, "4,5,", "token counts: /d/标注参数d.txt adds up to 9 tokens, the tagged text holds 8: sentence 2 counts "
                        "tokens 5 to 9, but the text ends at token 8"},
        {eight, "4,4,1,", "token counts: /d/标注参数d.txt adds up to 9 tokens, the tagged text holds 8: sentence 3 counts "
                          "token 9, but the text ends at token 8"},
        {eight, "9,1,", "token counts: /d/标注参数d.txt adds up to 10 tokens, the tagged text holds 8: sentence 1 counts "
                        "tokens 1 to 9, but the text ends at token 8"},
    };
    for (const auto& c : cases) EXPECT_EQ(checkInput(c.text, c.counts, names).value_or(""), c.message) << c.counts;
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
                     "-t GBK (taken as GBK, bytes 2 and 18 are not GBK text)");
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
        // 走 read as GBK leaves its third byte alone before the "_ss".
        {utf8WithLineEnd, "2,", "tagged text: bytes 2 and 19 are not GBK text: write the characters meant there first, "
                                "which no removal can guess; a line end at byte 16 stands before token 2 (sentence 1, "
                                "token 2), but"},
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

// Every count named, the last one without its "," among them whatever it holds, set as meant
// in one round, is taken; a count miscounted beside counts named is told in a second round, as
// the first refusal says, and only where the sentences part.
TEST(InputCheck, CountsNamedSetAsMeantAreTakenAndOnlyACountNotNamedTakesASecondRound) {
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    const std::string eight = sentence1 + sentence2;
    const std::string twelve = eight + sentence1;
    const std::string secondRound = "a count not named is wrong too, which quor can place only once";
    const std::string unended = ", lacks the \",\" that ends every count";
    // text | counts as written | the count without its "," as the refusal names it (empty: none)
    // | the counts as the user sets those named | and as they set them after a second refusal
    // (empty: none comes)
    struct Case { std::string text; const char* written; std::string named; const char* set; const char* setAgain; };
    const Case cases[] = {
        {eight, "4,x", "\"x\"" + unended, "4,4,", ""},
        {eight, "4,4x", "\"4x\"" + unended, "4,4,", ""},
        {eight, "4,4x\r\n", "\"4x\"" + unended, "4,4,", ""},
        {eight, "x", "\"x\"" + unended, "8,", ""},
        {eight, "8x", "\"8x\"" + unended, "8,", ""},
        {eight, "x,4x", "\"4x\"" + unended, "4,4,", ""},
        {twelve, "4,0,4", ", 4" + unended, "4,4,4,", ""},
        {twelve, "4,x,", "", "4,8,", ""},
        // Miscounted beside a count named: 3 where 4 was meant.
        {eight, "3,x", "\"x\"" + unended, "3,4,", "4,4,"},
        {twelve, "3,x,4", ", 4" + unended, "3,4,4,", "4,4,4,"},
        {twelve, "4,y,3,", "", "4,4,3,", "4,4,4,"},
    };
    for (const auto& c : cases) {
        const auto first = checkInput(c.text, c.written, names);
        ASSERT_TRUE(first.has_value()) << c.written;
        EXPECT_EQ(first->find(unended) != std::string::npos, !c.named.empty()) << *first;
        EXPECT_NE(first->find(c.named), std::string::npos) << *first;
        const auto second = checkInput(c.text, c.set, names);
        if (*c.setAgain == '\0') {
            EXPECT_EQ(second.value_or("taken"), "taken") << c.written << ": " << *first;
            continue;
        }
        EXPECT_NE(first->find(secondRound), std::string::npos) << *first;
        ASSERT_TRUE(second.has_value()) << c.written;
        EXPECT_TRUE(second->starts_with("token counts: /d/counts.txt adds up to ")) << *second;
        EXPECT_EQ(checkInput(c.text, c.setAgain, names).value_or("taken"), "taken") << c.written;
    }
}

// What no removal can mend is named at each of its places, and the rest is judged as the text
// would stand once it is mended: a byte that is no GBK text as a character of a word (0x80
// alone, A2 A0 a pair that GBK gives no character, B0 before a "$" a lead byte without its
// second byte). A zero byte ends what is read, so one with more after it is said: of the
// counts, with the removal of every zero byte, and the counts judged as it leaves them.
TEST(InputCheck, WhatOnlyTheUserCanMendIsNamedAtEachPlaceAndTheRestJudgedAsMended) {
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    const std::string eight = sentence1 + sentence2;
    const std::string zero(1, '\0');
    const std::string zeroBytes = " follows a zero byte, which ends the text: remove the zero byte";
    const std::string zeroRemoval = ", for instance with tr -d '\\000' (every zero byte)";
    struct Case { std::string text; std::string counts; std::string message; };  // empty: taken
    const Case cases[] = {
        {"\x80_ss00100400rr$他\xa2\xa0_ss00100400rr$", "2,", "tagged text: bytes 0 and 17 are not GBK text"},
        {"我_ss00100400rr\xb0$", "1,", "tagged text: byte 15 is not GBK text"},
        // A space between two characters meant stands inside the word: no removal is offered.
        {"我_ss00100400rr$\xff \x80_ss00100400rr$", "1,1,", "tagged text: bytes 16 and 18 are not GBK text"},
        {"我_ss00100400rr$ \x80_ss00100400rr$", "1,1,",
         "tagged text: byte 17 is not GBK text: write the character meant there first, which no removal can guess; a "
         "space at byte 16 stands before token 2 (sentence 2, token 1), but tokens follow each other without "
         "separators: remove it, for instance with " + removeBlanks + " (only the spaces and full-width spaces "
         "at token boundaries and after a token's \"_\", not a word of them alone; GBK characters stay whole)"},
        {eight, "4," + zero + "4,", "token counts: byte 3" + zeroBytes + zeroRemoval},
        {eight, "4," + zero + zero + "4," + zero, "token counts: byte 4" + zeroBytes + "s" + zeroRemoval},
        {eight, "4,4," + zero + "\r\n", ""},
        // Judged as the removal leaves them: "44,".
        {eight, "4" + zero + "4,", "token counts: byte 2" + zeroBytes + zeroRemoval + "; /d/counts.txt adds up to 44 "
                                   "tokens, the tagged text holds 8: sentence 1 counts tokens 1 to 44, but the text "
                                   "ends at token 8"},
        // Beside a count named, a last count that lacks its ",".
        {eight + sentence1, "4,x,4", "token counts: count 2, \"x\", is not a number of tokens; the last count in "
                                     "/d/counts.txt, 4, lacks the \",\" that ends every count, so it was not read; the "
                                     "other counts add up to 4 tokens, the tagged text holds 12: unless the counts "
                                     "named make up the other 8, a count not named is wrong too, which quor can place "
                                     "only once they are set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkInput(c.text, c.counts, names).value_or(""), c.message) << platform::gbkToUtf8(c.text);
}

// A byte lost, added or changed in a word puts the bytes after it out of step, so that one
// may pair with the "_" after the word. 他拿苹果。 (他 CB FB, 拿 C4 C3, 苹 C6 BB, 果 B9 FB, 。 A1 A3)
// takes bytes 0-15, 16-30, 31-47 and 48-62: each damage is named once, and with the
// characters meant there the text holds nothing else to say.
TEST(InputCheck, ADamagedByteIsNamedAloneWithTheCharactersAfterItInStep) {
    const std::string tail = "_ss00300400n$。_ss00000400w$";
    const std::string head = "他_ss00100400rr$拿_ss00200400v$";
    struct Case { const char* damage; std::string text; const char* message; };
    const Case cases[] = {
        {"the first byte of 苹 made 0xFF", head + "\xff\xbb果" + tail, "tagged text: byte 31 is not GBK text"},
        {"the first byte of 拿 made 0x80", "他_ss00100400rr$\x80\xc3_ss00200400v$苹果" + tail,
         "tagged text: byte 16 is not GBK text"},
        {"the second byte of 。 made 0xFF", head + "苹果_ss00300400n$\xa1\xff_ss00000400w$",
         "tagged text: byte 48 is not GBK text"},
        // B9 would pair with the "_": it stands alone.
        {"the second byte of 果 lost", head + "苹\xb9" + tail, "tagged text: byte 33 is not GBK text"},
        {"the first byte of 苹 lost", head + "\xbb果" + tail, "tagged text: byte 33 is not GBK text"},
        {"0xFF added before 果", head + "苹\xff果" + tail, "tagged text: byte 33 is not GBK text"},
        {"0xFF added inside 苹", head + "\xc6\xff\xbb果" + tail, "tagged text: byte 31 is not GBK text"},
        {"C6 added before 苹", head + "\xc6苹果" + tail, "tagged text: byte 35 is not GBK text"},
        {"both first bytes", "他_ss00100400rr$\x80\xc3_ss00200400v$\xff\xbb果" + tail,
         "tagged text: bytes 16 and 31 are not GBK text"},
        // The second byte of 塤 (89 5F) is a "_" of the word, and the "_" of its "_ss" stands
        // after it; 89 without it pairs with that "_".
        {"the first byte of 塤 made 0xFF", "\xff_" "_ss00100400n$", "tagged text: byte 0 is not GBK text"},
        {"the second byte of 塤 lost", "塤塤\x89_ss00100400n$", "tagged text: byte 4 is not GBK text"},
    };
    for (const auto& c : cases) {
        const bool one = std::string_view(c.text).starts_with("\xff_");
        const bool three = std::string_view(c.text).starts_with("塤塤");
        EXPECT_EQ(checkInput(c.text, one || three ? "1," : "4,").value_or(""), c.message) << c.damage;
    }
}

// A tagger that drops a token's "$" runs its tag into the next word: 他拿 (CB FB, C4 C3) with
// "_ss00100400rr" and "_ss00200400v" take bytes 0-14 and 15-28, so the "$" of 他 is missing at
// byte 15, before 拿, and that of 拿 at byte 29, before 苹果. The tag is the letters and digits
// after the sense digits; a word of letters and digits too takes what follows the longest of
// the 96 tags that starts them. The rest is judged as if each "$" stood there: the tokens are
// numbered and counted as meant, and a byte that must go beside the "$" stands before the
// next token. Each "$" written where it is named, from the last back, gives the text meant.
TEST(InputCheck, ATokensMissingDollarIsNamedAtItsByteAndTheTokensCountedAsMeant) {
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    const auto fourteenBytes = [](int tokens) {
        std::string text;
        for (int t = 0; t < tokens; ++t) text += "a_ss00000000w$";
        return text;
    };
    const std::string writeFirst = ": write it there first, which no removal can guess; ";
    // text | counts | the message | the text meant, where the "$" named mend it (empty: not checked)
    struct Case { std::string text; const char* counts; std::string message; std::string meant = ""; };
    const Case cases[] = {
        {"他_ss00100400rr拿_ss00200400v苹果_ss00300400n$。_ss00000400w$", "4,",
         "tagged text: the \"$\" of tokens 1 and 2 is missing at bytes 15 and 29, after their tags",
         "他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$"},
        // Counted as meant: two tokens where one was counted.
        {"他_ss00100400rr拿_ss00200400v$", "1,",
         "tagged text: the \"$\" of token 1 is missing at byte 15, after its tag; token counts: /d/counts.txt adds up "
         "to 1 token, the tagged text holds 2: after sentence 1, the last one counted, token 2 is counted in none"},
        // A word of digits, a word of letters after a tag of the list, a tag read through its mask,
        // a word of a full-width space alone.
        {"他_ss00100400rr3_ss00000400m$", "2,", "tagged text: the \"$\" of token 1 is missing at byte 15, after its tag",
         "他_ss00100400rr$3_ss00000400m$"},
        {"a_ss00000000wab_ss00000000w$", "2,", "tagged text: the \"$\" of token 1 is missing at byte 13, after its tag",
         "a_ss00000000w$ab_ss00000000w$"},
        {"他_ss00100400r@拿_ss00200400v$", "2,", "tagged text: the \"$\" of token 1 is missing at byte 15, after its tag",
         "他_ss00100400r@$拿_ss00200400v$"},
        {"他_ss00100400rr　_ss00000400w$", "2,", "tagged text: the \"$\" of token 1 is missing at byte 15, after its tag",
         "他_ss00100400rr$　_ss00000400w$"},
        // A line end after the tag stands before the next token once the "$" is written.
        {"他_ss00100400rr\n拿_ss00200400v$", "2,",
         "tagged text: the \"$\" of token 1 is missing at byte 15, after its tag" + writeFirst +
             "a line end at byte 15 stands before token 2 (sentence 1, token 2), but tokens follow each other without "
             "separators: remove it, for instance with tr -d '\\000-\\037\\177' (every control byte; GBK characters "
             "stay whole)"},
        // Other faults of the tokens, numbered as meant.
        {"他_ss00100400rr拿_ss00200400v苹果_ss0030040xn$", "3,",
         "tagged text: the \"$\" of tokens 1 and 2 is missing at bytes 15 and 29, after their tags; token 3 (byte 29) "
         "has no eight-digit sense code"},
        {"他_ss00100400rr拿_ss00200400v", "2,",
         "tagged text: the \"$\" of token 1 is missing at byte 15, after its tag; token 2 (byte 15) does not end with "
         "\"$\""},
        {"他_ss00100400rr\xff\xbb果_ss00300400n$", "2,",
         "tagged text: byte 15 is not GBK text; the \"$\" of token 1 is missing at byte 15, after its tag"},
        // A token past the limit ends where it does once the "$" named are written in: 17 bytes
        // and 56 tokens of 14 end at byte 800, one "$" of them left out.
        {"aaaa_ss00000000w$" + fourteenBytes(54) + "a_ss00000000wa_ss00000000w$", "57,",
         "tagged text: the \"$\" of token 56 is missing at byte 786, after its tag; token 57 ends at byte 800, past "
         "byte 799"},
        // No tag before the next word: it is the tag that is missing.
        {"他_ss00100400拿_ss00200400v$", "1,", "tagged text: token 1 (byte 0) has no part-of-speech tag"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkInput(c.text, c.counts, names).value_or("taken"), c.message) << platform::gbkToUtf8(c.text);
        if (c.meant.empty()) continue;
        // Each "$" written at the byte named (the message says 29 or 13, and 15), from the last back.
        std::string mended = c.text;
        for (std::size_t at : {29, 15, 13})
            if (c.message.find(" " + std::to_string(at)) != std::string::npos) mended.insert(at, "$");
        EXPECT_EQ(mended, c.meant);
        EXPECT_EQ(checkInput(mended, c.counts).value_or("taken"), "taken") << platform::gbkToUtf8(mended);
    }
}

// Bytes no GBK text after the last token, with nothing but blanks and control bytes beside
// them, are no token: they are named alone. 他拿苹果。 takes bytes 0-62.
TEST(InputCheck, BytesNoGbkTextAfterTheLastTokenAreNamedAloneAsNoToken) {
    const std::string text = "他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$";
    // after the text | the message
    struct Case { std::string after; std::string message; };
    const Case cases[] = {
        {"\xff", "tagged text: byte 63 is not GBK text"},
        {"\x80", "tagged text: byte 63 is not GBK text"},
        {"\r\n\xff", "tagged text: byte 65 is not GBK text"},
        {"\xff\r\n", "tagged text: byte 63 is not GBK text"},
        {"\x80\n\xff", "tagged text: bytes 63 and 65 are not GBK text"},
        // Beside a byte that must go among the tokens.
        {"\n" + text + "\xff",
         "tagged text: byte 127 is not GBK text: write the character meant there first, which no removal can guess; "
         "a line end at byte 63 stands before token 5 (sentence 2, token 1), but tokens follow each other without "
         "separators: remove it, for instance with tr -d '\\000-\\037\\177' (every control byte; GBK characters "
         "stay whole)"},
    };
    for (const auto& c : cases) {
        const std::string counts = c.after.size() > 10 ? "4,4," : "4,";
        EXPECT_EQ(checkInput(text + c.after, counts).value_or("taken"), c.message) << c.message;
    }
    // Taken once the byte is gone.
    EXPECT_EQ(checkInput(text + "\r\n", "4,").value_or("taken"), "taken");
}

// Of a text past its read limit, what was read is judged up to its last whole token beside the
// limit, so that its faults are mended in the same round; the counts are judged without their
// sum, as the tokens past the limit are not known.
TEST(InputCheck, WhatWasReadOfATextPastItsLimitIsJudgedBesideIt) {
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    const auto pastTheLimit = [&](std::string read, std::string counts) {
        return checkTakenInput(InputRead{InputText{std::move(read), platform::OpenFailure::none, 1016},
                                         InputText{std::move(counts), platform::OpenFailure::none, std::nullopt},
                                         true, "", names})
            .value_or("");
    };
    const std::string limit = "tagged text: byte 1016 lies past the first 999 bytes, which are all that is read";
    const std::string used = "; the signal file /d/signal.txt was used (it reads 0 now): write 2 into it again once "
                             "the files are mended";
    // A tab in the first tag, a byte no GBK text in token 2; the read stops inside token 4.
    EXPECT_EQ(pastTheLimit("我_ss00100400r\tr$\x80\xc3_ss00200400v$苹果_ss00300400n$。_ss000", "4,4,"),
              limit + "; byte 17 is not GBK text: write the character meant there first, which no removal can "
                      "guess; a tab at byte 14 stands inside the tag of token 1 (sentence 1, token 1), where no "
                      "control byte may stand: remove it, for instance with tr -d '\\000-\\037\\177' (every "
                      "control byte; GBK characters stay whole)" + used);
    EXPECT_EQ(pastTheLimit("我_ss0010040xrr$拿_ss0020", "x,4,"),
              limit + "; token 1 (byte 0) has no eight-digit sense code; token counts: count 1, \"x\", is not a "
                      "number of tokens" + used);
    EXPECT_EQ(pastTheLimit(sentence1 + "我_ss0010", "4,4,"), limit + used);
    EXPECT_EQ(pastTheLimit("我_ss0010", "4,4,"), limit + used);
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
                         InputNames{"/d/标注参数d.txt", "/d/应答信号d.txt", "/d/标注d.txt"}};
    };
    const Case cases[] = {
        {read(file(token), file("1,"), true), nullptr},
        {read(file("", OpenFailure::missing), file("1,"), true), "tagged text: /d/标注d.txt is missing"},
        // Both are said: the file must be mended, and the signal is taken again once it is.
        {read(file("", OpenFailure::missing), file("1,"), false),
         "tagged text: /d/标注d.txt is missing; signal file: \"0\" could not be written, so the input is not "
         "acknowledged: /d/signal.txt has another name (a hard link), so it is not written"},
        {read(file(token), file("1,", OpenFailure::none, 300), false),
         "token counts: byte 300 lies past the first 199 bytes, which are all that is read; signal file: \"0\" could "
         "not be written"},
        {read(file(token), file("", OpenFailure::directory), true), "token counts: /d/标注参数d.txt is a directory"},
        {read(file(token), file("1,"), false),
         "signal file: \"0\" could not be written, so the input is not acknowledged: /d/signal.txt has another name"},
        // A zero byte would hide the token after it: it is a control byte among the tokens.
        {read(file(token + std::string(1, '\0') + token), file("1,"), true),
         "tagged text: a zero byte at byte 15 stands before token 2 (past the tokens counted), but tokens follow each "
         "other without separators: remove it"},
        // A file that cannot be read hides nothing of the other.
        {read(file("", OpenFailure::missing), file("x,"), true),
         "tagged text: /d/标注d.txt is missing; token counts: count 1, \"x\", is not a number of tokens; the signal"},
        {read(file(token), file("1,", OpenFailure::none, 300), true), "token counts: byte 300 lies past the first 199"},
        {read(file(token), file("2,"), true),
         "token counts: /d/标注参数d.txt adds up to 2 tokens, the tagged text holds 1: sentence 1 counts tokens 1 to 2, "
         "but the text ends at token 1; the signal file /d/应答信号d.txt was used (it reads 0 now): write 2 into it "
         "again once the files are mended"},
        {read(file("\n" + token), file("1,"), true), "tagged text: a line end at byte 0 stands before token 1"},
        {read(file(" " + token), file("1,"), true), "tagged text: a space at byte 0 stands before token 1"},
        {read(file(token + "\r\n\x1a"), file("1,"), true), nullptr},
        {read(file("走_ss002v$"), file("1,"), true), "tagged text: token 1 (byte 0) has no eight-digit sense code"},
        {read(file("\xe8\xb5\xb0_ss00200001v$"), file("1,"), true), "tagged text: it reads as UTF-8"},
        {read(file(token), file("x,"), true), "token counts: count 1, \"x\", is not a number of tokens"},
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
