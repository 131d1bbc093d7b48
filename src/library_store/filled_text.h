// The texts of the store's refusals with their placeholders filled: "{it}", "{owner}", "{w}",
// ... stand for the values a refusal gives (a path, a uid, a number). A text is filled in one
// pass over its own bytes, so that a value put in is never read again: a path that holds
// "{w}" or "%s" is said as it is, and no value can make the fill go on.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace quor::library_store {

// A placeholder as the text writes it ("{it}") and the value that stands for it.
using Placeholder = std::pair<std::string_view, std::string_view>;

// The text with every placeholder given replaced by its value; text that names none of them
// stays as it is.
std::string fillIn(std::string_view text, std::span<const Placeholder> values);

// The same with one placeholder.
inline std::string fillIn(std::string_view text, std::string_view placeholder, std::string_view value) {
    const Placeholder one[] = {{placeholder, value}};
    return fillIn(text, one);
}

}  // namespace quor::library_store
