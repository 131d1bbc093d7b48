// Acting out a faultless statement, command or exclamation: the predicate words are sent
// once, then the adverbial, complement, subject and object words in 20 passes, each to
// the sense table of its tag; the subject and actor script cursors then give `plus0`.
#pragma once
#include <optional>
#include <string_view>

namespace quor {
struct World;
}

namespace quor::dialogue {

// The components the acting sends, in their order.
enum class ActedComponent { predicate, adverbial, complement, subject, object };

// The tag of the table that item k (1 to 8) of the component's word list goes to, for a
// word of that tag letter and tag; nullopt when the word is not routed.
std::optional<std::string_view> actingRoute(ActedComponent component, int k, std::string_view tagLetter,
                                            std::string_view tag);

// Where a word has no route, one case still sends something: in a later sentence, the
// predicate's first word with a tag of letter `v` and no route sends the sentence's last
// token instead, when that token is tagged `vn`, to the table of `vn`.
struct UnroutedFallback {
    ActedComponent component;
    int item;
    std::string_view tagLetter;
    std::string_view lastTokenTag;  // the tag the sentence's last token must carry
    std::string_view table;
};
inline constexpr UnroutedFallback unroutedVerbFallback{ActedComponent::predicate, 1, "v", "vn", "vn"};

// Sends item k (1 to 8) of the component's word list to the table of its tag (or, where it
// has no route, what unroutedVerbFallback sends); the tag of the route taken, or nullopt
// when the word is not routed.
std::optional<std::string_view> routeWordByTag(World& world, ActedComponent component, int k);

void actSentence(World& world);

}  // namespace quor::dialogue
