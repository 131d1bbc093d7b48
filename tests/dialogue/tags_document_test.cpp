#include "tags_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/completion_routes.h"
#include "intake/pos_tags.h"

namespace quor::dialogue::testing {
namespace {

// The section of the list under `heading`, up to the next one.
std::string sectionOf(const std::string& doc, std::string_view heading) {
    const std::size_t from = doc.find("\n## " + std::string(heading) + "\n");
    if (from == std::string::npos) return "";
    return doc.substr(from, doc.find("\n## ", from + 1) - from);
}

// The rest of the line of `text` that starts with `start`; nullopt when none does.
std::optional<std::string> restOfLine(const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\n" + start);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + 1 + start.size();
    return text.substr(from, text.find('\n', from) - from);
}

// Every route of the completion has its line, with its tags in the order they are tried and
// those sent only in some sentence types said so: a route the list left out, as the list once
// left out every word that the completion sends to the table of adj, fails here.
TEST(TagsDocument, NamesEveryRouteOfTheCompletionWithItsTags) {
    const std::string section = sectionOf(tagsDocument(), "The completion of one-word and phrase sentences");
    ASSERT_FALSE(section.empty());
    for (const CompletionRoute& route : completionRoutes) {
        const auto line = restOfLine(section, "- " + completionWordText(route) + ": ");
        ASSERT_TRUE(line.has_value()) << completionWordText(route);
        const std::size_t only = line->find(" only in sentence types 4 to 7)");
        const std::size_t note = only == std::string::npos ? line->size() : line->rfind('(', only);
        std::size_t last = 0;
        for (std::string_view tag : route.tags) {
            const std::size_t at = line->find(code(tag));
            EXPECT_TRUE(at != std::string::npos && at >= last && at < note) << completionWordText(route) << ": " << tag << " in " << *line;
            last = at;
            const bool saidOnlyInSome = only != std::string::npos && line->find(code(tag), note) < only;
            EXPECT_EQ(saidOnlyInSome, route.actedOnly.contains(tag)) << completionWordText(route) << ": " << tag << " in " << *line;
        }
    }
}

// The table of a tag outside the list that a route of the completion takes (adj) is not said
// to be reached by nothing: its sentence names every word the completion sends it.
TEST(TagsDocument, ATableOfATagOutsideTheListNamesTheCompletionsWordsItReceives) {
    const std::string section = sectionOf(tagsDocument(), "A tag outside the list");
    ASSERT_FALSE(section.empty());
    int tablesSeen = 0;
    for (const CompletionRoute& route : completionRoutes)
        for (std::string_view tag : route.tags) {
            if (std::find(intake::posTagList.begin(), intake::posTagList.end(), tag) != intake::posTagList.end()) continue;
            const std::size_t at = section.find("the table of " + code(tag));
            ASSERT_NE(at, std::string::npos) << tag;
            const std::string sentence = section.substr(at, section.find(".\n", at) - at);
            EXPECT_NE(sentence.find("the completion sends it"), std::string::npos) << sentence;
            EXPECT_NE(sentence.find(completionWordText(route)), std::string::npos) << completionWordText(route) << " in " << sentence;
            ++tablesSeen;
        }
    EXPECT_GT(tablesSeen, 0) << "no route of the completion takes a tag outside the list: the test reads nothing";
}

}  // namespace
}  // namespace quor::dialogue::testing
