// The lines that the keys fun1, fun2 and fun3 print ("call test::func1", ...), shared by every
// sense and follow-up table that holds those keys.
#pragma once
#include <string_view>

namespace quor::lexicon {

inline constexpr std::string_view testFunc1Line = "call test::func1";
inline constexpr std::string_view testFunc2Line = "call test::func2";
inline constexpr std::string_view testFunc3Line = "call test::func3";

}  // namespace quor::lexicon
