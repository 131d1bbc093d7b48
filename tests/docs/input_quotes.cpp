// The rows of the input's messages that docs/input.md and docs/mends.md quote.
#include <string>

#include "docs/quote_rows.h"
#include "intake/input_files.h"

namespace quor::testing {
namespace {

// A sentence of four tokens, 63 bytes (GBK).
const std::string fourTokens = "你_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$";
// Two sentences as a tagger may write them: a full-width space before 拿, CR LF after each.
const std::string taggerFaults = "我_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n"
                                 "他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n";

// What quor said of the input staged in a home of its own.
Said refusalOf(const std::string& tagged, const std::string& counts) {
    // A new home for each call keeps the rows apart: what one row stages can't reach the next, so
    // a row gives the same result alone, repeated or in any order.
    const Home home;
    stage(home, tagged, counts);
    // The result is built before `home` is destroyed, so quor runs while the staged files still
    // belong to a live home.
    return quorSays(home);
}

}  // namespace

// Each row pairs a document and the opening of the span it takes with a situation, which is run
// only when a test calls it. The lambdas capture nothing and read `fourTokens` and `taggerFaults`
// at that call, so building the list stages nothing. rows() puts this list ahead of the others,
// and the test names carry the row's index: a row inserted here renumbers every test after it.
std::vector<QuoteRow> inputQuoteRows() {
    // Shared by two rows, as docs/input.md and docs/mends.md both quote the refusal of "+4,". Each
    // row still runs it separately, in its own home. With no captures, the copies in the rows stay
    // valid after this function returns.
    const auto countWithASign = [] { return refusalOf(fourTokens, "+4,"); };
    return {
        {"docs/input.md", "token counts: count 1, \"3x\"", [] { return refusalOf(fourTokens, "3x,"); }},
        {"docs/input.md", "token counts: sentence 4 has no tokens",
         [] { return refusalOf(fourTokens + fourTokens + fourTokens, "4,4,4,0,"); }},
        {"docs/input.md", "…; the signal file", [] { return refusalOf(fourTokens, "3x,"); }},
        {"docs/input.md", "quor: the input cannot be analysed: tagged text: it reads as UTF-8",
         [] { return refusalOf("\xe8\xb5\xb0_ss00200001v$", "1,"); }},  // 走 in UTF-8
        {"docs/input.md", "tagged text: a line end at byte 63",
         [] { return refusalOf(fourTokens + "\n" + fourTokens, "4,4,"); }},
        {"docs/input.md", "tagged text: a tab at byte 14", [] { return refusalOf("我_ss00100400r\tr$", "1,"); }},
        {"docs/input.md", "tagged text: a space at byte 14", [] { return refusalOf("我_ss00100400r r$", "1,"); }},
        {"docs/input.md", "tagged text: a full-width space at byte 16", [] { return refusalOf(taggerFaults, "4,4,"); }},
        {"docs/input.md", "…; token 2 (byte 16) lacks", [] { return refusalOf("我_ss00100400rr$　$", "2,"); }},
        {"docs/input.md", "token counts: count 1, \"+2\"", [] { return refusalOf(fourTokens, "+2,0,"); }},
        {"docs/input.md", "token counts: count 1, \"4 4\"", [] { return refusalOf(fourTokens, "4 4,"); }},
        {"docs/input.md", "token counts: sentences 2 and 4",
         [] { return refusalOf(fourTokens + fourTokens + fourTokens + fourTokens, "4,0,4,0,"); }},
        {"docs/input.md", "token counts: counts 2 and 4",
         [] { return refusalOf(fourTokens + fourTokens + fourTokens + fourTokens, "4,x,4,y,"); }},
        {"docs/input.md", "tagged text: a zero byte at byte 63",
         [] { return refusalOf(fourTokens + std::string(1, '\0') + fourTokens, "4,4,"); }},
        {"docs/input.md", "token counts: byte 3 follows a zero byte",
         [] { return refusalOf(fourTokens + fourTokens, std::string("4,\0", 3) + "4,"); }},
        // 拿 at byte 16 and 苹 at byte 31 each written as a byte that is no GBK text, and a space
        // before token 3.
        {"docs/input.md", "tagged text: bytes 16 and 31",
         [] { return refusalOf("我_ss00100400rr$\xff_ss00200400v$ \x80果_ss00300400n$", "3,"); }},
        // 他拿苹果。 with the first byte of 苹 made 0xFF.
        {"docs/input.md", "tagged text: byte 31 is not GBK text",
         [] { return refusalOf("他_ss00100400rr$拿_ss00200400v$\xff\xbb果_ss00300400n$。_ss00000400w$", "4,"); }},
        // Twenty sentences, 1,261 bytes, with a tab in the first tag.
        {"docs/input.md", "tagged text: byte 999 lies past",
         [] {
             // The tab stands at byte 14: 2 bytes of 你, then 12 of `_ss00100400r`. It makes this
             // sentence 64 bytes instead of 63, so the whole is 64 + 19 * 63 = 1,261 bytes. The
             // quote speaks of byte 999, so the text must reach beyond it: the sixteenth sentence
             // starts at byte 946 and holds it.
             std::string text = "你_ss00100400r\tr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$";
             // Starts at 1 because the first sentence is already in `text`; from 0 there would be
             // twenty-one sentences against twenty counts.
             for (int s = 1; s < 20; ++s) text += fourTokens;
             std::string counts;
             // One count for each sentence, the first included, each with its closing comma. The
             // tab adds no token, so the counts agree with the text and the tab stays the one
             // thing out of place.
             for (int s = 0; s < 20; ++s) counts += "4,";
             return refusalOf(text, counts);
         }},
        // 他拿苹果。 with the "$" after the tags of 他 and 拿 left out.
        {"docs/input.md", "tagged text: the \"$\" of tokens 1 and 2",
         [] { return refusalOf("他_ss00100400rr拿_ss00200400v苹果_ss00300400n$。_ss00000400w$", "4,"); }},
        {"docs/input.md", "tagged text: byte 63 is not GBK text", [] { return refusalOf(fourTokens + "\xff", "4,"); }},
        {"docs/input.md", "tagged text: tokens 1 (byte 0) and 3",
         [] { return refusalOf("我_ss0010040xrr$拿_ss00200400v$他_ss001x0400rr$", "3,"); }},
        {"docs/input.md", "token counts: /home/u/quor/run/d/标注参数d.txt adds up to 5",
         [] { return refusalOf(fourTokens, "2,3,"); }},
        {"docs/input.md", "... adds up to 3 tokens", [] { return refusalOf(fourTokens, "2,1,"); }},
        {"docs/input.md", "token counts: the last count in", [] { return refusalOf(fourTokens + fourTokens, "4,4"); }},
        {"docs/input.md", "token counts: the last count in /home/u/quor/run/d/标注参数d.txt, \"4x\"",
         [] { return refusalOf(fourTokens + fourTokens, "4,4x"); }},
        {"docs/input.md", "…, and it is not a number", [] { return refusalOf(fourTokens + fourTokens, "x"); }},
        {"docs/input.md", "token counts: sentence 2 has no tokens", [] { return refusalOf(fourTokens, "4,0,"); }},
        {"docs/input.md", "...so it was not read;",
         [] { return refusalOf(fourTokens + fourTokens + fourTokens, "4,4,3"); }},
        // No tagged text, and a signal file with another name, which quor does not write.
        {"docs/input.md", "tagged text: /home/u/quor/run/d/标注d.txt is missing",
         [] {
             const Home home;
             // A matching pair is staged first, four tokens and the count 4, so that the changes
             // below are the only departures from an input in order.
             stage(home, fourTokens, "4,");
             const platform::FileSystem files(home.data(), home.work());
             // Must come after stage(), which is given the tagged text. A file that isn't there
             // makes remove() return false without an exception, so a wrong name here would go
             // unnoticed until the quote fails to match.
             std::filesystem::remove(files.resolve(intake::taggedTextFileName).value());
             // The first argument is the existing file, the second the new name. The staged signal
             // file keeps its own name and gains a second one for the same file; nothing is
             // copied. The call throws if the target is missing or the new name is taken.
             std::filesystem::create_hard_link(files.resolve(intake::signalFileName).value(), home.path() / "signal");
             return quorSays(home);
         }},
        {"docs/input.md", "tagged text: token 1 (byte 0) has no eight-digit",
         [] { return refusalOf("他_ss0010040xrr$", "1,"); }},
        {"docs/input.md", "token counts: count 1, \"+4\"", countWithASign},
        {"docs/input.md", "…, which does not exist",
         [] {
             const Home home;
             // Nothing here creates this folder. Building the path inside a new home ensures that
             // no directory left by another row can stand at it.
             return waitSays(home, home.path() / "no such directory");
         }},
        {"docs/input.md", "…, which is not a directory",
         [] {
             const Home home;
             // The same name is used in the next line, so that the path given to the wait exists
             // but is a file. With two different names the path could name nothing, which is the
             // case of the row above.
             home.plant("a file", "2");
             return waitSays(home, home.workFile("a file"));
         }},
        {"docs/mends.md", "token counts: sentence 2 has no tokens", [] { return refusalOf(fourTokens, "4,0,"); }},
        {"docs/mends.md", "token counts: count 1, \"+4\"", countWithASign},
        {"docs/mends.md", "tagged text: token 1 (byte 0) lacks", [] { return refusalOf("他$", "1,"); }},
        {"docs/mends.md", "tagged text: a zero byte at byte 16",
         [] { return refusalOf(std::string("我_ss00100400rr$") + '\0' + "走_ss00200400v$", "1,"); }},
    };
}

}  // namespace quor::testing
