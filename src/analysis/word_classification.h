// Word classification: every token enters the word slots of the components its sense
// digits name, with the category its component's table gives for its tag letter.
#pragma once
#include <string_view>

namespace quor {
struct World;
}

namespace quor::analysis {

using CategoryLookup = std::string_view (*)(World&, std::string_view);

// The category table that a component (its ComponentCode) consults for a word of that tag
// letter; nullptr for a code that is no component.
CategoryLookup categoryLookupOf(int component, std::string_view tagLetter);

void classifyWord(World& world);

}  // namespace quor::analysis
