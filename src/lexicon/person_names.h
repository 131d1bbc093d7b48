// The four person names that lexicon keys hold. Each is defined once here and every
// key that holds it is built from it, so a name is the same bytes in every table.
#pragma once
#include <string_view>

namespace quor::lexicon {

inline constexpr std::string_view personNameA = "阿甲";      // person-name noun A
inline constexpr std::string_view personNameB = "阿乙";      // person-name noun B
inline constexpr std::string_view robotName = "铁壳";        // the robot character
inline constexpr std::string_view characterName = "云朵";    // the character-name noun

}  // namespace quor::lexicon
