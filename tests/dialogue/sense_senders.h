// Who sends a sense key to a sense table: a token of the key's tag (the token loop), the
// acting, the fragment completion, the 把/被 and subjectless blocks and the answers. Each
// of the program's own senders is described by its routes: which word it takes (a slot of
// the sentence, a stored word, or a fixed key), the tags it takes, how it re-codes the word
// and which table it sends to. A route reaches a key when some word that fits it re-codes
// to the key; the routes look at the word's tag and digits only, not at the collocations
// or marker words that some of them also wait for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::dialogue::testing {

// A key cut into its parts: word, "_ss", eight digits, tag; nullopt for a key of another
// shape (the test keys).
struct KeyParts {
    std::string_view word;
    std::string_view digits;
    std::string_view tag;
};
std::optional<KeyParts> partsOf(std::string_view key);

enum class Sender : std::uint8_t { token, acting, completion, baBei, subjectless, answers };

// "a token", "the acting", "the completion", ...
std::string_view senderName(Sender sender);

struct SenderRoute {
    Sender sender;
    std::string what;  // which word, and what it is sent as: "a one-word adverbial, as a predicate"
};

// The routes by which `key` reaches the table of `tableTag`, in sender order, one entry per
// sender and `what`. Empty: nothing sends it there.
std::vector<SenderRoute> routesTo(std::string_view tableTag, std::string_view key);

// Where the real senders, driven with a probe word of every tag in the sentences of each
// route, send otherwise than the routes say: a route that does not send a word it takes,
// as the route re-codes it, to the route's table; a word or fixed key sent where no route
// says; a fixed key that is never sent. Empty when they agree.
std::vector<std::string> routeFaults();

// The program's own senders and their routes in words, for the head of the list.
std::string routesInWords();

}  // namespace quor::dialogue::testing
