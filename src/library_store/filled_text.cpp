/*
 * Copies a text from left to right, putting a value in wherever a given placeholder begins.
 */
#include "library_store/filled_text.h"

namespace quor::library_store {

std::string fillIn(std::string_view text, std::span<const Placeholder> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Placeholder* found = nullptr;
        // Placeholders are sought at a brace alone; where several match there, the last in
        // `values` wins.
        if (text[at] == '{')
            for (const Placeholder& value : values)
                if (text.substr(at).starts_with(value.first)) found = &value;
        if (found) {
            filled += found->second;
            at += found->first.size();
        } else {
            filled += text[at++];
        }
    }
    return filled;
}

}  // namespace quor::library_store
