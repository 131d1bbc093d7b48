// Keys that hold a person name, built from the name's one definition and the rest of the
// key, so the name is the same bytes in every key: nameKey<personNameA, "_ss11000410n">.
#pragma once
#include <string_view>

#include "lexicon/key_text.h"
#include "lexicon/person_names.h"

namespace quor::lexicon {

template <const std::string_view& name, FixedText tail>
inline constexpr std::string_view nameKey = keyText<nameText<name>, tail>;

}  // namespace quor::lexicon
