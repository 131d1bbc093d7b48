#include "analysis/head_tags.h"

#include <algorithm>
#include <string_view>

namespace quor::analysis {
namespace {

// A tag is `lead`, the component digit, `middle` and the slot digit. One row per level,
// in the order of ClauseLevel.
struct TagForm {
    std::string_view lead;
    std::string_view middle;
};
constexpr std::array<TagForm, 10> tagForms = {{
    {"d", "0"},      // main level
    {"d_", "0"},     // jjc0
    {"d_", "_0"},    // jjc1
    {"d_", "_0_"},   // jjc2
    {"f", "0"},      // compound clause 1
    {"fa", "0"},     // clause 2
    {"fb", "0"},     // clause 3
    {"fc", "0"},     // clause 4
    {"fd", "0"},     // clause 5
    {"fe", "0"},     // clause 6
}};

}  // namespace

ClauseLevel compoundClause(int clause) {
    return static_cast<ClauseLevel>(static_cast<int>(ClauseLevel::clause1) + std::clamp(clause, 1, 6) - 1);
}

std::string headTag(ClauseLevel level, int component, int slot) {
    const TagForm& form = tagForms[static_cast<std::size_t>(level)];
    std::string tag(form.lead);
    tag += std::to_string(component);
    tag += form.middle;
    tag += std::to_string(slot);
    return tag;
}

HeadTags headTags(ClauseLevel level, int component) {
    HeadTags tags;
    for (int k = 0; k < slotCount; ++k) tags[static_cast<std::size_t>(k)] = headTag(level, component, k);
    return tags;
}

HeadTags tagsOf(TaggedKind kind, ClauseLevel level) {
    return kind.place == TagPlace::none ? HeadTags{} : headTags(level, kind.headComponent);
}

}  // namespace quor::analysis
