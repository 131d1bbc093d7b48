#include "docs/quoted_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::testing {
namespace {

// A document's code spans and code blocks are quoted messages when they open as one, a span
// across lines read with a space for the line end; other code is not.
TEST(QuotedMessages, AreTheCodeThatOpensAsAMessage) {
    const std::string document =
        "Said so (`quor: waiting for\n"
        "  the signal`), with `4,4,`, `quor: `, `/home/u/quor/run` and `cannot read x`, or\n"
        "`/home/u/x is a directory`, ``...so it was not read``.\n"
        "\n"
        "    the token counts that quor refused were staged from x\n"
        "        tr -d x\n"
        "\n"
        "Make it:\n"
        "\n"
        "    mkdir examples/x\n";
    const std::vector<QuotedMessage> expected = {
        {"d.md", 1, {"quor: waiting for the signal"}, true},
        {"d.md", 2, {"cannot read x"}, false},
        {"d.md", 3, {"/home/u/x is a directory"}, false},
        {"d.md", 3, {"...so it was not read"}, false},
        {"d.md", 5, {"the token counts that quor refused were staged from x", "    tr -d x"}, true},
    };
    EXPECT_EQ(quotedMessagesOf("d.md", document), expected);
}

// A quote is made by what was said when it is a line said, or for a part of a line, stands in
// one, "…" or "..." standing for any text; a word more or less is no match.
TEST(QuotedMessages, AreMadeByTheLinesSaidWordForWord) {
    const std::vector<std::string> said = {"quor: a sentence library cannot be used: x is a directory; the signal",
                                           "the same removal:", "    tr -d y"};
    struct Case { QuotedMessage quote; bool made; };
    const auto whole = [](std::vector<std::string> lines) { return QuotedMessage{"d.md", 1, std::move(lines), true}; };
    const auto part = [](std::string text) { return QuotedMessage{"d.md", 1, {std::move(text)}, false}; };
    const Case cases[] = {
        {whole({"quor: a sentence library cannot be used: x is a directory; the signal"}), true},
        {whole({"quor: a sentence library cannot be used: x is a directory"}), false},
        {whole({"quor: a sentence library cannot be used: x is a directory; \xe2\x80\xa6"}), true},
        {whole({"quor: a sentence library \xe2\x80\xa6 is a directory; the signal"}), true},
        {whole({"quor: a sentence library ... is a folder; the signal"}), false},
        {whole({"quor: the sentence library cannot be used: x is a directory; the signal"}), false},
        {part("cannot be used: x is a directory"), true},
        {part("cannot be used: y is a directory"), false},
        {part("\xe2\x80\xa6; the signal"), true},
        {part("...x is a directory"), true},
        {whole({"the same removal:", "    tr -d y"}), true},
        {whole({"the same removal:", "tr -d y"}), false},
        {whole({"the same removal:", "    tr -d z"}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(madeBy(c.quote, said), c.made) << shownQuote(c.quote);
}

}  // namespace
}  // namespace quor::testing
