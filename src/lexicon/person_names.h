// The person names that lexicon keys hold. Each is defined once here and every key that
// holds it is built from it, so a name is the same bytes in every table.
#pragma once
#include <string_view>

namespace quor::lexicon {

inline constexpr std::string_view personNameA = "阿甲";      // person-name noun A
inline constexpr std::string_view personNameB = "阿乙";      // person-name noun B
inline constexpr std::string_view robotName = "铁壳";        // the robot character
inline constexpr std::string_view characterName = "云朵";    // the character-name noun

// Further person names; only the subject and object categories know them.
inline constexpr std::string_view personNameC = "阿丙";
inline constexpr std::string_view personNameD = "阿丁";
inline constexpr std::string_view personNameE = "阿戊";
inline constexpr std::string_view personNameF = "阿己";
inline constexpr std::string_view personNameG = "阿庚";
inline constexpr std::string_view personNameH = "阿辛";
inline constexpr std::string_view personNameI = "阿壬";
inline constexpr std::string_view personNameJ = "阿癸";
inline constexpr std::string_view personNameK = "阿寅";

}  // namespace quor::lexicon
