// A text of the program (GBK, as every text inside it) as a test compares it and a failing
// check prints it: in UTF-8, so that the test's output reads as the text.
#pragma once
#include <ostream>
#include <string>
#include <utility>

#include "platform/text/encoding.h"

namespace quor::testing {

// Made from a string or a literal where one is given, so that a list of them is written as
// a list of literals.
struct GbkText {
    GbkText(std::string gbk) : gbk(std::move(gbk)) {}
    GbkText(const char* gbk) : gbk(gbk) {}
    std::string gbk;
    bool operator==(const GbkText&) const = default;
};

inline void PrintTo(const GbkText& text, std::ostream* os) { *os << '"' << platform::gbkToUtf8(text.gbk) << '"'; }

}  // namespace quor::testing
