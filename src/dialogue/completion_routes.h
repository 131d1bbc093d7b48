// The routes of the fragment completion: each word of a one-word or phrase sentence that it
// sends by its tag, and the tags it takes. The word goes to the sense table of the first tag
// of its route that equals its own, and nowhere when none does. The completion reads its
// tags here, and so does the list of tags (docs/tags.md), which names every route.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace quor::dialogue {

// A few tags, in the order they are tried.
class TagList {
public:
    constexpr TagList() = default;
    constexpr TagList(std::initializer_list<std::string_view> tags) {
        for (const auto tag : tags) tags_.at(size_++) = tag;
    }
    constexpr const std::string_view* begin() const { return tags_.data(); }
    constexpr const std::string_view* end() const { return tags_.data() + size_; }
    constexpr bool contains(std::string_view tag) const {
        for (const auto t : *this)
            if (t == tag) return true;
        return false;
    }

private:
    std::array<std::string_view, 4> tags_{};
    std::size_t size_ = 0;
};

// The words the completion sends by their tags, in the order of the table below.
enum class CompletionWord {
    oneWordSubject,
    oneWordPredicate,
    oneWordAdverbial,
    oneWordAttributiveAsPredicate,
    oneWordAttributiveAsSubject,
    oneWordObject,
    subjectBesideAttributive,
    objectBesideAttributive,
    firstOfTwoAttributives,
    secondOfTwoAttributives,
    firstOfTwoAdverbials,
    secondOfTwoAdverbials,
    actorOfAPair,
    eachOfTwoPredicates,
    predicateWithComplement,
};

struct CompletionRoute {
    CompletionWord word;
    std::string_view what;  // the word, as the list of tags names it
    std::string_view as;    // what its re-coding makes of it; "" when it is sent as it stands
    TagList tags;
    TagList actedOnly = {};  // of those, the tags sent only in sentence types 4 to 7
};

inline constexpr std::array completionRoutes{
    CompletionRoute{CompletionWord::oneWordSubject, "a one-word subject", "a simple sentence's subject", {"rr", "n"}, {"n"}},
    CompletionRoute{CompletionWord::oneWordPredicate, "a one-word predicate", "a simple sentence's predicate", {"v", "vf"}},
    CompletionRoute{CompletionWord::oneWordAdverbial, "a one-word adverbial", "a predicate", {"adj", "vf"}},
    CompletionRoute{CompletionWord::oneWordAttributiveAsPredicate, "a one-word attributive", "a predicate", {"mq", "adj"}},
    CompletionRoute{CompletionWord::oneWordAttributiveAsSubject, "a one-word attributive", "a subject", {"rr", "n"}, {"rr", "n"}},
    CompletionRoute{CompletionWord::oneWordObject, "a one-word object", "a simple sentence's object", {"rr", "n"}},
    CompletionRoute{CompletionWord::subjectBesideAttributive, "a subject beside an attributive (first sentence only)", "", {"rr", "n"},
                    {"n"}},
    CompletionRoute{CompletionWord::objectBesideAttributive, "an object beside an attributive (first sentence only)", "", {"rr", "n"}},
    CompletionRoute{CompletionWord::firstOfTwoAttributives, "the first of two attributives", "", {"mq", "adj", "q"}},
    CompletionRoute{CompletionWord::secondOfTwoAttributives, "the second of two attributives", "", {"m"}},
    CompletionRoute{CompletionWord::firstOfTwoAdverbials, "the first of two adverbials", "", {"mq", "adj", "f"}},
    CompletionRoute{CompletionWord::secondOfTwoAdverbials, "the second of two adverbials", "", {"p"}},
    CompletionRoute{CompletionWord::actorOfAPair, "the actor of two attributives or two adverbials (for each tag in turn, the first word, then the second)",
                    "", {"rr", "n"}},
    CompletionRoute{CompletionWord::eachOfTwoPredicates, "each of two predicates", "", {"v"}},
    CompletionRoute{CompletionWord::predicateWithComplement, "a predicate with a complement (first sentence only)", "",
                    {"v", "rr", "adj", "m"}},
};

constexpr const CompletionRoute& completionRoute(CompletionWord word) {
    return completionRoutes[static_cast<std::size_t>(word)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < completionRoutes.size(); ++i)
            if (static_cast<std::size_t>(completionRoutes[i].word) != i) return false;
        return completionRoutes.size() == static_cast<std::size_t>(CompletionWord::predicateWithComplement) + 1;
    }(),
    "every word of the completion has its route, at its place");

}  // namespace quor::dialogue
