#include "docs/code_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docs/not_quors_words.h"

namespace quor::testing {
namespace {

// A document's code spans and code blocks that hold a space, a span across lines read with a
// space for the line end and without the one space that pads each of its ends; those that open
// as a whole line of quor's or of the run command's are whole lines, any other parts of lines;
// code without a space is none.
TEST(CodeSpans, AreTheCodeThatHoldsASpace) {
    const std::string document =
        "Said so (`quor: waiting for\n"
        "  the signal`), with `4,4,`, `quor: `, `/home/u/quor/run` and `cannot read x`, or\n"
        "`/home/u/x is a directory`, ``...so it was not read``, `` - `name`: ``.\n"
        "\n"
        "    the token counts that quor refused were staged from x\n"
        "        tr -d x\n"
        "\n"
        "Make it:\n"
        "\n"
        "    mkdir examples/x\n"
        "\n"
        "Then:\n"
        "\n"
        "    r_n=55\n";
    const std::vector<CodeSpan> expected = {
        {"d.md", 1, {"quor: waiting for the signal"}, true},
        {"d.md", 2, {"quor: "}, false},
        {"d.md", 2, {"cannot read x"}, false},
        {"d.md", 3, {"/home/u/x is a directory"}, false},
        {"d.md", 3, {"...so it was not read"}, false},
        {"d.md", 3, {"- `name`:"}, false},
        {"d.md", 5, {"the token counts that quor refused were staged from x", "    tr -d x"}, true},
        {"d.md", 10, {"mkdir examples/x"}, false},
    };
    EXPECT_EQ(codeSpansOf("d.md", document), expected);
}

// A quote is made by what was said when it is a line said, or for a part of a line, stands in
// one, "…" or "..." standing for any text; a block of parts, when its lines stand one after
// the other in what was said; a word more or less is no match.
TEST(CodeSpans, AreMadeByTheLinesSaidWordForWord) {
    const std::vector<std::string> said = {"quor: a sentence library cannot be used: x is a directory; the signal",
                                           "the same removal:", "    tr -d y", "ab-cd-ef", "gh"};
    struct Case { CodeSpan quote; bool made; };
    const auto whole = [](std::vector<std::string> lines) { return CodeSpan{"d.md", 1, std::move(lines), true}; };
    const auto part = [](std::vector<std::string> lines) { return CodeSpan{"d.md", 1, std::move(lines), false}; };
    const Case cases[] = {
        {whole({"quor: a sentence library cannot be used: x is a directory; the signal"}), true},
        {whole({"quor: a sentence library cannot be used: x is a directory"}), false},
        {whole({"quor: a sentence library cannot be used: x is a directory; \xe2\x80\xa6"}), true},
        {whole({"quor: a sentence library \xe2\x80\xa6 is a directory; the signal"}), true},
        {whole({"quor: a sentence library ... is a folder; the signal"}), false},
        {whole({"quor: the sentence library cannot be used: x is a directory; the signal"}), false},
        {part({"cannot be used: x is a directory"}), true},
        {part({"cannot be used: y is a directory"}), false},
        {part({"\xe2\x80\xa6; the signal"}), true},
        {part({"...x is a directory"}), true},
        {whole({"the same removal:", "    tr -d y"}), true},
        {whole({"the same removal:", "tr -d y"}), false},
        {whole({"the same removal:", "    tr -d z"}), false},
        // Parts in their order, on one line or on lines apart.
        {part({"ab-", "cd", "-ef", "gh"}), true},
        {part({"the signal", "tr -d"}), true},
        {part({"cd", "ab-"}), false},
        {part({"ab-cd", "cd-ef"}), false},
        {part({"tr -d y", "the same"}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(madeBy(c.quote, said), c.made) << shownSpan(c.quote);
}

// The list names each span by its document and its whole text, a code block's further lines
// on lines that start with a tab; comments and empty lines are passed over.
TEST(CodeSpans, AreListedWholeByTheirDocument) {
    const std::string list =
        "# commands\n"
        "README.md\tbash scripts/test.sh\n"
        "\n"
        "docs/testing.md\tcmake -S . -B build-fuzz\n"
        "\tcmake --build build-fuzz\n"
        "\t\n"
        "\t  tests/fuzz/run.sh\n"
        "docs/input.md\t 他\n";
    const std::vector<ListedSpan> expected = {
        {2, "README.md", {"bash scripts/test.sh"}},
        {4, "docs/testing.md", {"cmake -S . -B build-fuzz", "cmake --build build-fuzz", "", "  tests/fuzz/run.sh"}},
        {8, "docs/input.md", {" 他"}},
    };
    EXPECT_EQ(listedSpansOf(list), expected);
}

}  // namespace
}  // namespace quor::testing
