// The fixed lines that the lexicons' test entries print, shared by every table that has them.
#pragma once
#include <string_view>

namespace quor::lexicon {

inline constexpr std::string_view testFunc1Line = "call test::func1";
inline constexpr std::string_view testFunc2Line = "call test::func2";
inline constexpr std::string_view testFunc3Line = "call test::func3";

}  // namespace quor::lexicon
