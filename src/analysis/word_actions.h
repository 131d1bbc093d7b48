// Word actions: every token's sense key goes to the sense table of its tag, right after
// the token has been classified and positioned.
#pragma once
#include <optional>
#include <string_view>

#include "lexicon/sense_tables.h"

namespace quor {
struct World;
}

namespace quor::analysis {

// After the word action of a token of this tag the numeral value is this count, whatever
// its handler set.
inline constexpr std::string_view measureTag = "mq";
inline constexpr int measureCount = 2;

// The sense table a tag reaches: the group of its first letter, then the member equal to
// the whole tag. A tag outside every group ("URL", "adj") reaches none.
std::optional<lexicon::SenseTableId> routeByPosTag(std::string_view tagLetter, std::string_view tag);

void runWordAction(World& world);

}  // namespace quor::analysis
